// ".\spr\snow.pxr": four 5 x 5 flakes in its top row, the frames a falling
// flake turns through. The rows below are blank.
#include <array>

#include "battle/battle_picture_layout.h"
#include "forge/common/picture.h"
#include "forge/effects/effect_pictures.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;
// Per flake, row by row: 2 the bright middle, 1 its soft edge.
constexpr std::array<std::array<const char*, kFlakeSize>, 4> kFlakes{{
    {{".....", "..1..", ".121.", "..1..", "....."}},
    {{"..1..", ".1.1.", "1.2.1", ".1.1.", "..1.."}},
    {{"1...1", ".121.", ".222.", ".121.", "1...1"}},
    {{".....", ".1.1.", "..2..", ".1.1.", "....."}},
}};
}  // namespace

PxrPicture snowSheet() {
  Canvas sheet = Canvas::transparent(kSnowWidth, kSnowHeight);
  for (int f = 0; f < 4; ++f)
    for (int y = 0; y < kFlakeSize; ++y)
      for (int x = 0; x < kFlakeSize; ++x) {
        const char c = kFlakes[static_cast<size_t>(f)][static_cast<size_t>(y)][x];
        if (c != '.') sheet.set(kFlakeSize * f + x, y, c == '2' ? rgb(0xFFFFFF) : rgb(0xB8D0F0));
      }
  PxrPicture out = toPxr(sheet, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::effects
