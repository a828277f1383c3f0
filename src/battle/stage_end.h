#pragma once

namespace kestrel {

// The stage's victory and defeat test, run after every phase change, death,
// escape and spell's end. While the script lets the battle run and no
// transition has begun, it counts the field and applies the stage's rules;
// true when it decided an outcome, froze the battle and armed the victory
// or defeat transition.
bool checkStageEnd();

// The test an enemy's death left for the end of the spell that was still
// playing: run now, once, when it is pending.
void checkDeferredStageEnd();

// The rules' state back to a fresh stage's: at a new game, a resumed save
// and a stage's start. The stage's bonus and next stage are the shell's to
// clear.
void resetStageRules();

}  // namespace kestrel
