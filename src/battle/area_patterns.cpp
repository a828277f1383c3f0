#include "battle/area_patterns.h"

namespace kestrel {

int areaPatternIndex = 0;

}  // namespace kestrel
