#include "shell/title_screen.h"

#include <algorithm>

#include "media/input.h"
#include "media/music_player.h"
#include "media/sound_bank.h"
#include "platform/fatal_error.h"
#include "rules/party.h"
#include "saves/save_screen.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/shell.h"
#include "shell/stage_hosts.h"
#include "shell/title_layout.h"

namespace kestrel {

TitleShared titleShared;

namespace {
using namespace title;
constexpr int kSoundChoose = 37;
constexpr int kSoundHover = 38;
}  // namespace

int titleEntryAt(int x, int y) {
  const int dx = x - kEntryLeft;
  const int dy = y - kEntryTop;
  if (dx < 0 || dx > kEntryWidth || dy < 0 || dy > 159 || dy % kEntryPitch > kEntryHeight) return kTitleNone;
  return dy / kEntryPitch + 1;
}

bool titleHoverSound(int entry, int& hover) {
  if (entry == kTitleNone) {
    hover = 0;
    return false;
  }
  if (hover != 0) return false;
  hover = 1;
  return true;
}

TitleScreen::TitleScreen()
    : titlePicture(std::make_unique<Sprite>(".\\menu\\sa.pxr", 0, 0, 0, 0, 0, 0)),
      menuPicture(std::make_unique<Sprite>(".\\menu\\sa_revert.pxr", 0, 0, 0, 0, 0, 1)) {
  // The title is drawn whole over the screen and the menu picture cut at
  // fixed rows: of another size either shows another picture's pixels.
  titlePicture->requireSize(kTitleWidth, kTitleHeight);
  menuPicture->requireSize(kMenuPictureWidth, kMenuPictureHeight);
  if (!titlePicture->sp_surface) FatalError("sa Surface creat faild", titlePicture->failure);
  if (!menuPicture->sp_surface) FatalError("sa_revert Surface creat faild", menuPicture->failure);
}

void TitleScreen::moveCursor() {
  if (!game.input) return;
  // The input's motion lies within kMouseMotionLimit, so the doubling fits.
  cursorX = std::clamp(cursorX + 2 * game.input->mouseDX, 0, 610);
  cursorY = std::clamp(cursorY + 2 * game.input->mouseDY, 0, 450);
}

void TitleScreen::Frame() {
  moveCursor();
  const int entry = titleEntryAt(cursorX, cursorY);
  display.drawTarget->bltFast(0, 0, *titlePicture->sp_surface, nullptr, false);

  if (loadOpen) {
    // The save screen's load view runs over the title with the title's
    // cursor until it closes (a slot loaded, or a right click).
    if (!game.saveScreen || !game.input ||
        !game.saveScreen->hostFrame(*game.input, *display.drawTarget, cursorX, cursorY)) {
      loadOpen = 0;
    }
    drawCursor();
    return;
  }
  if (game.input && game.input->leftClicked() && entry != kTitleNone) choose(entry);
  if (titleHoverSound(entry, titleShared.menuHover)) PlayEffect(kSoundHover);
  if (entry != kTitleNone) drawHighlight(entry);
  drawCursor();
}

void TitleScreen::choose(int entry) {
  switch (entry) {
    case kTitleNewGame:
      StartNewGame();
      PlayEffect(kSoundChoose);
      break;
    case kTitleLoadGame:
      loadOpen = 1;
      if (game.saveScreen) game.saveScreen->open(SaveScreen::kLoadMode);
      PlayEffect(kSoundChoose);
      break;
    case kTitleReplayOpening:
      PlayOpeningMovie();
      cursorX = 300;
      cursorY = 200;
      StartMusic(2);
      PlayEffect(kSoundChoose);
      break;
    case kTitleExit:
      StopMusic();
      game.musicTrack = 0;
      // The bank and the input go now; the frame loop ends after this frame,
      // so nothing runs through them again.
      game.sounds.reset();
      game.input.reset();
      game.closeRequested = true;
      break;
  }
}

void TitleScreen::drawHighlight(int entry) {
  const Rect r{0, kEntryHeight * entry, kEntryWidth, kEntryHeight * entry + kEntryHeight};
  display.drawTarget->bltFast(kEntryLeft, kEntryTop + kEntryPitch * (entry - 1), *menuPicture->sp_surface, &r, false);
}

void TitleScreen::drawCursor() {
  const int w = cursorX + kCursorWidth > 640 ? 640 - cursorX : kCursorWidth;
  const int h = cursorY + kCursorHeight > 480 ? 480 - cursorY : kCursorHeight;
  const Rect r{0, 0, w, h};
  display.drawTarget->bltFast(cursorX, cursorY, *menuPicture->sp_surface, &r, true);
}

}  // namespace kestrel
