#pragma once

// A small data set the real forge writes for a suite of end-to-end runs:
// only the kinds the runs open (the title's pictures, the fonts and the
// sounds, say), in a temporary folder that lives as long as the suite.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel::testing {

// Forges `kinds` ("menu,fonts,sounds,saves") into a new folder; a forge that fails
// fails the test that asked and leaves the folder as far as it got.
inline std::unique_ptr<TempFolder> forgeKinds(const std::string& kinds) {
  auto folder = std::make_unique<TempFolder>();
  const auto r = runProgram(builtProgram("kestrel-forge"), {folder->path().string(), "--only", kinds}, folder->path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return folder;
}

// The kinds a run of the title needs.
inline constexpr const char* kTitleKinds = "menu,fonts,sounds,saves,worldmap";

}  // namespace kestrel::testing
