/*
 * Reads unit options from text into checked lists of numbers, kept apart as party, enemies and
 * allies. A single option and each line of a battle file meet in addUnitOption, which splits the
 * numbers and hands them to the adder for their kind. The adder checks the count first, then the
 * ranges, and appends only when both hold. The first refusal ends the reading and carries the
 * place it came from, but units added by earlier options or lines stay in the lists.
 */
#include "app/unit_options.h"

#include <charconv>
#include <span>
#include <string_view>

#include "platform/file_reader.h"

namespace kestrel {

namespace {

// What each number may be: its name and its inclusive range. Characters,
// facings, types and spells are those of the game's tables (ten party
// characters, 91 unit types, spells 0 to 57); the script's words that the
// game itself checks (the tenth value, the decision mode) take any word.
struct ValueRange {
  const char* name;
  int lo, hi;
};
constexpr int kWord = 65535;
// The tables are matched by position: entry i names and bounds the option's number i, so their
// order is the order in which the numbers are typed.
constexpr ValueRange kPartyValues[] = {{"character", 0, 9}, {"column", 0, 255}, {"row", 0, 255},
                                       {"facing", 1, 4},    {"level", 1, 99},   {"HP", 1, 9999}};
// Character, column, row and facing must be given; level and HP may be left off from the end.
constexpr std::size_t kPartyRequired = 4;
constexpr ValueRange kShortEnemy[] = {{"type", 0, 90},     {"column", 0, 255},   {"row", 0, 255},
                                      {"facing", 1, 4},    {"level", 1, 99},     {"HP", 1, 9999},
                                      {"attack", 0, 9999}, {"defence", 0, 9999}, {"agility", 0, 9999}};
// Allies are checked against this table too, so a changed range here affects both sides.
constexpr ValueRange kLongEnemy[] = {
    {"type", 0, 90},      {"column", 0, 255},      {"row", 0, 255},         {"facing", 1, 4},
    {"level", 1, 99},     {"maximum HP", 0, 9999}, {"maximum MP", 0, 9999}, {"move", 0, 20},
    {"attack", 0, 9999},  {"defence", 0, 9999},    {"intellect", 0, 9999},  {"resistance", 0, 9999},
    {"agility", 0, 9999}, {"drop", 0, kWord},      {"goal column", 0, 255}, {"goal row", 0, 255},
    {"mode", 0, kWord},   {"first spell", 0, 57},  {"second spell", 0, 57}};
// The forms are told apart by their count alone, so a table that grew without its constant would
// leave numbers unmatched. This stops the build instead.
static_assert(std::size(kShortEnemy) == kShortEnemyValues && std::size(kLongEnemy) == kLongEnemyValues);

// "0,3,4,2" as whole numbers.
Result<std::vector<int>> readNumbers(const std::string& text) {
  std::vector<int> values;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    const std::string piece = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars accepts a minus sign but no leading blank or plus, and reports a number too big
    // for int. Comparing the end refuses leftovers such as "3x", and the empty test refuses "1,,2"
    // and a trailing comma.
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) {
      return fail("'" + piece + "' is not a whole number");
    }
    values.push_back(value);
    // No further comma means this was the last piece; "0,3" gives 0 on the first pass and returns
    // with 3 on the second.
    if (comma == std::string::npos) return values;
    from = comma + 1;
  }
}

Result<> checkRanges(const std::vector<int>& values, std::span<const ValueRange> ranges) {
  // The shorter of the two lengths ends the check, which lets a party option of four numbers pass
  // without its level and HP.
  for (std::size_t i = 0; i < values.size() && i < ranges.size(); ++i) {
    const ValueRange& r = ranges[i];
    if (values[i] < r.lo || values[i] > r.hi) {
      return fail(std::string(r.name) + " " + std::to_string(values[i]) + " is outside " + std::to_string(r.lo) +
                  " to " + std::to_string(r.hi));
    }
  }
  return {};
}

Result<> addParty(UnitOptions& units, std::vector<int> values, const std::string& where) {
  if (values.size() < kPartyRequired || values.size() > std::size(kPartyValues)) {
    return fail(where + ": takes 4 to 6 numbers (K,C,R,F[,LEVEL[,HP]])");
  }
  if (auto checked = checkRanges(values, kPartyValues); !checked) return fail(where + ": " + checked.error().reason);
  // The count check above guarantees that values[0], the character, exists. The search covers
  // every party unit already in these options, wherever it was given.
  for (const UnitOption& earlier : units.party) {
    if (earlier.values[0] == values[0]) return fail(where + ": character placed twice");
  }
  units.party.push_back({std::move(values), where});
  return {};
}

Result<> addEnemy(UnitOptions& units, std::vector<int> values, const std::string& where) {
  std::span<const ValueRange> ranges;
  // The count picks the form: 9 numbers use the short table, 19 the long one, and any other count
  // is refused.
  if (values.size() == kShortEnemyValues) ranges = kShortEnemy;
  else if (values.size() == kLongEnemyValues) ranges = kLongEnemy;
  else return fail(where + ": takes 9 numbers (T,C,R,F,LEVEL,HP,ATTACK,DEFENCE,AGILITY) or 19 (T,C,R,F and 15 values)");
  if (auto checked = checkRanges(values, ranges); !checked) return fail(where + ": " + checked.error().reason);
  units.enemies.push_back({std::move(values), where});
  return {};
}

Result<> addAlly(UnitOptions& units, std::vector<int> values, const std::string& where) {
  if (values.size() != kAllyValues) return fail(where + ": takes 19 numbers (T,C,R,F and 15 values)");
  if (auto checked = checkRanges(values, kLongEnemy); !checked) return fail(where + ": " + checked.error().reason);
  units.allies.push_back({std::move(values), where});
  return {};
}

std::string trimmed(std::string_view s) {
  // The carriage return is among the blanks, so lines ending in CR LF read the same as those
  // ending in LF.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

Result<> addUnitOption(UnitOptions& units, const std::string& kind, const std::string& value,
                       const std::string& where) {
  auto numbers = readNumbers(value);
  // The numbers are read before the kind is looked at, so with both wrong the message is about the
  // numbers.
  if (!numbers) return fail(where + ": " + numbers.error().reason);
  if (kind == "party") return addParty(units, std::move(*numbers), where);
  if (kind == "enemy") return addEnemy(units, std::move(*numbers), where);
  if (kind == "ally") return addAlly(units, std::move(*numbers), where);
  return fail(where + ": no unit option '" + kind + "' (party, enemy or ally)");
}

Result<> addBattleFile(UnitOptions& units, const std::filesystem::path& file) {
  auto bytes = readWholeFile(file, file_limit::kSettings);
  if (!bytes) return fail("--battle " + file.string() + ": " + bytes.error().reason);
  return addBattleText(units, std::string(bytes->begin(), bytes->end()), file.string());
}

Result<> addBattleText(UnitOptions& units, const std::string& text, const std::string& name) {
  std::size_t from = 0;
  // The line number goes up for skipped lines too, so messages match the file as an editor shows
  // it. Text ending in a newline gives one last empty pass, which is skipped.
  for (int line = 1; from <= text.size(); ++line) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string content = trimmed(std::string_view(text).substr(from, end - from));
    // The start moves on before any skip below, or a blank line would be read forever. On the last
    // line end is the text's size, so this passes it and ends the loop.
    from = end + 1;
    if (content.empty() || content[0] == '#') continue;
    const std::string where = name + ":" + std::to_string(line);
    const std::size_t space = content.find_first_of(" \t");
    if (space == std::string::npos) return fail(where + ": '" + content + "' names no value");
    std::string kind = content.substr(0, space);
    // The dashes are optional: "--enemy" and "enemy" name the same kind.
    if (kind.rfind("--", 0) == 0) kind = kind.substr(2);
    KESTREL_TRY(addUnitOption(units, kind, trimmed(content.substr(space)), where));
  }
  return {};
}

}  // namespace kestrel
