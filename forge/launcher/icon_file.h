#pragma once

#include <cstdint>
#include <vector>

#include "forge/common/canvas.h"

namespace kestrel::forge {

// A Windows icon file with one image of the canvas (32 bits: colour with
// its coverage as alpha, plus the all-clear mask older readers want).
std::vector<uint8_t> encodeIcon32(const Canvas& canvas);

}  // namespace kestrel::forge
