#pragma once

// The hot loops of the software blends: one row of pixels per call, a
// vector of pixels at a time, the last few by the plain rule of
// blend_reference.h. The vectors are as wide as the processor allows: 16
// bytes everywhere (SSE2 on x86-64), 32 (AVX2) or 64 (AVX-512) on x86-64
// processors that have them. Each row gives exactly the result of its rule
// in blend_reference.h.

#include <array>
#include <cstdint>
#include <vector>

#include "media/blend_reference.h"

namespace kestrel::blend {

// The vector widths in bytes this machine can run, narrowest first, and a
// cap on the width used (0: the widest), so that tests and benchmarks can
// run every width.
std::vector<int> availableVectorBytes();
void limitVectorBytes(int bytes);

void addRow(uint16_t* t, const uint16_t* s, int n, const Channels& c);
// `mask` holds the back-map byte under each of the n pixels; `opacity` 0..256.
void seeThroughRow(uint16_t* t, const uint16_t* s, const uint8_t* mask, int n, int opacity, const Channels& c);
void shadowRow(uint16_t* t, const uint16_t* s, int n, uint16_t halfMask);
void brightenRow(uint16_t* t, const uint16_t* s, int n, const Channels& c);
// `scaleRow` is row `level` of the scale table.
void scaleRow(uint16_t* t, const uint16_t* s, int n, int level, const std::array<uint8_t, 64>& scaleRow,
              const Channels& c);
// `alpha` 0..255.
void crossRow(uint16_t* t, const uint16_t* a, const uint16_t* b, int n, int alpha, const Channels& c);
// `parity` 0: the row's first pixel is the first of a pair; 1: the second.
void filterRow(uint16_t* t, const uint16_t* s, int n, int type, int parity, const Channels& c);

}  // namespace kestrel::blend
