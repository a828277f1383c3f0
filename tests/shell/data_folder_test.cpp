// The game folder, looked at before the display comes up.
#include "shell/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/headless_rig.h"

namespace kestrel {
namespace {

// The whole message is compared, so path, cause and hint must match to the letter.
TEST(DataFolder, AFolderThatCannotServeSaysSoWithItsPathAndHowToMakeOne) {
  testing::TempFolder scratch;
  const auto folder = scratch / "kestrel-data";
  const std::string hint =
      "; make one with `kestrel-forge " + folder.string() + "`, or give --data the folders copied from the game disc";
  struct Case {
    const char* what;
    // A plain function pointer suffices because the lambdas capture nothing; each gets the
    // folder's path and builds one bad state there.
    void (*make)(const std::filesystem::path&);
    const char* cause;
  };
  const Case cases[] = {
      {"no such folder", [](const std::filesystem::path&) {}, "no such folder"},
      {"a file", [](const std::filesystem::path& f) { std::ofstream(f) << "x"; }, "is not a folder"},
      {"empty", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "is empty"},
      {"without the title picture",
       [](const std::filesystem::path& f) {
         // The folder exists and is not empty, so it gets past the earlier causes and fails on the
         // one missing picture.
         std::filesystem::create_directories(f / "menu");
         std::ofstream(f / "menu" / "back.pxr") << "x";
       },
       "has no menu/sa.pxr"},
  };
  for (const Case& c : cases) {
    // Each case starts from nothing. The "a file" case leaves a file at this path, which would
    // stop the next case from creating its directory.
    std::filesystem::remove_all(folder);
    c.make(folder);
    const auto checked = checkDataFolder(GameFiles(folder));
    ASSERT_FALSE(checked) << c.what;
    EXPECT_EQ(checked.error().reason, "data folder " + folder.string() + ": " + c.cause + hint) << c.what;
  }
  // A relative root is named by its real, absolute path.
  const auto relative = checkDataFolder(GameFiles("no-such-kestrel-data"));
  ASSERT_FALSE(relative);
  // A find() result of 0 means the message starts with this text; the cause and hint after it are
  // not checked here.
  EXPECT_EQ(relative.error().reason.find("data folder " +
                                         (std::filesystem::current_path() / "no-such-kestrel-data").string()),
            0u);
}

TEST(DataFolder, AFolderWithTheTitlePictureInAnyCaseServes) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder / "MENU");
  // One byte is no picture, so passing shows that only the file's presence is checked.
  std::ofstream(folder / "MENU" / "SA.PXR") << "x";  // its content is the title's to judge
  EXPECT_TRUE(checkDataFolder(GameFiles(folder.path())));
}

}  // namespace
}  // namespace kestrel
