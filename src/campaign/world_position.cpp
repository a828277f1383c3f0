#include "campaign/world_position.h"

namespace kestrel {

WorldPosition worldPosition;

}  // namespace kestrel
