// The map overview: the whole background scaled into a frame that keeps
// the map's proportions, a marker for every unit, and a pulsing rectangle
// of the view's size that follows the cursor; a left click moves the
// camera there.
#include <algorithm>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/menu_places.h"

namespace kestrel {

namespace {

namespace places = menu_places;

// Maps wider than 600 x 440 in proportion fill the overview's width.
constexpr double kWideRatio = 1.3636;

// A grey of `value` (0..31 on the display's five-bit scale).
uint16_t grey(const Surface& target, int value) {
  const auto v = static_cast<uint8_t>(std::clamp(value, 0, 31) * 255 / 31);
  return fromRgb8({v, v, v}, target.layout());
}

// A rectangle outline `thickness` pixels wide.
void outline(Surface& target, const Rect& r, int thickness, uint16_t colour) {
  const Rect sides[4] = {{r.left, r.top, r.right, r.top + thickness},
                         {r.left, r.bottom - thickness, r.right, r.bottom},
                         {r.left, r.top, r.left + thickness, r.bottom},
                         {r.right - thickness, r.top, r.right, r.bottom}};
  for (const Rect& side : sides) target.fill(&side, colour);
}

// The view's rectangle (640 x 480 scaled), centred on the cursor and kept
// inside the overview.
Rect viewRect(const BattleMenu& m) {
  const int vw = static_cast<int>(kScreenWidth * m.overviewScale);
  const int vh = static_cast<int>(kScreenHeight * m.overviewScale);
  const int vx = std::clamp(m.cursorX - vw / 2, m.overviewX, std::max(m.overviewX, m.overviewX + m.overviewWidth - vw));
  const int vy =
      std::clamp(m.cursorY - vh / 2, m.overviewY, std::max(m.overviewY, m.overviewY + m.overviewHeight - vh));
  return {vx, vy, vx + vw, vy + vh};
}

// A marker at every party unit and enemy, at its scaled place.
void drawMarkers(Surface& target, BattleScene& scene, const BattleMenu& m) {
  auto mark = [&](int mapX, int mapY, Rgb8 colour) {
    const int x = m.overviewX + static_cast<int>(mapX * m.overviewScale) - places::kMarkerSize / 2;
    const int y = m.overviewY + static_cast<int>(mapY * m.overviewScale) - places::kMarkerSize / 2;
    const Rect dot{x, y, x + places::kMarkerSize, y + places::kMarkerSize};
    target.fill(&dot, fromRgb8(colour, target.layout()));
  };
  if (scene.party)
    for (Unit* u = scene.party->units.next; u != &scene.party->units; u = u->next)
      mark(u->centerX, u->centerY, {64, 128, 255});
  if (scene.enemies) scene.enemies->forEach([&](EnemyUnit& e) { mark(e.centreX, e.centreY, {255, 64, 64}); });
}

// The rectangle's colour value swings between 5 and 30.
void stepPulse(BattleMenu& m, int dt) {
  m.pulseClock += m.pulseRate * dt;
  if (m.pulseClock > places::kPulseHigh) {
    m.pulseClock = places::kPulseHigh;
    m.pulseRate = -places::kPulseRate;
  }
  if (m.pulseClock < places::kPulseLow) {
    m.pulseClock = places::kPulseLow;
    m.pulseRate = places::kPulseRate;
  }
}

// The camera takes the view rectangle's place on the map.
void moveCameraToView(StageMap& map, const BattleMenu& m) {
  const Rect view = viewRect(m);
  const double scale = m.overviewScale > 0 ? m.overviewScale : 1;
  const double maxX = std::max(0, map.pixelWidth - kScreenWidth);
  const double maxY = std::max(0, map.pixelHeight - kScreenHeight);
  map.scrollX = std::clamp((view.left - m.overviewX) / scale, 0.0, maxX);
  map.scrollY = std::clamp((view.top - m.overviewY) / scale, 0.0, maxY);
}

}  // namespace

void BattleMenu::openOverview() {
  const StageMap& map = *scene_.map;
  const int w = std::max(1, map.pixelWidth);
  const int h = std::max(1, map.pixelHeight);
  if (static_cast<double>(w) / h > kWideRatio) {
    overviewWidth = 600;
    overviewHeight = 600 * h / w;
    overviewX = 20;
    overviewY = 240 - overviewHeight / 2;
  } else {
    overviewHeight = 440;
    overviewWidth = 440 * w / h;
    overviewY = 20;
    overviewX = 320 - overviewWidth / 2;
  }
  overviewScale = static_cast<double>(overviewWidth) / w;
}

void BattleMenu::drawOverview(Surface& target) {
  const Rect frame{overviewX, overviewY, overviewX + overviewWidth, overviewY + overviewHeight};
  if (scene_.map->background.sp_surface) target.blt(&frame, *scene_.map->background.sp_surface, nullptr, false);
  outline(target, {frame.left - 2, frame.top - 2, frame.right + 2, frame.bottom + 2}, 2, grey(target, 31));
  drawMarkers(target, scene_, *this);
  stepPulse(*this, scene_.frameDeltaMs);
  outline(target, viewRect(*this), 2, grey(target, static_cast<int>(pulseClock)));
  if (!leftClicked()) return;
  consumeClick();
  moveCameraToView(*scene_.map, *this);
  state = menu_state::kIdle;
}

}  // namespace kestrel
