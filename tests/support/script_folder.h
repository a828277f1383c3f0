#pragma once

// A game folder that is the build's own data set with a script folder of
// its own: the forged scripts linked in (or none), and fixture scripts
// assembled from the text form by the real kestrel-tool.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel::testing {

class ScriptFolder {
 public:
  // With `forgedScripts`, every forged script is there until a fixture
  // replaces it; without, only the figures' pictures.
  explicit ScriptFolder(bool forgedScripts = true) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(buildDataFolder())) {
      if (entry.path().filename() == "script") continue;
      fs::create_directory_symlink(entry.path(), folder_ / entry.path().filename().string());
    }
    fs::create_directories(folder_ / "script");
    for (const auto& entry : fs::directory_iterator(buildDataFolder() / "script")) {
      const fs::path link = folder_.path() / "script" / entry.path().filename();
      if (entry.is_directory()) {
        fs::create_directory_symlink(entry.path(), link);
      } else if (forgedScripts) {
        fs::create_symlink(entry.path(), link);
      }
    }
  }
  // Assembles `text` as the script ".\script\NAME.sct".
  void script(const std::string& name, const std::string& text) {
    const std::filesystem::path source = folder_ / (name + ".txt");
    std::ofstream(source) << text;
    const std::filesystem::path target = folder_.path() / "script" / (name + ".sct");
    std::filesystem::remove(target);
    const auto r =
        runProgram(builtProgram("kestrel-tool"), {"sct-asm", source.string(), target.string()}, folder_.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
};

}  // namespace kestrel::testing
