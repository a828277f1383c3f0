/*
 * Decodes menu bitmaps into surfaces and copies clipped parts of them. Pixels are converted to the
 * window's layout once, at load, so painting needs no colour conversion.
 */
#include "launcher/menu_picture.h"

#include <algorithm>

#include "media/bmp.h"

namespace kestrel::launcher {

std::optional<Surface> loadMenuPicture(std::span<const uint8_t> bmp, Layout layout) {
  const auto image = decodeBmp(bmp);
  if (!image) return std::nullopt;
  Surface s(image->width, image->height, layout);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const uint8_t* p = image->pixel(x, y);
      s.set(x, y, fromRgb8({p[0], p[1], p[2]}, layout));
    }
  }
  return s;
}

void copyClipped(Surface& target, const Surface& picture, const Rect& clip) {
  // One rectangle serves as source and destination, so it must fit both surfaces: kMenuArea's
  // right edge 180 becomes 100 for a picture 100 wide.
  const Rect r{std::max({clip.left, 0}), std::max({clip.top, 0}),
               std::min({clip.right, picture.width(), target.width()}),
               std::min({clip.bottom, picture.height(), target.height()})};
  if (r.empty()) return;
  target.blt(&r, picture, &r, false);
}

}  // namespace kestrel::launcher
