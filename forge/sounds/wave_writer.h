#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kestrel::forge {

// A RIFF WAVE file of 16-bit mono PCM: "fmt " (16 bytes) then "data".
std::vector<uint8_t> encodeWave(std::span<const int16_t> samples, uint32_t rate);

}  // namespace kestrel::forge
