#include "rules/random.h"

namespace kestrel {

RandomGenerator gameRandom;

}  // namespace kestrel
