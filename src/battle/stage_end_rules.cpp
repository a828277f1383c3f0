// The stages' own rules: a test function per kind of test, and the two
// walks over the rule tables.
#include "battle/script_link.h"
#include "battle/stage_end_parts.h"

namespace kestrel {

namespace {

// The tables name only types and rows the counts hold.
constexpr bool tablesFitCounts() {
  for (const ClearedRule& r : stage_rules::kClearedRules)
    if (r.type < 0 || r.type >= FieldCounts::kTypes) return false;
  // The count is checked in every row, because kPartyOnRow uses it as an index. A turn of 256 or
  // more would fail here too.
  for (const RunningRule& r : stage_rules::kRunningRules)
    if (r.type < 0 || r.type >= FieldCounts::kTypes || r.count < 0 || r.count >= FieldCounts::kRows) return false;
  return true;
}
// The tests below index the counts without a check of their own; this stops the build instead when
// a table row is out of range.
static_assert(tablesFitCounts());

std::size_t at(int type) { return static_cast<std::size_t>(type); }

// --- a field with no enemy left ---

bool villagersWithEscapedEqual(const ClearedRule& r, const FieldCounts& f) {
  // Stage 1 asks for 4: three villagers on the field and one escaped meet it. Villagers in the
  // dying state are still counted.
  return f.villagers + f.escaped == r.count;
}
bool villagersWithEscapedAtLeast(const ClearedRule& r, const FieldCounts& f) {
  return f.villagers + f.escaped >= r.count;
}
bool alliesStandingEqual(const ClearedRule& r, const FieldCounts& f) { return f.standingAllies == r.count; }
// The row's count is not read, and a dying unit still counts as present.
bool allyPresent(const ClearedRule& r, const FieldCounts& f) { return f.alliesOf[at(r.type)] > 0; }
bool allyCountAtLeast(const ClearedRule& r, const FieldCounts& f) { return f.alliesOf[at(r.type)] >= r.count; }
// Exact, so a surplus fails as well: stage 10 wants two of type 46, and three do not meet it.
bool allyCountEqual(const ClearedRule& r, const FieldCounts& f) { return f.alliesOf[at(r.type)] == r.count; }
bool partyIdle(const ClearedRule& r, const FieldCounts& f) { return f.idlePartyOf[at(r.type)] > 0; }
// The row's type is not read; the whole party is counted, whatever the character.
bool partyIdleCountEqual(const ClearedRule& r, const FieldCounts& f) { return f.idleParty == r.count; }
bool alliesIdleCountEqual(const ClearedRule& r, const FieldCounts& f) { return f.idleAllies == r.count; }

bool holds(const ClearedRule& r, const FieldCounts& f) {
  switch (r.test) {
    case ClearedTest::kVillagersWithEscapedEqual: return villagersWithEscapedEqual(r, f);
    case ClearedTest::kVillagersWithEscapedAtLeast: return villagersWithEscapedAtLeast(r, f);
    case ClearedTest::kAlliesStandingEqual: return alliesStandingEqual(r, f);
    case ClearedTest::kAllyPresent: return allyPresent(r, f);
    case ClearedTest::kAllyCountAtLeast: return allyCountAtLeast(r, f);
    case ClearedTest::kAllyCountEqual: return allyCountEqual(r, f);
    case ClearedTest::kPartyIdle: return partyIdle(r, f);
    case ClearedTest::kPartyIdleCountEqual: return partyIdleCountEqual(r, f);
    case ClearedTest::kAlliesIdleCountEqual: return alliesIdleCountEqual(r, f);
  }
  // Reached only by a value outside the enumeration; such a row never holds.
  return false;
}

// A met rule grants what it names; a failed one may still send the story
// to another stage.
void apply(const ClearedRule& r, const FieldCounts& f) {
  if (!holds(r, f)) {
    // Stage 4 with 7 allies standing instead of 8 gets no bonus and goes to stage 7.
    if (r.elseOverride != 0) story.stageOverride = r.elseOverride;
    return;
  }
  if (r.bonus != 0) story.stageBonus = 1;
  // A zero leaves the code as it was, so callers set kOrdinaryOutcome before the walk.
  if (r.outcome != 0) story.outcomeCode = r.outcome;
  if (r.stageOverride != 0) story.stageOverride = r.stageOverride;
}

// --- a field where enemies still stand ---

bool villagersGoneEscapedAtLeast(const RunningRule& r, const FieldCounts& f) {
  return f.villagers == 0 && f.escaped >= r.count;
}
// In stage 1, four escaped meet both victory rows and the second adds the bonus; none escaped
// meets only the defeat row.
bool villagersGoneEscapedEqual(const RunningRule& r, const FieldCounts& f) {
  return f.villagers == 0 && f.escaped == r.count;
}
// Counts every state, so a dying enemy holds the rule off until it leaves the list. A type that
// never appeared counts as gone at once.
bool enemyGone(const RunningRule& r, const FieldCounts& f) { return f.enemiesOf[at(r.type)] == 0; }
bool allyGone(const RunningRule& r, const FieldCounts& f) { return f.alliesOf[at(r.type)] == 0; }
bool partyGone(const RunningRule& r, const FieldCounts& f) { return f.partyOf[at(r.type)] == 0; }
// Equality, not a threshold: the rule holds only in tests run during that very turn.
bool turnIs(const RunningRule& r, const FieldCounts& f) { return f.turn == r.count; }
bool partyOnRow(const RunningRule& r, const FieldCounts& f) { return f.partyOnRow[at(r.count)] > 0; }

bool holds(const RunningRule& r, const FieldCounts& f) {
  switch (r.test) {
    case RunningTest::kVillagersGoneEscapedAtLeast: return villagersGoneEscapedAtLeast(r, f);
    case RunningTest::kVillagersGoneEscapedEqual: return villagersGoneEscapedEqual(r, f);
    case RunningTest::kEnemyGone: return enemyGone(r, f);
    case RunningTest::kAllyGone: return allyGone(r, f);
    case RunningTest::kPartyGone: return partyGone(r, f);
    case RunningTest::kTurnIs: return turnIs(r, f);
    case RunningTest::kPartyOnRow: return partyOnRow(r, f);
  }
  return false;
}

// Without the zero test, stage 0 would match every row written for a single stage.
bool namesStage(const RunningRule& r, int stage) { return r.stage == stage || (r.stage2 != 0 && r.stage2 == stage); }

}  // namespace

void applyClearedRule(int stage, const FieldCounts& field) {
  for (const ClearedRule& r : stage_rules::kClearedRules)
    if (r.stage == stage) apply(r, field);
}

// Each met row gives its verdict, replacing an earlier one; what it grants
// on the way (a bonus, the next stage) stays granted. The continuation is
// the last victory's: its own, or the ordinary one.
StageDecision applyRunningRules(int stage, const FieldCounts& field) {
  StageDecision d;
  int outcome = kOrdinaryOutcome;
  for (const RunningRule& r : stage_rules::kRunningRules) {
    // In stage 20, turn 16 wins and the `otherwise` row for the lost ally is skipped. In stage 18
    // both rows are tried, so losing ally 17 turns the victory over enemy 38 into a defeat.
    if (!namesStage(r, stage) || (r.otherwise && d.decided) || !holds(r, field)) continue;
    d.decided = true;
    d.victory = r.verdict != Verdict::kDefeat;
    outcome = r.outcome != 0 ? r.outcome : kOrdinaryOutcome;
    if (r.bonus != 0) story.stageBonus = 1;
    if (r.stageOverride != 0) story.stageOverride = r.stageOverride;
    if (r.verdict == Verdict::kVictoryAsCleared) {
      // The cleared rule may leave the code alone, so it is reset before being read back. In stage
      // 40, character 3 idle gives 31 and the bonus; otherwise 30 stays and stage 42 comes next.
      story.outcomeCode = kOrdinaryOutcome;
      applyClearedRule(stage, field);
      outcome = story.outcomeCode;
    }
  }
  // Held back until the walk ends, so a plain victory that a later row turns into a defeat does
  // not write its continuation.
  if (d.decided && d.victory) story.outcomeCode = outcome;
  return d;
}

}  // namespace kestrel
