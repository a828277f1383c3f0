#pragma once

namespace kestrel {

// Every process-wide object of the media back to its start (the blending
// tables and clocks, the fonts, the sound effects' bank and flag, how
// pictures are made), then the platform's.
void resetMediaState();

}  // namespace kestrel
