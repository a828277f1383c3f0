// The launcher's dump file: whatever a program's name or file holds, the
// file stays JSON and gives it back.
#include <gtest/gtest.h>

#include "launcher/launcher_dump.h"
#include "support/dump_file.h"
#include "support/headless_rig.h"

namespace kestrel::launcher {
namespace {

using kestrel::testing::Dump;
using kestrel::testing::readDump;
using kestrel::testing::TempFolder;

TEST(LauncherDumpFile, ProgramNamesAndFilesComeBackAsWritten) {
  struct Case {
    const char* what;
    std::string written;
    std::string read;
  };
  const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD
  const Case cases[] = {
      {"quotes and backslashes", R"(say "go"\now.exe)", R"(say "go"\now.exe)"},
      {"control characters", "tab\there\x01.exe", "tab\there\x01.exe"},
      {"Korean in UTF-8", "\xEC\x84\xA4\xEC\xB9\x98.exe", "\xEC\x84\xA4\xEC\xB9\x98.exe"},
      // A name copied off a disc in the Korean code page is no UTF-8: each
      // bad byte reads back as U+FFFD, and the launcher still ends cleanly.
      {"not UTF-8", "\xBC\xB3.exe", replacement + replacement + ".exe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    LauncherDump dump;
    dump.programs.push_back({c.written, "/disc/" + c.written, true});
    dump.exitReason = "menu";
    const auto written = writeLauncherDump(folder / "dump.json", dump);
    ASSERT_TRUE(written) << written.error().reason;
    auto read = readDump(folder / "dump.json");
    ASSERT_TRUE(read) << read.error().reason;
    Dump& d = *read;
    EXPECT_EQ(d["programs"][0]["name"], c.read) << d;
    EXPECT_EQ(d["programs"][0]["path"], "/disc/" + c.read) << d;
    EXPECT_EQ(d["exitReason"], std::string("menu")) << d;
  }
}

}  // namespace
}  // namespace kestrel::launcher
