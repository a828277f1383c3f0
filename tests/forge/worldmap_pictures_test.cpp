// The "worldmap" generator's pictures, read back by the game: the world map
// opens on them; the roads run on land where the routes walk and the lanes
// over the sea where they sail; each name stays on its banner's rows; each
// figure frame and battle-mark frame stays inside its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/script_link.h"
#include "campaign/world_map.h"
#include "campaign/world_map_layout.h"
#include "forge/forge.h"
#include "forge/worldmap/continent.h"
#include "forge/worldmap/journeys.h"
#include "media/pxr.h"
#include "platform/game_files.h"
#include "support/headless_rig.h"
#include "support/screen_rig.h"

namespace kestrel::forge {
namespace {

namespace L = world_map_layout;
using worldmap::isLand;

// Cuts the first two characters and turns backslashes into slashes, so what is left must be a
// relative path: joined to the folder, a path with a leading slash would replace it. A name
// shorter than two characters makes substr throw.
std::string fileOf(std::string_view gameName) {
  std::string name(gameName.substr(2));
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

// Painted pixels of a rectangle.
int painted(const PxrPicture& p, const Rect& r) {
  // Pixel value 0 counts as unpainted, and right and bottom are exclusive, so adjoining cells
  // share no pixel.
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += p.at(x, y) != 0 ? 1 : 0;
  return n;
}

// The generator runs once for the whole suite and the tests read its output from one shared
// folder, so a test that changed a file there would affect the others.
class WorldMapPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    const auto& all = generators();
    const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "worldmap"; });
    ASSERT_NE(it, all.end());
    it->run(out);
    // The generator's declared file list has to match what it wrote, order included if the lists
    // keep one.
    EXPECT_EQ(out.written(), it->files());
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static PxrPicture picture(std::string_view gameName) {
    auto p = loadPxrPicture(folder->path() / fileOf(gameName));
    EXPECT_TRUE(p.has_value()) << p.error().reason;
    // A failed load yields an empty picture after recording the failure, so the calling test
    // carries on.
    return p ? std::move(*p) : PxrPicture{};
  }
  static testing::TempFolder* folder;
};

testing::TempFolder* WorldMapPictures::folder = nullptr;

TEST_F(WorldMapPictures, TheWorldMapOpensOnThemInBothLooks) {
  for (const bool late : {false, true}) {
    testing::HeadlessRig rig;
    gameFiles.setRoot(folder->path());
    Screen screen;
    testing::makeScreen(screen, rig.backend().layout());
    // The story flag and the file root are set before the map is built, as loaded is checked
    // straight after construction.
    story.lateStory = late;
    WorldMap map(36, screen);
    EXPECT_EQ(map.loaded, 1);
    for (int i = 0; i < 30; ++i) map.frame();
  }
}

TEST_F(WorldMapPictures, RoadsRunOnLandAndLanesCrossTheSea) {
  const PxrPicture map = picture(L::kMapFile);
  int lanes = 0;
  for (const auto& s : worldmap::journeySegments()) {
    SCOPED_TRACE(::testing::Message() << "stage " << s.stage << " to " << s.toX << ", " << s.toY);
    int sea = 0;
    // Takes 51 evenly spaced samples, both ends included; k = 25 is the midpoint.
    for (int k = 0; k <= 50; ++k) {
      const float x = static_cast<float>(s.fromX) + static_cast<float>(s.toX - s.fromX) * static_cast<float>(k) / 50;
      const float y = static_cast<float>(s.fromY) + static_cast<float>(s.toY - s.fromY) * static_cast<float>(k) / 50;
      sea += isLand(x, y) ? 0 : 1;
    }
    // One wet sample is enough for a lane, so its ends may lie on land, while a road may not have
    // any.
    if (s.bySea) {
      ++lanes;
      EXPECT_GT(sea, 0) << "a lane crosses water";
      continue;
    }
    EXPECT_EQ(sea, 0) << "a road stays on land";
    // The road's own colour at its middle: warmer than grass and sea.
    const uint16_t v = map.at((s.fromX + s.toX) / 2, (s.fromY + s.toY) / 2);
    // Splits a 5-5-5 pixel with red on top: 0x5208 gives r 20, g 16, b 8 and passes, while a green
    // above the red fails.
    const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
    EXPECT_TRUE(r >= g && r > b) << "pixel " << std::hex << v;
  }
  // Without this, a route list with no lanes would pass the sea check unnoticed.
  EXPECT_GT(lanes, 0);
  for (const auto& stop : worldmap::journeyStops())
    EXPECT_TRUE(isLand(static_cast<float>(stop.x), static_cast<float>(stop.y)));
  EXPECT_EQ(painted(map, {0, 0, L::kMapWidth, L::kMapHeight}), L::kMapWidth * L::kMapHeight) << "opaque";
}

TEST_F(WorldMapPictures, EachNameStaysOnItsBanner) {
  const PxrPicture labels = picture(L::kLabelFile);
  EXPECT_EQ(painted(labels, {0, 0, L::kLabelsWidth, 1}), 0) << "row 0 holds the key";
  for (int n = 1; n <= L::kLabelCount; ++n) {
    SCOPED_TRACE(n);
    const Rect rows = L::labelRect(n);
    EXPECT_EQ(painted(labels, {rows.right, rows.top, L::kLabelsWidth, rows.bottom}), 0);
    // Up to a quarter of the banner's rectangle may stay clear.
    EXPECT_GT(painted(labels, rows), rows.width() * rows.height() * 3 / 4);
    // Dark letters in the middle of the banner.
    int ink = 0;
    // Leaves out 6 rows and 10 columns at each edge. Clear pixels also have a red of 0, so they
    // are ruled out before the darkness test.
    for (int y = rows.top + 6; y < rows.bottom - 6; ++y)
      for (int x = 10; x < rows.right - 10; ++x) ink += labels.at(x, y) != 0 && ((labels.at(x, y) >> 10) & 31) < 12;
    EXPECT_GT(ink, 30);
  }
}

TEST_F(WorldMapPictures, FiguresAndMarksKeepInsideTheirFrames) {
  for (const std::string_view file : {L::kWalkerFile, L::kLateWalkerFile, L::kShipFile}) {
    SCOPED_TRACE(file);
    const PxrPicture sheet = picture(file);
    ASSERT_EQ(sheet.width, L::kFigureWidth);
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 2; ++col) {
        // Row 3, column 1 gives 80, 240 to 160, 320, and the inner rectangle 82, 242 to 158, 318.
        const Rect f{col * 80, row * 80, col * 80 + 80, row * 80 + 80};
        const Rect inner{f.left + 2, f.top + 2, f.right - 2, f.bottom - 2};
        EXPECT_GT(painted(sheet, f), 300);
        // The inner rectangle lies within the frame, so equal counts mean the two-pixel margin is
        // empty.
        EXPECT_EQ(painted(sheet, f), painted(sheet, inner)) << "frame " << col << ", " << row;
        // The battle mark's cell over the head stays clear on foot.
        if (file != L::kShipFile) {
          EXPECT_EQ(painted(sheet, {f.left + 36, f.top + 8, f.left + 43, f.top + 20}), 0);
        }
      }
      // The two steps differ.
      int differ = 0;
      // Compares each pixel of the left frame with the one 80 columns to its right.
      for (int y = row * 80; y < row * 80 + 80; ++y)
        for (int x = 0; x < 80; ++x) differ += sheet.at(x, y) != sheet.at(x + 80, y) ? 1 : 0;
      EXPECT_GT(differ, 10) << "row " << row;
    }
  }
  EXPECT_NE(picture(L::kWalkerFile).pixels, picture(L::kLateWalkerFile).pixels);
  const PxrPicture mark = picture(L::kBattleMarkFile);
  // Starting from 0 makes the first frame show something too; each later one must paint strictly
  // more than the last.
  int before = 0;
  for (int k = 0; k < L::kMarkFrames; ++k) {
    const int n = painted(mark, {k * 7, 0, k * 7 + 7, 23});
    EXPECT_GT(n, before) << "frame " << k << " shows more of the mark";
    EXPECT_EQ(mark.at(k * 7, 0), 0);
    before = n;
  }
  const PxrPicture pointer = picture(L::kPointerFile);
  EXPECT_EQ(pointer.at(0, 0), 0);
  // Both probes are measured from 40, 40: 15 pixels to the right, then 10 above.
  EXPECT_NE(pointer.at(40 + 15, 40), 0) << "the marker's ring round the place";
  EXPECT_NE(pointer.at(40, 30), 0) << "the arrow over it";
}

}  // namespace
}  // namespace kestrel::forge
