#pragma once

// Stand-in installers for the launcher's tests: shell scripts written into a
// temporary disc folder that leave a note when they run.

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace kestrel::launcher::testing {

// A script at `file` that writes its folder and arguments to `note`.
inline void writeStandIn(const std::filesystem::path& file, const std::filesystem::path& note,
                         const std::string& extra = "") {
  std::ofstream f(file);
  f << "#!/bin/sh\n" << extra << "echo \"$PWD|$*\" > '" << note.string() << ".tmp'\nmv '" << note.string()
    << ".tmp' '" << note.string() << "'\n";
  f.close();
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// The note once it exists (the programs are not waited for), or nullopt
// after a few seconds.
inline std::optional<std::string> waitForNote(const std::filesystem::path& note) {
  for (int i = 0; i < 500; ++i) {
    if (std::filesystem::exists(note)) {
      std::ifstream in(note);
      std::string line;
      std::getline(in, line);
      return line;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

}  // namespace kestrel::launcher::testing
