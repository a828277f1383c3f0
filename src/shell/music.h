#pragma once

#include <cstdint>

namespace kestrel {

// Starts a disc track and its repeat clock.
void StartMusic(int32_t track);
// Stops the disc (musicTrack is left as it is: the repeat rule may start the
// track again unless the caller clears it).
void StopMusic();
// The repeat rule of one frame: a track that has played its length starts
// again. Tracks 0 and 1 never repeat.
void RepeatMusic(int32_t frameDeltaMs);

}  // namespace kestrel
