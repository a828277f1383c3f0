#pragma once

// The developer's AI log (--ai-log): when set, every enemy and allied
// decision writes
// one line to it (the turn, the unit, which decision, the operation it
// started or "gives up", and the cell).

#include <functional>
#include <string>

namespace kestrel {

extern std::function<void(const std::string&)> decisionLog;

// How many range fills the decisions have asked for since the program
// started (their own and the spell player's range for a cast): the measure
// of the work a decision does, for the developer's benchmarks.
extern long decisionFillCount;

}  // namespace kestrel
