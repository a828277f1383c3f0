#include "map/draw_list.h"

#include <algorithm>

namespace kestrel {

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

}  // namespace

void clipRequestToScreen(Rect& source, Rect& dest) {
  if (dest.left < 0) {
    source.left -= dest.left;
    dest.left = 0;
  } else if (dest.right > kScreenWidth) {
    source.right = source.left + kScreenWidth - dest.left;
    dest.right = kScreenWidth;
  }
  if (dest.top < 0) {
    source.top -= dest.top;
    dest.top = 0;
  } else if (dest.bottom > kScreenHeight) {
    source.bottom = source.top + kScreenHeight - dest.top;
    dest.bottom = kScreenHeight;
  }
}

void DrawList::queue(int kind, int depth, const Rect& source, const Rect& dest, Surface* surface) {
  ++drawCount;
  DrawRequest request;
  request.depth = static_cast<uint32_t>(depth + kDepthOffset);
  request.kind = static_cast<int16_t>(kind);
  request.id = drawCount;
  request.source = source;
  request.dest = dest;
  request.surface = surface;
  // A stretch is cut by the stretching blit, which trims the source by the
  // same fraction as the destination; cutting both by the same pixels here
  // would change its scale.
  if (kind != kDrawScaled) clipRequestToScreen(request.source, request.dest);
  push(request);
}

std::vector<DrawRequest> DrawList::takeInDrawingOrder() {
  std::vector<DrawRequest> order = std::move(requests_);
  requests_.clear();
  // Each draw takes the shallowest request left, the first found from the
  // head among equals; ids grow with every request, so among equal depths
  // the larger id is nearer the head.
  std::sort(order.begin(), order.end(), [](const DrawRequest& a, const DrawRequest& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.id > b.id;
  });
  return order;
}

}  // namespace kestrel
