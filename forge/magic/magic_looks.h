#pragma once

// How each spell picture ".\magic\magicNN.pxr" looks: the motion its light
// follows and the colours of its core and its fringe, chosen for the element
// of the spells whose layers name it. Pictures no spell names (10, 12, 14,
// 25) still get a look of their own.

#include <array>
#include <cstdint>

#include "rules/magic_picture_table.h"

namespace kestrel::forge::magic {

enum class Motion : uint8_t {
  Aura,      // rings rising from the ground round the unit: the blessings
  Bolt,      // jagged lightning from the sky
  Shards,    // ice splinters driven into the cell, shattering
  Flames,    // tongues of fire licking up from the ground
  Firefall,  // burning stones falling from high above, bursting
  Spiral,    // dark orbs wheeling into the centre
  Gust,      // crescent blades of wind sweeping round
  Leaves,    // leaves whirling round the cell
  Thorns,    // spikes of wood bursting up from the ground
  Sparkles,  // healing glints rising in a soft column
  Beam,      // a column of light from the sky, rays spreading
  Bubbles,   // poison bubbles rising and popping
  Drops,     // water drops falling and splashing
  Rocks,     // stones thrown up in a ring of dust
  Shell,     // a sphere of force swelling and breaking
};

struct MagicLook {
  Motion motion;
  uint32_t core;   // the bright middle
  uint32_t fringe; // the colour it fades out through
};

// Row n - 1 is picture n.
// clang-format off
inline constexpr std::array<MagicLook, kMagicPictureCount> kMagicLooks = {{
    {Motion::Aura, 0xFFB060, 0xD03010},      // 1 striking: fighting red
    {Motion::Aura, 0xA0D8FF, 0x2050E0},      // 2 magic shield: ward blue
    {Motion::Aura, 0xE0A0FF, 0x7020C0},      // 3 anti-magic: violet
    {Motion::Aura, 0xB0FFB0, 0x20A040},      // 4 quick move: swift green
    {Motion::Aura, 0xFFF4A0, 0x40C0E0},      // 5 haste: gold and sky
    {Motion::Bolt, 0xFFFFC0, 0xC0A020},      // 6 stun, the lightning ray's flash
    {Motion::Shards, 0xE0F8FF, 0x3080E0},    // 7 blizzard
    {Motion::Bubbles, 0xC0FF80, 0x40A010},   // 8 poison, heat body
    {Motion::Spiral, 0xFFA0F0, 0xA020C0},    // 9 confusion
    {Motion::Drops, 0xB0E0FF, 0x1060D0},     // 10 water (no spell)
    {Motion::Flames, 0xFFD080, 0xE04010},    // 11 heat body's warmth
    {Motion::Rocks, 0xE0C090, 0x805020},     // 12 earth (no spell)
    {Motion::Sparkles, 0xF0FFF0, 0x40D0A0},  // 13 the cures
    {Motion::Beam, 0xFFFFFF, 0xC0C0FF},      // 14 light (no spell)
    {Motion::Shards, 0xF0FCFF, 0x4090F0},    // 15 ice spear
    {Motion::Leaves, 0xC0FF80, 0x30A020},    // 16 leaf cutter
    {Motion::Leaves, 0xE0FF90, 0x50B020},    // 17 rail leaf
    {Motion::Spiral, 0xE080FF, 0x4010A0},    // 18 dark blast
    {Motion::Sparkles, 0xFFFFE0, 0x60E080},  // 19 heal
    {Motion::Gust, 0xE0FFF0, 0x40C0A0},      // 20 wind cutter
    {Motion::Gust, 0xF0FFFF, 0x60A0D0},      // 21 the wind's second wave
    {Motion::Spiral, 0xC060FF, 0x300880},    // 22 darkness
    {Motion::Bolt, 0xF0F8FF, 0x6080FF},      // 23 lightning ray
    {Motion::Sparkles, 0xFFFFFF, 0x80FFC0},  // 24 force heal
    {Motion::Rocks, 0xFFD0A0, 0xA05020},     // 25 quake (no spell)
    {Motion::Beam, 0xFFFFF0, 0xFFD060},      // 26 angel blast
    {Motion::Spiral, 0xD070FF, 0x500090},    // 27 dark cycle
    {Motion::Beam, 0xE0F0FF, 0x8060FF},      // 28 astral ray
    {Motion::Spiral, 0xB0A0FF, 0x201060},    // 29 dark soul, requiem
    {Motion::Shell, 0xF0F0F0, 0x8090A0},     // 30 neutral magic
    {Motion::Spiral, 0xFF80A0, 0x600030},    // 31 death round
    {Motion::Shell, 0xFF70C0, 0x500050},     // 32 death wave
    {Motion::Beam, 0xF0A0FF, 0x6000C0},      // 33 dark ray
    {Motion::Firefall, 0xFFF0A0, 0xFF4000},  // 34 flame edge
    {Motion::Flames, 0xFFE080, 0xFF3000},    // 35 fire
    {Motion::Thorns, 0xD0FF90, 0x407010},    // 36 wood spear
    {Motion::Flames, 0xFFC060, 0xD02000},    // 37 flame tornado
    {Motion::Firefall, 0xFFE0A0, 0xFF5010},  // 38 flare shower
    {Motion::Bolt, 0xFFFFFF, 0x8090FF},      // 39 lightning
    {Motion::Gust, 0xFFFFFF, 0xC080FF},      // 40 elemental blade
    {Motion::Firefall, 0xFFFFE0, 0xFFA020},  // 41 the radiant sword's blast
    {Motion::Beam, 0xFFFFF8, 0x80E0FF},      // 42 holy light
}};
// clang-format on

constexpr const MagicLook& magicLook(int n) { return kMagicLooks[static_cast<std::size_t>(n - 1)]; }

}  // namespace kestrel::forge::magic
