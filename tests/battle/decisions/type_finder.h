#pragma once

// Enemy types picked from the type table by what the decisions ask of
// them, so the tests say which kind of fighter they need.

#include "rules/unit_type_table.h"

namespace kestrel::testing {

// The first enemy type (20 and above, the demons excluded) that walks or
// flies, with the weapon reach asked for.
inline int enemyTypeWith(bool flying, uint8_t reachKind) {
  for (int t = 20; t < kUnitTypeCount; ++t) {
    const UnitTypeInfo& info = UnitTypeTable[static_cast<std::size_t>(t)];
    if (t == 40 || t == 41 || info.noWeapon) continue;
    if ((info.flying != 0) == flying && info.reach == reachKind) return t;
  }
  return -1;
}

}  // namespace kestrel::testing
