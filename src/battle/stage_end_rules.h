#pragma once

// The stages' own victory and defeat rules: what a stage asks of its field
// once every enemy has fallen (the bonus, the other story continuation, the
// stage that comes next), and what decides a stage while enemies still
// stand (an escorted guest lost, a leader slain, a turn reached).

#include <array>
#include <cstdint>

namespace kestrel {

// The continuation that follows a won stage.
inline constexpr int kOrdinaryOutcome = 30;
inline constexpr int kOtherOutcome = 31;

// The villagers to be escorted are the allied units of these types.
inline constexpr int kVillagerType = 65;
inline constexpr int kVillagerChildType = 66;

// The hero is party character 0.
inline constexpr int kHeroCharacter = 0;

// What a stage asks of the field when its last enemy has fallen.
enum class ClearedTest : uint8_t {
  kVillagersWithEscapedEqual,    // villagers remaining + escaped = count
  kVillagersWithEscapedAtLeast,  // villagers remaining + escaped >= count
  kAlliesStandingEqual,          // allied units not dying = count
  kAllyPresent,                  // an allied unit of `type`
  kAllyCountAtLeast,             // allied units of `type` >= count
  kAllyCountEqual,               // allied units of `type` = count
  kPartyIdle,                    // a party unit of `type` in state 0
  kPartyIdleCountEqual,          // party units in state 0 = count
  kAlliesIdleCountEqual,         // allied units in state 0 = count
};

// A stage's rule when every enemy has fallen: when its test holds, the
// bonus, the continuation (0 leaves the ordinary one) and the next stage
// (0 none); when it fails, the next stage `elseOverride` (0 none).
struct ClearedRule {
  int stage;
  ClearedTest test;
  int type;
  int count;
  int bonus;
  int outcome;
  int stageOverride;
  int elseOverride;
};

namespace stage_rules {
using CT = ClearedTest;

// clang-format off
inline constexpr std::array<ClearedRule, 17> kClearedRules = {{
    // stage, test,                        type, count, bonus, outcome, override, else override
    {1,  CT::kVillagersWithEscapedEqual,   0,  4, 1, 0,  0,  0},
    {3,  CT::kVillagersWithEscapedAtLeast, 0,  2, 1, 0,  0,  0},
    {4,  CT::kAlliesStandingEqual,         0,  8, 1, 31, 0,  7},
    {7,  CT::kAllyPresent,                 45, 0, 1, 0,  0,  0},
    {8,  CT::kAllyCountAtLeast,            63, 1, 1, 0,  0,  0},
    {10, CT::kAllyCountEqual,              46, 2, 1, 0,  0,  0},
    {16, CT::kAllyCountAtLeast,            85, 2, 1, 0,  0,  0},
    {18, CT::kAllyCountEqual,              55, 2, 1, 0,  0,  0},
    {26, CT::kAllyPresent,                 18, 0, 1, 0,  0,  0},
    {29, CT::kAllyPresent,                 19, 0, 1, 0,  0,  0},
    {31, CT::kAllyCountEqual,              49, 4, 1, 0,  0,  0},
    {40, CT::kPartyIdle,                   3,  0, 1, 31, 0,  42},
    {49, CT::kAllyPresent,                 16, 0, 1, 0,  0,  0},
    {51, CT::kAllyPresent,                 15, 0, 1, 0,  0,  0},
    {65, CT::kPartyIdleCountEqual,         0,  5, 1, 0,  0,  0},
    {81, CT::kPartyIdle,                   32, 0, 1, 31, 0,  83},
    {84, CT::kAlliesIdleCountEqual,        0,  7, 1, 0,  0,  0},
}};
// clang-format on

}  // namespace stage_rules

// What decides a stage while enemies still stand.
enum class RunningTest : uint8_t {
  kVillagersGoneEscapedAtLeast,  // no villager left, escaped >= count
  kVillagersGoneEscapedEqual,    // no villager left, escaped = count
  kEnemyGone,                    // no enemy of `type`
  kAllyGone,                     // no allied unit of `type`
  kPartyGone,                    // no party unit of character `type`
  kTurnIs,                       // the menu's turn counter = count
  kPartyOnRow,                   // a party unit on cell row `count`
};

enum class Verdict : uint8_t {
  kVictory,
  kDefeat,
  // A victory that asks the stage's rule of a cleared field for its bonus,
  // continuation and next stage, as if the last enemy had fallen.
  kVictoryAsCleared,
};

// A stage's running rule, for one stage or two (`stage2` 0: one). When its
// test holds it gives its verdict, with the continuation (0 the ordinary
// one), the bonus and the next stage (0 none). The rows of a stage are
// tried in their order and a later verdict replaces an earlier one; a row
// marked `otherwise` is tried only while its stage's earlier rows decided
// nothing.
struct RunningRule {
  int stage;
  int stage2;
  RunningTest test;
  int type;
  int count;
  Verdict verdict;
  int outcome;
  int bonus;
  int stageOverride;
  bool otherwise;
};

namespace stage_rules {
using RT = RunningTest;
using V = Verdict;

// clang-format off
inline constexpr std::array<RunningRule, 39> kRunningRules = {{
    // stage, stage2, test,                  type, count, verdict,          outcome, bonus, override, otherwise
    {1,  0,  RT::kVillagersGoneEscapedAtLeast, 0,  1,  V::kVictory,          31, 0, 0,  false},
    {1,  0,  RT::kVillagersGoneEscapedEqual,   0,  4,  V::kVictory,          31, 1, 0,  false},
    {1,  0,  RT::kVillagersGoneEscapedEqual,   0,  0,  V::kDefeat,           0,  0, 0,  false},
    {2,  13, RT::kEnemyGone,                   26, 0,  V::kVictory,          0,  0, 0,  false},
    {4,  0,  RT::kAllyGone,                    42, 0,  V::kDefeat,           0,  0, 0,  false},
    {7,  0,  RT::kAllyGone,                    29, 0,  V::kDefeat,           0,  0, 0,  false},
    {7,  0,  RT::kEnemyGone,                   24, 0,  V::kVictory,          0,  0, 0,  false},
    {7,  0,  RT::kTurnIs,                      0,  16, V::kVictory,          31, 0, 0,  false},
    {8,  0,  RT::kAllyGone,                    4,  0,  V::kDefeat,           0,  0, 0,  false},
    {12, 0,  RT::kAllyGone,                    13, 0,  V::kDefeat,           0,  0, 0,  false},
    {15, 0,  RT::kPartyGone,                   6,  0,  V::kDefeat,           0,  0, 0,  false},
    {16, 0,  RT::kAllyGone,                    14, 0,  V::kDefeat,           0,  0, 0,  false},
    {18, 0,  RT::kEnemyGone,                   38, 0,  V::kVictory,          0,  0, 0,  false},
    {18, 0,  RT::kAllyGone,                    17, 0,  V::kDefeat,           0,  0, 0,  false},
    {19, 0,  RT::kTurnIs,                      0,  13, V::kDefeat,           0,  0, 0,  false},
    {20, 0,  RT::kTurnIs,                      0,  16, V::kVictory,          31, 0, 0,  false},
    {20, 0,  RT::kAllyGone,                    16, 0,  V::kDefeat,           0,  0, 0,  true},
    {22, 0,  RT::kEnemyGone,                   34, 0,  V::kVictory,          0,  0, 0,  false},
    {22, 0,  RT::kAllyGone,                    15, 0,  V::kDefeat,           0,  0, 0,  false},
    {23, 59, RT::kPartyGone,                   0,  0,  V::kDefeat,           0,  0, 0,  false},
    {26, 0,  RT::kAllyGone,                    8,  0,  V::kDefeat,           0,  0, 0,  false},
    {27, 0,  RT::kEnemyGone,                   31, 0,  V::kVictory,          0,  0, 0,  false},
    {27, 0,  RT::kAllyGone,                    19, 0,  V::kDefeat,           0,  0, 0,  false},
    {31, 0,  RT::kEnemyGone,                   79, 0,  V::kVictory,          0,  0, 0,  false},
    {31, 0,  RT::kAllyGone,                    21, 0,  V::kDefeat,           0,  0, 0,  false},
    {33, 0,  RT::kPartyOnRow,                  0,  14, V::kVictory,          31, 0, 36, false},
    {38, 0,  RT::kEnemyGone,                   79, 0,  V::kVictory,          0,  0, 0,  false},
    {40, 0,  RT::kEnemyGone,                   40, 0,  V::kVictoryAsCleared, 0,  0, 0,  false},
    {41, 87, RT::kEnemyGone,                   41, 0,  V::kVictory,          0,  0, 0,  false},
    {42, 0,  RT::kEnemyGone,                   25, 0,  V::kVictory,          0,  0, 0,  false},
    {43, 0,  RT::kEnemyGone,                   36, 0,  V::kVictory,          0,  0, 0,  false},
    {47, 0,  RT::kTurnIs,                      0,  11, V::kVictory,          31, 0, 0,  false},
    {49, 0,  RT::kEnemyGone,                   27, 0,  V::kVictory,          0,  0, 0,  false},
    {54, 0,  RT::kEnemyGone,                   10, 0,  V::kVictory,          0,  0, 0,  false},
    {54, 0,  RT::kPartyGone,                   0,  0,  V::kDefeat,           0,  0, 0,  false},
    {55, 0,  RT::kEnemyGone,                   30, 0,  V::kVictory,          0,  0, 0,  false},
    {66, 0,  RT::kEnemyGone,                   43, 0,  V::kVictory,          0,  0, 0,  false},
    {78, 79, RT::kAllyGone,                    28, 0,  V::kDefeat,           0,  0, 0,  false},
    {86, 0,  RT::kEnemyGone,                   40, 0,  V::kVictory,          0,  0, 0,  false},
}};
// clang-format on

// Every row names a stage: a row left empty by a miscounted size would not.
constexpr bool everyRowNamesAStage() {
  for (const ClearedRule& r : kClearedRules)
    if (r.stage == 0) return false;
  for (const RunningRule& r : kRunningRules)
    if (r.stage == 0) return false;
  return true;
}
static_assert(everyRowNamesAStage());

}  // namespace stage_rules

}  // namespace kestrel
