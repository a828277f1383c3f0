// The rule tables against the rows the game's designers gave, and their
// structure: ids, ranges, lists and the texts the fonts must compose.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "text/johab.h"
#include "rules/codes.h"
#include "rules/equip_range_table.h"
#include "rules/exp_table.h"
#include "rules/growth_table.h"
#include "rules/initial_roster.h"
#include "rules/item_table.h"
#include "rules/spell_learn_table.h"
#include "rules/spell_table.h"
#include "rules/stage_table.h"
#include "rules/stage_treasures.h"
#include "rules/unit_type_table.h"

namespace kestrel {
namespace {

// Checks constant rule tables by picking rows out of them, or scanning them whole, and comparing
// the fields with values written here by hand. Table text is held as Johab bytes, so it passes
// through johabToUtf8 before it is compared with the Korean literals. The tests share no state and
// can run in any order. They do lean on common rules: an item id, unit type or character number is
// the index of its row, and the equipment ranges judge the starting items too. The last tests turn
// to the text itself, first whether the fonts can draw it and then the conversion.
std::string u8(const char* j) { return johabToUtf8(j); }

// An expected item. The effects are (kind, value) pairs in table order, and an empty list asks for
// an effectCount of zero.
struct ItemRow {
  int id, price, inflict;
  std::vector<std::pair<int, int>> effects;
  const char* name;
  const char* label;
};

TEST(ItemTable, TellingRowsAsGiven) {
  const ItemRow rows[] = {
      {0, 250, 0, {{1, 50}}, "포션", "( HP+50 )"},
      {5, 3000, 0, {{3, 0}}, "크리스탈", "( MP/HP 모두회복 )"},
      {10, 2000, 0, {{8, 0}}, "쟈스민", "( 전상태회복 )"},
      {11, 7400, 0, {{14, 5}}, "폭풍의 분노", "( 공격력+5 )"},
      {16, 14000, 0, {{13, 1}}, "난조의 깃털", "( 이동력+1 )"},
      {19, 7500, 0, {{11, 1}}, "쌍각황금룡", "( 레벨1 UP! )"},
      {20, 0, 0, {}, "천사의 눈물", "( 특수아이템 )"},
      {31, 4200, 0, {{14, 8}, {17, 5}}, "타이거링", "( 공격력+8 / 항마력+5 )"},
      {41, 620, 0, {{14, 3}}, "스몰 소드", "( 공격력+3 )"},
      {46, 5350, 1, {{14, 28}}, "세미", "( 공격력+28/ 중독유발 )"},
      {50, 9450, 3, {{14, 67}}, "아이서", "( 공격력+67/ 냉동유발  )"},
      {69, 12150, 2, {{14, 72}}, "암흑도", "( 공격력+72 / 혼란유발 )"},
      {93, 15500, 4, {{16, 55}}, "우라에우스", "( 지력+55 / 마비유발 )"},
      {95, 0, 0, {}, "", ""},
      {189, 8250, 0, {{15, 48}, {18, 15}}, "전투복", "( 방어력+48 / 민첩성+15 )"},
  };
  for (const ItemRow& r : rows) {
    // Adds the item id to a failure message, since the checks below would otherwise look the same
    // for each row.
    SCOPED_TRACE(r.id);
    const ItemInfo& it = ItemTable[static_cast<std::size_t>(r.id)];
    EXPECT_EQ(it.price, r.price);
    EXPECT_EQ(it.inflict, r.inflict);
    // An assertion rather than an expectation, because the loop below indexes the table's pairs by
    // the expected count. A mismatch ends the whole test, so later rows go unchecked.
    ASSERT_EQ(it.effectCount, static_cast<int>(r.effects.size()));
    for (std::size_t p = 0; p < r.effects.size(); ++p) {
      EXPECT_EQ(it.effects[p].kind, r.effects[p].first);
      EXPECT_EQ(it.effects[p].value, r.effects[p].second);
    }
    EXPECT_EQ(u8(it.name), r.name);
    EXPECT_EQ(u8(it.label), r.label);
  }
  // Item 95 is the blank row. Its name and label were compared above, and its two descriptions
  // must be empty as well.
  EXPECT_EQ(u8(ItemTable[95].desc1), "");
  EXPECT_EQ(u8(ItemTable[95].desc2), "");
}

TEST(ItemTable, IdsRangesAndPairs) {
  int consumables = 0, accessories = 0, weapons = 0, armour = 0;
  for (std::size_t k = 0; k < ItemTable.size(); ++k) {
    const ItemInfo& it = ItemTable[k];
    // Lookups such as ItemTable[95] rely on this: a row inserted or moved would make ids and
    // positions disagree.
    EXPECT_EQ(it.id, static_cast<int>(k));
    EXPECT_TRUE(it.effects[2].kind == 0 && it.effects[2].value == 0) << k;  // the third pair is always empty
    // Pairs from effectCount on must have kind 0. With a count of 1, that means slots 1 and 2.
    for (int p = it.effectCount; p < 3; ++p) EXPECT_EQ(it.effects[static_cast<std::size_t>(p)].kind, 0) << k;
    const int id = it.id;
    // The range tests yield true or false, which add as 1 or 0, so each sum counts the ids in one
    // kind.
    consumables += isConsumable(id);
    accessories += isAccessory(id);
    weapons += isWeapon(id);
    armour += isBodyArmour(id);
    // Worn items carry only stat effects; so do all but the special item and the blank.
    if (id > 20 && id != 95) {
      ASSERT_GE(it.effectCount, 1) << k;
      for (int p = 0; p < it.effectCount; ++p)
        EXPECT_TRUE(it.effects[static_cast<std::size_t>(p)].kind >= 14 && it.effects[static_cast<std::size_t>(p)].kind <= 18)
            << k;
    }
  }
  // Every id but the special item 20 lies in exactly one range.
  EXPECT_EQ(consumables + accessories + weapons + armour + 1, kItemCount);
  // The four counts give 20 + 20 + 135 + 32 = 207, and the special item makes 208. Moving a
  // boundary between kinds changes two of them while the total stays the same.
  EXPECT_EQ(consumables, 20);
  EXPECT_EQ(accessories, 20);
  EXPECT_EQ(weapons, 135);
  EXPECT_EQ(armour, 32);
}

TEST(ItemTable, ExactlyTheListedWeaponsInflictAStatus) {
  const std::set<std::pair<int, int>> listed = {{46, 1},  {148, 1}, {69, 2}, {75, 2},  {76, 2},  {105, 2}, {163, 2},
                                                {50, 3},  {115, 3}, {166, 3}, {93, 4}, {151, 4}, {156, 4}, {165, 4}};
  std::set<std::pair<int, int>> found;
  for (const ItemInfo& it : ItemTable)
    if (it.inflict != 0) found.insert({it.id, it.inflict});
  // Comparing whole sets fails in both directions: when a listed weapon loses its status or has
  // another one, and when an unlisted item gains one.
  EXPECT_EQ(found, listed);
}

TEST(EquipRangeTable, RangesLieInTheirKindsAndItem189FitsNoRangeButOne) {
  int holding189 = 0;
  for (const EquipRange& r : EquipRangeTable) {
    EXPECT_TRUE(isWeapon(r.weaponLo) && isWeapon(r.weaponHi) && r.weaponLo <= r.weaponHi);
    EXPECT_TRUE(isBodyArmour(r.armourLo) && isBodyArmour(r.armourHi) && r.armourLo <= r.armourHi);
    // Adds 1 for each armour range that contains 189, both ends included.
    holding189 += r.armourLo <= 189 && 189 <= r.armourHi;
  }
  EXPECT_EQ(holding189, 1);  // only character 1's range; the rule makes it wearable by all
  EXPECT_EQ(EquipRangeTable[2].weaponHi, 77);
  EXPECT_EQ(EquipRangeTable[1].armourHi, 191);
}

// An expected unit type. flying and noWeapon are flags of 0 or 1, and reach is a single code from
// 0 to 2.
struct TypeRow {
  int type;
  const char* name;
  int flying, noWeapon, reach, hitEffect, attackSound, hurtSound, stepSound;
};

TEST(UnitTypeTable, TellingRowsAsGiven) {
  const TypeRow rows[] = {
      {0, "소운", 0, 0, 0, 0, 8, 19, 1},     {5, "벤쵸", 0, 0, 0, 2, 10, 23, 1},   {6, "티아라", 0, 0, 1, 12, 15, 24, 1},
      {7, "미르윙", 1, 0, 2, 3, 11, 26, 2},  {14, "프로메", 0, 1, 0, 0, 0, 33, 1}, {40, "코사툰", 0, 0, 0, 37, 16, 36, 6},
      {71, "다크웜", 0, 0, 0, 4, 12, 35, 4}, {90, "클러츠", 0, 0, 0, 8, 0, 0, 0},
  };
  for (const TypeRow& r : rows) {
    SCOPED_TRACE(r.type);
    const UnitTypeInfo& t = UnitTypeTable[static_cast<std::size_t>(r.type)];
    EXPECT_EQ(u8(t.name), r.name);
    EXPECT_EQ(t.flying, r.flying);
    EXPECT_EQ(t.noWeapon, r.noWeapon);
    EXPECT_EQ(t.reach, r.reach);
    EXPECT_EQ(t.hitEffect, r.hitEffect);
    EXPECT_EQ(t.attackSound, r.attackSound);
    EXPECT_EQ(t.hurtSound, r.hurtSound);
    EXPECT_EQ(t.stepSound, r.stepSound);
  }
}

TEST(UnitTypeTable, FlagListsAsGiven) {
  std::set<int> flying, noWeapon, bow, spear;
  for (int t = 0; t < kUnitTypeCount; ++t) {
    const UnitTypeInfo& u = UnitTypeTable[static_cast<std::size_t>(t)];
    if (u.flying) flying.insert(t);
    if (u.noWeapon) noWeapon.insert(t);
    // Reach holds one value, so a type can't be in both the bow and the spear set. The rows above
    // show the codes: type 6 has reach 1 and is listed as bow, type 7 has reach 2 and is listed as
    // spear.
    if (u.reach == reach::kBow) bow.insert(t);
    if (u.reach == reach::kSpear) spear.insert(t);
    EXPECT_LE(u.reach, 2);
  }
  EXPECT_EQ(flying, (std::set<int>{7, 20, 68, 78, 79, 83, 84, 86, 87}));
  EXPECT_EQ(noWeapon, (std::set<int>{14, 16, 22, 25, 28, 38, 49, 50, 51, 52, 65, 66, 75, 76, 77}));
  EXPECT_EQ(bow, (std::set<int>{6, 12, 47, 48, 85}));
  EXPECT_EQ(spear, (std::set<int>{7, 13, 17, 19, 20, 45, 58, 64, 69, 86, 87}));
  // The party characters share their names with the first ten types.
  const char* party[] = {"소운", "나우테스", "리블", "마리드", "에스프리", "벤쵸", "티아라", "미르윙", "세론", "제르텔"};
  for (std::size_t c = 0; c < 10; ++c) EXPECT_EQ(u8(UnitTypeTable[c].name), party[c]);
}

TEST(SpellTable, RowsAndLearning) {
  // Row 0 is a blank, so real spell numbers start at 1. The learning lists below are held to that.
  EXPECT_EQ(SpellTable[0].power, 0);
  EXPECT_EQ(u8(SpellTable[0].name), "");
  const SpellInfo& edge = SpellTable[34];  // 플레임 엣지: the one spell with three layers
  EXPECT_EQ(u8(edge.name), "플레임 엣지");
  EXPECT_EQ(edge.power, 27);
  EXPECT_EQ(edge.learnLevel, 29);
  EXPECT_EQ(edge.casterEffect, 10);
  EXPECT_EQ(edge.mpCost, 95);
  EXPECT_EQ(edge.inflict, 4);
  // Must stop the test on failure, as layers[2] is read next and means something only if there are
  // three layers.
  ASSERT_EQ(edge.layerCount, 3);
  EXPECT_EQ(edge.layers[2].picture, 101);
  EXPECT_EQ(edge.layers[2].delay, 12);
  EXPECT_EQ(SpellTable[57].circle, 2);  // the one special attack with a circle and a layer
  EXPECT_EQ(SpellTable[57].layerCount, 1);
  for (int s = 49; s <= 56; ++s) {
    EXPECT_EQ(SpellTable[static_cast<std::size_t>(s)].circle, 0) << s;
    EXPECT_EQ(SpellTable[static_cast<std::size_t>(s)].layerCount, 0) << s;
  }
  // Every spell a character lists is learned at some level, and each list ends in 100.
  for (std::size_t c = 0; c < SpellLearnTable.size(); ++c) {
    bool ended = false;
    for (int32_t s : SpellLearnTable[c]) {
      // The end mark has to be tested before the range check: 100 is no spell number and would
      // fail there. Entries after the mark are not looked at.
      if (s == kSpellLearnEnd) {
        ended = true;
        break;
      }
      // Guards the index on the next line, so a bad entry ends the test instead of reading outside
      // SpellTable.
      ASSERT_TRUE(s > 0 && s < kSpellCount) << c;
      EXPECT_GT(SpellTable[static_cast<std::size_t>(s)].learnLevel, 0) << "character " << c << " spell " << s;
    }
    EXPECT_TRUE(ended) << c;
  }
}

TEST(RuleTables, ExperienceGrowthAndStart) {
  EXPECT_EQ(ExpTable[0].hitExp, 5);
  EXPECT_EQ(ExpTable[7].killExp, 100);
  EXPECT_EQ(expRowIndex(1, 10), 0);
  EXPECT_EQ(expRowIndex(10, 10), 2);
  EXPECT_EQ(expRowIndex(30, 10), 7);
  EXPECT_EQ(GrowthTable[5].hp, 15);
  EXPECT_EQ(GrowthTable[9].resistance, 5);
  EXPECT_EQ(InitialRoster[7][8], 188);  // agility of character 7
  EXPECT_EQ(InitialRoster[9][10], 302);
  EXPECT_EQ(StartingItems[4][4], 27);  // character 4's first bag item
  EXPECT_EQ(StartingStock[9], 3);
  // Each starting item fits the slot it starts in.
  for (std::size_t c = 0; c < 10; ++c) {
    // Slots 0, 1 and 2 hold weapon, body armour and accessory. Both tables are indexed by
    // character, so row c of one is judged by row c of the other.
    const auto& s = StartingItems[c];
    const EquipRange& r = EquipRangeTable[c];
    // Zero stands for an empty slot here and for the accessory. Armour gets no such exception, so
    // each character must start with some.
    if (s[0] != 0) {
      EXPECT_TRUE(s[0] >= r.weaponLo && s[0] <= r.weaponHi) << c;
    }
    EXPECT_TRUE(s[1] >= r.armourLo && s[1] <= r.armourHi) << c;
    if (s[2] != 0) {
      EXPECT_TRUE(isAccessory(s[2])) << c;
    }
  }
}

TEST(StageTable, RecordsRewardsAndExistence) {
  // The two literals join into one string, so the first must keep its trailing comma and space.
  // Without them "69" and "71..75" would run together as one part.
  const std::string existing =
      "1..4, 6..10, 12, 13, 15, 16, 18..20, 22, 23, 25..27, 29..33, 35..44, 46, 47, 49, 51..55, 59, 61, 63..66, 68, 69, "
      "71..75, 78, 79, 81..87";
  std::set<int> want;
  std::size_t pos = 0;
  while (pos < existing.size()) {
    // For the last part find returns npos, which min turns into the string's length. The step of 2
    // below then puts pos past the end and stops the loop.
    const std::size_t end = std::min(existing.find(", ", pos), existing.size());
    const std::string part = existing.substr(pos, end - pos);
    const std::size_t dots = part.find("..");
    // For "6..10" dots is 1, giving lo 6 and hi 10. For "12" dots is npos, so substr takes the
    // whole part and hi equals lo.
    const int lo = std::stoi(part.substr(0, dots));
    const int hi = dots == std::string::npos ? lo : std::stoi(part.substr(dots + 2));
    for (int n = lo; n <= hi; ++n) want.insert(n);
    pos = end + 2;
  }
  std::set<int> have;
  // Runs past both ends of the list, so negative numbers, 0 and numbers above 87 must be refused
  // too.
  for (int n = -5; n < 110; ++n)
    if (isStageNumber(n)) have.insert(n);
  EXPECT_EQ(have, want);

  const StageRecord& s1 = StageTable[1];
  EXPECT_EQ(s1.victoryRows[1], 2);
  EXPECT_EQ(s1.defeatRows[1], 22);
  EXPECT_EQ(s1.ordinary.items, (std::array<int32_t, 3>{0, 0, -1}));
  EXPECT_EQ(s1.ordinary.gold, 700);
  EXPECT_EQ(s1.bonus.items, (std::array<int32_t, 3>{19, 2, -1}));
  EXPECT_TRUE(StageTable[2].alternative.none());
  EXPECT_EQ(StageTable[51].bonus.gold, -1);  // takes one gold away
  // A gold value of -1 is a real change, so none() must not report this bonus as absent.
  EXPECT_FALSE(StageTable[51].bonus.none());
  EXPECT_EQ(StageTable[51].ordinary.gold, 0);
  EXPECT_EQ(StageTable[65].alternative.items, (std::array<int32_t, 3>{17, 5, -1}));
  EXPECT_EQ(StageTable[82].ordinary.gold, 11600);
  EXPECT_EQ(StageTable[40].victoryRows[0], 12);
}

TEST(StageTreasures, StagesOneAndNineAndBounds) {
  ASSERT_NE(stageTreasures(1), nullptr);
  EXPECT_EQ(*stageTreasures(1), (TreasureBlock{2, 2, 13, 23, 9, 8, 2}));
  EXPECT_EQ(*stageTreasures(9), (TreasureBlock{2, 12, 14, 500, 2, 8, 11}));
  // 0 and 87 are the outermost numbers that yield a block, and one step beyond either gives null.
  // A block alone does not prove a stage exists: 0 has one but is no stage number.
  EXPECT_EQ((*stageTreasures(0))[0], 0);
  EXPECT_EQ((*stageTreasures(87))[0], 0);
  EXPECT_EQ(stageTreasures(-1), nullptr);
  EXPECT_EQ(stageTreasures(88), nullptr);
}

// The font's reading of a Johab code: a syllable draws only if its initial
// and its vowel name pieces of the glyph sheets (index 0 is the fill shape).
bool fontComposes(unsigned lead, unsigned trail) {
  const unsigned code = (lead << 8) | trail;
  // Below the top bit lie three five-bit fields: initial, vowel, final. For 0x8861 they are 2, 3
  // and 1, and M[3] is 1, so the syllable draws with no final consonant.
  const unsigned i = (code >> 10) & 31, m = (code >> 5) & 31, f = code & 31;
  static constexpr int M[32] = {0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 6, 7, 8, 9, 10, 11,
                                0, 0, 12, 13, 14, 15, 16, 17, 0, 0, 18, 19, 20, 21, 0, 0};
  // Code 1 is the fill initial, so a vowel standing alone, such as 0x8461, is refused even though
  // Johab can encode it.
  const bool initialOk = i >= 2 && i <= 20;
  // Final 1 is the fill, meaning no final consonant. Code 18 is a gap in the numbering, and 0, 30
  // and 31 are refused as well.
  const bool finalOk = f == 1 || (f >= 2 && f <= 17) || (f >= 19 && f <= 29);
  return initialOk && M[m] != 0 && finalOk;
}

// Every text byte the renderer meets: a composable syllable, a space, "^"
// or an ASCII glyph 33..122.
::testing::AssertionResult drawable(const char* text) {
  const std::string_view s(text);
  for (std::size_t k = 0; k < s.size(); ++k) {
    // Plain char may be signed, which would make a lead byte negative and send it down the ASCII
    // branch.
    const auto b = static_cast<unsigned char>(s[k]);
    if (b >= 0x80) {
      if (k + 1 >= s.size() || !fontComposes(b, static_cast<unsigned char>(s[k + 1])))
        return ::testing::AssertionFailure() << "\"" << johabToUtf8(s) << "\" has a syllable the fonts cannot compose";
      // Steps over the trail byte, which can look like ASCII: the 0x61 in 0x88 0x61 would
      // otherwise be judged as a letter of its own.
      ++k;
    } else if (b != ' ' && (b < 33 || b > 122)) {
      return ::testing::AssertionFailure() << "\"" << johabToUtf8(s) << "\" has byte " << int(b) << " without a glyph";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(TableTexts, EveryTextIsDrawableAndConvertsBack) {
  int texts = 0;
  auto check = [&](const char* t) {
    // Leaves only this call of the lambda, before the text is counted, so a null text also upsets
    // the total below.
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(drawable(t));
    ++texts;
  };
  for (const ItemInfo& it : ItemTable) {
    check(it.name), check(it.label), check(it.desc1), check(it.desc2);
    if (it.id != 95) {
      EXPECT_FALSE(std::string_view(it.name).empty()) << it.id;
    }
  }
  for (const UnitTypeInfo& t : UnitTypeTable) check(t.name), check(t.description);
  for (const SpellInfo& s : SpellTable) check(s.name), check(s.desc1), check(s.desc2);
  // 832 item texts, 182 unit type texts and 174 spell texts make 1188. A table that gains or loses
  // a row fails here.
  EXPECT_EQ(texts, 208 * 4 + 91 * 2 + 58 * 3);
}

TEST(Johab, ConvertsBothWays) {
  EXPECT_EQ(johab<"가">.view(), "\x88\x61");
  EXPECT_EQ(johab<"ㅏ">.view(), "\x84\x61");  // fill initial, the vowel, fill final
  EXPECT_EQ(johab<"ㄳ">.view(), "\x84\x44");  // a cluster exists only as a final
  EXPECT_EQ(johab<"HP+50">.view(), "HP+50");
  // Every modern syllable survives the round trip (the last one too).
  EXPECT_EQ(johabToUtf8(johab<"힣각똠ㄱㅣㅀ">.c_str()), "힣각똠ㄱㅣㅀ");
  // The expected bytes are U+FFFD in UTF-8. The two-byte code gives one replacement character, not
  // one for each byte.
  EXPECT_EQ(johabToUtf8("\x84\x40"), "\xEF\xBF\xBD");  // final 0 names nothing
  EXPECT_EQ(johabToUtf8("A\x88"), "A\xEF\xBF\xBD");    // a lead byte without its trail
}

}  // namespace
}  // namespace kestrel
