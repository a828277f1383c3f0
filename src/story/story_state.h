#pragma once

namespace kestrel {

// Every process-wide object of the story back to its start (the running
// script's values), then those of the layers below.
void resetStoryState();

}  // namespace kestrel
