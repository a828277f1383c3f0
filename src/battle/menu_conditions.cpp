// The conditions window: the turn number and the stage's victory and
// defeat texts, a second row of each only when the stage has one.
#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "media/text_draw.h"
#include "rules/condition_text_table.h"
#include "rules/stage_table.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;

// The rows of one kind of condition, at their two places.
void drawConditionRows(Surface& target, const std::array<int32_t, 2>& rows, const int (&placesY)[2]) {
  for (int k = 0; k < 2; ++k) {
    if (rows[static_cast<std::size_t>(k)] == 0) continue;
    DrawString(target, layout::kConditionTextX, placesY[k], conditionText(rows[static_cast<std::size_t>(k)]).johab, 0);
  }
}

}  // namespace

void BattleMenu::drawConditions(Surface& target) {
  if (conditionPicture.sp_surface)
    target.bltFast(layout::kConditionWindowX, layout::kConditionWindowY, *conditionPicture.sp_surface, nullptr, true);
  DrawNumber(target, layout::kConditionTurnX, layout::kConditionTurnY, turn, 0);
  if (!isStageNumber(battleHost.stage)) return;
  const StageRecord& stage = StageTable[static_cast<std::size_t>(battleHost.stage)];
  drawConditionRows(target, stage.victoryRows, layout::kVictoryRowY);
  drawConditionRows(target, stage.defeatRows, layout::kDefeatRowY);
}

}  // namespace kestrel
