#pragma once

namespace kestrel {

// Every process-wide object of the rules back to its start (the party, the
// random generator, the combat record), then the platform's.
void resetRulesState();

}  // namespace kestrel
