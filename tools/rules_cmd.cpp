// kestrel-tool rules TABLE: prints one of the game's rule tables as text,
// names in UTF-8, for modders and for checking the data by eye.
#include <cstdio>
#include <map>
#include <string>

#include "text/johab.h"
#include "platform/command_line.h"
#include "rules/equip_range_table.h"
#include "rules/growth_table.h"
#include "rules/initial_roster.h"
#include "rules/item_table.h"
#include "rules/spell_learn_table.h"
#include "rules/spell_table.h"
#include "rules/stage_table.h"
#include "rules/stage_treasures.h"
#include "rules/unit_type_table.h"
#include "tool_command.h"

namespace {

using kestrel::johabToUtf8;

// A null pointer is turned into an empty text first, as a string may not be built from null; a
// table row with a missing name thus prints an empty column.
std::string utf8(const char* johabText) { return johabToUtf8(johabText == nullptr ? "" : johabText); }

void printItems() {
  std::printf("id\tprice\tinflict\teffects\tname\tlabel\tdesc1\tdesc2\n");
  for (const kestrel::ItemInfo& it : kestrel::ItemTable) {
    std::string effects;
    // Only the first effectCount entries are listed. Two effects of kind 1, value 5 and kind 2,
    // value 10 print as "(1, 5) (2, 10)". The std::string around "(" is needed because two
    // character pointers cannot be added.
    for (int p = 0; p < it.effectCount; ++p) {
      const auto& e = it.effects[static_cast<std::size_t>(p)];
      effects += (p ? " " : "") + std::string("(") + std::to_string(e.kind) + ", " + std::to_string(e.value) + ")";
    }
    // An item without effects shows "-", so that the column stays visible between its tabs.
    std::printf("%d\t%d\t%d\t%s\t%s\t%s\t%s\t%s\n", it.id, it.price, it.inflict, effects.empty() ? "-" : effects.c_str(),
                utf8(it.name).c_str(), utf8(it.label).c_str(), utf8(it.desc1).c_str(), utf8(it.desc2).c_str());
  }
}

void printUnits() {
  std::printf("type\tflying\tnoWeapon\treach\thitEffect\tattackSound\thurtSound\tstepSound\tname\tdescription\n");
  // The table index is printed as the type; printRoster looks names up in the same table by
  // character number.
  for (std::size_t t = 0; t < kestrel::UnitTypeTable.size(); ++t) {
    const kestrel::UnitTypeInfo& u = kestrel::UnitTypeTable[t];
    std::printf("%zu\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%s\n", t, u.flying, u.noWeapon, u.reach, u.hitEffect, u.attackSound,
                u.hurtSound, u.stepSound, utf8(u.name).c_str(), utf8(u.description).c_str());
  }
}

void printSpells() {
  std::printf(
      "id\tpower\tcircle\tlearn\tkind\tcaster\tmp\trange\tarea\ttints\tquake\tinflict\tsound\tlayers\tname\tdesc1\tdesc2\n");
  for (std::size_t i = 0; i < kestrel::SpellTable.size(); ++i) {
    const kestrel::SpellInfo& s = kestrel::SpellTable[i];
    std::string layers;
    for (int l = 0; l < s.layerCount; ++l) {
      const auto& p = s.layers[static_cast<std::size_t>(l)];
      layers += (l ? " " : "") + std::string("(") + std::to_string(p.picture) + "," + std::to_string(p.delay) + ")";
    }
    // The columns must follow the order of the heading above. The two tints share one column as a
    // pair, so there is one more value than there are headings.
    std::printf("%zu\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d, %d\t%d\t%d\t%d\t%s\t%s\t%s\t%s\n", i, s.power, s.circle,
                s.learnLevel, s.kind, s.casterEffect, s.mpCost, s.range, s.area, s.freezeTint, s.quakeTint,
                s.quakePattern, s.inflict, s.sound, layers.empty() ? "-" : layers.c_str(), utf8(s.name).c_str(),
                utf8(s.desc1).c_str(), utf8(s.desc2).c_str());
  }
}

// A slot holding -1 is empty and is left out: items 5, -1, 7 with 300 gold give "items 5 7; 300
// gold". A reward of gold alone, if none() does not claim it, reads "items; 300 gold".
std::string reward(const kestrel::StageReward& r) {
  if (r.none()) return "none";
  std::string s = "items";
  for (int32_t item : r.items)
    if (item != -1) s += " " + std::to_string(item);
  return s + "; " + std::to_string(r.gold) + " gold";
}

void printStages() {
  std::printf("stage\tvictory rows\tdefeat rows\tordinary\talternative\tbonus\ttreasures\n");
  for (int n = 0; n < kestrel::kStageCount; ++n) {
    // Numbers below kStageCount that are no stage are passed over, so the printed numbers may have
    // gaps; the first column, not the line's position, tells the stage.
    if (!kestrel::isStageNumber(n)) continue;
    const kestrel::StageRecord& s = kestrel::StageTable[static_cast<std::size_t>(n)];
    std::string treasures = "-";
    // The first number is the count of treasures, followed by three numbers for each: treasure 0
    // takes places 1 to 3, treasure 1 places 4 to 6. A missing list and a count of zero both print
    // "-".
    if (const auto* t = kestrel::stageTreasures(n); t != nullptr && (*t)[0] > 0) {
      treasures.clear();
      for (int k = 0; k < (*t)[0]; ++k)
        treasures += (k ? " " : "") + std::string("(") + std::to_string((*t)[static_cast<std::size_t>(1 + 3 * k)]) +
                     ", " + std::to_string((*t)[static_cast<std::size_t>(2 + 3 * k)]) + ", " +
                     std::to_string((*t)[static_cast<std::size_t>(3 + 3 * k)]) + ")";
    }
    std::printf("%d\t%d, %d\t%d, %d\t%s\t%s\t%s\t%s\n", n, s.victoryRows[0], s.victoryRows[1], s.defeatRows[0],
                s.defeatRows[1], reward(s.ordinary).c_str(), reward(s.alternative).c_str(), reward(s.bonus).c_str(),
                treasures.c_str());
  }
}

void printRoster() {
  std::printf(
      "character\tname\tlevel\thp\tmp\tmove\tatk\tdef\tint\tres\tagi\tmaxHp\tmaxMp\titems\tgrowth\tweapons\tarmour\tspells\n");
  // The same index picks a character's row in all the tables read here, so they must keep one
  // common order. The unit type table, too, has to begin with these ten.
  for (std::size_t c = 0; c < 10; ++c) {
    std::string row;
    // Each value brings its own trailing tab, which is why the format below has no tab between the
    // row and the items. The heading names eleven columns here, level to maxMp, and the row needs
    // as many values to stay aligned.
    for (int32_t v : kestrel::InitialRoster[c]) row += std::to_string(v) + "\t";
    std::string items, growth, spells;
    for (int32_t v : kestrel::StartingItems[c]) items += (items.empty() ? "" : " ") + std::to_string(v);
    const auto& g = kestrel::GrowthTable[c];
    for (int32_t v : {g.hp, g.mp, g.attack, g.defence, g.intellect, g.resistance, g.agility})
      growth += (growth.empty() ? "" : " ") + std::to_string(v);
    for (int32_t s : kestrel::SpellLearnTable[c]) {
      // The end mark closes the list; whatever the row holds after it is not printed.
      if (s == kestrel::kSpellLearnEnd) break;
      spells += (spells.empty() ? "" : " ") + std::to_string(s);
    }
    const auto& r = kestrel::EquipRangeTable[c];
    std::printf("%zu\t%s\t%s%s\t%s\t%d..%d\t%d..%d\t%s\n", c, utf8(kestrel::UnitTypeTable[c].name).c_str(), row.c_str(),
                items.c_str(), growth.c_str(), r.weaponLo, r.weaponHi, r.armourLo, r.armourHi, spells.c_str());
  }
  // The stock belongs to no character, so it follows the ten rows as a line of its own with just
  // two columns.
  std::string stock;
  for (int32_t v : kestrel::StartingStock) stock += (stock.empty() ? "" : " ") + std::to_string(v);
  std::printf("starting stock\t%s\n", stock.c_str());
}

// The tables by name, each with what prints it.
const std::map<std::string, void (*)()> kTables = {
    {"items", &printItems}, {"units", &printUnits}, {"spells", &printSpells}, {"stages", &printStages},
    {"roster", &printRoster}};

std::string table;

void declare(CLI::App& command) {
  command.add_option("TABLE", table, "items, units, spells, stages or roster")
      ->type_name("")
      ->required()
      ->check(CLI::IsMember(kTables).description(""));
}

int run() {
  // at() throws for an unknown name, but the IsMember check on the argument admits only the keys
  // of this same map. A table added to the map is thereby accepted and can be run; the help texts
  // have to be extended by hand.
  kTables.at(table)();
  return 0;
}

kestrel::tool::Registration reg{
    {"rules", "prints a rule table (items, units, spells, stages, roster)", &declare, &run}};

}  // namespace
