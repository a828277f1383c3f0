#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "media/sprite.h"
#include "rules/actor_anim_table.h"

namespace kestrel {

class BattleScene;

// One story figure on the map: not a battle unit, it stands, walks to a
// cell, turns, shows a mark over its head and plays short animations at the
// script's command.
struct Actor {
  Actor* next = nullptr;
  Actor* prev = nullptr;
  int8_t character = 0;
  double posX = 0, posY = 0;
  double velX = 0, velY = 0;
  double animClock = 0;
  double markClock = 0;
  int animEnd = 0;
  double altitude = 0;
  Sprite* picture = nullptr;  // the character's picture, owned by the list
  int8_t state = 0;           // 0 idle, 1 walking, 2 taking off, 3 landing, 4 to be removed, 10 animating
  int8_t mark = 0;
  int8_t facing = 2;
  int8_t finalFacing = 0;  // 0 nothing, 1..4 turn that way, 5 remove the actor
  int cellX = 0, cellY = 0;
  int destX = 0, destY = 0;
  int centreX = 0;
  int width = 56, height = 56;
  int offsetY = 24, offsetX = 0;
  std::array<int8_t, 32> path{};  // step codes, destination first: path[pathIndex] is the step being walked
  int pathIndex = 0;
  int idleTimer = 0;
  double idleClock = 0;
  int idleDelay = 1000;
  int animParam = 0;
};

// The scene's story figures (its `scriptSprites`): one picture per
// character, the figures newest first, the one the last move or action
// found. While the script holds the battle (its battle state) they neither
// move nor show.
class ActorList {
 public:
  explicit ActorList(BattleScene& scene);
  ~ActorList();
  ActorList(const ActorList&) = delete;
  ActorList& operator=(const ActorList&) = delete;

  void addActor(int column, int row, int character, int facing);
  void moveActor(int column, int row, int character, int destColumn, int destRow, int finalFacing);
  void actorAction(int column, int row, int character, int action, int value);
  void removeActor(Actor* actor);
  // Every figure goes (the title card, the next map, the stage's end).
  void removeAll();
  // The animation rows again, for the story as it now stands: the late
  // story begun within a stage plays its figures' late rows, which their
  // later pictures hold.
  void chooseAnimRows();
  // Every figure stands idle and the scene is in its idle state.
  bool actorsIdle() const;
  void update();
  void draw();

  // The figures, newest first, for the dump and the tests.
  Actor* first() const { return actors_.next == &actors_ ? nullptr : actors_.next; }
  const Actor* end() const { return &actors_; }

  std::array<std::unique_ptr<Sprite>, 100> pictures;
  Actor* found = nullptr;

 private:
  // The actor a move or action command means: with column and row 0 the
  // first of the character that is idle (or any, with `anyState`), else the
  // one of the character on that cell.
  Actor* findActor(int column, int row, int character, bool anyState) const;
  Sprite* pictureOf(int character);
  void startStep(Actor& a, int step);
  // Moves a walker by its velocity; true when it entered the next cell.
  bool walk(Actor& a, double dt);
  void arrive(Actor& a);
  void updateState(Actor& a, double dt);
  void updateAnimation(Actor& a);
  void updateIdle(Actor& a, double dt);
  void drawActor(const Actor& a);
  void drawShadow(const Actor& a, int sx, int sy);
  void drawMark(const Actor& a);
  bool frozen() const;
  int transeAt(int column, int row) const;

  BattleScene& scene_;
  Actor actors_;  // the sentinel
  // The animation rows in force for this battle, by character.
  std::array<const ActorAnimRow*, kActorCharacters> animRows_{};
};

// Process-wide: 1 while character c's figure picture is loaded.
extern std::array<int, 100> actorPictureLoaded;

}  // namespace kestrel
