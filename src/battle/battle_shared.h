#pragma once

namespace kestrel {

class BattleScene;

// What the battle's parts share across the process: the running battle
// scene, through which each part reaches the others; the units-busy flag
// (cleared by the frame before the draws, set by a unit list while one of
// its units animates; automatic turns wait for it to be clear); the blink
// counter of blinking sprites (0..10); and the direction in which the
// see-through opacity is pulsing (per millisecond).
struct BattleShared {
  BattleScene* scene = nullptr;
  int unitsBusy = 0;
  int blinkCounter = 0;
  double seeThroughRate = -0.1;

  void reset() { *this = BattleShared{}; }
};

extern BattleShared battleShared;

// The environment settings of the battle menu, kept in saved games: music,
// sound effects, fast edge scrolling, and drawing straight into the back
// buffer (off: into the working surface, copied over each frame).
struct BattleSettings {
  int music = 1;
  int soundEffects = 1;
  int fastScroll = 0;
  int directDrawing = 1;

  void reset() { *this = BattleSettings{}; }
};

extern BattleSettings battleSettings;

}  // namespace kestrel
