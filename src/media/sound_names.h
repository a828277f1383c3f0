#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrel {

// One sound effect: its resource name in "sound.dll" and how many buffers
// it gets, so that as many copies of it can sound at once.
struct SoundName {
  std::string_view name;
  int32_t buffers;
};

inline constexpr int kSoundCount = 65;

// The effects in the order of their numbers: effect n is kSoundNames[n - 1].
// Blows and weapons (8 to 17) and the two interface sounds (37, 38) overlap
// most, so they get three buffers; the spells and jingles (40 to 65) two.
inline constexpr std::array<SoundName, kSoundCount> kSoundNames{{
    {"s_walk", 1}, {"s_fly", 1}, {"s_devil", 1}, {"s_warm", 1}, {"s_pixy", 1}, {"s_liv", 1}, {"s_kill", 1},
    {"s_sword", 3}, {"s_hit", 3}, {"s_chop", 3}, {"s_sphere", 3}, {"s_hand", 3}, {"s_fire_attack", 3},
    {"s_stick", 3}, {"s_arrow", 3}, {"s_bomb", 3}, {"s_ni", 3}, {"s_alive", 1}, {"s_soun", 1}, {"s_nautes", 1},
    {"s_marid", 1}, {"s_espri", 1}, {"s_bencho", 1}, {"s_tiara", 1}, {"s_seron", 1}, {"s_mirwing", 1},
    {"s_serit", 1}, {"s_ribul", 1}, {"s_zertel", 1}, {"s_zinkis", 1}, {"s_zoiruz", 1}, {"s_man", 1},
    {"s_women", 1}, {"s_siring", 1}, {"s_mon1", 1}, {"s_mon2", 1}, {"s_click", 3}, {"s_point", 3},
    {"s_wind", 1}, {"s_leaf", 2}, {"s_light", 2}, {"s_fire", 2}, {"s_heal", 2}, {"s_spell", 2}, {"s_angel", 2},
    {"s_ice", 2}, {"s_holy", 2}, {"s_dlay", 2}, {"s_st", 2}, {"s_stup", 2}, {"s_death", 2}, {"s_mwind", 2},
    {"s_llay", 2}, {"s_nutral", 2}, {"s_ele", 2}, {"s_leq", 2}, {"s_penta", 2}, {"s_rleaf", 2}, {"s_ftone", 2},
    {"s_levelup", 2}, {"s_item", 2}, {"s_mperror", 2}, {"s_menu", 2}, {"s_start", 2}, {"s_clear", 2},
}};

// Only the sounds that last can be stopped: the wind and the two jingles.
constexpr bool isStoppableSound(int number) { return number == 39 || number == 64 || number == 65; }

static_assert(kSoundNames[0].name == "s_walk" && kSoundNames[36].name == "s_click" && kSoundNames[36].buffers == 3);
static_assert(kSoundNames[38].name == "s_wind" && kSoundNames[38].buffers == 1);
static_assert(kSoundNames[64].name == "s_clear" && kSoundNames[64].buffers == 2);

}  // namespace kestrel
