#pragma once

namespace kestrel {

// The stage's victory and defeat test, run after every phase change, death,
// escape and spell's end. True when it decided an outcome (and armed the
// victory or defeat transition).
bool checkStageEnd();

// The rules' state back to a fresh stage's: at a new game, a resumed save
// and a stage's start.
void resetStageRules();

}  // namespace kestrel
