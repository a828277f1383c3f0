// The stage's title card: the stage name animating in, then the victory
// and the defeat panel sliding in from the right, each opening its one or
// two condition lines. The script waits until the defeat lines are open.
#include <algorithm>
#include <cstdint>

#include "battle/actor_list.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/transition_layout.h"
#include "battle/transition_parts.h"
#include "battle/transitions.h"
#include "map/map_pictures.h"
#include "media/sound_bank.h"
#include "rules/stage_table.h"

namespace kestrel::transition_parts {

namespace {

namespace layout = transition_layout;
constexpr int kTitleSound = 64;
constexpr int kSlowFrameMs = 99;  // a longer frame moves the card one clock unit

struct PanelClock {
  int& width;
  int& speed;
  double& done;
};

// The panel's slide: it brakes from its start speed and stops at its full
// width, noting the clock it stopped at.
void slide(PanelClock p) {
  p.speed = std::max(0, p.speed - layout::kPanelBrake);
  p.width += static_cast<int16_t>(p.speed * 11.5 * 0.01 + 1);
  if (p.width >= layout::kPanelWidth) {
    p.width = layout::kPanelWidth;
    p.done = transition.animClock;
  }
}

// The rows of one condition line, `height` of its 25.
void drawLine(Surface& target, const Sprite& panels, int row, int y, int height) {
  const int top = map_pictures::conditionRowTop(row);
  drawRows(target, layout::kPanelX, y, panels,
           {0, top, layout::kPanelWidth, top + std::min(height, layout::kRowHeight)});
}

// One panel after its start: sliding, or resting with its lines opening.
// True once its lines are fully open.
bool panelFrame(Surface& target, const Sprite& panels, const layout::Panel& at, PanelClock clock,
                const std::array<int32_t, 2>& rows) {
  if (clock.done == 0) slide(clock);
  if (clock.done == 0) {
    drawRows(target, 640 - clock.width, at.y, panels,
             {0, at.headerTop, clock.width, at.headerTop + layout::kSlidingRows});
    return false;
  }
  drawRows(target, layout::kPanelX, at.y, panels,
           {0, at.headerTop, layout::kPanelWidth, at.headerTop + layout::kHeaderHeight});
  const int full = rows[1] != 0 ? 2 * layout::kRowHeight : layout::kRowHeight;
  const int h = std::min(full, static_cast<int>((transition.animClock - clock.done) * layout::kRowOpenRate));
  const int linesY = at.y + layout::kHeaderHeight;
  drawLine(target, panels, rows[0], linesY, h);
  if (rows[1] != 0) drawLine(target, panels, rows[1], linesY + layout::kRowHeight, h - layout::kRowHeight);
  drawRows(target, layout::kPanelX, linesY + h, panels,
           {0, layout::kEdgeTop, layout::kPanelWidth, layout::kEdgeTop + layout::kEdgeHeight});
  return h >= full;
}

const StageRecord& stageRecord() {
  static constexpr StageRecord kNone{};
  const int s = battleHost.stage;
  return s >= 0 && s < kStageCount ? StageTable[static_cast<std::size_t>(s)] : kNone;
}

}  // namespace

void titleCardFrame(BattleScene& scene) {
  Surface& target = *scene.screen().drawTarget;
  drawNewPicture(scene);
  if (scene.scriptSprites) scene.scriptSprites->update();
  const int32_t dt = scene.frameDeltaMs;
  transition.animClock += dt > kSlowFrameMs ? 1.0 : dt * 0.01;
  if (!transition.musicStopped) {
    if (battleHost.stopMusic) battleHost.stopMusic();
    PlayEffect(kTitleSound);
    transition.musicStopped = 1;
  }
  const int frame = std::min(layout::kNameLastFrame, static_cast<int>(transition.animClock));
  const StageMap& map = *scene.map;
  if (map.stname.sp_surface) {
    const int top = layout::kNameFrameHeight * frame;
    drawRows(target, layout::kNameX, layout::kNameY, map.stname,
             {0, top, map.stname.sp_surface->width(), top + layout::kNameFrameHeight});
  }
  const StageRecord& record = stageRecord();
  if (transition.animClock > layout::kVictoryPanel.startsAfter) {
    panelFrame(target, map.allCondition, layout::kVictoryPanel,
               {transition.panelWidth1, transition.panelSpeed1, transition.panelDone1}, record.victoryRows);
  }
  if (transition.animClock > layout::kDefeatPanel.startsAfter) {
    const bool open =
        panelFrame(target, map.allCondition, layout::kDefeatPanel,
                   {transition.panelWidth2, transition.panelSpeed2, transition.panelDone2}, record.defeatRows);
    if (open) transition.transitionBusy = 0;
  }
}

}  // namespace kestrel::transition_parts
