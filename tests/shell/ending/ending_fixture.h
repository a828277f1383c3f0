#pragma once

// The ending on the headless platform: a display with the blend tables, the
// disc music, a game folder with the ending's pictures (each one telling
// which file it is by its pixels) and the title's two pictures, and a
// recorder that drives frames of a chosen length.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "media/fade_clocks.h"
#include "media/music_player.h"
#include "media/pixel_layout.h"
#include "shell/display.h"
#include "shell/ending_layout.h"
#include "shell/ending_screen.h"
#include "shell/game_state.h"
#include "support/display_rig.h"
#include "support/headless_rig.h"
#include "support/picture_files.h"

namespace kestrel::testing {

// A picture whose every pixel differs with its position and with `seed`, so
// that a misplaced copy, or one picture drawn for another, shows.
inline PxrPicture numberedPicture(int width, int height, int seed) {
  PxrPicture p = makePxrPicture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.at(x, y) = static_cast<uint16_t>((x * 7 + y * 13 + seed * 977) % 0x7FFE + 1);
  return p;
}

// The file under the game folder that a game name stands for.
inline std::filesystem::path fileOf(const TempFolder& folder, std::string_view gameName) {
  std::string name(gameName.substr(2));  // without ".\"
  for (char& c : name)
    if (c == '\\') c = '/';
  return folder / name;
}

// Every picture the ending opens, each with its own seed, at its size.
inline std::vector<std::pair<std::string, PxrPicture>> endingTestPictures() {
  using namespace ending;
  std::vector<std::pair<std::string, PxrPicture>> all;
  int seed = 1;
  auto add = [&](std::string_view file, int w, int h) { all.emplace_back(std::string(file), numberedPicture(w, h, seed++)); };
  add(kBackground.file, kBackground.width, kBackground.height);
  for (const auto& t : kScrollText) add(t.file, t.width, t.height);
  add(kLines.file, kLines.width, kLines.height);
  add(kClosingBack.file, kClosingBack.width, kClosingBack.height);
  add(kClosingMark.file, kClosingMark.width, kClosingMark.height);
  for (int n = 1; n <= kPhotoCount; ++n) add(photoFile(n), kPhotoWidth, kPhotoHeight);
  for (int n = 1; n <= kCreditCount; ++n) add(creditFile(n), kCreditWidth, kCreditHeight);
  return all;
}

// What one frame left behind: the screen's state after it, and the row of
// the scrolling text it drew (its timer before the frame).
struct EndingFrame {
  int32_t ran;  // the phase that ran in the frame
  int32_t phase, counter, line, mainDone, photoDone, partDone;
  double clockA, clockB, timer, fadeLevel, fadeSpeed;
  double timerBefore;
  int32_t state;
};

class EndingRig {
 public:
  EndingRig() {
    testing::makeDisplay(rig);
    EXPECT_TRUE(SetUpBlending(*display.backBuffer));
    game.music = std::make_unique<MusicPlayer>();
    game.state = kStateEnding;
    PxrPicture title = makePxrPicture(640, 480, 0x0421);
    PxrPicture menu = patternPicture(157, 150);
    menu.at(0, 0) = 0;
    writePicture(rig.folder() / "menu" / "sa.pxr", title);
    writePicture(rig.folder() / "menu" / "sa_revert.pxr", menu);
  }
  void writeEndingPictures() {
    for (const auto& [file, picture] : endingTestPictures()) writePicture(fileOf(rig.folder(), file), picture);
  }
  void removePicture(std::string_view gameName) { std::filesystem::remove(fileOf(rig.folder(), gameName)); }

  // One ending frame of `deltaMs`, as the shell's ending state runs it.
  EndingFrame frame(EndingScreen& screen, int32_t deltaMs) {
    game.frameDeltaMs = deltaMs;
    const double before = screen.timer.level;
    const int32_t ran = screen.phase;
    screen.Frame();
    return {ran, screen.phase,        screen.counter,         screen.line,
            screen.mainDone,     screen.photoDone,       screen.partDone,
            screen.clockA.level, screen.clockB.level,    screen.timer.level,
            fadeClocks.FadeLevel, fadeClocks.FadeSpeed,   before,
            game.state};
  }

  HeadlessRig rig;
};

// A fade found in a recorded clock: which way it ran, the frame it ended
// in (0-based) and how many frames it took, its ending frame included.
struct Fade {
  bool rising;
  size_t endFrame;
  size_t frames;
};

// Cuts a sequence of levels (one per frame, `start` before the first) into
// its fades between 0 and 254.
inline std::vector<Fade> fadesOf(const std::vector<double>& levels, double start) {
  std::vector<Fade> fades;
  double prev = start;
  size_t began = 0;
  bool moving = false;
  for (size_t i = 0; i < levels.size(); ++i) {
    const double v = levels[i];
    if (!moving && v != prev) {
      moving = true;
      began = i;
    }
    if (moving && (v == 0 || v == 254)) {
      fades.push_back({v == 254, i, i - began + 1});
      moving = false;
    }
    prev = v;
  }
  return fades;
}

}  // namespace kestrel::testing
