#pragma once

// A headless game for tests: the in-memory backend as the platform, every
// process-wide object at its start, and a temporary game folder to put
// files in.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"

namespace kestrel::testing {

// Puts every process-wide object of the program back to its start: each
// test program defines it in its own folder (process_reset.cpp) as the
// reset of the highest layer it links, which resets the layers below.
void resetProcessState();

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

class HeadlessRig {
 public:
  explicit HeadlessRig(HeadlessOptions options = {}) : backend_(std::make_unique<HeadlessBackend>(std::move(options))) {
    resetProcessState();
    platform = backend_->platform();
    gameFiles.setRoot(folder_.path());
  }
  ~HeadlessRig() { resetProcessState(); }

  HeadlessBackend& backend() { return *backend_; }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::unique_ptr<HeadlessBackend> backend_;
};

}  // namespace kestrel::testing
