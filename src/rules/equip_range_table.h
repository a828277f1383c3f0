#pragma once

// Which weapons and body armour each party character may wear, as inclusive
// item-id ranges. Accessories have no limit, and item 189 (fighting clothes)
// fits everyone whatever the armour range says.

#include <array>
#include <cstdint>

namespace kestrel {

struct EquipRange {
  int32_t weaponLo;
  int32_t weaponHi;
  int32_t armourLo;
  int32_t armourHi;
};

inline constexpr std::array<EquipRange, 10> EquipRangeTable = {{
    {41, 60, 191, 201},
    {171, 175, 187, 191},
    {41, 77, 191, 200},
    {112, 126, 176, 186},
    {127, 141, 176, 186},
    {157, 170, 191, 200},
    {142, 156, 202, 207},
    {78, 91, 202, 207},
    {61, 77, 202, 207},
    {92, 111, 176, 186},
}};

}  // namespace kestrel
