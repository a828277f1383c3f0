#pragma once

#include <cstdint>
#include <vector>

#include "forge/common/canvas.h"
#include "media/pxr.h"
#include "platform/png_image.h"

namespace kestrel::forge {

// Opaque black as the forge paints it: the blends of the game take 0 for
// transparent in every picture, so no painted pixel may be 0.
inline constexpr uint16_t kPxrBlack = 0x0421;

enum class Keying {
  Opaque,       // every pixel painted; none is 0
  ColourKeyed,  // pixels the canvas left mostly uncovered become 0, the key
  // Every pixel painted, black as 0: for pictures only the fades and plain
  // copies draw, which take each pixel as it is. Their black is then the
  // black a fade leaves behind and the black of the screen round them.
  Unkeyed,
};

// Quantises a canvas to 5-5-5 with an ordered dither (so gradients do not
// band). The dither follows screen positions: (originX, originY) is where the
// canvas's top-left pixel will lie on the screen, so a piece cut out and drawn
// back in place matches its surroundings pixel for pixel.
PxrPicture toPxr(const Canvas& canvas, Keying keying, int originX = 0, int originY = 0);

// The canvas in 8-bit RGB, dithered to the same 5 bits per channel that the
// game keeps of it, so a bitmap shows on screen as it was painted; as with
// PXR, no pixel becomes black enough to turn into 0.
RgbImage toRgbImage(const Canvas& canvas);
std::vector<uint8_t> toBmp24(const Canvas& canvas);

// A 5-5-5 picture as 8-bit RGB, to look at as PNG.
RgbImage rgbOfPxr(const PxrPicture& picture);

}  // namespace kestrel::forge
