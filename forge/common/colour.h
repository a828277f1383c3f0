#pragma once

#include <algorithm>
#include <cstdint>

namespace kestrel::forge {

// A painting colour: red, green and blue from 0 to 1. Pictures are painted
// at this precision and only quantised when they are written.
struct Colour {
  float r = 0;
  float g = 0;
  float b = 0;
};

// 0xRRGGBB as designers write colours.
constexpr Colour rgb(uint32_t hex) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
          static_cast<float>(hex & 0xFF) / 255.0f};
}

constexpr Colour mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Colour scaled(Colour c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// Lightens (k > 0) towards white or darkens (k < 0) towards black.
constexpr Colour shade(Colour c, float k) { return k >= 0 ? mix(c, {1, 1, 1}, k) : mix(c, {0, 0, 0}, -k); }

inline Colour clamped(Colour c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
}

}  // namespace kestrel::forge
