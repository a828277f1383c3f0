// The "maps" kind: every stage map's background, its terrain, transe info
// and back-map mask grids, and the pictures of its background animation.
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "forge/forge.h"
#include "forge/maps/map_painter.h"
#include "forge/maps/map_sizes.h"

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
  std::vector<uint8_t> out;
  for (int v : {width, height})
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
  for (Byte b : cells) out.push_back(static_cast<uint8_t>(b));
  return out;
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
