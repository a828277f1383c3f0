#pragma once

namespace kestrel {

// Every process-wide object of the game back to its start: the shell's
// record and its screens, the display, the title menu's flag and the state
// trail, then every layer below. The tests' headless rig calls this (or the
// reset of the highest layer its program links) before and after each test.
void resetShellState();

}  // namespace kestrel
