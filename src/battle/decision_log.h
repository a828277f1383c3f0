#pragma once

// The developer's AI log (--ai-log): when set, every enemy decision writes
// one line to it (the turn, the enemy, which decision, the operation it
// started or "gives up", and the cell).

#include <functional>
#include <string>

namespace kestrel {

extern std::function<void(const std::string&)> decisionLog;

}  // namespace kestrel
