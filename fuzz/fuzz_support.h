#pragma once

// What the fuzz targets that run game code share: a folder of this process
// alone in the temporary folder, made on first use and removed when the
// process exits, to serve as an empty game folder (so nothing the code looks
// for as a loose file is found by chance in the folder the target runs in)
// and to hold the one file a target that reads by path writes each input to.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace kestrel::fuzz {

class ScratchFolder {
 public:
  ScratchFolder() : path_(std::filesystem::temp_directory_path() / ("kestrel-fuzz-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The process's scratch folder; its static lifetime removes it at exit.
inline ScratchFolder& scratch() {
  static ScratchFolder folder;
  return folder;
}

}  // namespace kestrel::fuzz
