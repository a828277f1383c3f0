#pragma once

// The units a developer battle places: the values of --party, --enemy and the
// lines of a --battle file, all read by one parser.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/result.h"

namespace kestrel {

// One unit option: its numbers in order, and the option as it was given
// (or the file and line it came from), which the messages about it name.
struct UnitOption {
  std::vector<int> values;
  std::string text;
};

struct UnitOptions {
  std::vector<UnitOption> party;
  std::vector<UnitOption> enemies;
  std::vector<UnitOption> allies;
};

// The enemy's two forms: the short one (type, cell, facing, level, HP,
// attack, defence, agility) and the long one with the stage script's fifteen
// placement values.
inline constexpr std::size_t kShortEnemyValues = 9;
inline constexpr std::size_t kLongEnemyValues = 19;

// An allied unit takes the long form of the enemy's (the stage script's
// fifteen values after its type, cell and facing).
inline constexpr std::size_t kAllyValues = kLongEnemyValues;

// Adds one option's value ("party", "0,3,4,2"; "enemy", "ally"): each number
// within its range, a character placed twice refused. `where` names it in a
// refusal.
Result<> addUnitOption(UnitOptions& units, const std::string& kind, const std::string& value, const std::string& where);
// Adds the options of a --battle file: one a line, "party 0,3,4,2" or
// "--enemy 60,8,4,3,3,40,25,10,8"; blank lines and lines starting with '#'
// are skipped. A refusal names the file and the line.
Result<> addBattleFile(UnitOptions& units, const std::filesystem::path& file);
// The same for a battle file's text, `name` standing for the file.
Result<> addBattleText(UnitOptions& units, const std::string& text, const std::string& name);

}  // namespace kestrel
