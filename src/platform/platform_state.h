#pragma once

namespace kestrel {

// Every process-wide object of the platform layer back to its start: the
// chosen backend, the game folder and the fatal error's releases. The layers
// above each have one such call that also resets the layers below, so a test
// puts the whole process back with the call of the highest layer it links.
void resetPlatformState();

}  // namespace kestrel
