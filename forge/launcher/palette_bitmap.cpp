/*
 * Reduces equally sized canvases to one table of at most 256 colours and writes a chosen one as an
 * 8-bit bitmap. quantise counts the distinct colours of the pictures together, cuts that list into
 * boxes, takes the mean of each box as a palette entry and finds the nearest entry once per
 * distinct colour. Because counts and lookup are shared, a colour gets the same index in whichever
 * picture it appears. encodeBmp8 needs nothing but that result.
 */
#include "forge/launcher/palette_bitmap.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/byte_writer.h"

namespace kestrel::forge {

namespace {

using Rgb = std::array<uint8_t, 3>;

Rgb rgbOf(Colour c) {
  const Colour k = clamped(c);
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.0f)); };
  return {byte(k.r), byte(k.g), byte(k.b)};
}

// One box of the median cut: a run of distinct colours with their counts.
struct Box {
  size_t begin, end;
  int axis = 0;     // the channel with the widest range
  int range = 0;
  uint64_t weight = 0;
};

struct Counted {
  Rgb colour;
  uint64_t count;
};

// Recomputes weight, range and axis from scratch, so it must run again whenever begin or end
// changes. On equal ranges the earlier channel wins.
void measure(Box& box, const std::vector<Counted>& colours) {
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  box.weight = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    for (int c = 0; c < 3; ++c) {
      lo[c] = std::min<int>(lo[c], colours[i].colour[c]);
      hi[c] = std::max<int>(hi[c], colours[i].colour[c]);
    }
    box.weight += colours[i].count;
  }
  box.range = -1;
  for (int c = 0; c < 3; ++c) {
    if (hi[c] - lo[c] > box.range) {
      box.range = hi[c] - lo[c];
      box.axis = c;
    }
  }
}

int distance(const Rgb& a, const Rgb& b) {
  // Weighted by how strongly the eye tells the channels apart.
  const int dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

// Returns an empty result for no canvases and throws if one differs in size from the first. With
// 256 distinct colours or fewer, each ends in a box of its own and the palette holds them exactly.
PalettePictures quantise(std::span<const Canvas* const> canvases) {
  PalettePictures out;
  if (canvases.empty()) return out;
  out.width = canvases[0]->width();
  out.height = canvases[0]->height();
  std::map<Rgb, uint64_t> counts;
  std::vector<std::vector<Rgb>> pixels;
  for (const Canvas* c : canvases) {
    if (c->width() != out.width || c->height() != out.height) throw std::runtime_error("pictures of different sizes");
    auto& px = pixels.emplace_back();
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) ++counts[px.emplace_back(rgbOf(c->colour(x, y)))];
  }

  std::vector<Counted> colours;
  for (const auto& [colour, count] : counts) colours.push_back({colour, count});
  std::vector<Box> boxes{{0, colours.size()}};
  measure(boxes[0], colours);
  // Split the heaviest box that still spans colours, at the weighted median
  // of its widest channel, until the palette is full.
  while (boxes.size() < 256) {
    Box* pick = nullptr;
    for (Box& b : boxes) {
      if (b.end - b.begin < 2 || b.range == 0) continue;
      // The score is pixels times range: 100 pixels spanning 40 (4000) go before 1000 spanning 3
      // (3000).
      if (!pick || b.weight * static_cast<uint64_t>(b.range) > pick->weight * static_cast<uint64_t>(pick->range)) pick = &b;
    }
    if (!pick) break;
    Box box = *pick;
    // Sorts just this box's stretch, so the index ranges of the other boxes stay valid.
    std::stable_sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin), colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                     [axis = box.axis](const Counted& a, const Counted& b) { return a.colour[axis] < b.colour[axis]; });
    uint64_t half = 0;
    size_t split = box.begin + 1;
    // Stops short of the last colour so both halves keep at least one: counts 1, 1, 6 (weight 8)
    // reach only 2, and the split falls before the 6.
    for (size_t i = box.begin; i < box.end - 1; ++i) {
      half += colours[i].count;
      split = i + 1;
      if (half * 2 >= box.weight) break;
    }
    Box first{box.begin, split}, second{split, box.end};
    measure(first, colours);
    measure(second, colours);
    *pick = first;
    // May move the vector's storage and leave pick dangling, so the first half is stored before
    // this.
    boxes.push_back(second);
  }
  for (const Box& b : boxes) {
    uint64_t sum[3] = {0, 0, 0};
    for (size_t i = b.begin; i < b.end; ++i)
      for (int c = 0; c < 3; ++c) sum[c] += colours[i].colour[c] * colours[i].count;
    Rgb mean{};
    for (int c = 0; c < 3; ++c) mean[c] = static_cast<uint8_t>((sum[c] + b.weight / 2) / b.weight);
    out.palette.push_back(mean);
  }

  std::map<Rgb, uint8_t> nearest;
  for (const auto& [colour, count] : counts) {
    size_t best = 0;
    for (size_t i = 1; i < out.palette.size(); ++i)
      if (distance(colour, out.palette[i]) < distance(colour, out.palette[best])) best = i;
    nearest[colour] = static_cast<uint8_t>(best);
  }
  for (const auto& px : pixels) {
    auto& idx = out.indices.emplace_back();
    idx.reserve(px.size());
    for (const Rgb& p : px) idx.push_back(nearest.at(p));
  }
  return out;
}

std::vector<uint8_t> encodeBmp8(const PalettePictures& p, size_t which) {
  constexpr uint32_t kHeaders = 14 + 40 + 256 * 4;
  // Rows are padded to a multiple of four bytes: width 401 gives stride 404, width 400 stays 400.
  const size_t stride = (static_cast<size_t>(p.width) + 3) / 4 * 4;
  const auto dataSize = static_cast<uint32_t>(stride * static_cast<size_t>(p.height));
  ByteWriter b;
  b.text("BM").u32(kHeaders + dataSize).u32(0).u32(kHeaders);
  b.u32(40);
  b.i32(p.width).i32(p.height);  // bottom row first
  b.u16(1).u16(8);
  b.u32(0);  // uncompressed
  b.u32(dataSize);
  b.u32(2835).u32(2835);  // 72 dots per inch
  b.u32(256);  // colours in the palette, unused ones black
  b.u32(0);
  for (size_t i = 0; i < 256; ++i) {
    const Rgb c = i < p.palette.size() ? p.palette[i] : Rgb{0, 0, 0};
    b.u8(c[2]).u8(c[1]).u8(c[0]).u8(0);
  }
  const std::span<const uint8_t> idx = p.indices.at(which);
  const auto width = static_cast<size_t>(p.width);
  for (int y = p.height - 1; y >= 0; --y) {
    b.bytes(idx.subspan(static_cast<size_t>(y) * width, width)).zeros(stride - width);
  }
  return std::move(b).take();
}

}  // namespace kestrel::forge
