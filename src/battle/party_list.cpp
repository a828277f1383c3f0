// The party list itself: its pictures and stock, its end, and the walks
// over its units.
#include "battle/party_list.h"

#include <algorithm>

#include "battle/battle_picture_layout.h"
#include "platform/fatal_error.h"
#include "rules/party.h"

namespace kestrel {

namespace layout = battle_layout;

PartyList::PartyList(BattleScene& scene)
    : shadowPicture(".\\spr\\shadow.pxr", 0, 0, layout::kShadowWidth, layout::kShadowHeight, 0, 1),
      arrowPicture(".\\spr\\arrow.pxr", 0, 0, layout::kArrowSheetWidth, layout::kArrowSheetHeight, 0, 1),
      scene_(scene) {
  // Every unit casts a shadow, so the battle cannot go on without one; the
  // arrows are looked for and simply not drawn when missing.
  if (!shadowPicture.sp_surface) FatalError("shadow Surface creat faild", shadowPicture.failure);
  units.next = units.prev = &units;
  stock = battleStockOf(party.ConsumableStock);
}

PartyList::~PartyList() {
  // The stage end normally writes the units back and removes them; any
  // still present (a battle left early) go with the list.
  for (Unit* u = units.next; u != &units;) {
    Unit* next = u->next;
    delete u->picture;
    delete u;
    u = next;
  }
  units.next = units.prev = &units;
}

PartyList::Walk::Walk(PartyList& list) : list_(list), next_(list.units.next) { list_.openWalks_.push_back(&next_); }

PartyList::Walk::~Walk() {
  auto& open = list_.openWalks_;
  open.erase(std::find(open.begin(), open.end(), &next_));
}

Unit* PartyList::Walk::next() {
  if (next_ == &list_.units) return nullptr;
  Unit* unit = next_;
  next_ = unit->next;
  return unit;
}

void PartyList::forEach(const std::function<void(Unit&)>& visit) {
  Walk walk(*this);
  while (Unit* u = walk.next()) visit(*u);
}

Unit* PartyList::unitOnCell(int column, int row) {
  for (Unit* u = units.next; u != &units; u = u->next)
    if (u->col == column && u->row == row) return u;
  return nullptr;
}

bool PartyList::holds(const Unit* unit) const {
  for (const Unit* u = units.next; u != &units; u = u->next)
    if (u == unit) return true;
  return false;
}

void PartyList::insertInOrder(Unit* unit) {
  // After the unit with the largest character below the new one's, so the
  // list stays in character order; at the front when there is none.
  Unit* after = &units;
  for (Unit* u = units.next; u != &units; u = u->next)
    if (u->character < unit->character) after = u;
  unit->prev = after;
  unit->next = after->next;
  after->next->prev = unit;
  after->next = unit;
}

}  // namespace kestrel
