#pragma once

// The party's special attacks 0 to 10: how many hits the damage is split
// over, whether a late-story look of the picture exists, the frame size and
// offset of the picture (and of its late look), and the moments at which
// each hit shows with its effect. Spells 49 to 57 of the magic menu are the
// specials 0 to 8.

#include <array>
#include <cstdint>

namespace kestrel {

struct SpecialHit {
  int32_t time;    // body clock at which the hit shows; 100 ends the list
  int32_t effect;  // effect kind of the hit
};

struct SpecialFrame {
  int32_t width;
  int32_t height;
  int32_t dx;  // offset of the picture from the unit's picture position
  int32_t dy;
};

struct SpecialInfo {
  int32_t hitCount;  // the damage is shown split over this many hits
  int32_t lateLook;  // 1: a late-story picture exists
  SpecialFrame frame;
  SpecialFrame lateFrame;
  std::array<SpecialHit, 7> hits;
};

inline constexpr int kSpecialCount = 11;
inline constexpr int kHitListEnd = 100;
inline constexpr int kFirstSpecialSpell = 49;  // spells 49..57 are specials 0..8
inline constexpr int kSpecialFrames = 18;      // frames of a special's picture

namespace special_detail {
inline constexpr SpecialHit kEnd{kHitListEnd, 0};
}

// clang-format off
inline constexpr std::array<SpecialInfo, kSpecialCount> SpecialTable = {{
    {4, 1, {120, 150, -9, -65}, {120, 150, -9, -65}, {{{5, 0}, {7, 4}, {14, 0}, {18, 0}, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd}}},
    {5, 0, {130, 96, -15, -12}, {130, 96, -15, -12}, {{{6, 0}, {8, 0}, {11, 0}, {13, 0}, {17, 0}, special_detail::kEnd, special_detail::kEnd}}},
    {5, 1, {170, 100, -34, -15}, {170, 100, -34, -15}, {{{4, 4}, {6, 4}, {9, 4}, {12, 4}, {18, 4}, special_detail::kEnd, special_detail::kEnd}}},
    {4, 0, {130, 96, -15, -13}, {130, 96, -15, -13}, {{{6, 4}, {10, 4}, {15, 4}, {16, 4}, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd}}},
    {3, 0, {153, 153, -37, -42}, {153, 153, -37, -42}, {{{3, 0}, {5, 4}, {9, 2}, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd}}},
    {7, 1, {150, 130, -23, -25}, {150, 130, -23, -25}, {{{7, 2}, {9, 2}, {11, 2}, {13, 2}, {15, 2}, {17, 2}, {18, 2}}}},
    {7, 0, {130, 96, -15, -13}, {130, 96, -15, -13}, {{{11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}}}},
    {1, 0, {153, 153, -37, -42}, {153, 153, -37, -42}, {{special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd}}},
    {1, 0, {130, 96, -15, -13}, {130, 96, -15, -13}, {{special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd}}},
    {1, 1, {100, 72, 0, 0}, {130, 96, -15, -12}, {{special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd}}},
    {1, 1, {100, 72, 0, 0}, {130, 96, -15, -10}, {{special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd, special_detail::kEnd}}},
}};
// clang-format on

// The special a character really performs when asked for `asked` (the
// character's own attack wins over the menu's choice).
constexpr int forcedSpecial(int character, int asked) {
  switch (character) {
    case 0: return asked == 1 ? 1 : 0;
    case 1: return asked == 3 ? 3 : 2;
    case 2: return 6;
    case 3: return 9;
    case 4: return 10;
    case 5: return 5;
    default: return asked;
  }
}

// The frame of a special's picture in the current look.
constexpr const SpecialFrame& specialFrame(int special, bool late) {
  const SpecialInfo& row = SpecialTable[static_cast<std::size_t>(special)];
  return late && row.lateLook ? row.lateFrame : row.frame;
}

}  // namespace kestrel
