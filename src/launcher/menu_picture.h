#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/surface.h"

namespace kestrel::launcher {

// A menu bitmap (8 bits per pixel on the disc, any depth the bitmap reader
// knows) turned into a surface of the window's layout at its own size.
// nullopt when the bytes are missing or not a readable bitmap: the view then
// draws nothing from it.
std::optional<Surface> loadMenuPicture(std::span<const uint8_t> bmp, Layout layout);

// Copies the part of `picture` that lies inside `clip` to the same place of
// `target`, as a paint limited to an invalidated rectangle does.
void copyClipped(Surface& target, const Surface& picture, const Rect& clip);

}  // namespace kestrel::launcher
