#pragma once

#include <cstdint>
#include <vector>

namespace kestrel::forge::movie {

inline constexpr int kSoundRate = 22050;

// The opening's sound track as 16-bit stereo PCM, interleaved, `seconds`
// long: night wind over a low choir, the kestrel's cry as it crosses, and a
// brass chord with drums when the name appears.
std::vector<int16_t> openingSound(int seconds);

}  // namespace kestrel::forge::movie
