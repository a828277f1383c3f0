#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace kestrel {

class BattleScene;
class Input;
class ScriptLink;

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

// What the battle asks of the program around it, which lies in the layer
// above: the input devices, the stage and story flags, the stage's hidden
// treasures, and what the menus do outside the battle. The shell (or a test)
// fills it before it builds a battle scene.
struct BattleHost {
  Input* input = nullptr;
  int stage = 0;
  // The stage's hidden treasures: a count, then up to five (column, row,
  // item) entries; none outside a stage.
  std::array<int32_t, 16>* treasures = nullptr;
  // The stage script: whether it is in its battle state (the menus take
  // input only then), whether it waits (the cursor's waiting shape), and
  // the turn at which it takes the battle back (0: none).
  bool scriptInBattle = true;
  bool scriptWaiting = false;
  int turnMarker = 0;
  // The menu's quit dialog: back to the title.
  std::function<void()> quitToTitle;
  // The settings' music switch: on restarts the current track.
  std::function<void(bool on)> setMusic;
  // The script's turn event, when the turn reaches `turnMarker`.
  std::function<void()> turnEvent;
  // The stage script that owns the scene (none: the developer's battle).
  ScriptLink* script = nullptr;
  // The music: a track started (its clock from 0), or stopped with the
  // current track forgotten (track 0).
  std::function<void(int track)> startMusic;
  std::function<void()> stopMusic;
  // The game-over screen's choices: a new game from stage 1, leaving the game.
  std::function<void()> newGame;
  // The game's save and load screen, which lies above the battle: opened in
  // a mode (17 save, 18 load; false when there is none), then each frame
  // handed the battle cursor, updated and drawn into the draw target; false
  // once it has closed (its work done, or a right click).
  std::function<bool(int mode)> openSaveScreen;
  std::function<bool(int cursorX, int cursorY)> saveScreenFrame;
  std::function<void()> quitGame;
  // A won stage that leads elsewhere: the shell sets the game's stage.
  std::function<void(int stage)> changeStage;

  void reset() { *this = BattleHost{}; }
};

extern BattleHost battleHost;

// This frame's mouse buttons as the battle's parts read them. A click taken
// by one part (a menu entry chosen, an order cancelled) is seen by no part
// that reads after it in the same frame.
struct BattleClicks {
  bool consumed = false;  // cleared at the start of every battle frame

  void reset() { *this = BattleClicks{}; }
};

extern BattleClicks battleClicks;

// A button went down this frame and no part has taken the click yet.
bool leftClicked();
bool rightClicked();
bool anyClicked();
// The buttons' state now, and the left one's in the frame before.
bool leftDown();
bool rightDown();
bool leftHeldBefore();
// Takes this frame's click: no later reader sees it.
void consumeClick();
// The mouse's motion this frame.
int mouseDX();
int mouseDY();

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
