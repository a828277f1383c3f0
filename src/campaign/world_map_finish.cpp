// The journey's end: the place's name opens over ten frames and, before a
// battle, the battle mark appears over the figure.
#include "campaign/world_map.h"
#include "campaign/world_map_view.h"

namespace kestrel {

namespace {

// The mark stands on the figure's head; the ship's picture is taller.
constexpr int kMarkLeft = 36;
constexpr int kMarkTop = 8;
constexpr int kShipRaise = 22;
constexpr int kMarkWidth = 7;
constexpr int kMarkHeight = 23;
constexpr int kLastMarkFrame = 4;

}  // namespace

void WorldMap::drawFinish(const Rect& figureRect) {
  const RouteRecord& r = record();
  if (r.label >= 1 && r.label <= kPlaceLabelCount) {
    if (labelGrow < kLabelSteps) ++labelGrow;
    if (!blit(labelDestination(r.label, labelGrow, r.placeX - viewX, r.placeY - viewY), *labels, labelSource(r.label),
              true)) {
      return;
    }
  }
  if (r.battleMark != 1) return;
  const int left = figureRect.left + kMarkLeft;
  const int top = figureRect.top + kMarkTop - (figureSheet == 1 ? kShipRaise : 0);
  const int frame = iconFrame * kMarkWidth;
  if (!blit({left, top, left + kMarkWidth, top + kMarkHeight}, *battleIcon, {frame, 0, frame + kMarkWidth, kMarkHeight},
            true)) {
    return;
  }
  if (iconFrame < kLastMarkFrame) ++iconFrame;
}

}  // namespace kestrel
