// The strip effect between two full-screen pictures, and the pictures it
// moves between: the old screen captured into the map's work picture, the
// new one in the scene's loading picture.
#include <cmath>

#include "battle/battle_scene.h"
#include "battle/transition_layout.h"
#include "battle/transition_parts.h"
#include "media/sprite.h"

namespace kestrel::transition_parts {

namespace {
namespace layout = transition_layout;
constexpr Rect kScreen{0, 0, 640, 480};

// Row `i` of a picture, stretched onto lines top..bottom of the row.
void stretchRow(Surface& target, const Surface& picture, int i, int top, int bottom) {
  if (bottom <= top) return;
  const Rect source{0, layout::kStripHeight * i, 640, layout::kStripHeight * (i + 1)};
  const Rect dest{0, top, 640, bottom};
  target.blt(&dest, picture, &source, false);
}
}  // namespace

void captureScreen(BattleScene& scene) {
  Surface* target = scene.screen().drawTarget;
  Surface* temp = scene.map->tempScreen.sp_surface.get();
  if (target && temp) temp->bltFast(0, 0, *target, &kScreen, false);
}

void restoreScreen(BattleScene& scene) {
  Surface* target = scene.screen().drawTarget;
  const Surface* temp = scene.map->tempScreen.sp_surface.get();
  if (target && temp) target->bltFast(0, 0, *temp, &kScreen, false);
}

void renderNewPicture(BattleScene& scene) {
  Surface* target = scene.screen().drawTarget;
  if (!target) return;
  scene.renderScene();
  scene.loadingPicture.sp_surface->bltFast(0, 0, *target, &kScreen, false);
  restoreScreen(scene);
}

void drawNewPicture(BattleScene& scene) {
  if (Surface* target = scene.screen().drawTarget)
    target->bltFast(0, 0, *scene.loadingPicture.sp_surface, &kScreen, false);
}

void resetStrips(std::array<double, 30>& strips, double stagger) {
  for (int i = 0; i < layout::kStrips; ++i) strips[static_cast<std::size_t>(i)] = layout::kStripStart - stagger * i;
}

void advanceStrips(std::array<double, 30>& strips, int32_t frameDeltaMs) {
  for (double& s : strips) s += frameDeltaMs * layout::kStripRate;
}

void drawStrips(Surface& target, const Surface& oldPicture, const Surface& newPicture,
                const std::array<double, 30>& strips) {
  const int h = layout::kStripHeight;
  for (int i = 0; i < layout::kStrips; ++i) {
    const double p = strips[static_cast<std::size_t>(i)];
    const int top = h * i, bottom = top + h;
    if (p < layout::kStripStart) {
      stretchRow(target, oldPicture, i, top, bottom);
      continue;
    }
    if (p >= layout::kStripEnd) {
      stretchRow(target, newPicture, i, top, bottom);
      continue;
    }
    const Rect row{0, top, 640, bottom};
    target.fill(&row, 0);
    // The row's lines from its centre: the old row shrinks towards it, the
    // new one grows out of it.
    const double centre = top + h / 2.0;
    const double reach = p < 0 ? -p : p;  // lines each side of the centre: 8 at either end, 0 at the turn
    stretchRow(target, p < 0 ? oldPicture : newPicture, i, static_cast<int>(centre - reach),
               static_cast<int>(centre + reach));
  }
}

void drawRows(Surface& target, int x, int y, const Sprite& picture, const Rect& source) {
  if (!picture.sp_surface || source.empty()) return;
  const Surface& s = *picture.sp_surface;
  if (source.left < 0 || source.top < 0 || source.right > s.width() || source.bottom > s.height()) return;
  target.bltFast(x, y, s, &source, picture.colorKeyed != 0);
}

}  // namespace kestrel::transition_parts
