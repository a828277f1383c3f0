#pragma once

// The parts of a battle that the scene holds but that join it later: the
// battle menu, the effects layer, the three unit lists, the character
// screen, the scripted figures and the dialogue box. Each is declared here
// with just what the battle frame asks of it; the scene keeps an empty slot
// for each, and the frame passes an empty slot by. Each part moves to its
// own file, with its body, when it is built.

#include <cstdint>

namespace kestrel {

struct Unit;

// Cursor, command menus, info boxes, phase banners. Its update runs first in
// every frame and returns the next scene state.
class BattleMenu {
 public:
  int8_t update(int8_t sceneState) { return sceneState; }
  void draw() {}
  // The cursor on the screen, for the cell under it.
  int cursorX = 300;
  int cursorY = 240;
};

class EffectLayer {
 public:
  void update() {}
  void draw() {}
};

class PartyList {
 public:
  void update() {}
  void draw() {}
  // The party unit whose orders are being given, null when none is.
  Unit* selected = nullptr;
};

class EnemyList {
 public:
  void update() {}
  void draw() {}
};

class AllyList {
 public:
  void update() {}
  void draw() {}
};

class CharacterScreen {
 public:
  void update() {}
  void draw() {}
};

class ActorList {
 public:
  void update() {}
  void draw() {}
};

class DialogueBox {
 public:
  void draw() {}
};

}  // namespace kestrel
