#include "forge/worldmap/continent.h"

#include <algorithm>
#include <cmath>

namespace kestrel::forge::worldmap {

namespace {

// The continent: a rounded square shape (its sides bulge less than an
// ellipse's) over most of the map, the sea round its edges.
constexpr float kContinentX = 770, kContinentY = 480, kContinentRX = 480, kContinentRY = 430;
constexpr float kContinentPhase = 0.7f;
// The isle across the western strait.
constexpr float kIsleX = 140, kIsleY = 680, kIsleRX = 100, kIsleRY = 140;
constexpr float kIslePhase = 2.1f;

// Bays and capes: the coast swells and shrinks a few hundredths round the
// shape.
float coastWave(float angle, float phase) {
  return 1.0f + 0.03f * std::sin(3.0f * angle + phase) + 0.02f * std::sin(7.0f * angle + 2.0f * phase);
}

}  // namespace

float continentLevel(float x, float y) {
  const float u = std::fabs((x - kContinentX) / kContinentRX);
  const float v = std::fabs((y - kContinentY) / kContinentRY);
  const float angle = std::atan2(y - kContinentY, x - kContinentX);
  return std::cbrt(u * u * u + v * v * v) / coastWave(angle, kContinentPhase);
}

float isleLevel(float x, float y) {
  const float angle = std::atan2(y - kIsleY, x - kIsleX);
  return std::hypot((x - kIsleX) / kIsleRX, (y - kIsleY) / kIsleRY) / coastWave(angle, kIslePhase);
}

float landLevel(float x, float y) { return std::min(continentLevel(x, y), isleLevel(x, y)); }

}  // namespace kestrel::forge::worldmap
