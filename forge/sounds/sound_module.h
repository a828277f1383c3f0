#pragma once

#include <cstdint>
#include <vector>

namespace kestrel::forge {

// "sound.dll": the 65 effects as "WAV" resources of a resource-only module,
// 22050 Hz 16-bit mono, each under its name.
std::vector<uint8_t> buildSoundModule();

}  // namespace kestrel::forge
