#include "battle/stage_end.h"

namespace kestrel {

bool checkStageEnd() { return false; }

void resetStageRules() {}

}  // namespace kestrel
