#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "media/sprite.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

class BattleScene;

// One animation layer of a spell on one struck cell.
struct SpellNode {
  SpellNode* next = nullptr;
  SpellNode* prev = nullptr;
  Sprite* picture = nullptr;  // the layer's strip, owned by the player
  int pictureNumber = 0;      // magic picture 1..42
  double speed = 0.015;       // frames per millisecond
  double frame = 0;
  double clock = 0;    // + 0.01 per millisecond once the node's step has come
  int startDelay = 0;  // the frames run once `clock` has reached it
  int screenX = 0, screenY = 0;
  int depth = 0;
  int frameWidth = 0, frameHeight = 0;
  int layerIndex = 1;  // 1 for the layer that lands, then 3, 5
  int fromStep = 0;    // the node plays from this step of the spell on
  Unit* unit = nullptr;  // found on the cell by the first layer
  EnemyUnit* enemy = nullptr;
};

// Whole-screen modes of a spell (`screenMode`).
inline constexpr int kScreenHarmful = 100;  // every foe in view, and cells at random
inline constexpr int kScreenHelpful = 200;  // every friend in view

// The battle's spell player. A caster has a spell prepared (its range shown
// and the side it works for fixed), the target is aimed (by the player, or
// by the decisions), and once the caster's circle has played the cast lays
// the spell's layers on every struck cell, one step after another. When a
// cell's first layer has played, the spell lands on whoever stood there.
// The map view reads its freeze and quake tints and quake pattern.
class SpellPlayer {
 public:
  explicit SpellPlayer(BattleScene& scene);
  ~SpellPlayer();
  SpellPlayer(const SpellPlayer&) = delete;
  SpellPlayer& operator=(const SpellPlayer&) = delete;

  // Shows the range of `spell` from the caster's cell and fixes the side:
  // 4 (helpful) or 2 from a party or allied unit's cell, 3 or 1 from an
  // enemy's.
  void prepareSpell(int spell, int column, int row);
  // The player's aim, each frame a button is pressed while a unit waits for
  // its spell's target: 0 when cancelled (the caster back to its state 0 and
  // facing), 1 otherwise; a taken target puts the caster in state 7.
  int pickTarget(Unit& caster);
  // The caster's circle has played: the layers go on the struck cells. The
  // target aimed before is used; (column, row) only when none was.
  void castSpell(int column = 0, int row = 0);
  void update();
  void draw();

  // A unit or enemy leaves the battle: no layer lands on it any more.
  void forget(const Unit* unit);
  void forget(const EnemyUnit* enemy);

  // The layers playing, newest first.
  std::size_t nodeCount() const;
  template <typename F>
  void forEachNode(F&& visit) const {
    for (const SpellNode* n = nodes.next; n != &nodes; n = n->next) visit(*n);
  }

  int idle = 1;
  int spellId = 0;
  int side = 0;
  int targetX = 0, targetY = 0;  // (0, 0): none aimed
  int32_t freezeTint = 0;
  int32_t quakeTint = 0;
  int32_t quakePattern = 0;
  SpellNode nodes;  // the sentinel of the circular list
  std::array<std::unique_ptr<Sprite>, 3> layerPictures;
  int step = 0;

  // The running spell.
  int areaCount = 0;   // 0 one cell, else twice the ring cells struck
  int screenMode = 0;  // 0, kScreenHarmful or kScreenHelpful
  int stepsMade = 0;   // steps with struck cells
  double stepTimer = 0;
  int nextStepTime = 0;
  int casterX = 0, casterY = 0;

 private:
  // --- aim ---
  bool cellFits(int column, int row) const;
  bool targetFits(int column, int row) const;
  void takeAim(Unit& caster);

  // --- cast ---
  void loadLayers();
  bool centreGetsLayers() const;
  // Lays every layer on a cell from the current step, then the next cell
  // plays one step later.
  void strikeCell(int column, int row);
  void addNode(int column, int row, int layer, int fromStep);
  void strikeInView();
  void strikeAtRandom();
  void strikeFriendsInView();
  void strikeRing();
  bool ringCellSuits(int column, int row) const;
  void drainPartyMp();
  void requiemLoss();
  void restorePartyHp();

  // --- play ---
  void advance(SpellNode& node, double dt);
  void land(const SpellNode& node);
  void remove(SpellNode* node);
  void finish();

  // --- cells ---
  int terrainAt(int column, int row) const;
  bool holdsEnemy(int column, int row) const;
  bool holdsFriend(int column, int row) const;
  int cameraX() const;
  int cameraY() const;

  BattleScene& scene_;
};

}  // namespace kestrel
