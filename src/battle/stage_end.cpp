#include "battle/stage_end.h"

namespace kestrel {

bool checkStageEnd() { return false; }

}  // namespace kestrel
