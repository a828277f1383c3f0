#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "platform/surface.h"

namespace kestrel {

// The two kinds of picture file: the game's own PXR and the Windows bitmap.
enum class PictureKind { Pxr, Bmp, Other };

// The kind a picture's name gives: ".pxr" or ".bmp" anywhere in it, in any
// case. The game judges its own name for the file, never the folder the data
// was copied to (a folder named "art.pxr" makes no bitmap a PXR).
PictureKind pictureKindOf(std::string_view name);

// Loads a picture file of `kind` into a surface of `layout`: the whole
// picture when the rectangle is all zero, else that rectangle of it. Refused,
// with the cause, when the file cannot be read (file_reader.h), is damaged,
// is beyond the picture limits (picture_limits.h), does not hold the
// rectangle, or there is no memory for it.
Result<std::unique_ptr<Surface>> loadPicture(const std::filesystem::path& file, PictureKind kind, int sx, int sy,
                                             int width, int height, Layout layout, MemoryKind memory);
// The same, the kind taken from the file's own name (not its folders).
Result<std::unique_ptr<Surface>> loadPicture(const std::filesystem::path& file, int sx, int sy, int width, int height,
                                             Layout layout, MemoryKind memory);
// The same from a picture file's bytes in memory.
Result<std::unique_ptr<Surface>> decodePicture(std::span<const uint8_t> bytes, PictureKind kind, int sx, int sy,
                                               int width, int height, Layout layout, MemoryKind memory);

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
// load failed; the owner decides what that means (normally a fatal error,
// whose detail line is `failure`).
class Sprite {
 public:
  // `path` is the game's name for the file (".\menu\sa.pxr"), found in the
  // game folder, loaded in the display's layout. memoryKind 0 system,
  // 1 video; colorKey 1 keys out the top-left pixel's colour.
  explicit Sprite(std::string_view path, int sx = 0, int sy = 0, int width = 0, int height = 0, int memoryKind = 0,
                  int colorKey = 0);

  // For a picture whose size the game gives: one of another size is a
  // damaged file, released as if it had not loaded, with the cause "is 1 x 1,
  // the game needs 640 x 480". Nothing changes when the load had failed.
  void requireSize(int width, int height);
  // For a picture the game cuts rectangles from: it must hold them all.
  void requireAtLeast(int width, int height);

  std::unique_ptr<Surface> sp_surface;
  int colorKeyed = 0;
  int width = 0;
  int height = 0;
  // Where the picture was looked for: the real path in the game folder.
  std::filesystem::path file;
  // Empty when the picture loaded; else the real path tried and the cause
  // ("data/menu/sa.pxr: no such file"), the line written after the game's
  // fatal text.
  std::string failure;

 private:
  void refuse(std::string cause);
};

}  // namespace kestrel
