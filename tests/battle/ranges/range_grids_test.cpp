// The range grids beside a battle's map: afresh with every scene, and sized
// to every stage the scene loads.
#include <gtest/gtest.h>

#include "battle/map_ranges.h"
#include "support/scene_rig.h"

namespace kestrel {
namespace {

TEST(RangeGrids, StartAfreshWithEverySceneAndTakeEachLoadedStagesSize) {
  testing::SceneRig rig;
  struct Case {
    int stage, width, height;
  };
  for (const Case& c : {Case{47, 17, 20}, Case{60, 13, 10}, Case{32, 16, 28}}) {
    auto scene = rig.scene(c.stage);
    MapRanges& ranges = *scene->ranges;
    EXPECT_EQ(ranges.areaPatternIndex, 0) << c.stage;
    EXPECT_EQ(ranges.markerClock, 0) << c.stage;
    EXPECT_EQ(ranges.pathLength, 0) << c.stage;
    EXPECT_EQ(ranges.directionTable.rowLength(), c.width) << c.stage;
    EXPECT_EQ(ranges.directionTable.rows(), c.height) << c.stage;
    EXPECT_EQ(ranges.usedSpTable.rowLength(), c.width) << c.stage;
    EXPECT_EQ(ranges.usedSpTable.rows(), c.height) << c.stage;
    // What this scene leaves behind is not the next one's.
    ranges.areaPatternIndex = 3;
    ranges.markerClock = 4.5;
    ranges.fillReach(1, 1, 2);
    ranges.extractPath(1, 3);
  }
}

}  // namespace
}  // namespace kestrel
