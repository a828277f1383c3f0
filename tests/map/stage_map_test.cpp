/*
 * Tests how a StageMap is built and how loadStage fills it, against files written into a temporary
 * game folder. Building reads the fixed pictures; loadStage then goes by the stage's row of
 * StageMapTable and its map number to read background, terrain, transe info and, where the row
 * asks for it, a mask. Failures come out as FatalErrorExit, which fatalText turns into text, so an
 * empty string means success. A rig must exist before the StageMap that reads from it.
 */
#include "map/stage_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/stage_map_rig.h"
#include "map/stage_map_table.h"
#include "platform/fatal_error.h"

namespace kestrel {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The message a fatal error showed and the line after it, or "" when there
// was none.
template <typename F>
std::string fatalText(F&& f) {
  // Only FatalErrorExit is caught; another exception passes through and fails the test. The
  // message comes first so that callers can match it with StartsWith and look for the file name in
  // the detail.
  try {
    f();
  } catch (const FatalErrorExit& e) {
    return std::string(e.what()) + "\n" + e.detail();
  }
  return "";
}

TEST(StageMapTable, RowsThatAreNotStagesAndBorrowedMaps) {
  for (int s : {0, 56, 57, 58}) EXPECT_FALSE(StageMapTable[static_cast<std::size_t>(s)].isStage()) << s;
  EXPECT_EQ(mapNumberOf(47), 9);
  EXPECT_EQ(mapNumberOf(60), 50);
  EXPECT_EQ(mapNumberOf(5), 3);
  EXPECT_EQ(mapNumberOf(32), 32);
  EXPECT_EQ(StageMapTable[32].mask, 0);
  EXPECT_EQ(StageMapTable[81].width, 30);
  EXPECT_EQ(StageMapTable[81].height, 14);
}

class StageMapBuild : public ::testing::Test {
 protected:
  testing::StageMapRig files;
};

TEST_F(StageMapBuild, StartsWithItsPicturesAndNoGrids) {
  StageMap map;
  EXPECT_EQ(map.appendage.width, 340);
  EXPECT_EQ(map.tempScreen.width, 660);
  EXPECT_EQ(map.allSignal.height, 80);
  EXPECT_EQ(map.scrollSpeed, 0.5);
  EXPECT_EQ(map.panSpeed, 0.75);
  EXPECT_TRUE(map.terrain.empty());
  EXPECT_TRUE(map.backMap.empty());
  EXPECT_EQ(map.quake.step, 0);
  EXPECT_EQ(map.quake.clockMs, 0);
}

TEST_F(StageMapBuild, AMissingFixedPictureIsFatalWithItsMessage) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"backgrd/bstage01.pxr", "Background Surface creat faild."},
      {"spr/Tile.pxr", "Appendage Surface creat faild."},
      {"backgrd/stname01.pxr", "Stname Surface creat faild."},
      {"backgrd/allcondition.pxr", "Ac Surface creat faild."},
      {"backgrd/allsignal.pxr", "Signal Surface creat faild."},
  };
  for (const Case& c : cases) {
    // A new rig for each case brings back the file the case before removed, and it is this rig,
    // not the fixture's, that StageMap reads from.
    testing::StageMapRig rig;
    std::filesystem::remove(rig.path(c.file));
    EXPECT_THAT(fatalText([] { StageMap map; }), StartsWith(c.message)) << c.file;
  }
}

// The fixed pictures are cut at fixed places: one too small for them, or a
// banner of another size than the game's, is a damaged file whose line names
// it and its size.
TEST_F(StageMapBuild, AFixedPictureOfTheWrongSizeIsFatalNamingItsSize) {
  struct Case {
    const char* file;
    int width, height;
    const char* message;
    const char* cause;
  };
  // All but the 1 x 1 signal are off by a single pixel, to pin the limit. The signal picture must
  // match exactly, so 581 is refused although it is larger. A bstage01 that is too small fails
  // under the TempScreen message, while a missing one fails under the Background message.
  const Case cases[] = {
      {"spr/Tile.pxr", 340, 101, "Appendage Surface creat faild.", "is 340 x 101, the game needs at least 340 x 102"},
      {"backgrd/allcondition.pxr", 280, 1049, "Ac Surface creat faild.",
       "is 280 x 1049, the game needs at least 280 x 1050"},
      {"backgrd/allsignal.pxr", 581, 80, "Signal Surface creat faild.", "is 581 x 80, the game needs 580 x 80"},
      {"backgrd/allsignal.pxr", 1, 1, "Signal Surface creat faild.", "is 1 x 1, the game needs 580 x 80"},
      {"backgrd/bstage01.pxr", 660, 499, "TempScreen Surface creat faild.",
       "is 660 x 499, the game needs at least 660 x 500"},
  };
  for (const Case& c : cases) {
    testing::StageMapRig rig;
    testing::writePicture(rig.path(c.file), makePxrPicture(c.width, c.height, 0x0421));
    try {
      StageMap map;
      ADD_FAILURE() << c.file << " " << c.width << " x " << c.height << " was taken";
    } catch (const FatalErrorExit& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.detail(), rig.path(c.file).string() + ": " + c.cause);
    }
  }
}

// Keeps one StageMap across several loads. Members are set up in the order they are declared, so
// files must stay above map: building the StageMap already reads the rig's pictures.
class StageLoading : public ::testing::Test {
 protected:
  StageLoading() : map(std::make_unique<StageMap>()) {}
  std::string loadError(int stage) {
    return fatalText([&] { map->loadStage(stage); });
  }
  testing::StageMapRig files;
  std::unique_ptr<StageMap> map;
};

// Each stage reads the maps of its map number, its own stage name and the
// animation of its table row; the pictures' widths tell which were read.
TEST_F(StageLoading, StagesFindTheirFilesByTheTable) {
  struct Case {
    int stage, mapNumber, width, height;
    bool mask;
    int animPicture, animStage;
  };
  // Stage 60, for example, reads map 50 and picture bgani04 and takes 50 as its animStage; an
  // animPicture of 0 means none.
  const Case cases[] = {
      {47, 9, 17, 20, true, 9, 9},
      {60, 50, 13, 10, true, 4, 50},
      {32, 32, 16, 28, false, 0, 0},
      {5, 3, 17, 15, true, 0, 0},
  };
  // The four stages load into the same StageMap one after another, so stage 32 also has to get rid
  // of the mask stage 60 left.
  for (const Case& c : cases) {
    files.writeMapFiles(c.mapNumber, c.width, c.height, c.mask);
    testing::writePicture(files.path("backgrd/stname" + files.twoDigits(c.stage) + ".pxr"),
                          testing::patternPicture(c.stage, 3));
    if (c.animPicture)
      testing::writePicture(files.path("bgani/bgani" + files.twoDigits(c.animPicture) + ".pxr"),
                            testing::patternPicture(c.animPicture, 2));
    // A mask the table does not ask for is never opened, even a broken one.
    if (!c.mask) testing::writeFile(files.path("backgrd/bstage" + files.twoDigits(c.mapNumber) + ".tnt"), {1, 2});

    ASSERT_EQ(loadError(c.stage), "") << c.stage;
    EXPECT_EQ(map->width, c.width);
    EXPECT_EQ(map->height, c.height);
    // A cell is 56 x 48 pixels: 17 x 20 cells make 952 x 960.
    EXPECT_EQ(map->pixelWidth, 56 * c.width);
    EXPECT_EQ(map->pixelHeight, 48 * c.height);
    EXPECT_EQ(map->background.width, 56 * c.width);
    EXPECT_EQ(map->stname.width, c.stage) << "stage name of the stage itself";
    EXPECT_EQ(map->backMap.empty(), !c.mask);
    EXPECT_EQ(map->animStage, c.animStage);
    if (c.animPicture) {
      ASSERT_TRUE(map->animPicture.has_value());
      EXPECT_EQ(map->animPicture->width, c.animPicture);
    }
  }
}

TEST_F(StageLoading, StageNameAndAnimationPicturesAreOptional) {
  files.writeMapFiles(9, 17, 20, true);  // stage 9: animation 09, no pictures written
  ASSERT_EQ(loadError(9), "");
  EXPECT_EQ(map->stname.sp_surface, nullptr);
  EXPECT_EQ(map->animStage, 9);
  // The optional is filled even though the file is missing; only its surface is null, so a filled
  // optional does not mean there is a picture to draw.
  ASSERT_TRUE(map->animPicture.has_value());
  EXPECT_EQ(map->animPicture->sp_surface, nullptr);
}

// The game goes on without them, as it always did, and says which file was
// missing.
TEST_F(StageLoading, AMissingStageNameOrAnimationPictureIsAWarning) {
  files.writeMapFiles(9, 17, 20, true);
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(loadError(9), "");
  // Fetching the text also ends the capture, which has to happen before the next one starts: gtest
  // allows one stderr capture at a time.
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("warning: " + files.path("backgrd/stname09.pxr").string() +
                             ": no such file; the stage opens without its name\n"));
  EXPECT_THAT(err, HasSubstr("warning: " + files.path("bgani/bgani09.pxr").string() +
                             ": no such file; the stage shows no background animation\n"));
  testing::writePicture(files.path("backgrd/stname09.pxr"), testing::patternPicture(9, 3));
  testing::writePicture(files.path("bgani/bgani09.pxr"), testing::patternPicture(9, 2));
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(loadError(9), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing to say when both are there";
}

TEST_F(StageLoading, DamagedOrMissingFilesAreFatalWithTheirMessages) {
  struct Case {
    const char* what;
    const char* file;  // under backgrd/, for stage 35 (12 x 10 with a mask)
    std::vector<uint8_t> bytes;
    const char* message;
  };
  const std::vector<uint8_t> cells120 = testing::numberedCells(12, 10);
  const std::vector<uint8_t> short120(cells120.begin(), cells120.end() - 1);
  // The 11 x 10 and 12 x 9 grids carry all 120 cells, more than they need, so they parse and are
  // refused only for being smaller than the table's 12 x 10. The mask needs one byte per pixel, 56
  // x 12 = 672 by 48 x 10 = 480.
  const Case cases[] = {
      {"terrain one byte short", "bstage35.map", testing::gridFileBytes(12, 10, short120), "fail to load map file'"},
      {"terrain narrower than the table", "bstage35.map", testing::gridFileBytes(11, 10, cells120),
       "fail to load map file'"},
      {"terrain without sizes", "bstage35.map", {12, 0, 0}, "fail to load map file'"},
      {"terrain of negative size", "bstage35.map", testing::gridFileBytes(-12, 10, cells120), "fail to load map file'"},
      {"transe info lower than the table", "bstage35.nfo", testing::gridFileBytes(12, 9, cells120),
       "fail to make transe info"},
      {"mask one byte short", "bstage35.tnt", testing::gridFileBytes(672, 480, std::vector<uint8_t>(672 * 480 - 1)),
       "fail to make back-mapppp info"},
      {"mask smaller than the map", "bstage35.tnt", testing::gridFileBytes(671, 480, std::vector<uint8_t>(671 * 480)),
       "fail to make back-mapppp info"},
      {"background smaller than the map", "bstage35.pxr", {}, "second back Surface creat faild"},
  };
  for (const Case& c : cases) {
    testing::StageMapRig rig;
    StageMap fresh;
    // All files are written whole first and then one is replaced, so the failure can only come
    // from that one.
    rig.writeMapFiles(35, 12, 10, true);
    const auto file = rig.path(std::string("backgrd/") + c.file);
    if (c.bytes.empty()) {
      testing::writePicture(file, makePxrPicture(671, 480));
    } else {
      testing::writeFile(file, c.bytes);
    }
    const std::string text = fatalText([&] { fresh.loadStage(35); });
    EXPECT_THAT(text, StartsWith(c.message)) << c.what;
    EXPECT_THAT(text, HasSubstr(c.file)) << c.what << ": the message names the file";
  }
}

TEST_F(StageLoading, StagesWithoutAMapAreFatal) {
  // -1 has no row at all, so it has to be refused before it is used as an index.
  for (int stage : {0, 56, 58, 89, -1}) EXPECT_THAT(loadError(stage), StartsWith("fail to load map file'")) << stage;
}

// Map 11 is drawn 13 x 11 and serves 13 x 10 stages too; a grid larger than
// the table keeps its own row length and the map uses its top-left part.
TEST_F(StageLoading, ALargerGridIsIndexedWithItsOwnRowLength) {
  files.writeMapFiles(11, 15, 12, true);
  ASSERT_EQ(loadError(45), "");  // 13 x 10, map 11
  EXPECT_EQ(map->width, 13);
  EXPECT_EQ(map->height, 10);
  ASSERT_EQ(map->terrain.rowLength(), 15);
  EXPECT_EQ(map->background.width, 56 * 13);
  // With 15 cells to a row, [1][0] is cell 15 and holds 15 % 9 + 1 = 7; stepping by the stage's 13
  // would give 5.
  for (int r : {0, 1, 9})
    for (int c : {0, 5, 12}) EXPECT_EQ(map->terrain[r][c], (r * 15 + c) % 9 + 1) << c << "," << r;
  const int maskRow = 56 * 15;
  for (auto [x, y] : {std::pair{0, 0}, {727, 1}, {100, 479}}) EXPECT_EQ(map->maskAt(x, y), (y * maskRow + x) % 9 + 1);
  // Column 728 is there in the file, whose rows are 840 long, yet maskAt stops at the stage's
  // width.
  EXPECT_EQ(map->maskAt(56 * 13, 0), 0) << "beyond the stage's part";
}

TEST_F(StageLoading, AStageWithoutMaskDropsThePreviousMask) {
  files.writeMapFiles(35, 12, 10, true);
  files.writeMapFiles(34, 12, 10, false);
  ASSERT_EQ(loadError(35), "");
  EXPECT_NE(map->maskAt(1, 0), 0);
  ASSERT_EQ(loadError(34), "");
  EXPECT_TRUE(map->backMap.empty());
  EXPECT_EQ(map->maskAt(1, 0), 0) << "see-through drawing reads 0 and draws opaque";
}

TEST_F(StageLoading, OccupyAndVacateAddAndRemoveTheSidesCode) {
  files.writeMapFiles(34, 12, 10, false);
  ASSERT_EQ(loadError(34), "");
  map->terrain[2][4] = 3;
  // The units digit of a cell is the terrain and the tens digit its occupant: 3 + 2 x 10 = 23.
  // vacate takes the same 20 off, so it must be given the side that occupied the cell.
  map->occupy(4, 2, kOccupantParty);
  EXPECT_EQ(map->terrain[2][4], 23);
  EXPECT_EQ(map->terrain[2][4] % 10, 3) << "terrain";
  EXPECT_EQ(map->terrain[2][4] / 10, 2) << "a party unit";
  map->vacate(4, 2, kOccupantParty);
  EXPECT_EQ(map->terrain[2][4], 3);
  map->occupy(12, 0, kOccupantEnemy);  // outside the map: nothing to change
  map->occupy(-1, 3, kOccupantEnemy);
  // Column 11 borders on the refused column 12 and still holds 11 % 9 + 1 = 3.
  EXPECT_EQ(map->terrain[0][11], (0 * 12 + 11) % 9 + 1);
}

}  // namespace
}  // namespace kestrel
