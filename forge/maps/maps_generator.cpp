// The "maps" kind: every stage map's background, its terrain, transe info
// and back-map mask grids, and the pictures of its background animation.
#include <cstdio>
#include <string>
#include <vector>

#include "forge/forge.h"
#include "forge/maps/map_painter.h"
#include "forge/maps/map_sizes.h"
#include "forge/work_pool.h"
#include "platform/byte_writer.h"

namespace kestrel::forge::maps {

namespace {
std::string twoDigits(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// A grid file: width and height as little-endian 32-bit numbers, then the
// rows from the top.
template <typename Byte>
std::vector<uint8_t> gridFile(int width, int height, const std::vector<Byte>& cells) {
  ByteWriter out;
  out.i32(width).i32(height);
  for (Byte b : cells) out.u8(static_cast<uint8_t>(b));
  return std::move(out).take();
}

// Maps are independent: each is painted on one of the forge's threads and
// its files written as soon as it is done.
void run(Output& out) {
  const std::vector<MapUse> uses = mapUses();
  parallelFor(uses.size(), [&](std::size_t i) {
    const MapUse& use = uses[i];
    const ForgedMap m = forgeMap(use);
    const std::string base = ".\\backgrd\\bstage" + twoDigits(use.map);
    out.writePicture(base + ".pxr", m.background);
    out.write(base + ".map", gridFile(use.size.width, use.size.height, m.terrain));
    out.write(base + ".nfo", gridFile(use.size.width, use.size.height, m.transe));
    if (use.mask) out.write(base + ".tnt", gridFile(56 * use.size.width, 48 * use.size.height, m.backMap));
    if (m.animation) out.writePicture(".\\bgani\\bgani" + twoDigits(use.animPicture) + ".pxr", *m.animation);
  });
}

// A background and two grids a map, a mask for the maps that have one and
// a picture for the animated ones.
int files() {
  int n = 0;
  for (const MapUse& use : mapUses()) n += 3 + (use.mask ? 1 : 0) + (use.animation != 0 ? 1 : 0);
  return n;
}

const Registration reg{{"maps", "stage map backgrounds, grids and background animations", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::maps
