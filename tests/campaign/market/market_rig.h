#pragma once

// A camp on the headless backend: the screen, the camp's pictures written
// into the game folder (each with its own pattern, so a copy from the wrong
// place shows), blending set up, the input the camp reads and a starting
// party. Clicks are made by placing the camp's pointer and pressing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign/market.h"
#include "campaign/market_layout.h"
#include "media/input.h"
#include "media/pixel_layout.h"
#include "media/pxr.h"
#include "support/headless_rig.h"
#include "support/picture_files.h"
#include "support/screen_rig.h"

namespace kestrel::testing {

// A picture whose pixels tell position and picture apart, none of them 0.
inline PxrPicture seededPicture(int width, int height, int seed) {
  PxrPicture p = makePxrPicture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.at(x, y) = static_cast<uint16_t>(((x * 7 + y * 13 + seed * 1013) % 0x7FFE) + 1);
  return p;
}

// The game's name of a picture as a path under the game folder.
inline std::filesystem::path inFolder(const std::filesystem::path& root, std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return root / name.substr(2);
}

class MarketRig : public ::testing::Test {
 protected:
  static constexpr int kCampStage = 7;  // camp 0

  MarketRig() {
    makeScreen(screen, Layout::Rgb555);
    EXPECT_TRUE(SetUpBlending(*screen.backBuffer));
    namespace L = market_layout;
    int seed = 1;
    for (const L::CampPicture& p : {L::kBack, L::kCursor, L::kRes, L::kPlayer, L::kLatePlayer, L::kText, L::kItems})
      writePicture(inFolder(rig.folder().path(), p.name), seededPicture(p.width, p.height, seed++));
    input = std::make_unique<Input>();
    marketHost.input = input.get();
    marketHost.openWorldMap = [this] { ++worldMapOpened; };
    newGameParty();
    party.partyGold = 100000;
    marketClock.inputDelay = 5.0;  // past the first camp's wait
  }

  // A camp at `stage` whose welcome has faded in, ready for the mode buttons.
  std::unique_ptr<Market> openCamp(int stage = kCampStage, const CampTables& tables = CampTables{}) {
    auto m = std::make_unique<Market>(stage, screen, tables);
    for (int frame = 0; frame < 500 && m->sliding; ++frame) frame16(*m);
    EXPECT_EQ(m->sliding, 0);
    return m;
  }

  // Presses at (x, y) for one frame of `dt` ms, then lets go.
  void click(Market& m, int x, int y, int32_t dt = 16) {
    m.cursorX = x;
    m.cursorY = y;
    input->leftButton = 1;
    input->prevLeftButton = 0;
    m.input(dt);
    input->leftButton = 0;
  }
  // A frame without a click.
  void idle(Market& m, int32_t dt) {
    input->leftButton = 0;
    input->prevLeftButton = 0;
    m.input(dt);
  }

  // Into a mode through its button, the slide run to its end.
  void enterMode(Market& m, int mode) {
    for (const auto& b : market_layout::kModeButtons)
      if (b.mode == mode) click(m, b.left, market_layout::kButtonTop);
    ASSERT_EQ(m.mode, mode);
    for (int frame = 0; frame < 500 && m.sliding; ++frame) frame16(m);
    ASSERT_EQ(m.sliding, 0);
  }

  // A frame as the shell runs it: the input, then the drawing.
  void frame16(Market& m) {
    idle(m, 16);
    m.draw(16);
  }

  HeadlessRig rig;
  Screen screen;
  std::unique_ptr<Input> input;
  int worldMapOpened = 0;
};

}  // namespace kestrel::testing
