#pragma once

namespace kestrel {

// Every process-wide object of the map layer back to its start (the
// sparkles' clocks), then those of the media and the rules below it.
void resetMapState();

}  // namespace kestrel
