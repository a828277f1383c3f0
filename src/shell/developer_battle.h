#pragma once

// The developer's battle: `kestrel --stage N` with the units it names. It
// owns the battle scene of stage N as the stage script does once it has
// handed the battle to the player (the script's battle state, no turn at
// which it takes the battle back): the player-phase banner of turn 1 shows,
// the camera pans at its usual speed, and the party's units, placed from a
// new game's roster, are the player's to command against the enemies placed.

#include <memory>
#include <string>
#include <vector>

#include "battle/enemy_list.h"
#include "platform/result.h"

namespace kestrel {

class BattleScene;

// One --party value: a character on a cell with a facing, its roster record
// raised to a level, its HP (0: full).
struct PartyPlacement {
  int character = 0;
  int column = 0, row = 0;
  int facing = 2;
  int level = 0;  // 0: as the roster has it
  int hp = 0;
  std::string option;  // the option as given, for the messages
};

struct EnemyOption {
  EnemyPlacement placement;
  std::string option;
};

struct BattlePlacements {
  std::vector<PartyPlacement> party;
  std::vector<EnemyOption> enemies;
  std::vector<EnemyOption> allies;  // allied units take the enemies' placement values
};

class DeveloperBattle {
 public:
  // Builds the battle scene of `stage` behind its loading screen and loads
  // the stage's map (a stage without one is fatal, as in the game), then
  // places the units. A cell off the map or not free is refused, naming the
  // option.
  static Result<std::unique_ptr<DeveloperBattle>> start(int stage, const BattlePlacements& placements);
  ~DeveloperBattle();
  DeveloperBattle(const DeveloperBattle&) = delete;
  DeveloperBattle& operator=(const DeveloperBattle&) = delete;

  // One battle frame, drawn and presented.
  void Frame();

  BattleScene& scene() { return *scene_; }

 private:
  explicit DeveloperBattle(int stage);
  Result<> place(const BattlePlacements& placements);

  std::unique_ptr<BattleScene> scene_;
};

}  // namespace kestrel
