// One frame of the world map: the click, then the opening's widening view
// of the map, or the zoom onto the route and the walk along it.
#include "campaign/world_map.h"
#include "campaign/world_map_view.h"
#include "campaign/world_position.h"
#include "media/input.h"
#include "media/sound_bank.h"

namespace kestrel {

namespace {

constexpr Rect kScreen{0, 0, kViewWidth, kViewHeight};
constexpr int kFrameSide = 80;
constexpr int kWalkFrames = 20;  // frames between the figure's two steps
constexpr int kJourneySound = 1;

}  // namespace

void WorldMap::frame() {
  if (ended_ || !loaded) return;
  if (worldMapHost.input && worldMapHost.input->leftClicked()) {
    clicked();
    if (ended_) return;
  }
  if (phase == 0) {
    drawOpening();
    return;
  }
  PlayEffect(kJourneySound);
  if (step < kZoomSteps) {
    drawZoom();
  } else {
    walkStep();
    drawJourney();
  }
  if (++animTimer >= kWalkFrames) {
    animTimer = 0;
    animFrame ^= 1;
  }
}

// Opening: the zoom starts. Journey: the end at once. At the end: the stage.
void WorldMap::clicked() {
  if (phase == 0) {
    step = 0;
    phase = kZoomSteps;
  } else if (step >= kZoomSteps && routeFinished()) {
    leave();
  } else {
    jumpToEnd();
  }
}

// The party stays where the figure stopped, and the stage starts with the
// disc silent and no track to repeat.
void WorldMap::leave() {
  worldPosition.partyX = figureX_;
  worldPosition.partyY = figureY_;
  ended_ = true;
  if (worldMapHost.setGameState) worldMapHost.setGameState(kStartStageState);
  if (worldMapHost.stopMusic) worldMapHost.stopMusic(true);
}

// A picture the screen refused ends the map as the last click would: the
// party at the route's end, the stage next.
void WorldMap::end() {
  const auto last = static_cast<std::size_t>(lastRealPoint(record()));
  figureX_ = x_[last];
  figureY_ = y_[last];
  leave();
}

// A picture drawn at its own size wholly on the screen needs no stretch and
// no clipping: the plain copy gives the same pixels, and the map's view is
// drawn that way every frame of the walk.
bool WorldMap::blit(const Rect& dst, const Sprite& sprite, const Rect& src, bool keyed) {
  Surface& target = *screen_.drawTarget;
  const bool plain = dst.width() == src.width() && dst.height() == src.height() && dst.left >= 0 && dst.top >= 0 &&
                     dst.right <= target.width() && dst.bottom <= target.height();
  const BlitResult r = plain ? target.bltFast(dst.left, dst.top, *sprite.sp_surface, &src, keyed)
                             : target.blt(&dst, *sprite.sp_surface, &src, keyed);
  if (r == BlitResult::Ok) return true;
  end();
  return false;
}

Rect WorldMap::figureFrame() const {
  const int left = animFrame * kFrameSide;
  return {left, facingRow(), left + kFrameSide, facingRow() + kFrameSide};
}

// The map widens from its top-left corner until the whole of it shows.
void WorldMap::drawOpening() {
  if (step < kZoomSteps) ++step;
  blit(kScreen, *mapPicture, {0, 0, 64 * step, 48 * step}, false);
}

// The view closes in from the whole map onto the route; the pointer and the
// figure grow from half size with it.
void WorldMap::drawZoom() {
  const Rect source = zoomSource({viewX, viewY}, step);
  const int size = zoomMarkSize(step);
  const Rect whole{0, 0, kFrameSide, kFrameSide};
  const RouteRecord& r = record();
  if (!blit(kScreen, *mapPicture, source, false)) return;
  if (!blit(centredSquare(zoomScreenX(source, r.placeX), zoomScreenY(source, r.placeY), size), *pointer, whole, true)) {
    return;
  }
  if (!blit(centredSquare(zoomScreenX(source, x_[0]), zoomScreenY(source, y_[0]), size),
            *figure[static_cast<std::size_t>(figureSheet)], figureFrame(), true)) {
    return;
  }
  ++step;
}

void WorldMap::drawJourney() {
  const RouteRecord& r = record();
  const Rect whole{0, 0, kFrameSide, kFrameSide};
  if (!blit(kScreen, *mapPicture, {viewX, viewY, viewX + kViewWidth, viewY + kViewHeight}, false)) return;
  if (!blit(centredSquare(r.placeX - viewX, r.placeY - viewY, kFrameSide), *pointer, whole, true)) return;
  const Rect figureRect = centredSquare(figureX_ - viewX, figureY_ - viewY, kFrameSide);
  if (!blit(figureRect, *figure[static_cast<std::size_t>(figureSheet)], figureFrame(), true)) return;
  if (routeFinished()) drawFinish(figureRect);
}

}  // namespace kestrel
