/*
 * Checks, in throwaway folders, how GameFiles turns Windows-style names into real paths: resolve
 * wants an existing file, resolveForWriting also takes a new name, and both refuse names that
 * leave the root.
 */
#include "platform/game_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/headless_rig.h"

namespace kestrel {
namespace {

TEST(GameFiles, FindsWindowsNamesRegardlessOfCase) {
  testing::TempFolder root;
  std::filesystem::create_directories(root / "MENU");
  std::ofstream(root / "MENU" / "Sa.PXR") << "x";
  GameFiles files(root.path());
  auto found = files.resolve(".\\menu\\sa.pxr");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, root / "MENU" / "Sa.PXR");
  EXPECT_TRUE(files.resolve("menu/SA.pxr"));
  EXPECT_FALSE(files.resolve(".\\menu\\missing.pxr"));
  // Only the folder can be matched here; the new file keeps the spelling asked for.
  auto fresh = files.resolveForWriting(".\\menu\\new.ksv");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(*fresh, root / "MENU" / "new.ksv");
}

TEST(GameFiles, RefusesNamesThatLeaveTheRoot) {
  testing::TempFolder root;
  GameFiles files(root.path());
  // The empty name and the lone dot would name the root itself.
  for (const char* name : {"..\\secret", ".\\menu\\..\\..\\etc\\passwd", "\\etc\\passwd", "/etc/passwd",
                           "C:\\windows\\win.ini", "", "."}) {
    EXPECT_FALSE(files.resolve(name)) << name;
    EXPECT_FALSE(files.resolveForWriting(name)) << name;
  }
}

}  // namespace
}  // namespace kestrel
