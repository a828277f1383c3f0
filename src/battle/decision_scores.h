#pragma once

// How the enemies rank the units they could go for; lower is better. Both
// weigh nearness most, then how whole the unit's HP and MP still are, all in
// integer arithmetic (dx, dy are the absolute cell differences).

namespace kestrel {

// A statistic as a percentage of its maximum plus one; a maximum below 0
// (damaged data) counts as 0, so no division is by zero.
constexpr int percentOf(int value, int maximum) { return value * 100 / ((maximum < 0 ? 0 : maximum) + 1); }

// The victim of a blow: squared distance first.
constexpr int victimScore(int dx, int dy, int hp, int maxHp, int mp, int maxMp) {
  return (dx * dx + dy * dy) * 100 + percentOf(hp, maxHp) * 10 + percentOf(mp, maxMp) * 5 + hp * 2;
}

// The unit to walk towards: steps along rows and columns first.
constexpr int approachScore(int dx, int dy, int hp, int maxHp, int mp, int maxMp) {
  return (dx + dy) * 200 + percentOf(hp, maxHp) * 10 + percentOf(mp, maxMp) * 5 + hp;
}

// A unit at most 32% whole is badly hurt: healers go for it, demons at or
// below it fall back on their first spell. In integers, like the weak rule.
constexpr bool badlyHurt(int hp, int maxHp) { return maxHp > 0 && hp * 100 / maxHp <= 32; }

}  // namespace kestrel
