#pragma once

// The sprite draw requests of one battle frame: every part queues what it
// draws over the map with a depth (the map's glows among them), and the
// battle scene draws them all, deepest last, once the parts have drawn.

#include <cstdint>
#include <vector>

#include "platform/rect.h"
#include "platform/surface.h"

namespace kestrel {

// Draw kinds.
inline constexpr int kDrawKeyed = 0;       // colour-keyed copy
inline constexpr int kDrawAdditive = 1;    // saturating additive blend
inline constexpr int kDrawScaled = 2;      // colour-keyed stretch of the source onto the destination
inline constexpr int kDrawOverFrozen = 3;  // additive, and still drawn over a frozen screen
inline constexpr int kDrawBlinking = 4;    // keyed or brightened by the blink counter; drawn over a frozen screen
inline constexpr int kDrawSeeThrough = 15; // through the back-map mask at the pulsing opacity

// The caller's depth is stored 200 higher as an unsigned number, so a depth
// below -200 turns huge and is drawn after everything else.
inline constexpr int kDepthOffset = 200;

struct DrawRequest {
  uint32_t depth = 0;
  int16_t kind = 0;
  uint32_t id = 0;
  Rect source;
  Rect dest;
  Surface* surface = nullptr;
};

// Cuts a request at the screen's edges by moving the source edge with the
// destination's: a left (top) edge before the screen moves both right
// (down); otherwise a right (bottom) edge past it pulls the source's in.
void clipRequestToScreen(Rect& source, Rect& dest);

// The requests of this frame in the order they were queued. The list's head
// is the newest request.
class DrawList {
 public:
  // Adds a sprite, cut to the screen (a stretched request is cut by the
  // stretch itself, which keeps its proportions), numbered by drawCount.
  // Larger depths are drawn later, on top.
  void queue(int kind, int depth, const Rect& source, const Rect& dest, Surface* surface);

  void push(const DrawRequest& request) { requests_.push_back(request); }
  std::size_t size() const { return requests_.size(); }
  bool empty() const { return requests_.empty(); }
  void clear() { requests_.clear(); }
  // The requests in drawing order: the smallest depth first and, of equal
  // depths, the one nearest the head (the newest) first. Empties the list.
  std::vector<DrawRequest> takeInDrawingOrder();

  // Requests queued this frame; also the last request's id.
  uint32_t drawCount = 0;

 private:
  std::vector<DrawRequest> requests_;
};

}  // namespace kestrel
