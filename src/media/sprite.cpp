#include "media/sprite.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "media/bmp.h"
#include "media/pxr.h"
#include "platform/game_files.h"

namespace kestrel {

PictureDefaults pictureDefaults;

namespace {

enum class PictureKind { Pxr, Bmp, Other };

// The extension may stand anywhere in the path and in any case.
PictureKind kindOf(const std::filesystem::path& file) {
  std::string name = file.string();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.find(".pxr") != std::string::npos) return PictureKind::Pxr;
  if (name.find(".bmp") != std::string::npos) return PictureKind::Bmp;
  return PictureKind::Other;
}

std::unique_ptr<Surface> fillFromBmp(const std::filesystem::path& file, int sx, int sy, int width, int height,
                                     Layout layout, MemoryKind memory) {
  auto bytes = readWholeFile(file);
  if (!bytes) return nullptr;
  auto image = decodeBmp(*bytes);
  if (!image) return nullptr;
  if (width == 0) width = image->width;
  if (height == 0) height = image->height;
  if (sx < 0 || sy < 0 || sx + width > image->width || sy + height > image->height || width <= 0 || height <= 0) {
    return nullptr;
  }
  auto surface = std::make_unique<Surface>(width, height, layout, memory);
  for (int y = 0; y < height; ++y) {
    uint16_t* row = surface->rowPtr(y);
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = image->pixel(sx + x, sy + y);
      row[x] = fromRgb8({p[0], p[1], p[2]}, layout);
    }
  }
  return surface;
}

std::unique_ptr<Surface> fillFromPxr(const std::filesystem::path& file, int sx, int sy, int width, int height,
                                     Layout layout, MemoryKind memory) {
  auto conversion = conversionFor(formatOf(layout));
  if (!conversion || width <= 0 || height <= 0) return nullptr;
  auto surface = std::make_unique<Surface>(width, height, layout, memory);
  auto locked = surface->lock();
  if (!locked) return nullptr;
  const auto read = readPxr(file, locked->pixels, locked->pitch, sx, sy, width, height, *conversion);
  surface->unlock();
  if (!read) return nullptr;
  return surface;
}

}  // namespace

std::unique_ptr<Surface> loadPicture(const std::filesystem::path& file, int sx, int sy, int width, int height,
                                     Layout layout, MemoryKind memory) {
  const PictureKind kind = kindOf(file);
  if (kind == PictureKind::Other) return nullptr;
  const bool whole = sx == 0 && sy == 0 && width == 0 && height == 0;
  if (kind == PictureKind::Pxr) {
    if (whole) {
      auto size = readPxrSize(file);
      if (!size || (size->width == 0 && size->height == 0)) return nullptr;
      width = size->width;
      height = size->height;
    }
    return fillFromPxr(file, sx, sy, width, height, layout, memory);
  }
  return fillFromBmp(file, sx, sy, width, height, layout, memory);
}

void setColorKeyFromFirstPixel(Surface& surface) {
  uint32_t key = 0xFFFFFFFF;
  if (auto locked = surface.lock()) {
    key = locked->pixels[0];
    surface.unlock();
  }
  surface.setColorKey(key);
}

Sprite::Sprite(std::string_view path, int sx, int sy, int w, int h, int memoryKind, int colorKey) {
  const MemoryKind memory = memoryKind == 0 ? MemoryKind::System : memoryKind == 1 ? MemoryKind::Video : MemoryKind::Any;
  if (auto file = gameFiles.resolve(path)) {
    sp_surface = loadPicture(*file, sx, sy, w, h, pictureDefaults.layout, memory);
  }
  if (!sp_surface) return;
  width = sp_surface->width();
  height = sp_surface->height();
  colorKeyed = colorKey;
  if (colorKey == 1) setColorKeyFromFirstPixel(*sp_surface);
}

}  // namespace kestrel
