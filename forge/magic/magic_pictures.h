#pragma once

#include <string>

#include "media/pxr.h"

namespace kestrel::forge::magic {

// ".\magic\magicNN.pxr" for picture n (1..42).
std::string magicFileName(int n);

// Picture n: its frames side by side as the picture table sizes them, light
// on black for the additive blend (black is the key, 0).
PxrPicture magicStrip(int n);

}  // namespace kestrel::forge::magic
