// Work in progress: the party list's body replaces this file.
#include "battle/party_list.h"

#include "rules/party.h"

namespace kestrel {

PartyList::PartyList(BattleScene& scene)
    : shadowPicture(".\\spr\\shadow.pxr", 0, 0, 34, 17, 0, 1), arrowPicture(".\\spr\\arrow.pxr", 0, 0, 410, 60, 0, 1),
      scene_(scene) {
  units.next = units.prev = &units;
  stock = battleStockOf(party.ConsumableStock);
}
PartyList::~PartyList() = default;
Unit* PartyList::addPartyUnit(int, int, int, int) { return nullptr; }
Result<Unit*> PartyList::restorePartyUnit(const Unit&) { return fail("not yet"); }
void PartyList::removeUnit(Unit*) {}
void PartyList::newTurn() {}
Unit* PartyList::unitAtCursor(int) { return nullptr; }
Unit* PartyList::unitOnCell(int, int) { return nullptr; }
void PartyList::update() {}
void PartyList::draw() {}
void PartyList::pickUpTreasure(Unit*) {}
void PartyList::finishPhase() {}
void PartyList::forEach(const std::function<void(Unit&)>&) {}

}  // namespace kestrel
