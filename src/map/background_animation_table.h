#pragma once

// The background animations of the twenty animated maps: for each, the rate
// and frame count of its clock and the objects it paints over the
// background, each with its frame size, where its frames lie in the stage's
// animation picture, its phase and its place on the map.

#include <array>
#include <cstdint>
#include <span>

#include "platform/rect.h"

namespace kestrel {

enum class AnimMethod : uint8_t {
  Opaque,    // the frame replaces the background pixels
  Keyed,     // colour-keyed copy
  Additive,  // added onto the screen (fires)
  Glow,      // added with the sprites, as a draw request of depth 500
};

// How an object's frames lie in the animation picture.
enum class FrameLayout : uint8_t {
  Strip,        // frame f at (x0 + f w, y0)
  FivePerRow,   // frame f at (x0 + w (f mod 5), y0 + h (f div 5))
  ThreePerRow,  // frame f at (x0 + w (f mod 3), y0 + h (f div 3))
  TwoColumns,   // even frames at x0, odd ones at x0 + w, in rows of h: y0 + h (f div 2)
};

struct AnimObject {
  int w, h;
  int x0, y0;
  int phase;
  int mx, my;  // top-left corner on the map
  AnimMethod method;
  FrameLayout layout = FrameLayout::Strip;
  int wrap = 0;  // the frame count its phase wraps at, when not the animation's
};

// Where a frame of an object lies in the animation picture.
constexpr Rect animFrameRect(const AnimObject& o, int f) {
  int x = o.x0;
  int y = o.y0;
  switch (o.layout) {
    case FrameLayout::Strip: x += f * o.w; break;
    case FrameLayout::FivePerRow:
      x += o.w * (f % 5);
      y += o.h * (f / 5);
      break;
    case FrameLayout::ThreePerRow:
      x += o.w * (f % 3);
      y += o.h * (f / 3);
      break;
    case FrameLayout::TwoColumns:
      x += o.w * (f % 2);
      y += o.h * (f / 2);
      break;
  }
  return {x, y, x + o.w, y + o.h};
}

// A glint of light that wanders: its own clock (clock 0 is the map's
// animation clock) and a new random place inside its box every time its
// twelve frames have played.
struct Sparkle {
  int clock;
  double rate;  // frames per millisecond
  int baseX, baseY;
  int spanX, spanY;  // the offset is drawn from 0 .. span - 1
};

inline constexpr int kSparkleSize = 20;
inline constexpr int kSparkleFrames = 12;
inline constexpr int kSparkleClocks = 4;

// A glint at its place of the moment: its frames are a keyed strip at the
// picture's top-left corner.
constexpr AnimObject sparkleGlint(const Sparkle& s, int offsetX, int offsetY) {
  return {kSparkleSize, kSparkleSize, 0, 0, 0, s.baseX + offsetX, s.baseY + offsetY, AnimMethod::Keyed};
}

enum class AnimRoutine : uint8_t {
  Common,    // one clock, objects in out-of-step phases
  Sparkles,  // glints with their own clocks and random places
  Resting,   // plays once, rests on its last picture and starts again at random
};

struct BackgroundAnimation {
  int number;    // the map number of the stages it runs on
  double rate;   // frames per millisecond of the map's animation clock
  int frames;    // N: the clock starts again at 0 when it reaches N
  AnimRoutine routine;
  std::span<const AnimObject> objects;
  std::span<const Sparkle> sparkles = {};
};

// The resting animation: the clock stays at its last frame (the resting
// picture) while a second clock runs; each frame a draw of 0..49 below that
// second clock starts the play again.
inline constexpr double kRestClockRate = 0.001;
inline constexpr int kRestDraws = 50;

namespace background_animation_data {

constexpr AnimMethod O = AnimMethod::Opaque;
constexpr AnimMethod K = AnimMethod::Keyed;
constexpr AnimMethod A = AnimMethod::Additive;
constexpr AnimMethod G = AnimMethod::Glow;

// w, h, x0, y0, phase, mx, my, method[, layout[, wrap]]
inline constexpr AnimObject k1[] = {
    {35, 26, 0, 0, 0, 717, 839, A}, {35, 26, 0, 0, 1, 701, 838, A}, {35, 26, 0, 0, 2, 661, 826, A}};
inline constexpr AnimObject k4[] = {{64, 63, 0, 0, 0, 125, 193, G},
                                    {64, 63, 0, 0, 1, 284, 62, G},
                                    {64, 63, 0, 0, 2, 382, 62, G},
                                    {64, 63, 0, 0, 1, 541, 193, G},
                                    {64, 63, 0, 0, 1, 125, 538, G}};
// clock, rate, baseX, baseY, spanX, spanY
inline constexpr Sparkle k6Sparkles[] = {{0, 0.007, 1340, 400, 40, 40}, {1, 0.012, 1340, 400, 40, 40}};
inline constexpr AnimObject k9[] = {{127, 69, 0, 0, 0, 61, 801, K},
                                    {127, 69, 0, 0, 1, 707, 801, K},
                                    {127, 69, 0, 0, 2, 169, 801, K},
                                    {127, 69, 0, 0, 3, 829, 801, K}};
inline constexpr AnimObject k13[] = {{123, 108, 0, 0, 0, 878, 676, O}, {99, 100, 1230, 0, 2, 971, 448, O}};
inline constexpr AnimObject k17[] = {{128, 126, 0, 0, 0, 272, 60, G}, {128, 126, 0, 0, 1, 272, -55, G}};
inline constexpr AnimObject k19[] = {{162, 79, 0, 0, 0, 428, 364, O},   {129, 100, 0, 79, 1, 299, 391, O},
                                     {118, 94, 1134, 0, 2, 194, 443, O}, {121, 115, 903, 94, 3, 73, 491, O},
                                     {73, 118, 1750, 94, 4, 0, 537, O},  {97, 222, 2261, 0, 5, 579, 153, O}};
// w, h, x0, y0, phase, mx, my, method[, layout[, wrap]]
inline constexpr AnimObject k20[] = {{91, 40, 0, 0, 0, 908, 857, O},    {91, 40, 0, 0, 1, 860, 894, O},
                                     {91, 40, 0, 0, 2, 811, 935, O},    {132, 69, 0, 40, 1, 613, 779, O},
                                     {132, 69, 0, 109, 2, 473, 891, O}, {132, 69, 0, 178, 3, 751, 643, O}};
inline constexpr AnimObject k22[] = {
    {91, 40, 0, 0, 0, 202, 185, O},
    {132, 69, 0, 40, 1, 246, 130, O},
    {132, 69, 0, 109, 2, 300, 33, O},
    {91, 40, 637, 0, 3, 873, 885, O},
    {91, 40, 0, 178, 4, 767, 845, O},
    {91, 40, 0, 178, 5, 891, 932, O},
    {91, 40, 637, 178, 6, 996, 873, O},
    {91, 40, 0, 218, 6, 1077, 818, O},
    {91, 40, 637, 218, 5, 1152, 697, O},
    {91, 40, 924, 40, 4, 1197, 579, O, FrameLayout::ThreePerRow},
    {132, 69, 1274, 0, 3, 5, 509, O, FrameLayout::TwoColumns},
    {178, 204, 0, 258, 1, 561, 548, O},
    {227, 271, 0, 462, 0, 859, 152, O},
};
// w, h, x0, y0, phase, mx, my, method[, layout[, wrap]]
inline constexpr AnimObject k23[] = {{306, 190, 0, 0, 0, 0, 0, O}};
inline constexpr AnimObject k25[] = {{80, 61, 0, 0, 0, 55, 268, O},   {80, 61, 0, 61, 1, 320, 293, O},
                                     {80, 61, 0, 122, 2, 160, 18, O}, {80, 61, 0, 183, 3, 70, 175, O},
                                     {80, 61, 0, 244, 4, 916, 445, O}, {80, 61, 0, 305, 4, 1178, 495, O}};
inline constexpr AnimObject k28[] = {{126, 137, 0, 0, 0, 305, 74, O, FrameLayout::FivePerRow},
                                     {90, 55, 0, 274, 1, 311, 290, O, FrameLayout::Strip, 7}};
// clock, rate, baseX, baseY, spanX, spanY
inline constexpr Sparkle k38Sparkles[] = {{0, 0.009, 680, 520, 140, 140},
                                          {1, 0.012, 460, 300, 40, 20},
                                          {2, 0.01, 540, 380, 120, 60},
                                          {3, 0.0095, 500, 440, 100, 40}};
inline constexpr AnimObject k39[] = {
    {100, 74, 0, 0, 0, 6, 567, O}, {100, 74, 0, 74, 1, 463, 619, O}, {60, 44, 0, 148, 2, 864, 647, O}};
inline constexpr AnimObject k40[] = {{100, 74, 0, 0, 0, 332, 338, O},   {100, 74, 900, 0, 1, 444, 1228, O},
                                     {100, 74, 1800, 0, 2, 590, 1006, O}, {60, 44, 0, 74, 3, 344, 1032, O},
                                     {60, 44, 540, 74, 4, 792, 685, O},  {60, 44, 1080, 74, 5, 925, 746, O},
                                     {60, 44, 1620, 74, 6, 518, 436, O}};
// w, h, x0, y0, phase, mx, my, method[, layout[, wrap]]
inline constexpr AnimObject k41[] = {
    {100, 74, 0, 0, 0, 22, 1300, O},    {100, 74, 900, 0, 1, 286, 968, O},  {100, 74, 1800, 0, 2, 579, 744, O},
    {100, 74, 2700, 0, 3, 847, 1160, O}, {60, 44, 0, 74, 4, 590, 1175, O},   {60, 44, 540, 74, 5, 577, 882, O},
    {60, 44, 1080, 74, 6, 2, 848, O},   {60, 44, 1620, 74, 7, 293, 778, O}, {60, 44, 2160, 74, 6, 71, 702, O},
    {60, 44, 2700, 74, 5, 766, 760, O}, {60, 44, 3240, 74, 4, 563, 620, O}};
inline constexpr AnimObject k44[] = {{185, 131, 0, 0, 0, 984, 167, O}};
inline constexpr AnimObject k50[] = {
    {64, 63, 0, 0, 0, 243, 107, G}, {64, 63, 0, 0, 1, 430, 105, G}, {64, 63, 0, 0, 1, 634, 216, G}};
// Ten frames of the surge, then the resting picture at x 640.
inline constexpr AnimObject k55[] = {{64, 186, 0, 0, 0, 31, 58, K}};
inline constexpr AnimObject k64[] = {{100, 100, 0, 0, 0, 559, 340, G},
                                     {100, 100, 0, 0, 1, 127, 447, G},
                                     {100, 100, 0, 100, 2, 635, 661, O},
                                     {100, 100, 0, 200, 3, 204, 87, O},
                                     {100, 71, 0, 300, 4, 543, -1, O}};

}  // namespace background_animation_data

inline constexpr std::array<BackgroundAnimation, 20> BackgroundAnimations = [] {
  namespace d = background_animation_data;
  using R = AnimRoutine;
  return std::array<BackgroundAnimation, 20>{{
      // number, rate, frames, routine, objects[, sparkles]
      {1, 0.005, 5, R::Common, d::k1},
      {4, 0.02, 2, R::Common, d::k4},
      {6, 0.007, kSparkleFrames, R::Sparkles, {}, d::k6Sparkles},
      {9, 0.01, 10, R::Common, d::k9},
      {13, 0.01, 10, R::Common, d::k13},
      {17, 0.005, 2, R::Common, d::k17},
      {19, 0.01, 7, R::Common, d::k19},
      {20, 0.005, 7, R::Common, d::k20},
      {22, 0.005, 7, R::Common, d::k22},
      {23, 0.005, 7, R::Common, d::k23},
      {25, 0.005, 7, R::Common, d::k25},
      {28, 0.01, 10, R::Common, d::k28},
      {38, 0.009, kSparkleFrames, R::Sparkles, {}, d::k38Sparkles},
      {39, 0.01, 9, R::Common, d::k39},
      {40, 0.01, 9, R::Common, d::k40},
      {41, 0.01, 9, R::Common, d::k41},
      {44, 0.01, 7, R::Common, d::k44},
      {50, 0.005, 2, R::Common, d::k50},
      {55, 0.018, 10, R::Resting, d::k55},
      {64, 0.02, 11, R::Common, d::k64},
  }};
}();

// The animation of a map number, or null for a map that has none.
constexpr const BackgroundAnimation* backgroundAnimation(int number) {
  for (const BackgroundAnimation& a : BackgroundAnimations)
    if (a.number == number) return &a;
  return nullptr;
}

// Every phase stays inside its frame count: a frame's phase wraps once at
// most.
constexpr bool phasesWrapOnce() {
  for (const BackgroundAnimation& a : BackgroundAnimations)
    for (const AnimObject& o : a.objects)
      if (o.phase < 0 || o.phase > (o.wrap != 0 ? o.wrap : a.frames)) return false;
  return true;
}
static_assert(phasesWrapOnce());

}  // namespace kestrel
