#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrel {

// How long each disc track plays, in milliseconds. The shell starts a track
// again once its length has passed, because a disc runs on into the next
// track. Tracks 0 and 1 are never repeated.
inline constexpr std::array<int32_t, 23> kTrackLengthMs{
    0,      0,      93000,  172000, 246000, 26000,  186000, 196000, 201000, 219000, 185000, 188000,
    211000, 186000, 161000, 200000, 190000, 155000, 227000, 199000, 203000, 191000, 194000,
};

// The length of a track; 0 for a number outside the table (such a track is
// never repeated).
constexpr int32_t trackLengthMs(int32_t track) {
  return track >= 0 && track < static_cast<int32_t>(kTrackLengthMs.size()) ? kTrackLengthMs[static_cast<std::size_t>(track)] : 0;
}

}  // namespace kestrel
