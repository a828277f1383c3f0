// The developer's battle: a stage's battle scene with the units the command
// line names, run as the stage script runs it once the battle is the
// player's.
#include "shell/developer_battle.h"

#include <algorithm>
#include <string>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "battle/script_link.h"
#include "media/input.h"
#include "rules/party.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/stage_hosts.h"

namespace kestrel {

namespace {

// What the title card leaves in the stage-name slot during a battle: the
// rising circle that the special attacks' zoom draws.
constexpr const char* kZoomCircle = ".\\backgrd\\circle.pxr";
constexpr double kPanSpeed = 0.75;

std::string cellText(int column, int row) { return "(" + std::to_string(column) + ", " + std::to_string(row) + ")"; }

// A unit may stand on a free cell of the map: terrain 1 to 9 with nobody on it.
Result<> requireFreeCell(const StageMap& map, int column, int row, const std::string& option) {
  if (!map.contains(column, row)) return fail(option + ": cell " + cellText(column, row) + " is off the map");
  const int terrain = map.terrain[row][column];
  if (terrain < 1 || terrain > 9) return fail(option + ": cell " + cellText(column, row) + " is not free");
  return {};
}

}  // namespace

DeveloperBattle::DeveloperBattle(int stage) {
  // The shell's answers as for any stage; no script holds the battle.
  connectStageHosts(stage);
  battleHost.scriptInBattle = true;
  battleHost.scriptWaiting = false;
  battleHost.turnMarker = 0;
  scene_ = std::make_unique<BattleScene>(stage, display);
  battleShared.scene = scene_.get();
  scene_->loadStage(stage);
  // What the script's battle code and the title card's exit leave behind.
  scene_->map->stname = Sprite(kZoomCircle, 0, 0, 0, 0, 0, 1);
  scene_->map->panSpeed = kPanSpeed;
  scene_->menu->state = menu_state::kBanner;
  scene_->phase = kPhasePlayerBanner;
}

Result<std::unique_ptr<DeveloperBattle>> DeveloperBattle::start(int stage, const BattlePlacements& placements) {
  std::unique_ptr<DeveloperBattle> battle(new DeveloperBattle(stage));
  KESTREL_TRY(battle->place(placements));
  return battle;
}

Result<> DeveloperBattle::place(const BattlePlacements& placements) {
  StageMap& map = *scene_->map;
  for (const PartyPlacement& p : placements.party) {
    KESTREL_TRY(requireFreeCell(map, p.column, p.row, p.option));
    raiseRecordToLevel(p.character, p.level);
    Unit* unit = scene_->party->addPartyUnit(p.column, p.row, p.character, p.facing);
    if (unit && p.hp > 0) unit->stats[stat::kHp] = std::min(p.hp, unit->stats[stat::kMaxHp]);
  }
  for (const EnemyOption& e : placements.enemies) {
    KESTREL_TRY(requireFreeCell(map, e.placement.column, e.placement.row, e.option));
    if (!scene_->enemies->createEnemy(e.placement)) return fail(e.option + ": no enemy of that type can be placed");
  }
  for (const EnemyOption& a : placements.allies) {
    KESTREL_TRY(requireFreeCell(map, a.placement.column, a.placement.row, a.option));
    if (!scene_->allies->createAlly(a.placement)) return fail(a.option + ": no allied unit of that type can be placed");
  }
  return {};
}

DeveloperBattle::~DeveloperBattle() {
  scene_.reset();
  battleHost.reset();
}

void DeveloperBattle::Frame() {
  battleHost.input = game.input.get();
  scene_->frame(game.frameDeltaMs);
}

}  // namespace kestrel
