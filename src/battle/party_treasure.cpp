// The stage's hidden treasures a unit finds where its action ends, and the
// end of the player phase.
#include <algorithm>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/party_actions.h"
#include "battle/party_list.h"
#include "rules/item_table.h"
#include "rules/party.h"

namespace kestrel {

namespace {

constexpr int kMostTreasures = 5;  // the block holds five (column, row, item) entries
constexpr int kFoundItemMessage = 5;
constexpr int kFoundGoldMessage = 6;
constexpr int kLastConsumable = 19;
constexpr int kFirstGold = 300;  // an item above 299 is that much gold
constexpr int kTaken = -1;

// What one treasure holds.
enum class Treasure { Consumable, Equipment, Gold, Nothing };

Treasure treasureKind(int item) {
  if (item <= kLastConsumable) return Treasure::Consumable;
  if (item < kItemCount) return Treasure::Equipment;
  if (item >= kFirstGold) return Treasure::Gold;
  return Treasure::Nothing;  // 208..299: no item of the tables, no gold
}

}  // namespace

void PartyList::pickUpTreasure(Unit* unit) {
  if (!unit || !battleHost.treasures) return;
  auto& block = *battleHost.treasures;
  // A block read from a save may count more entries than it holds.
  const int count = std::clamp(block[0], 0, kMostTreasures);
  for (int i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(1 + 3 * i);
    int32_t& item = block[at + 2];
    if (block[at] != unit->col || block[at + 1] != unit->row || item < 0) continue;
    switch (treasureKind(item)) {
      case Treasure::Consumable:
        // A full stock of 99 takes no more; the find is still shown and the
        // treasure is gone.
        changeStock(stock, item, +1);
        if (scene_.menu) scene_.menu->showMessage(kFoundItemMessage, 0, 0, 0, item);
        item = kTaken;
        break;
      case Treasure::Equipment:
        // With six items in the bag it stays where it lies.
        if (!equipItemOn(*unit, item, 0, equip_mode::kToBag)) break;
        if (scene_.menu) scene_.menu->showMessage(kFoundItemMessage, 0, 0, 0, item);
        item = kTaken;
        break;
      case Treasure::Gold:
        party.partyGold += item;
        if (scene_.menu) scene_.menu->showMessage(kFoundGoldMessage, 0, 0, 0, item);
        item = kTaken;
        break;
      case Treasure::Nothing: break;  // stays on the map
    }
  }
}

void PartyList::finishPhase() {
  Unit* u = units.next;
  while (u != &units && !(u->status == 2 && !u->done)) u = u->next;
  if (u == &units) {
    if (scene_.menu) scene_.menu->nextPhase();
    return;
  }
  // A confused unit that has not acted goes on its own: a move (its blow
  // follows on arrival), else a blow from where it stands, else nothing.
  selected = u;
  if (!confusedMove(*u) && !confusedAttack(*u)) selected = nullptr;
  for (Unit* v = units.next; v != &units; v = v->next)
    if (v->status != 2) v->done = 1;
  if (scene_.menu) scene_.menu->state = menu_state::kIdle;
}

}  // namespace kestrel
