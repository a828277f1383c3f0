#pragma once

namespace kestrel {

// Every process-wide object of the saved games back to its start (the slot
// summaries, the save folder, the save screen's host), then those of the
// layers below.
void resetSavesState();

}  // namespace kestrel
