// The free data set's stage maps and battle pictures, forged once and read
// back as the game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "battle/range_overlay.h"
#include "forge/battle/battle_layout.h"
#include "forge/forge.h"
#include "map/background_animation_table.h"
#include "map/grid_file.h"
#include "map/stage_map.h"
#include "map/stage_map_table.h"
#include "media/pxr.h"
#include "platform/game_files.h"
#include "rules/stage_treasures.h"
#include "platform/fatal_error.h"
#include "support/display_rig.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

using forge::Output;

// Each name is looked up in the forge's generator list, and the generators run in the order given,
// all writing through one Output on the same root. An unknown name fails the ASSERT, which leaves
// only this helper: the generators after it don't run, but the caller goes on.
void runGenerators(const std::filesystem::path& root, std::initializer_list<std::string_view> kinds) {
  Output out(root);
  for (std::string_view kind : kinds) {
    const auto& all = forge::generators();
    const auto it = std::find_if(all.begin(), all.end(), [&](const forge::Generator& g) { return g.name == kind; });
    ASSERT_NE(it, all.end()) << kind;
    it->run(out);
  }
}

// Matches the numbering in the file names: 7 gives "07", 12 gives "12". Only one zero is ever put
// in front, so it is meant for numbers from 0 up.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Failures are reported with EXPECT because ASSERT can't be used in a function that returns a
// value. After a failed read or parse the caller gets an empty grid, so it must check the size
// before indexing.
template <typename Byte>
ByteGrid<Byte> grid(const std::filesystem::path& file) {
  const auto bytes = readWholeFile(file);
  EXPECT_TRUE(bytes.has_value()) << file;
  auto g = parseGridFile<Byte>(bytes.value_or(std::vector<uint8_t>{}));
  EXPECT_TRUE(g.has_value()) << file << ": " << (g ? "" : g.error().reason);
  return g ? std::move(*g) : ByteGrid<Byte>{};
}

// A table row together with its own index, the stage number, and the map it is played on. Several
// stages can share one map.
struct StageCase {
  int stage;
  StageMapRow row;
  int map;
};

std::vector<StageCase> stageRows() {
  std::vector<StageCase> rows;
  for (std::size_t s = 0; s < StageMapTable.size(); ++s)
    if (StageMapTable[s].isStage()) rows.push_back({static_cast<int>(s), StageMapTable[s], mapNumberOf(static_cast<int>(s))});
  return rows;
}

// The forging is done once for the suite, and the tests only read the result, so they can run in
// any order.
class MapData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    rig = new testing::HeadlessRig;
    testing::makeDisplay(*rig);
    runGenerators(rig->folder().path(), {"maps", "battle"});
  }
  static void TearDownTestSuite() {
    delete rig;
    rig = nullptr;
  }
  // Valid only between the suite's set-up and tear-down, since it goes through the rig's folder.
  static std::filesystem::path file(const std::string& name) { return rig->folder().path() / name; }
  static inline testing::HeadlessRig* rig = nullptr;
};

TEST_F(MapData, EveryStageRowLoadsWithTheFilesItsRowNames) {
  const auto rows = stageRows();
  ASSERT_EQ(rows.size(), 85u);
  // One StageMap is loaded over and over, so a mask left behind by the previous stage would show
  // up in the backMap check below.
  StageMap map;
  for (const StageCase& c : rows) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    try {
      map.loadStage(c.stage);
    } catch (const FatalErrorExit&) {
      // A stage that can't be loaded is recorded and skipped, so that the rest are still tried.
      ADD_FAILURE() << "loading the stage failed";
      continue;
    }
    EXPECT_EQ(map.pixelWidth, 56 * c.row.width);
    EXPECT_EQ(map.pixelHeight, 48 * c.row.height);
    EXPECT_EQ(map.backMap.empty(), c.row.mask == 0);
    EXPECT_NE(map.stname.sp_surface, nullptr);
    EXPECT_EQ(map.stname.width <= 611 && map.stname.height == 5 * 91, true) << map.stname.width << " x " << map.stname.height;
    if (c.row.animPicture != 0) {
      ASSERT_TRUE(map.animPicture.has_value());
      EXPECT_NE(map.animPicture->sp_surface, nullptr);
    }
  }
}

// Stages sharing a map may use windows of different sizes, so the map's files must cover the
// largest width and the largest height, taken separately: windows of 20 x 15 and 15 x 20 need a
// map of 20 x 20 cells. A cell is 56 x 48 pixels.
TEST_F(MapData, GridsAgreeWithTheTableAndEachOther) {
  struct Size {
    int width = 0, height = 0;
  };
  // Filled completely before any file is checked, because a later stage can still enlarge a map
  // seen earlier.
  std::map<int, Size> largest;
  for (const StageCase& c : stageRows()) {
    auto& w = largest[c.map];
    w.width = std::max<int>(w.width, c.row.width);
    w.height = std::max<int>(w.height, c.row.height);
  }
  EXPECT_EQ(largest.size(), 63u);
  for (const StageCase& c : stageRows()) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + ", map " + std::to_string(c.map));
    const std::string base = "backgrd/bstage" + twoDigits(c.map);
    const Size size = largest[c.map];
    const auto picture = readPxrSize(file(base + ".pxr"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 56 * size.width);
    EXPECT_EQ(picture->height, 48 * size.height);
    const auto terrain = grid<int8_t>(file(base + ".map"));
    const auto transe = grid<uint8_t>(file(base + ".nfo"));
    ASSERT_EQ(terrain.rowLength(), size.width);
    ASSERT_EQ(terrain.rows(), size.height);
    ASSERT_EQ(transe.rowLength(), size.width);
    ASSERT_EQ(transe.rows(), size.height);
    ByteGrid<uint8_t> mask;
    if (c.row.mask) {
      mask = grid<uint8_t>(file(base + ".tnt"));
      // The mask has one entry per pixel, not per cell: a map 20 cells wide has mask rows of 1120.
      ASSERT_EQ(mask.rowLength(), 56 * size.width);
      ASSERT_EQ(mask.rows(), 48 * size.height);
    }
    for (int r = 0; r < size.height; ++r)
      for (int col = 0; col < size.width; ++col) {
        const int t = terrain[r][col], info = transe[r][col];
        ASSERT_TRUE(t >= 0 && t <= 9) << "terrain " << t << " at " << col << ", " << r;
        // Values 2 and 3 send a cell through the mask, so they may occur only where the row has
        // one.
        ASSERT_LE(info, c.row.mask ? 3 : 1) << "transe info at " << col << ", " << r;
        if (!c.row.mask) continue;
        // The mask is set exactly in the cells drawn through it.
        int covered = 0;
        for (int y = 48 * r; y < 48 * r + 48; ++y)
          for (int x = 56 * col; x < 56 * col + 56; ++x) covered += mask[y][x] != 0;
        // Tested both ways: a cell of 2 or 3 without a mask pixel fails, and so does a cell of 0
        // or 1 with even a single one.
        EXPECT_EQ(covered > 0, info >= 2) << "cell " << col << ", " << r << " transe " << info << " covered " << covered;
      }
  }
}

// A flood fill from the first free cell must reach as many cells as were counted free. It stays
// inside the stage's own window: free ground of a larger shared map beyond it can't join two
// parts.
TEST_F(MapData, FreeCellsOfEveryStageWindowFormOneRegion) {
  for (const StageCase& c : stageRows()) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    const auto terrain = grid<int8_t>(file("backgrd/bstage" + twoDigits(c.map) + ".map"));
    const int w = c.row.width, h = c.row.height;
    // Cells are numbered row by row: with w = 20, cell 47 is column 7 of row 2.
    std::vector<int> seen(static_cast<std::size_t>(w * h), 0);
    int freeCells = 0, start = -1;
    for (int i = 0; i < w * h; ++i)
      if (terrain[i / w][i % w] != 0) ++freeCells, start = start < 0 ? i : start;
    // With no free cell start is still -1, which must not be used as an index below.
    ASSERT_GE(start, 0);
    std::deque<int> q{start};
    seen[static_cast<std::size_t>(start)] = 1;
    int reached = 0;
    while (!q.empty()) {
      const int i = q.front();
      q.pop_front();
      ++reached;
      const int x = i % w, y = i / w;
      // Only the four sides connect; two free cells touching at a corner are separate.
      for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        const int nx = x + dx, ny = y + dy;
        // The bounds come first, so neither seen nor terrain is indexed outside the window.
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[static_cast<std::size_t>(ny * w + nx)] || terrain[ny][nx] == 0) continue;
        // Marked when queued rather than when taken out; otherwise a cell with two reached
        // neighbours could be queued and counted twice.
        seen[static_cast<std::size_t>(ny * w + nx)] = 1;
        q.push_back(ny * w + nx);
      }
    }
    EXPECT_EQ(reached, freeCells);
    EXPECT_GE(freeCells, 20);
    // Multiplied out to avoid rounding: 100 cells need 34 free ones, as 33 * 3 is only 99. Up to
    // 60 cells the minimum of 20 above decides.
    EXPECT_GE(freeCells * 3, w * h) << "a third of the map at least is open ground";
    const TreasureBlock* treasures = stageTreasures(c.stage);
    if (treasures == nullptr) continue;  // stage 88 has no treasure record
    const TreasureBlock& t = *treasures;
    for (int k = 0; k < t[0]; ++k) {
      // Entry 0 is the count and each treasure takes three entries after it, column and row first:
      // for k = 1 they are entries 4 and 5.
      const int col = t[static_cast<std::size_t>(1 + 3 * k)], row = t[static_cast<std::size_t>(2 + 3 * k)];
      EXPECT_NE(terrain[row][col], 0) << "treasure cell " << col << ", " << row;
    }
  }
}

// Pixels other than the colour key inside a frame of an animation picture.
int inkIn(const PxrPicture& picture, const Rect& r) {
  int ink = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) ink += picture.at(x, y) != 0;
  return ink;
}

// Checked against the game's own table of animations: every frame it cuts
// lies inside the picture the forge wrote, and shows something.
TEST_F(MapData, AnimationPicturesHoldEveryFrameTheGameDraws) {
  int pictures = 0;
  for (const StageCase& c : stageRows()) {
    if (c.row.animPicture == 0) continue;
    SCOPED_TRACE("map " + std::to_string(c.map));
    const BackgroundAnimation* a = backgroundAnimation(c.map);
    ASSERT_NE(a, nullptr) << "no animation for map " << c.map;
    const auto picture = loadPxrPicture(file("bgani/bgani" + twoDigits(c.row.animPicture) + ".pxr"));
    ASSERT_TRUE(picture.has_value()) << picture.error().reason;
    auto check = [&](const AnimObject& o, int f) {
      const Rect r = animFrameRect(o, f);
      // This ASSERT leaves only the lambda. It keeps inkIn from reading past the picture, and the
      // loops go on to the next frame.
      ASSERT_TRUE(r.right <= picture->width && r.bottom <= picture->height) << "frame " << f << " lies outside the picture";
      EXPECT_GT(inkIn(*picture, r), 0) << "frame " << f << " at " << r.left << ", " << r.top << " is empty";
    };
    // A resting animation also shows the picture after its last frame.
    const int extra = a->routine == AnimRoutine::Resting ? 1 : 0;
    // An object's own wrap, when not 0, replaces the animation's frame count: a wrap of 4 checks
    // frames 0 to 3, and frame 4 too if the animation is resting.
    for (const AnimObject& o : a->objects)
      for (int f = 0; f < (o.wrap != 0 ? o.wrap : a->frames) + extra; ++f) check(o, f);
    for (const Sparkle& s : a->sparkles)
      for (int f = 0; f < kSparkleFrames; ++f) check(sparkleGlint(s, 0, 0), f);
    ++pictures;
  }
  // Without this the test would pass if no row named an animation picture.
  EXPECT_GT(pictures, 0);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(file("bgani"))) files += e.path().extension() == ".pxr";
  EXPECT_EQ(files, 19);
}

TEST_F(MapData, BattlePicturesHaveTheSizesAndKeysTheGameUses) {
  struct Case {
    const char* name;
    int width, height;
    bool keyed;
  };
  for (const Case& c : {Case{"backgrd/allcondition.pxr", 280, 1050, true}, Case{"backgrd/allsignal.pxr", 580, 80, true},
                        Case{"backgrd/circle.pxr", 142 * 15, 85, true}, Case{"spr/Tile.pxr", 340, 102, true},
                        Case{"menu/ld1.pxr", 640, 480, false}, Case{"menu/ld2.pxr", 640, 480, false},
                        Case{"menu/ld1bar.pxr", 513, 60, false}}) {
    SCOPED_TRACE(c.name);
    const auto p = loadPxrPicture(file(c.name));
    ASSERT_TRUE(p.has_value()) << p.error().reason;
    EXPECT_EQ(p->width, c.width);
    EXPECT_EQ(p->height, c.height);
    if (c.keyed) EXPECT_EQ(p->at(0, 0), 0);
    else EXPECT_EQ(std::count(p->pixels.begin(), p->pixels.end(), 0), 0) << "an opaque picture has no key colour";
  }
  // Every marker frame has ink in each of its three rows.
  const auto tiles = loadPxrPicture(file("spr/Tile.pxr")).value();
  // The highlight constant is an offset added to the all-cells row, not a row by itself.
  for (int row : {kMarkerRowFreeCells, kMarkerRowAllCells, kMarkerRowAllCells + kMarkerRowHighlight})
    for (int f = 0; f < kMarkerFrames; ++f) {
      int ink = 0;
      for (int y = row; y < row + kMarkerHeight; ++y)
        for (int x = kMarkerWidth * f; x < kMarkerWidth * (f + 1); ++x) ink += tiles.at(x, y) != 0;
      EXPECT_GT(ink, 40) << "row " << row << " frame " << f;
    }
}

TEST_F(MapData, LoadingBarCoversTheFilledBarWithAnEmptyOne) {
  const auto bar = loadPxrPicture(file("menu/ld1bar.pxr")).value();
  for (int which : {1, 2}) {
    const auto picture = loadPxrPicture(file("menu/ld" + std::to_string(which) + ".pxr")).value();
    // Odd stages (ld1) take bar rows 9..17, even ones rows 0..8, over the
    // picture's bar at y 450..458: the strip must be darker than the fill.
    const int top = 18 - 9 * which;
    long filled = 0, empty = 0;
    for (int y = 0; y < forge::battle::kBarStripHeight; ++y)
      for (int x = 0; x < 404; ++x) {
        const uint16_t f = picture.at(194 + x, 450 + y), e = bar.at(x, top + y);
        // Brightness is the plain sum of the three 5-bit channels, at most 93 a pixel.
        filled += ((f >> 10) & 31) + ((f >> 5) & 31) + (f & 31);
        empty += ((e >> 10) & 31) + ((e >> 5) & 31) + (e & 31);
      }
    EXPECT_GT(filled, empty * 3) << "ld" << which;
  }
}

// Each run gets an empty folder of its own, so the second can't pass by finding the first one's
// files in place.
TEST(MapDataForge, TwoRunsWriteTheSameBytes) {
  testing::TempFolder a, b;
  runGenerators(a.path(), {"maps", "battle"});
  runGenerators(b.path(), {"maps", "battle"});
  int files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(a.path())) {
    if (!e.is_regular_file()) continue;
    const auto rel = std::filesystem::relative(e.path(), a.path());
    EXPECT_EQ(readWholeFile(e.path()), readWholeFile(b.path() / rel)) << rel;
    ++files;
  }
  // Guards against a comparison of few or no files passing unnoticed.
  EXPECT_GT(files, 300);
}

}  // namespace
}  // namespace kestrel
