#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forge/inputs.h"
#include "media/pxr.h"

namespace kestrel::forge {

// A file the forge wrote (or found already holding its bytes): where it is
// under the output folder and what it looked like afterwards, so that a
// later run can tell it is still there untouched.
struct WrittenFile {
  std::string path;  // relative to the output folder, with slashes: "menu/sa.pxr"
  uint64_t size = 0;
  int64_t mtimeNs = 0;
};

// Where the generators write, and the bookkeeping that keeps the forge
// incremental: a file whose bytes did not change is not rewritten. A
// generator may write from several threads at once.
class Output {
 public:
  explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  const std::filesystem::path& root() const { return root_; }

  // Writes a file under the game name (".\menu\sa.pxr" becomes menu/sa.pxr).
  // Throws std::runtime_error when it cannot be written, std::logic_error
  // when the same name is written twice with different bytes (the result
  // would depend on which thread came last).
  void write(std::string_view gameName, std::span<const uint8_t> bytes);
  void writePicture(std::string_view gameName, const PxrPicture& picture);

  int written() const;
  int unchanged() const;
  // Every file written so far, in the order of their paths.
  std::vector<WrittenFile> files() const;
  // The files (texts, typefaces) the generator read while writing here.
  InputLog& inputs() { return inputs_; }

  // Called after each file with its path under the output folder.
  void onFile(std::function<void(const std::string& path)> callback) { onFile_ = std::move(callback); }

 private:
  std::filesystem::path root_;
  mutable std::mutex lock_;
  int written_ = 0;
  int unchanged_ = 0;
  struct Entry {
    WrittenFile file;
    uint32_t crc = 0;  // of the bytes, to tell a harmless second write from a clash
  };
  std::map<std::string, Entry> files_;
  std::set<std::string> busy_;  // names being written now
  std::condition_variable idle_;
  InputLog inputs_;
  std::function<void(const std::string&)> onFile_;
};

// One generator per kind of data; each registers itself with a static
// Registration and is chosen by name with --only. `files` is how many
// writes `run` makes, for the progress shown while the forge works.
struct Generator {
  std::string_view name;
  std::string_view summary;
  void (*run)(Output& out);
  int (*files)();
};

struct Registration {
  explicit Registration(const Generator& generator);
};

const std::vector<Generator>& generators();

}  // namespace kestrel::forge
