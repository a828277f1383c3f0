#include "platform/file_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/game_files.h"
#include "support/damaged_files.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

using testing::Damage;
using ::testing::HasSubstr;
using testing::TempFolder;

const std::vector<uint8_t> kContent = {'P', 'X', 'R', ' ', 1, 0, 1, 0, 9, 9, 9, 9};

// Every way a file can be unusable is refused at once with its cause, and
// none blocks (a FIFO with no writer would wait for ever if it were opened
// for a plain read) or allocates what the file announces.
TEST(FileReader, RefusesWhatIsNoRegularFileOfItsKind) {
  for (Damage d : {Damage::Missing, Damage::Folder, Damage::Fifo, Damage::LinkToDevZero, Damage::Sparse16GiB}) {
    SCOPED_TRACE(testing::damageName(d));
    TempFolder folder;
    const auto file = folder / "sound.dll";
    testing::writeBytes(file, kContent);
    testing::damageFile(file, d);
    const auto bytes = readWholeFile(file, file_limit::kModule);
    ASSERT_FALSE(bytes);
    EXPECT_THAT(bytes.error().reason, HasSubstr(testing::damageCause(d)));
    EXPECT_FALSE(RegularFile::open(file, file_limit::kModule));
  }
}

TEST(FileReader, ReadsARegularFileWholeWithinItsLimit) {
  TempFolder folder;
  testing::writeBytes(folder / "a", kContent);
  EXPECT_EQ(readWholeFile(folder / "a", kContent.size()), kContent) << "a file of exactly the limit";
  const auto over = readWholeFile(folder / "a", kContent.size() - 1);
  ASSERT_FALSE(over);
  EXPECT_EQ(over.error().reason, "larger than 11 bytes");
  testing::writeBytes(folder / "empty", {});
  EXPECT_EQ(readWholeFile(folder / "empty", 10), std::vector<uint8_t>{});
  // A link to a regular file is followed: the data folder is the player's.
  std::filesystem::create_symlink(folder / "a", folder / "link");
  EXPECT_EQ(readWholeFile(folder / "link", 100), kContent);
}

TEST(FileReader, OtherKindsOfNoFileHaveTheirOwnCause) {
  TempFolder folder;
  EXPECT_EQ(readWholeFile("/dev/null", 10).error().reason, "is a device, not a file");
  // A socket where the file should be.
  const auto socketFile = folder / "s";
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketFile.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(readWholeFile(socketFile, 10).error().reason, "is a socket, not a file");
  ::close(s);
  // A file where a folder of the path should be.
  testing::writeBytes(folder / "menu", kContent);
  EXPECT_EQ(readWholeFile(folder / "menu" / "sa.pxr", 100).error().reason, kNoSuchFile);
  // A link that points nowhere.
  std::filesystem::create_symlink(folder / "gone", folder / "dangling");
  EXPECT_EQ(readWholeFile(folder / "dangling", 100).error().reason, kNoSuchFile);
}

TEST(FileReader, ReadsByOffsetAndSaysWhenTheFileIsCutShort) {
  TempFolder folder;
  testing::writeBytes(folder / "a", kContent);
  const auto file = RegularFile::open(folder / "a", 100);
  ASSERT_TRUE(file) << file.error().reason;
  EXPECT_EQ(file->size(), kContent.size());
  uint8_t four[4];
  ASSERT_TRUE(file->readAt(8, four));
  EXPECT_EQ(four[0], 9);
  const auto past = file->readAt(10, four);
  ASSERT_FALSE(past);
  EXPECT_THAT(past.error().reason, HasSubstr("cut short"));
  EXPECT_EQ(file->readUpTo(10, 100), (std::vector<uint8_t>{9, 9}));
  EXPECT_EQ(file->readUpTo(50, 100), std::vector<uint8_t>{});
}

TEST(FileReader, AMissingFileCanBeNoErrorAndAHeadIsReadFromAnyLength) {
  TempFolder folder;
  const auto absent = readFileIfPresent(folder / "kestrel.cfg", file_limit::kSettings);
  ASSERT_TRUE(absent) << absent.error().reason;
  EXPECT_FALSE(absent->has_value());
  testing::writeBytes(folder / "kestrel.cfg", kContent);
  EXPECT_EQ(readFileIfPresent(folder / "kestrel.cfg", file_limit::kSettings)->value(), kContent);
  std::filesystem::create_directory(folder / "folder.cfg");
  EXPECT_EQ(readFileIfPresent(folder / "folder.cfg", file_limit::kSettings).error().reason, "is a folder");

  // The movie's head: the first bytes of a file of any length, even a
  // sparse one far above every limit; a FIFO is still refused.
  testing::damageFile(folder / "kestrel.cfg", Damage::Sparse16GiB);
  const auto head = readFileHead(folder / "kestrel.cfg", 4);
  ASSERT_TRUE(head) << head.error().reason;
  EXPECT_EQ(*head, (std::vector<uint8_t>{'P', 'X', 'R', ' '}));
  testing::damageFile(folder / "opening.avi", Damage::Fifo);
  EXPECT_EQ(readFileHead(folder / "opening.avi", 4).error().reason, "is a FIFO (named pipe), not a file");
}

// The game's names: the error begins with the real path tried, found
// regardless of case as far as the folders exist and as written beyond.
TEST(GameFilesRead, TheErrorNamesTheRealPathTried) {
  TempFolder root;
  std::filesystem::create_directories(root / "MENU");
  testing::writeBytes(root / "MENU" / "Sa.PXR", kContent);
  GameFiles files(root.path());
  EXPECT_EQ(files.read(".\\menu\\sa.pxr", 100), kContent);
  EXPECT_EQ(files.read(".\\menu\\none.pxr", 100).error().reason,
            (root / "MENU" / "none.pxr").string() + ": no such file");
  EXPECT_EQ(files.read(".\\spr\\Tile.pxr", 100).error().reason,
            (root / "spr" / "Tile.pxr").string() + ": no such file");
  EXPECT_EQ(files.read(".\\menu\\sa.pxr", 5).error().reason,
            (root / "MENU" / "Sa.PXR").string() + ": larger than 5 bytes");
  EXPECT_EQ(files.read("..\\secret", 100).error().reason, "\"..\\secret\": not a name inside the game folder");
  EXPECT_EQ(files.locate(".\\menu\\sa.pxr"), root / "MENU" / "Sa.PXR");
  EXPECT_EQ(files.locate("backgrd\\bgani\\x.pxr"), root / "backgrd" / "bgani" / "x.pxr");
  EXPECT_FALSE(files.locate("C:\\x"));
}

}  // namespace
}  // namespace kestrel
