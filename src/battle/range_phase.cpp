/*
 * Defines the pointer inPlayerPhase() tests; while null, that returns false.
 */
#include "battle/range_phase.h"

namespace kestrel {

const int8_t* rangeTurnPhase = nullptr;

}  // namespace kestrel
