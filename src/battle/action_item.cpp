// Using an item from the battle stock on the unit itself or a neighbour:
// the target's click, the item's first effect, the sparkle with what
// follows it, the stock, and the wait for the sparkle (state 17).
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/action_parts.h"
#include "battle/party_actions.h"
#include "media/sound_bank.h"
#include "rules/combat.h"
#include "rules/item_table.h"

namespace kestrel {

namespace {

using namespace actions;

constexpr int kItemSound = 61;
constexpr int kNoFollowUp = effect::kKindCount;  // a kind the effect layer ignores

// What the sparkle leaves behind, by the item's first effect kind 0..18:
// the gain as a number (1 HP, 2 MP: the value is added), the cure sparkle,
// or the label of the raised statistic.
constexpr std::array<int, 19> kFollowUp = {
    kNoFollowUp, 1000, 2000, 34, 34, 34, 34, 34, 34, 27, 26, 24, kNoFollowUp, 28, 32, 25, 31, 30, 29,
};

int followUp(const ItemEffectPair& pair) {
  if (pair.kind < 0 || pair.kind >= static_cast<int>(kFollowUp.size())) return kNoFollowUp;
  const int f = kFollowUp[static_cast<std::size_t>(pair.kind)];
  return pair.kind == 1 || pair.kind == 2 ? f + pair.value : f;
}

// Raises a current value by `gain`, never past its maximum.
void restoreUpTo(int32_t& value, int32_t gain, int32_t maximum) {
  if (value < maximum) value = std::min(value + gain, maximum);
}

// Effects 13..18 add to move, attack, defence, intellect, resistance, agility.
constexpr std::array<int, 6> kRaisedStat = {stat::kMove,      stat::kAttack,     stat::kDefence,
                                            stat::kIntellect, stat::kResistance, stat::kAgility};

void applyItem(const Unit& user, Unit& target, const ItemEffectPair& pair) {
  auto& s = target.stats;
  switch (pair.kind) {
    case 1: restoreUpTo(s[stat::kHp], pair.value, s[stat::kMaxHp]); break;
    case 2: restoreUpTo(s[stat::kMp], pair.value, s[stat::kMaxMp]); break;
    case 3:
      s[stat::kHp] = s[stat::kMaxHp];
      s[stat::kMp] = s[stat::kMaxMp];
      break;
    case 4:
    case 5:
    case 6:
    case 7:
      if (target.status == pair.kind - 3) target.status = 0;
      break;
    case 8:
      target.status = 0;
      // The user itself stays in its item state until the sparkle ends.
      if (&target != &user) target.state = unit_state::kIdle;
      break;
    case 9: s[stat::kMaxHp] += pair.value; break;
    case 10: s[stat::kMaxMp] += pair.value; break;
    case 11:
      s[stat::kExp] = 100;
      awardExp(&target, nullptr, exp_kind::kLevelUpItem);
      break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18: s[static_cast<std::size_t>(kRaisedStat[static_cast<std::size_t>(pair.kind - 13)])] += pair.value; break;
    default: break;
  }
}

// The user turns to the target (not for itself) and waits for the sparkle.
void startUsing(Unit& unit, int c, int r) {
  PartyList& party = *scene().party;
  if (c != unit.col || r != unit.row) unit.facing = facingTowards(unit.col, unit.row, c, r);
  unit.state = unit_state::kUsingItem;
  unit.animClock = 0;
  unit.stateTime = 0;
  unit.done = 1;
  scene().ranges->showAttackRange = 0;
  party.acceptClicks = 1;
  unit.restFacing = unit.facing;
  consumeClick();
}

void useOn(Unit& unit, Unit& target) {
  BattleScene& s = scene();
  const int item = unit.stats[stat::kChosenItem];
  const ItemEffectPair& pair = ItemTable[static_cast<std::size_t>(item)].effects[0];
  applyItem(unit, target, pair);
  PlayEffect(kItemSound);
  s.spawnEffect(target.centerX - 58, target.centerY - 72, followUp(pair), effect::kItemSparkle);
  s.effects->itemEffectRunning = 1;
  changeStock(s.party->stock, item, -1);
}

// A neighbour or the unit's own cell, holding a unit one of the lists knows.
Unit* itemTargetAt(int c, int r) {
  if (!friendCode(terrainAt(c, r)) || directionAt(c, r) == 0) return nullptr;
  return friendOnCell(c, r);
}

}  // namespace

int useItem(Unit& unit) {
  if (leftClicked()) {
    int c = 0, r = 0;
    scene().hoveredCell(c, r);
    const int item = unit.stats[stat::kChosenItem];
    Unit* target = item >= 0 && item < kItemCount ? itemTargetAt(c, r) : nullptr;
    if (target) {
      startUsing(unit, c, r);
      useOn(unit, *target);
      return 1;
    }
  }
  if (rightClicked()) {
    cancelOrder(unit);
    return 0;
  }
  return 1;
}

namespace actions {

void itemWork(Unit& unit) {
  // The sparkle lasts over three seconds: the body keeps to its two frames.
  unit.animClock = std::fmod(unit.animClock, 2.0);
  if (!scene().effects->itemEffectRunning) finishAction(unit);
}

}  // namespace actions

}  // namespace kestrel
