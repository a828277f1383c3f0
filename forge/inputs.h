#pragma once

// The files a generator reads besides its own code: the texts of data/ and
// the typefaces it letters with. Each is noted where it is read, into the
// log of the generator running on that thread, so that the forge knows
// which generators a changed text or typeface concerns without a list kept
// by hand beside the code that reads them.

#include <filesystem>
#include <mutex>
#include <set>
#include <vector>

namespace kestrel::forge {

class InputLog {
 public:
  void note(const std::filesystem::path& file);
  std::vector<std::filesystem::path> files() const;

 private:
  mutable std::mutex lock_;
  std::set<std::filesystem::path> files_;
};

// Notes a file read into the log of the generator this thread works for;
// outside a forge run (a test calling a painter) there is none and nothing
// is noted.
void noteInput(const std::filesystem::path& file);

// The log this thread notes into, and a scope that sets it: the forge sets
// it around each generator, and the work pool carries it to the threads
// that share a generator's work.
InputLog* currentInputLog();
class InputLogScope {
 public:
  explicit InputLogScope(InputLog* log);
  ~InputLogScope();
  InputLogScope(const InputLogScope&) = delete;
  InputLogScope& operator=(const InputLogScope&) = delete;

 private:
  InputLog* previous_;
};

}  // namespace kestrel::forge
