#pragma once

// A headless game for tests: the in-memory backend as the platform, a fresh
// display and shell record, and a temporary game folder to put files in.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "media/pxr.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "shell/display.h"
#include "shell/game_state.h"

namespace kestrel::testing {

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("kestrel-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void writePicture(const std::filesystem::path& file, const PxrPicture& picture) {
  std::filesystem::create_directories(file.parent_path());
  const auto written = writePxr(file, picture);
  ASSERT_TRUE(written) << written.error().reason;
}

// A picture whose every pixel tells its position, so a misplaced copy shows.
inline PxrPicture patternPicture(int width, int height) {
  PxrPicture p = makePxrPicture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.at(x, y) = static_cast<uint16_t>(((x * 7 + y * 13) % 0x7FFF) + 1);
  return p;
}

class HeadlessRig {
 public:
  explicit HeadlessRig(HeadlessOptions options = {}) : backend_(std::make_unique<HeadlessBackend>(std::move(options))) {
    game.reset();
    display.reset();
    platform = backend_->platform();
    gameFiles.setRoot(folder_.path());
  }
  ~HeadlessRig() {
    game.reset();
    display.reset();
    platform = Platform{};
  }

  // The display surfaces as start-up makes them, without the title or media.
  void makeDisplay() {
    display.layout = backend_->layout();
    display.deviceCreated = true;
    display.primary = std::make_unique<Surface>(640, 480, display.layout);
    display.backBuffer = std::make_unique<Surface>(640, 480, display.layout);
    display.workSurface = std::make_unique<Surface>(640, 480, display.layout);
    display.drawTarget = display.backBuffer.get();
  }

  HeadlessBackend& backend() { return *backend_; }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::unique_ptr<HeadlessBackend> backend_;
};

}  // namespace kestrel::testing
