// The victory screen's two one-time steps: the stage's rewards handed to
// the party, and every unit taken off the field.
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/script_link.h"
#include "battle/transitions.h"
#include "rules/party.h"
#include "rules/stage_table.h"

namespace kestrel {

namespace {

constexpr int kRewardKind = 4;       // the reward box's kind for a victory's rewards
constexpr int kMoreRewardsKind = 7;  // appended to it: the bonus
constexpr int kOrdinaryOutcome = 30;
constexpr int kAlternativeOutcome = 31;
constexpr int kFacingDown = 2;

// Stage 59's two companions join the party at its end, so that they are
// written back with it.
constexpr int kCompanionStage = 59;
constexpr int kCompanions[] = {2, 9};

// A won stage that leads elsewhere when its bonus (or its other outcome)
// was missed.
struct StageChange {
  int stage;
  bool byBonus;  // true: without the bonus; false: with an outcome other than 31
  int becomes;
};
constexpr StageChange kStageChanges[] = {
    // stage byBonus becomes
    {4, true, 6},
    {33, false, 35},
    {40, true, 41},
    {81, true, 82},
};

void showReward(BattleScene& scene, int kind, const StageReward& r) {
  scene.showMessage(kind, r.items[0], r.items[1], r.items[2], r.gold);
}

void changeStage(int stage) {
  for (const StageChange& c : kStageChanges) {
    if (c.stage != stage) continue;
    const bool missed = c.byBonus ? story.stageBonus == 0 : story.outcomeCode != kAlternativeOutcome;
    if (!missed) return;
    battleHost.stage = c.becomes;
    if (battleHost.changeStage) battleHost.changeStage(c.becomes);
    return;
  }
}

}  // namespace

void grantRewards() {
  BattleScene* scene = battleShared.scene;
  if (!scene || transition.panelDone2 != 0) return;
  const int stage = battleHost.stage;
  if (stage >= 0 && stage < kStageCount) {
    const StageRecord& record = StageTable[static_cast<std::size_t>(stage)];
    if (story.outcomeCode == kOrdinaryOutcome) showReward(*scene, kRewardKind, record.ordinary);
    if (story.outcomeCode == kAlternativeOutcome) showReward(*scene, kRewardKind, record.alternative);
    if (story.stageBonus != 0) showReward(*scene, kMoreRewardsKind, record.bonus);
  }
  if (scene->party) {
    if (stage == kCompanionStage)
      for (int character : kCompanions) scene->party->addPartyUnit(0, 0, character, kFacingDown);
    for (std::size_t i = 0; i < party.ConsumableStock.size(); ++i) party.ConsumableStock[i] = scene->party->stock[i];
    scene->party->forEach([](Unit& unit) { storeUnit(unit); });
  }
  changeStage(stage);
  transition.panelDone2 = 1.0;
}

void clearUnits() {
  BattleScene* scene = battleShared.scene;
  if (!scene || transition.panelDone1 != 0) return;
  StageMap& map = *scene->map;
  if (scene->party) {
    while (Unit* u = scene->party->first()) {
      map.vacate(u->col, u->row, kOccupantParty);
      scene->party->removeUnit(u);
    }
  }
  if (scene->allies) {
    while (Unit* u = scene->allies->first()) {
      map.vacate(u->col, u->row, kOccupantAlly);
      scene->allies->freeAlly(u);
    }
  }
  if (scene->enemies) {
    while (EnemyUnit* e = scene->enemies->first()) {
      map.vacate(e->cellX, e->cellY, kOccupantEnemy);
      scene->enemies->freeEnemy(e);
    }
  }
  transition.panelDone1 = 1.0;
}

}  // namespace kestrel
