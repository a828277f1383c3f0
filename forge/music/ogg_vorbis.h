#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "forge/music/synth.h"

namespace kestrel::forge::music {

// Encodes a mix as an Ogg Vorbis file at `quality` (-0.1 to 1) with the
// given stream serial number and title. The file holds exactly the mix's
// samples: its last granule position is the sample count.
std::vector<uint8_t> encodeOggVorbis(const StereoMix& mix, float quality, int serial, std::string_view title);

}  // namespace kestrel::forge::music
