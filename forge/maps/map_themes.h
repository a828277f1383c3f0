#pragma once

#include <array>
#include <cstdint>

#include "map/stage_map_table.h"

namespace kestrel::forge::maps {

// The kind of place a battlefield is: it picks the layout recipe and the
// palette the map is painted with.
enum class Theme : uint8_t {
  None,
  Village,   // meadows, cottages, fields and a dirt road
  Town,      // cobbled streets between rows of houses, a square
  Castle,    // a walled keep with a gate and a courtyard
  Hall,      // inside a castle or temple: a pillared hall
  Forest,    // woods with clearings and paths
  River,     // a river with fords and bridges through meadows
  Port,      // quays, piers and the sea
  Desert,    // dunes, rocks and an oasis
  Snow,      // snowfields, pines and a frozen lake
  Cave,      // caverns of rock with an underground pool
  Volcano,   // black rock, ash and lava
  Swamp,     // marsh pools and reeds
  Ruins,     // a fallen temple: broken walls and pillars
  Mountain,  // a pass between cliffs
};

// The place of every map number the stage map table uses.
inline constexpr std::array<Theme, 89> kMapTheme = [] {
  std::array<Theme, 89> t{};
  using enum Theme;
  t[1] = Village;   t[2] = River;     t[3] = Forest;    t[4] = Castle;    t[6] = River;
  t[7] = Town;      t[8] = Forest;    t[9] = Port;      t[10] = Mountain; t[11] = Hall;
  t[12] = Village;  t[13] = River;    t[15] = Desert;   t[16] = Town;     t[17] = Ruins;
  t[18] = Castle;   t[19] = River;    t[20] = Forest;   t[21] = Cave;     t[22] = Swamp;
  t[23] = Port;     t[25] = Village;  t[26] = Desert;   t[27] = Mountain; t[28] = Cave;
  t[29] = Snow;     t[30] = Forest;   t[31] = Castle;   t[32] = Cave;     t[33] = Snow;
  t[34] = Hall;     t[35] = Town;     t[36] = Port;     t[37] = Ruins;    t[38] = Forest;
  t[39] = Volcano;  t[40] = Volcano;  t[41] = Volcano;  t[43] = Swamp;    t[44] = Castle;
  t[48] = Hall;     t[49] = Snow;     t[50] = Hall;     t[51] = Desert;   t[52] = Cave;
  t[53] = Ruins;    t[54] = Castle;   t[55] = Ruins;    t[61] = Town;     t[62] = River;
  t[63] = Port;     t[64] = Ruins;    t[65] = Forest;   t[66] = Castle;   t[71] = Cave;
  t[73] = Snow;     t[74] = Desert;   t[76] = Hall;     t[77] = Cave;     t[78] = Village;
  t[79] = Swamp;    t[81] = River;    t[82] = Castle;
  return t;
}();

constexpr bool everyMapHasATheme() {
  for (std::size_t s = 0; s < StageMapTable.size(); ++s) {
    if (!StageMapTable[s].isStage()) continue;
    if (kMapTheme[static_cast<std::size_t>(mapNumberOf(static_cast<int>(s)))] == Theme::None) return false;
  }
  return true;
}
static_assert(everyMapHasATheme());

}  // namespace kestrel::forge::maps
