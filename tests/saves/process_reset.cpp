// The one reset the headless rig calls: every process-wide object this test
// program links, back to its start.
#include "saves/saves_state.h"
#include "support/headless_rig.h"

void kestrel::testing::resetProcessState() { kestrel::resetSavesState(); }
