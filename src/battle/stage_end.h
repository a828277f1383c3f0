#pragma once

namespace kestrel {

// The stage's victory and defeat test, run after every phase change, death,
// escape and spell's end. True when it decided an outcome (and started the
// stage's end). The rules of each stage join with the story; until then no
// battle ends by itself.
bool checkStageEnd();

}  // namespace kestrel
