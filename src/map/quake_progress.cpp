#include "map/quake_progress.h"

namespace kestrel {

QuakeProgress quakeProgress;

}  // namespace kestrel
