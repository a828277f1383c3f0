// The "maps" kind: every stage map's background, its terrain, transe info
// and back-map mask grids, and the pictures of its background animation.
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "forge/forge.h"
#include "forge/maps/map_painter.h"
#include "forge/maps/map_sizes.h"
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

void run(Output& out) {
  const std::vector<MapUse> uses = mapUses();
  std::vector<ForgedMap> forged(uses.size());
  // Maps are independent: paint them on two threads, write them in order.
  const unsigned workers = 2;
  std::vector<std::thread> threads;
  std::exception_ptr failure;
  for (unsigned t = 0; t < workers; ++t)
    threads.emplace_back([&, t] {
      try {
        for (std::size_t i = t; i < uses.size(); i += workers) forged[i] = forgeMap(uses[i]);
      } catch (...) {
        failure = std::current_exception();
      }
    });
  for (auto& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);

  for (std::size_t i = 0; i < uses.size(); ++i) {
    const MapUse& use = uses[i];
    const ForgedMap& m = forged[i];
    const std::string base = ".\\backgrd\\bstage" + twoDigits(use.map);
    out.writePicture(base + ".pxr", m.background);
    out.write(base + ".map", gridFile(use.size.width, use.size.height, m.terrain));
    out.write(base + ".nfo", gridFile(use.size.width, use.size.height, m.transe));
    if (use.mask) out.write(base + ".tnt", gridFile(56 * use.size.width, 48 * use.size.height, m.backMap));
    if (m.animation) out.writePicture(".\\bgani\\bgani" + twoDigits(use.animPicture) + ".pxr", *m.animation);
  }
}

const Registration reg{{"maps", "stage map backgrounds, grids and background animations", &run}};
}  // namespace

}  // namespace kestrel::forge::maps
