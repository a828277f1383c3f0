#pragma once

// The spells' animation pictures ".\\magic\\magicNN.pxr", NN 1 to 42: each a
// horizontal strip of frames (the strip is frame width x frames wide), placed
// with its top-left at the offset from the struck cell's top-left corner.
// The spell player cuts and places its layers by this table and the forge
// draws the strips to it.

#include <array>
#include <cstdint>

namespace kestrel {

struct MagicPicture {
  int32_t frameWidth;
  int32_t height;
  int32_t frames;
  int32_t offsetX;
  int32_t offsetY;
};

inline constexpr int kMagicPictureCount = 42;

// Row n - 1 is picture n.
// clang-format off
inline constexpr std::array<MagicPicture, kMagicPictureCount> MagicPictureTable = {{
    // frameWidth, height, frames, offsetX, offsetY
    {170, 200, 20, -56, -107},  // 1
    {160, 240, 20, -58, -110},  // 2
    {160, 200, 20, -58, -100},  // 3
    {190, 200, 20, -68, -100},  // 4
    {130, 200, 19, -42, -108},  // 5
    {120, 150, 26, -31, -74},  // 6
    {130, 150, 26, -38, -75},  // 7
    {120, 150, 26, -31, -74},  // 8
    {140, 125, 26, -40, -62},  // 9
    {70, 120, 21, -8, -57},  // 10
    {70, 120, 21, -8, -57},  // 11
    {70, 120, 21, -8, -57},  // 12
    {70, 120, 21, -8, -57},  // 13
    {70, 120, 21, -8, -57},  // 14
    {162, 290, 21, -54, -200},  // 15
    {72, 102, 25, -10, -54},  // 16
    {80, 212, 26, -19, -153},  // 17
    {170, 440, 30, -57, -367},  // 18
    {180, 140, 21, -67, -69},  // 19
    {200, 188, 14, -79, -77},  // 20
    {150, 112, 14, -53, -48},  // 21
    {176, 150, 20, -64, -50},  // 22
    {132, 480, 25, -39, -367},  // 23
    {90, 91, 13, -20, -47},  // 24
    {418, 280, 15, -175, -225},  // 25
    {170, 440, 30, -57, -367},  // 26
    {260, 262, 26, -103, -121},  // 27
    {160, 120, 15, -50, -43},  // 28
    {161, 112, 21, -50, -50},  // 29
    {100, 187, 26, -23, -115},  // 30
    {150, 187, 26, -47, -96},  // 31
    {60, 45, 26, -2, 0},  // 32
    {200, 240, 25, -72, -159},  // 33
    {100, 480, 22, -33, -401},  // 34
    {180, 160, 21, -62, -78},  // 35
    {112, 167, 17, -30, -102},  // 36
    {200, 240, 11, -90, -136},  // 37
    {100, 480, 13, -24, -407},  // 38
    {94, 462, 16, -28, -413},  // 39
    {100, 187, 26, -23, -115},  // 40
    {152, 141, 18, -45, -80},  // 41
    {180, 150, 21, -67, -69},  // 42
}};
// clang-format on

// Picture n's row, or none outside 1..42.
constexpr const MagicPicture* magicPicture(int n) {
  return n >= 1 && n <= kMagicPictureCount ? &MagicPictureTable[static_cast<std::size_t>(n - 1)] : nullptr;
}

}  // namespace kestrel
