#pragma once

// The save and load screen: one object for every save and load of the
// game, made once at start-up (after the fonts), when it reads the seven
// slot summaries. Its host (the title's Load game, the battle menu, the
// game-over screen) opens it in save mode (17) or load mode (18) and runs
// it a frame at a time; it lists the slots, asks for confirmation, then
// saves the running battle or asks the shell to load the chosen slot.

#include <cstdint>
#include <functional>

#include "media/input.h"
#include "media/sprite.h"
#include "platform/surface.h"
#include "saves/save_files.h"

namespace kestrel {

// What the screen asks of the program around it.
struct SaveScreenHost {
  // A slot chosen and confirmed in load mode (summary index 0..6): the
  // shell sets its `loadSlot` and goes to state 4. Unset: nothing loads.
  std::function<void(int slotIndex)> load;
  // Writes the live game into slot 1..7; false when the save was refused
  // and nothing was written. The game's writer unless a test replaces it.
  std::function<bool(int slot)> write = WriteSave;

  void reset() { *this = SaveScreenHost{}; }
};

extern SaveScreenHost saveScreenHost;

class SaveScreen {
 public:
  static constexpr int8_t kClosed = 0;
  static constexpr int8_t kSaveMode = 17;
  static constexpr int8_t kLoadMode = 18;

  // Reads the summaries of slots 1..7, then loads the five pictures; a
  // missing or damaged one is a fatal error.
  SaveScreen();

  // One frame's work: the hit tests, the choice, the confirmation and the
  // hover sound. A click it takes is swallowed in `input`.
  void Update(Input& input);
  // Draws the open screen into `target` (nothing while closed).
  void Draw(Surface& target);

  // The host's side: opening in a mode, then each frame the host's cursor
  // copied in, Update and Draw. False once the host is to close its view:
  // the screen has done its job (`mode` 0) or a new right click came that
  // the screen did not take.
  void open(int8_t openMode);
  bool hostFrame(Input& input, Surface& target, int hostCursorX, int hostCursorY);

  int8_t mode = kClosed;  // 0 closed, 17 save, 18 load
  int8_t hover = 0;       // slot row 2..8, yes 11, no 12, or 0
  int8_t prevHover = 0;
  int8_t selected = 0;  // the slot row awaiting confirmation, 0 none
  int32_t cursorX = 320;
  int32_t cursorY = 240;
  // 0 while the summaries are read, then 1; made before the pictures, so the
  // slots are read first.
  int32_t fullLoad = readSummaries();
  Sprite windowPicture;
  Sprite confirmBox;
  Sprite buttonText;
  Sprite headerPicture;
  Sprite barPicture;

 private:
  static int32_t readSummaries();
  int modeColumn() const { return mode - kSaveMode; }  // 0 save, 1 load
  void hitRows();
  void hitButtons();
  bool chooseSlot(Input& input);
  void confirm(Input& input);
  void confirmSave();
  void confirmLoad();
  void backToSlots();

  void drawHeader(Surface& target) const;
  void drawBar(Surface& target) const;
  void drawSlotLines(Surface& target) const;
  void drawConfirmation(Surface& target) const;
};

}  // namespace kestrel
