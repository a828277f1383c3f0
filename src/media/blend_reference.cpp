/*
 * Runs the single-pixel rules along a row of n pixels; an n of 0 writes nothing, and the caller
 * must supply buffers of at least n entries.
 */
#include "media/blend_reference.h"

namespace kestrel::blend::reference {

void addRow(uint16_t* t, const uint16_t* s, int n, const Channels& c) {
  for (int i = 0; i < n; ++i) t[i] = addPixel(t[i], s[i], c);
}

void seeThroughRow(uint16_t* t, const uint16_t* s, const uint8_t* mask, int n, int opacity, const Channels& c) {
  for (int i = 0; i < n; ++i) t[i] = seeThroughPixel(t[i], s[i], mask[i], opacity, c);
}

void shadowRow(uint16_t* t, const uint16_t* s, int n, uint16_t halfMask) {
  for (int i = 0; i < n; ++i) t[i] = shadowPixel(t[i], s[i], halfMask);
}

void brightenRow(uint16_t* t, const uint16_t* s, int n, const Channels& c) {
  for (int i = 0; i < n; ++i) t[i] = brightenPixel(t[i], s[i], c);
}

void scaleRow(uint16_t* t, const uint16_t* s, int n, const std::array<uint8_t, 64>& scaleRow, const Channels& c) {
  for (int i = 0; i < n; ++i) t[i] = scalePixel(s[i], scaleRow, c);
}

void crossRow(uint16_t* t, const uint16_t* a, const uint16_t* b, int n, int alpha, const Channels& c) {
  // Alpha weighs a against b: at 128, red 20 over red 10 gives 15.
  for (int i = 0; i < n; ++i) t[i] = crossPixel(a[i], b[i], alpha, c);
}

void filterRow(uint16_t* t, const uint16_t* s, int n, int type, int parity, const Channels& c) {
  // With parity 1 the pairing shifts by one, so type 4 halves pixels 0, 2, 4 instead of 1, 3, 5.
  for (int i = 0; i < n; ++i) t[i] = filterPixel(s[i], type, ((i + parity) & 1) != 0, c);
}

}  // namespace kestrel::blend::reference
