// Work in progress: the party actions' body replaces this file.
#include "battle/party_actions.h"

namespace kestrel {

int weaponReach(int reachKind) { return reachKind == 1 ? 4 : reachKind == 2 ? 2 : 1; }
int8_t facingTowards(int, int, int, int) { return 1; }
void orderStay(Unit&) {}
void orderAttack(Unit&) {}
bool orderMagic(Unit&, int) { return false; }
void orderItem(Unit&, int) {}
int chooseAttackTarget(Unit&, int) { return 1; }
int useItem(Unit&) { return 1; }
void loadSpecial(Unit&, int) {}
int confusedMove(Unit&) { return 0; }
int confusedAttack(Unit&) { return 0; }
void actionStateWork(Unit&) {}
void drawSpecial(Unit&) {}
void finishAction(Unit&) {}

}  // namespace kestrel
