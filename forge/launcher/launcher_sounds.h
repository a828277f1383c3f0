#pragma once

#include <cstdint>
#include <vector>

namespace kestrel::forge {

// The launcher's two short PCM sounds as WAVE files (16-bit mono).
std::vector<uint8_t> hoverSoundWave();  // a soft tick as the mouse comes onto an entry
std::vector<uint8_t> clickSoundWave();  // a two-note chime for a chosen entry

}  // namespace kestrel::forge
