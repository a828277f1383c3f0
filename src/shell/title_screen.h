#pragma once

#include <cstdint>
#include <memory>

#include "media/sprite.h"

namespace kestrel {

// The title's four menu entries, counted from 1; 0 is none.
enum TitleEntry { kTitleNone = 0, kTitleNewGame = 1, kTitleLoadGame = 2, kTitleReplayOpening = 3, kTitleExit = 4 };

// The entry under the cursor: four 30-row entries 40 rows apart from
// (68, 255); the 9-pixel gaps between them are no entry.
int titleEntryAt(int x, int y);

// The hover sound plays once on arriving at an entry, not again while the
// cursor stays on entries, and is armed again off every entry. Returns
// whether to play it, updating the remembered hover flag.
bool titleHoverSound(int entry, int& menuHover);

// What the title menu keeps from one title screen to the next: the hover
// flag (0 at start), which remembers that the cursor is on an entry.
struct TitleShared {
  int menuHover = 0;

  void reset() { *this = TitleShared{}; }
};

extern TitleShared titleShared;

// The main menu: the title picture, the highlighted entry and the arrow.
class TitleScreen {
 public:
  TitleScreen();

  // One title frame, between the clear and the present.
  void Frame();

  std::unique_ptr<Sprite> titlePicture;
  std::unique_ptr<Sprite> menuPicture;
  int32_t cursorX = 320;
  int32_t cursorY = 240;
  int32_t loadOpen = 0;

 private:
  void moveCursor();
  void choose(int entry);
  void drawHighlight(int entry);
  void drawCursor();
};

}  // namespace kestrel
