#pragma once

namespace kestrel {

// Every process-wide object of the battle back to its start (the shared
// battle values and the settings), then those of the layers below.
void resetBattleState();

}  // namespace kestrel
