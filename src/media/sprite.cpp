/*
 * Turns a picture's bytes, from disk or already in memory, into a surface holding the requested
 * rectangle as 16-bit pixels. The kind picks the decoder; each one learns the stored size, settles
 * and checks the rectangle, and only then makes the surface and fills it. Failures travel back as
 * a Result, which Sprite turns into a null surface and a failure line. Sprite reads
 * pictureDefaults.layout while it is constructed, so the layout has to be in place before a Sprite
 * is made.
 */
#include "media/sprite.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

#include "media/bmp.h"
#include "media/pxr.h"
#include "platform/file_reader.h"
#include "platform/game_files.h"
#include "platform/picture_limits.h"

namespace kestrel {

PictureDefaults pictureDefaults;

namespace {

std::string sizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// The rectangle must lie inside the picture: a picture cut as a fixed
// rectangle refuses a file too small for it.
Result<void> checkRectangle(int storedWidth, int storedHeight, int sx, int sy, int width, int height) {
  if (width <= 0 || height <= 0) return fail("the game asks for an empty rectangle");
  // The offsets are tested on their own because -10 + 20 would still end inside the picture. A
  // rectangle may touch the far edge: 600 + 40 fits a width of 640, 600 + 41 does not.
  if (sx < 0 || sy < 0 || int64_t{sx} + width > storedWidth || int64_t{sy} + height > storedHeight) {
    return fail("is " + sizeText(storedWidth, storedHeight) + ", the game needs at least " +
                sizeText(sx + width, sy + height));
  }
  // The limits are applied to the rectangle, which sets the surface's size, not to the stored
  // picture.
  return checkPictureSize(width, height);
}

Result<std::unique_ptr<Surface>> fromBmp(std::span<const uint8_t> bytes, int sx, int sy, int width, int height,
                                         Layout layout, MemoryKind memory) {
  KESTREL_ASSIGN_OR_RETURN(const RgbImage image, decodeBmp(bytes));
  // Each zero side is filled in by itself, so width 0 with height 16 gives a full-width strip. The
  // offset is not subtracted: sx 10 with width 0 on a 64-wide bitmap asks for 10 + 64 columns,
  // which the check refuses.
  if (width == 0) width = image.width;
  if (height == 0) height = image.height;
  KESTREL_TRY(checkRectangle(image.width, image.height, sx, sy, width, height));
  auto surface = std::make_unique<Surface>(width, height, layout, memory);
  for (int y = 0; y < height; ++y) {
    uint16_t* row = surface->rowPtr(y);
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = image.pixel(sx + x, sy + y);
      row[x] = fromRgb8({p[0], p[1], p[2]}, layout);
    }
  }
  return surface;
}

// A PXR picture, its header read by `size` and its rows by `read`, so the
// same steps serve a file (read row by row) and bytes in memory.
template <typename ReadSize, typename ReadRows>
Result<std::unique_ptr<Surface>> fromPxr(ReadSize&& size, ReadRows&& read, int sx, int sy, int width, int height,
                                         Layout layout, MemoryKind memory) {
  // Looked up before the header is read, so a layout without a conversion fails before the picture
  // is touched.
  const auto conversion = conversionFor(formatOf(layout));
  if (!conversion) return fail("the display's pixel layout has no PXR conversion");
  KESTREL_ASSIGN_OR_RETURN(const PxrSize stored, size());
  // Unlike a bitmap, a PXR is taken whole only when all four are zero; a single zero side stays
  // zero and is refused as empty.
  if (sx == 0 && sy == 0 && width == 0 && height == 0) {
    // Caught here so that the header gets the blame; checkRectangle would report an empty
    // rectangle asked for by the game.
    if (stored.width == 0 || stored.height == 0)
      return fail("bad header: a picture of " + sizeText(stored.width, stored.height));
    width = stored.width;
    height = stored.height;
  }
  KESTREL_TRY(checkRectangle(stored.width, stored.height, sx, sy, width, height));
  auto surface = std::make_unique<Surface>(width, height, layout, memory);
  auto locked = surface->lock();
  if (!locked) return fail("its surface cannot be locked");
  // The result is held until after the unlock, so a failed read does not leave by a path that
  // skips it. The partly filled surface is then freed with its unique_ptr.
  const auto rows = read(locked->pixels, locked->pitch, sx, sy, width, height, *conversion);
  surface->unlock();
  KESTREL_TRY(rows);
  return surface;
}

// A surface that cannot be had is the picture's failure like any other: the
// caller's message, not an exception out of the game.
template <typename Load>
Result<std::unique_ptr<Surface>> withoutBadAlloc(Load&& load) {
  try {
    return load();
  } catch (const std::bad_alloc&) {
    return fail("not enough memory for the picture");
  }
}

constexpr const char* kNotAPicture = "neither a .pxr nor a .bmp picture";

}  // namespace

PictureKind pictureKindOf(std::string_view name) {
  std::string lower(name);
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char may hold for bytes from 0x80 up.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Tested first, so a name holding both endings, such as "a.pxr.bmp", counts as PXR.
  if (lower.find(".pxr") != std::string::npos) return PictureKind::Pxr;
  if (lower.find(".bmp") != std::string::npos) return PictureKind::Bmp;
  return PictureKind::Other;
}

Result<std::unique_ptr<Surface>> loadPicture(const std::filesystem::path& file, PictureKind kind, int sx, int sy,
                                             int width, int height, Layout layout, MemoryKind memory) {
  return withoutBadAlloc([&]() -> Result<std::unique_ptr<Surface>> {
    switch (kind) {
      case PictureKind::Pxr:
        // The lambdas borrow `file` by reference, which holds because fromPxr calls both before it
        // returns.
        return fromPxr([&] { return readPxrSize(file); },
                       [&](uint16_t* dst, int pitch, int x, int y, int w, int h, PxrConversion c) {
                         return readPxr(file, dst, pitch, x, y, w, h, c);
                       },
                       sx, sy, width, height, layout, memory);
      case PictureKind::Bmp: {
        // decodeBmp works on bytes in memory, so the file is read whole first, within the picture
        // limit.
        KESTREL_ASSIGN_OR_RETURN(const auto bytes, readWholeFile(file, file_limit::kPicture));
        return fromBmp(bytes, sx, sy, width, height, layout, memory);
      }
      case PictureKind::Other: break;
    }
    return fail(kNotAPicture);
  });
}

Result<std::unique_ptr<Surface>> loadPicture(const std::filesystem::path& file, int sx, int sy, int width, int height,
                                             Layout layout, MemoryKind memory) {
  return loadPicture(file, pictureKindOf(file.filename().string()), sx, sy, width, height, layout, memory);
}

Result<std::unique_ptr<Surface>> decodePicture(std::span<const uint8_t> bytes, PictureKind kind, int sx, int sy,
                                               int width, int height, Layout layout, MemoryKind memory) {
  return withoutBadAlloc([&]() -> Result<std::unique_ptr<Surface>> {
    switch (kind) {
      case PictureKind::Pxr:
        return fromPxr([&] { return parsePxrSize(bytes); },
                       [&](uint16_t* dst, int pitch, int x, int y, int w, int h, PxrConversion c) {
                         return decodePxr(bytes, dst, pitch, x, y, w, h, c);
                       },
                       sx, sy, width, height, layout, memory);
      case PictureKind::Bmp: return fromBmp(bytes, sx, sy, width, height, layout, memory);
      case PictureKind::Other: break;
    }
    return fail(kNotAPicture);
  });
}

void setColorKeyFromFirstPixel(Surface& surface) {
  // Stays in place when the lock fails, and is still set as the key; it is larger than a 16-bit
  // pixel can hold.
  uint32_t key = 0xFFFFFFFF;
  if (auto locked = surface.lock()) {
    key = locked->pixels[0];
    surface.unlock();
  }
  surface.setColorKey(key);
}

Sprite::Sprite(std::string_view path, int sx, int sy, int w, int h, int memoryKind, int colorKey) {
  // A value other than 0 or 1 leaves the choice open as Any.
  const MemoryKind memory = memoryKind == 0 ? MemoryKind::System : memoryKind == 1 ? MemoryKind::Video : MemoryKind::Any;
  const auto located = gameFiles.locate(path);
  if (!located) {
    // `file` is still empty here, so the reason is stored directly; refuse would put an empty path
    // in front of it.
    failure = GameFiles::refusedName(path).reason;
    return;
  }
  file = *located;
  auto loaded = loadPicture(file, pictureKindOf(path), sx, sy, w, h, pictureDefaults.layout, memory);
  if (!loaded) {
    refuse(loaded.error().reason);
    return;
  }
  sp_surface = std::move(*loaded);
  // Taken from the surface, so a cut sprite reports its rectangle's size, not the whole picture's.
  width = sp_surface->width();
  height = sp_surface->height();
  colorKeyed = colorKey;
  if (colorKey == 1) setColorKeyFromFirstPixel(*sp_surface);
}

// Clears the surface and sizes together, so the sprite looks as if it had never loaded. Later size
// checks then find no surface and leave the first cause standing. Callers build `cause` from the
// sizes before they are zeroed here.
void Sprite::refuse(std::string cause) {
  sp_surface.reset();
  width = height = colorKeyed = 0;
  failure = file.string() + ": " + cause;
}

void Sprite::requireSize(int w, int h) {
  if (sp_surface && (width != w || height != h))
    refuse("is " + sizeText(width, height) + ", the game needs " + sizeText(w, h));
}

void Sprite::requireAtLeast(int w, int h) {
  // One short side is enough: 800 x 400 is refused against 640 x 480.
  if (sp_surface && (width < w || height < h)) {
    refuse("is " + sizeText(width, height) + ", the game needs at least " + sizeText(w, h));
  }
}

}  // namespace kestrel
