#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/surface.h"

namespace kestrel {

// Loads a picture file (".pxr" or ".bmp", the extension found regardless of
// case) into a surface of `layout`: the whole picture when the rectangle is
// all zero, else that rectangle of it. Returns null on any failure.
std::unique_ptr<Surface> loadPicture(const std::filesystem::path& file, int sx, int sy, int width, int height,
                                     Layout layout, MemoryKind memory);

// Makes the first pixel's colour the surface's source colour key.
void setColorKeyFromFirstPixel(Surface& surface);

// How the game's pictures are made: in the display's pixel layout, which the
// display set-up writes here once the mode is set.
struct PictureDefaults {
  Layout layout = Layout::Rgb565;

  void reset() { *this = PictureDefaults{}; }
};

extern PictureDefaults pictureDefaults;

// One picture of the game in its own surface. `sp_surface` is null when the
// load failed; the owner decides what that means (normally a fatal error).
class Sprite {
 public:
  // `path` is the game's name for the file (".\menu\sa.pxr"), found in the
  // game folder, loaded in the display's layout. memoryKind 0 system,
  // 1 video; colorKey 1 keys out the top-left pixel's colour.
  explicit Sprite(std::string_view path, int sx = 0, int sy = 0, int width = 0, int height = 0, int memoryKind = 0,
                  int colorKey = 0);

  std::unique_ptr<Surface> sp_surface;
  int colorKeyed = 0;
  int width = 0;
  int height = 0;
};

}  // namespace kestrel
