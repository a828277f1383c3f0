#pragma once

#include <array>

namespace kestrel {

// One step of an earthquake: at `timeMs` since the quake began the camera
// and the shaken picture move by (dx, dy), and the map shows the captured
// copy (freeze 1) or the live map (freeze 0). A step with time 0 ends the
// pattern. The moves of each pattern add up to nothing, so the camera ends
// where it began unless it met the map's edge.
struct QuakeStep {
  int timeMs;
  int dx;
  int dy;
  int freeze;
};

inline constexpr int kQuakeStepsPerPattern = 10;
using QuakePattern = std::array<QuakeStep, kQuakeStepsPerPattern>;

// 0 a flicker between the tinted copy and the live map, 1 a light quake,
// 2 a heavy one.
// clang-format off
inline constexpr std::array<QuakePattern, 3> QuakePatterns = {{
    // steps: {timeMs, dx, dy, freeze}, {timeMs, dx, dy, freeze}, ...
    {{{210, 0, 0, 1}, {360, 0, 0, 1}, {490, 0, 0, 0}, {520, 0, 0, 1}, {650, 0, 0, 1}, {780, 0, 0, 1}, {810, 0, 0, 0}}},
    {{{30, -4, -2, 1}, {60, 4, 3, 1}, {90, 0, 2, 0}, {120, 1, 0, 1}, {150, -2, -2, 1}, {180, 1, -1, 1}, {210, 0, 0, 0}}},
    {{{30, -8, -7, 1}, {60, 8, 3, 1}, {90, -6, 4, 0}, {120, 3, 7, 1}, {150, -3, -5, 1}, {180, 6, -3, 1}, {210, 0, 1, 0}}},
}};
// clang-format on

constexpr bool patternsComeBackToTheStart() {
  for (const QuakePattern& p : QuakePatterns) {
    int x = 0, y = 0;
    for (const QuakeStep& s : p) {
      x += s.dx;
      y += s.dy;
    }
    if (x != 0 || y != 0) return false;
  }
  return true;
}
static_assert(patternsComeBackToTheStart());

// Every pattern ends before its tenth step, so the step after the last one
// is always there to be read.
constexpr bool patternsEndInsideTheirSteps() {
  for (const QuakePattern& p : QuakePatterns)
    if (p.back().timeMs != 0) return false;
  return true;
}
static_assert(patternsEndInsideTheirSteps());

}  // namespace kestrel
