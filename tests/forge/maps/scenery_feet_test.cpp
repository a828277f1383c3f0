// The things made and set on the stage maps (pillars, statues, braziers,
// crates, buildings, the fixtures of the animations) each show where they
// meet the ground: none is drawn over another's foot, which would stand a
// brazier on a column's top or a statue on its base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forge/maps/map_layout.h"
#include "forge/maps/map_painter.h"
#include "forge/maps/map_sizes.h"
#include "forge/maps/scenery_feet.h"

namespace kestrel::forge::maps {
namespace {

std::string cellOf(const PlacedSprite& p) {
  return "(" + std::to_string(p.x / 56) + ", " + std::to_string(p.y / 48) + ")";
}

// "the thing at cell (11, 7) hides 62% of the foot of the one at (11, 6)", for each fault.
std::vector<std::string> hiddenFeet(const std::vector<PlacedSprite>& sprites) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (!sprites[i].object) continue;
    for (std::size_t j = i + 1; j < sprites.size(); ++j) {
      // Two fixtures both stand where the game's animation plays.
      if (!sprites[j].object || (sprites[i].fixed && sprites[j].fixed)) continue;
      const double share = hiddenFoot(sprites[i], sprites[j]);
      if (share > kMostHiddenFoot)
        faults.push_back("the thing at cell " + cellOf(sprites[j]) + " hides " +
                         std::to_string(static_cast<int>(share * 100)) + "% of the foot of the one at " +
                         cellOf(sprites[i]));
    }
  }
  return faults;
}

TEST(SceneryFeet, NoMadeThingOnAMapHidesAnothersFoot) {
  for (const MapUse& use : mapUses()) {
    const Layout layout = buildLayout(use);
    for (const std::string& fault : hiddenFeet(mapSprites(layout, use)))
      ADD_FAILURE() << "map " << use.map << ": " << fault;
  }
}

// The measure itself, on a hall: a statue straight in front of a column
// hides the column's foot, and the same statue two cells aside does not;
// the layout refuses the one and takes the other.
TEST(SceneryFeet, AStatueStraightInFrontOfAColumnHidesItsFoot) {
  const MapUse use{11, {13, 11}, {{13, 11}}, true, 0, 0};
  Layout layout = buildLayout(use);
  for (Cell& cell : layout.cells) cell.prop = Prop::None;
  layout.buildings.clear();
  layout.at(4, 5).prop = Prop::Pillar;
  const PlacedSprite column = propPlacement(layout, 4, 5, Prop::Pillar);
  EXPECT_GT(hiddenFoot(column, propPlacement(layout, 4, 6, Prop::Statue)), kMostHiddenFoot);
  EXPECT_LE(hiddenFoot(column, propPlacement(layout, 6, 6, Prop::Statue)), kMostHiddenFoot);
  // A brazier behind the column: the column hides the brazier's stand.
  EXPECT_GT(hiddenFoot(propPlacement(layout, 4, 4, Prop::Brazier), column), kMostHiddenFoot);
  EXPECT_TRUE(crowdsAFoot(layout, 4, 6, Prop::Statue));
  EXPECT_TRUE(crowdsAFoot(layout, 4, 4, Prop::Brazier));
  EXPECT_FALSE(crowdsAFoot(layout, 6, 6, Prop::Statue));
}

}  // namespace
}  // namespace kestrel::forge::maps
