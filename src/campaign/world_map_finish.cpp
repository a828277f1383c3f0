// The journey's end: the place's name opens over ten frames and, before a
// battle, the battle mark appears over the figure.
#include "campaign/world_map.h"
#include "campaign/world_map_layout.h"
#include "campaign/world_map_view.h"

namespace kestrel {

namespace {

namespace L = world_map_layout;
// The mark stands on the figure's head and stays on its last frame.
constexpr int kLastMarkFrame = L::kMarkFrames - 1;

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
  const int left = figureRect.left + L::kMarkLeft;
  const int top = figureRect.top + L::kMarkTop - (figureSheet == 1 ? L::kShipRaise : 0);
  const int frame = iconFrame * L::kMarkWidth;
  if (!blit({left, top, left + L::kMarkWidth, top + L::kMarkHeight}, *battleIcon,
            {frame, 0, frame + L::kMarkWidth, L::kMarkHeight}, true)) {
    return;
  }
  if (iconFrame < kLastMarkFrame) ++iconFrame;
}

}  // namespace kestrel
