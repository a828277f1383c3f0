// A --battle file's text from memory: its lines as unit options. Every unit
// taken must hold numbers within the forms' counts, and a refusal must name
// the file and a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/unit_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrel;
  UnitOptions units;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto r = addBattleText(units, text, "battle.txt");
  if (!r && r.error().reason.rfind("battle.txt:", 0) != 0) std::abort();
  for (const UnitOption& u : units.party)
    if (u.values.size() < 4 || u.values.size() > 6 || u.values[0] < 0 || u.values[0] > 9) std::abort();
  for (const UnitOption& u : units.enemies)
    if (u.values.size() != kShortEnemyValues && u.values.size() != kLongEnemyValues) std::abort();
  return 0;
}
