#include "forge/common/mask.h"

#include <algorithm>
#include <cmath>

namespace kestrel::forge {

Mask padded(const Mask& mask, int pad) {
  Mask out(mask.width() + 2 * pad, mask.height() + 2 * pad);
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) out.at(x + pad, y + pad) = mask.at(x, y);
  return out;
}

Mask dilated(const Mask& mask, float radius) {
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  Mask out(mask.width(), mask.height());
  // Each source pixel spreads its coverage over a disc of the radius (pixel
  // centres that far away fully covered), fading over one more pixel so the
  // outline's edge stays smooth.
  std::vector<std::pair<int, int>> offsets;
  std::vector<float> weights;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      const float w = std::clamp(radius + 1.0f - d, 0.0f, 1.0f);
      if (w > 0) {
        offsets.emplace_back(dx, dy);
        weights.push_back(w);
      }
    }
  }
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      float best = 0;
      for (size_t i = 0; i < offsets.size() && best < 1.0f; ++i)
        best = std::max(best, mask.sample(x + offsets[i].first, y + offsets[i].second) * weights[i]);
      out.at(x, y) = best;
    }
  }
  return out;
}

namespace {
// One box pass along rows (horizontal) or columns, in place.
void boxPass(Mask& m, int r, bool horizontal) {
  const int n = horizontal ? m.width() : m.height();
  const int lines = horizontal ? m.height() : m.width();
  std::vector<float> line(static_cast<size_t>(n));
  const float scale = 1.0f / static_cast<float>(2 * r + 1);
  for (int l = 0; l < lines; ++l) {
    for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = horizontal ? m.at(i, l) : m.at(l, i);
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? line[static_cast<size_t>(i)] : 0.0f;
    for (int i = 0; i < n; ++i) {
      (horizontal ? m.at(i, l) : m.at(l, i)) = sum * scale;
      const int add = i + r + 1;
      const int drop = i - r;
      if (add < n) sum += line[static_cast<size_t>(add)];
      if (drop >= 0) sum -= line[static_cast<size_t>(drop)];
    }
  }
}
}  // namespace

Mask blurred(const Mask& mask, int radius, int& grow) {
  if (radius <= 0) {
    grow = 0;
    return mask;
  }
  // Three passes of a box of width 2r' + 1 spread about as far as the radius.
  const int r = std::max(1, radius / 2);
  grow = 3 * r;
  Mask out = padded(mask, grow);
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(out, r, true);
    boxPass(out, r, false);
  }
  return out;
}

}  // namespace kestrel::forge
