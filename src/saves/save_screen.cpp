// The save screen's making: the slot summaries read, then its pictures.
#include "saves/save_screen.h"

#include <string_view>

#include "platform/fatal_error.h"
#include "saves/save_files.h"
#include "saves/save_screen_layout.h"

namespace kestrel {

namespace L = save_layout;

SaveScreenHost saveScreenHost;

namespace {
constexpr int kSystemMemory = 0;
constexpr int kKeyed = 1;
constexpr int kPlain = 0;

Sprite picture(std::string_view file, int keyed, int width, int height) {
  Sprite s(file, 0, 0, 0, 0, kSystemMemory, keyed);
  s.requireSize(width, height);
  return s;
}

void requirePicture(const Sprite& s, std::string_view message) {
  if (!s.sp_surface) FatalError(message, s.failure);
}
}  // namespace

int32_t SaveScreen::readSummaries() {
  for (int i = 0; i < L::kSlotRows; ++i) ReadSave(i, SaveRead::Summary);
  return 1;
}

SaveScreen::SaveScreen()
    : windowPicture(picture(".\\spr\\save-scr.pxr", kKeyed, L::kWindowWidth, L::kWindowHeight)),
      confirmBox(picture(".\\spr\\slbox.pxr", kKeyed, L::kBoxSheetWidth, L::kBoxHeight)),
      buttonText(picture(".\\spr\\savetext.pxr", kPlain, L::kButtonSheetWidth, L::kButtonSheetHeight)),
      headerPicture(picture(".\\spr\\save.pxr", kKeyed, L::kHeaderWidth, L::kHeaderHeight)),
      barPicture(picture(".\\spr\\savebar.pxr", kPlain, L::kBarWidth, L::kBarHeight)) {
  // Checked in the game's order, so the first missing picture is named.
  requirePicture(windowPicture, "scr->sp_surface");
  requirePicture(confirmBox, "box->sp_surface");
  requirePicture(buttonText, "text->sp_surface");
  requirePicture(headerPicture, "title->sp_surface");
  requirePicture(barPicture, "bar->sp_surface");
}

void SaveScreen::open(int8_t openMode) { mode = openMode; }

bool SaveScreen::hostFrame(Input& input, Surface& target, int hostCursorX, int hostCursorY) {
  cursorX = hostCursorX;
  cursorY = hostCursorY;
  Update(input);
  Draw(target);
  // A right click the screen took (cancelling a choice) was swallowed, so
  // only one on the slot list closes the view.
  return mode != kClosed && !input.rightClicked();
}

}  // namespace kestrel
