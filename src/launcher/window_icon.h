#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/result.h"

namespace kestrel::launcher {

inline constexpr int kIconSize = 32;

// The 32 x 32 image of an icon file holding one 32-bit image (colour with
// alpha, the layout icon editors write), as RGBA bytes top row first.
// Refused for anything else or a damaged file: the window then keeps the
// system's icon.
Result<std::vector<uint8_t>> decodeIcon32(std::span<const uint8_t> ico);

}  // namespace kestrel::launcher
