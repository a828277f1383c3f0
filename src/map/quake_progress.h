#pragma once

namespace kestrel {

// How far the running earthquake has got: the index of its next step and the
// milliseconds since it began; both 0 while no quake runs. The stage map
// holds it, cleared whenever a stage map is built.
struct QuakeProgress {
  int step = 0;
  double clockMs = 0;
};

}  // namespace kestrel
