// The units of a developer battle: --party, --enemy in both forms and the
// lines of a --battle file, read by the one parser.
#include "app/unit_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/headless_rig.h"

namespace kestrel {
namespace {

using testing::TempFolder;

// Each row is one option value given with the label "x", which opens the expected refusal. Refused
// rows mostly break a single rule, often just past a limit, such as character 10 or type 91, so
// the exact message shows which check answered. Enemies take a short form of 9 numbers or a long
// one of 19; allies take only the long one.
TEST(UnitOptions, EachValueHasItsRangeAndEachFormItsCount) {
  struct Case {
    const char* kind;
    const char* value;
    const char* refusal;  // nullptr: taken
  } cases[] = {
      {"party", "0,3,4,2", nullptr},
      {"party", "9,3,4,2,99,9999", nullptr},
      {"party", "10,3,4,2", "x: character 10 is outside 0 to 9"},
      {"party", "0,3,4,5", "x: facing 5 is outside 1 to 4"},
      {"party", "0,3,4,2,0", "x: level 0 is outside 1 to 99"},
      {"party", "0,3", "x: takes 4 to 6 numbers (K,C,R,F[,LEVEL[,HP]])"},
      {"party", "0,3,4,2,1,1,1", "x: takes 4 to 6 numbers (K,C,R,F[,LEVEL[,HP]])"},
      {"party", "0,x,4,2", "x: 'x' is not a whole number"},
      {"party", "0,,4,2", "x: '' is not a whole number"},
      {"enemy", "60,8,4,3,3,40,25,10,8", nullptr},
      {"enemy", "41,8,4,3,3,0,0,4,25,10,10,10,8,207,0,0,10,30,57", nullptr},
      {"enemy", "91,8,4,3,3,40,25,10,8", "x: type 91 is outside 0 to 90"},
      {"enemy", "60,8,4,3,3,40,25,10",
       "x: takes 9 numbers (T,C,R,F,LEVEL,HP,ATTACK,DEFENCE,AGILITY) or 19 (T,C,R,F and 15 values)"},
      {"enemy", "60,8,4,3,3,0,0,4,25,10,10,10,8,0,0,0,1,58,0", "x: first spell 58 is outside 0 to 57"},
      {"enemy", "60,8,4,3,3,0,0,21,25,10,10,10,8,0,0,0,1,0,0", "x: move 21 is outside 0 to 20"},
      {"ally", "65,3,4,2,1,20,0,4,5,5,5,5,5,0,0,9,4,0,0", nullptr},
      {"ally", "0,3,4,2", "x: takes 19 numbers (T,C,R,F and 15 values)"},
      {"villager", "0,3,4,2", "x: no unit option 'villager' (party, enemy or ally)"},
  };
  // Every row gets its own UnitOptions, so character 0 can come up repeatedly without counting as
  // placed twice.
  for (const Case& c : cases) {
    UnitOptions units;
    const auto r = addUnitOption(units, c.kind, c.value, "x");
    if (c.refusal) {
      ASSERT_FALSE(r) << c.value;
      EXPECT_EQ(r.error().reason, c.refusal);
    } else {
      EXPECT_TRUE(r) << c.value << ": " << r.error().reason;
    }
  }
}

// The two cells differ, (3,4) and (5,4), so it is the repeated character 3 that is refused, and
// the message starts with the second option's own label.
TEST(UnitOptions, ACharacterIsPlacedOnce) {
  UnitOptions units;
  ASSERT_TRUE(addUnitOption(units, "party", "3,3,4,2", "--party 3,3,4,2"));
  const auto twice = addUnitOption(units, "party", "3,5,4,2", "--party 3,5,4,2");
  ASSERT_FALSE(twice);
  EXPECT_EQ(twice.error().reason, "--party 3,5,4,2: character placed twice");
}

TEST(UnitOptions, ABattleFileHoldsOneOptionALine) {
  TempFolder folder;
  const auto file = folder / "skirmish.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // parser opens the file.
  std::ofstream(file)
      << "# a skirmish\n\nparty 0,3,4,2\n  --enemy 60,8,4,3,3,40,25,10,8  \r\nenemy 60,9,4,3,3,40,25,10,8\n";
  UnitOptions units;
  ASSERT_TRUE(addBattleFile(units, file));
  ASSERT_EQ(units.party.size(), 1u);
  ASSERT_EQ(units.enemies.size(), 2u);
  EXPECT_EQ(units.enemies[1].values[1], 9);
  EXPECT_EQ(units.enemies[0].text, file.string() + ":4") << "each unit names its line";

  std::ofstream(file) << "party 0,3,4,2\nparty 0,5,4,2\n";
  UnitOptions again;
  const auto twice = addBattleFile(again, file);
  ASSERT_FALSE(twice);
  EXPECT_EQ(twice.error().reason, file.string() + ":2: character placed twice");

  // An option word alone on its line is refused with its line number, while a file that cannot be
  // found is named by its path.
  std::ofstream(file) << "party\n";
  EXPECT_EQ(addBattleFile(again, file).error().reason, file.string() + ":1: 'party' names no value");
  EXPECT_EQ(addBattleFile(again, folder / "none.txt").error().reason,
            "--battle " + (folder / "none.txt").string() + ": no such file");
}

}  // namespace
}  // namespace kestrel
