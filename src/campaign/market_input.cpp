// The camp's mouse, frame by frame: the pointer, the wait before the first
// click counts, the mode buttons and the double click; then the current
// mode's regions.
#include <algorithm>

#include "campaign/market.h"
#include "campaign/market_hits.h"
#include "campaign/market_layout.h"
#include "media/fade_clocks.h"
#include "media/input.h"
#include "media/sound_bank.h"

namespace kestrel {

namespace {
namespace L = market_layout;
constexpr int kClickSound = 37;
constexpr int32_t kDoubleClickMs = 300;
}  // namespace

void Market::input(int32_t frameDeltaMs) {
  if (campNumber == kNoCamp) return;
  Input* in = marketHost.input;
  if (in) {
    cursorX = std::clamp(cursorX + 2 * in->mouseDX, 0, L::kCursorMaxX);
    cursorY = std::clamp(cursorY + 2 * in->mouseDY, 0, L::kCursorMaxY);
  }
  if (!StepCampClock(marketClock.inputDelay, frameDeltaMs)) return;
  const bool clicked = in && in->leftClicked();
  const bool twice = doubleClick(clicked, frameDeltaMs);
  if (modeButtons(clicked)) return;
  if (sliding) return;
  if (mode == market_mode::kEquipment) equipmentInput(clicked, twice);
  if (mode == market_mode::kItems) itemsInput(clicked, twice);
}

// A click within 300 ms of the one before is a double click; every click
// starts the window again.
bool Market::doubleClick(bool clicked, int32_t frameDeltaMs) {
  clickWindow = std::max(0, clickWindow - frameDeltaMs);
  if (!clicked) return false;
  const bool twice = clickWindow > 0;
  clickWindow = kDoubleClickMs;
  return twice;
}

bool Market::modeButtons(bool clicked) {
  hover = modeButtonAt(cursorX, cursorY);
  if (!clicked || hover == 1 || hover == mode || sliding) return false;
  startSlide(hover);
  PlayEffect(kClickSound);
  if (mode == market_mode::kLeave && marketHost.openWorldMap) marketHost.openWorldMap();
  return true;
}

// The new panel fades in over the screen as it stood: mTmp holds the frame
// before, mTmp2 the new mode's panel.
void Market::startSlide(int newMode) {
  mode = newMode;
  selection = market_selection::kNone;
  slotMenu = false;
  giving = false;
  shopScroll = 0;
  ownedScroll = 0;
  if (screen_.drawTarget) mTmp->sp_surface->bltFast(0, 0, *screen_.drawTarget, nullptr, false);
  composePanel(*mTmp2->sp_surface, newMode);
  fadeClocks.CrossLevel = slideLevel;
  fadeClocks.CrossSpeed = slideRate;
  sliding = 1;
}

// A scroll bar: a click above the knob steps one row up, below it one down.
bool Market::scrollClicked(const Rect& track, int& scroll, int entries, int visible, int top) {
  if (!track.contains(cursorX, cursorY)) return false;
  const int travel = track.height() - L::kScrollKnob.height();
  const int most = std::max(0, entries - visible);
  if (most == 0) return true;
  const int knobY = top + travel * scroll / most;
  if (cursorY < knobY) scroll = std::max(0, scroll - 1);
  if (cursorY >= knobY + L::kScrollKnob.height()) scroll = std::min(most, scroll + 1);
  return true;
}

}  // namespace kestrel
