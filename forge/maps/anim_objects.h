#pragma once

#include <array>
#include <span>

#include "platform/rect.h"

namespace kestrel::forge::maps {

// How the frames of an animated object lie in its animation picture.
enum class FrameLayout {
  Strip,      // frame f at (x0 + f w, y0)
  FivePerRow, // frame f at (x0 + w (f mod 5), y0 + h (f div 5))
  ThreePerRow,// frame f at (x0 + w (f mod 3), y0 + h (f div 3))
  TwoColumns, // even frames at x0, odd ones at x0 + w, rows of h: y0 + h (f div 2)
};

enum class Method { Opaque, Keyed, Additive, Glow };

// What the map shows where the object stands, and what its frames animate.
enum class Scenery {
  Water,      // a pool or a stretch of river whose surface moves
  Waterfall,  // falling water and its spray
  Lava,       // molten rock that glows and flows
  Flames,     // a burning ruin, flames drawn into opaque frames
  Campfire,   // flames added over a fire of logs
  Brazier,    // a glow around the fire of a brazier
  HolyFire,   // a great glow over an altar
  Surf,       // foam rolling onto a beach
  Glints,     // sparkles of light on water
  Beam,       // a surge of dark light around an obelisk
};

struct AnimObject {
  int w, h;
  int x0, y0;
  int phase;
  int mx, my;  // top-left corner on the map
  FrameLayout layout = FrameLayout::Strip;
  int frames = 0;  // frames it shows, when not the routine's count
};

// One animation routine of a map: the frames its objects show and where.
struct AnimRoutine {
  int number;  // the animation number, the map number of its stages
  int frames;  // the routine's frame count N
  Method method;
  Scenery scenery;
  std::span<const AnimObject> objects;
  // A second group drawn with another method (animation 64's opaque pools).
  Method method2 = Method::Opaque;
  Scenery scenery2 = Scenery::Water;
  std::span<const AnimObject> objects2 = {};
};

// The picture rectangle of frame f of an object.
constexpr Rect frameRect(const AnimObject& o, int f) {
  int x = o.x0, y = o.y0;
  switch (o.layout) {
    case FrameLayout::Strip: x += f * o.w; break;
    case FrameLayout::FivePerRow: x += o.w * (f % 5); y += o.h * (f / 5); break;
    case FrameLayout::ThreePerRow: x += o.w * (f % 3); y += o.h * (f / 3); break;
    case FrameLayout::TwoColumns: x += (f % 2) * o.w; y += o.h * (f / 2); break;
  }
  return {x, y, x + o.w, y + o.h};
}

namespace anim_detail {
using O = AnimObject;
using L = FrameLayout;
inline constexpr O k1[] = {{35, 26, 0, 0, 0, 717, 839}, {35, 26, 0, 0, 1, 701, 838}, {35, 26, 0, 0, 2, 661, 826}};
inline constexpr O k4[] = {{64, 63, 0, 0, 0, 125, 193}, {64, 63, 0, 0, 1, 284, 62}, {64, 63, 0, 0, 2, 382, 62},
                           {64, 63, 0, 0, 1, 541, 193}, {64, 63, 0, 0, 1, 125, 538}};
// The sparkles wander inside these boxes (their base and offset ranges).
inline constexpr O k6[] = {{20, 20, 0, 0, 0, 1340, 400, L::Strip, 12}};
inline constexpr O k9[] = {{127, 69, 0, 0, 0, 61, 801}, {127, 69, 0, 0, 1, 707, 801}, {127, 69, 0, 0, 2, 169, 801},
                           {127, 69, 0, 0, 3, 829, 801}};
inline constexpr O k13[] = {{123, 108, 0, 0, 0, 878, 676}, {99, 100, 1230, 0, 2, 971, 448}};
inline constexpr O k17[] = {{128, 126, 0, 0, 0, 272, 60}, {128, 126, 0, 0, 1, 272, -55}};
inline constexpr O k19[] = {{162, 79, 0, 0, 0, 428, 364},   {129, 100, 0, 79, 1, 299, 391}, {118, 94, 1134, 0, 2, 194, 443},
                            {121, 115, 903, 94, 3, 73, 491}, {73, 118, 1750, 94, 4, 0, 537}, {97, 222, 2261, 0, 5, 579, 153}};
inline constexpr O k20[] = {{91, 40, 0, 0, 0, 908, 857},   {91, 40, 0, 0, 1, 860, 894},   {91, 40, 0, 0, 2, 811, 935},
                            {132, 69, 0, 40, 1, 613, 779}, {132, 69, 0, 109, 2, 473, 891}, {132, 69, 0, 178, 3, 751, 643}};
inline constexpr O k22[] = {{91, 40, 0, 0, 0, 202, 185},       {132, 69, 0, 40, 1, 246, 130},    {132, 69, 0, 109, 2, 300, 33},
                            {91, 40, 637, 0, 3, 873, 885},     {91, 40, 0, 178, 4, 767, 845},    {91, 40, 0, 178, 5, 891, 932},
                            {91, 40, 637, 178, 6, 996, 873},   {91, 40, 0, 218, 6, 1077, 818},   {91, 40, 637, 218, 5, 1152, 697},
                            {91, 40, 924, 40, 4, 1197, 579, L::ThreePerRow},
                            {132, 69, 1274, 0, 3, 5, 509, L::TwoColumns},
                            {178, 204, 0, 258, 1, 561, 548},  {227, 271, 0, 462, 0, 859, 152}};
inline constexpr O k23[] = {{306, 190, 0, 0, 0, 0, 0}};
inline constexpr O k25[] = {{80, 61, 0, 0, 0, 55, 268},   {80, 61, 0, 61, 1, 320, 293}, {80, 61, 0, 122, 2, 160, 18},
                            {80, 61, 0, 183, 3, 70, 175}, {80, 61, 0, 244, 4, 916, 445}, {80, 61, 0, 305, 4, 1178, 495}};
inline constexpr O k28[] = {{126, 137, 0, 0, 0, 305, 74, L::FivePerRow}, {90, 55, 0, 274, 1, 311, 290, L::Strip, 7}};
inline constexpr O k38[] = {{20, 20, 0, 0, 0, 680, 520, L::Strip, 12}};
inline constexpr O k39[] = {{100, 74, 0, 0, 0, 6, 567}, {100, 74, 0, 74, 1, 463, 619}, {60, 44, 0, 148, 2, 864, 647}};
inline constexpr O k40[] = {{100, 74, 0, 0, 0, 332, 338},    {100, 74, 900, 0, 1, 444, 1228},  {100, 74, 1800, 0, 2, 590, 1006},
                            {60, 44, 0, 74, 3, 344, 1032},   {60, 44, 540, 74, 4, 792, 685},   {60, 44, 1080, 74, 5, 925, 746},
                            {60, 44, 1620, 74, 6, 518, 436}};
inline constexpr O k41[] = {{100, 74, 0, 0, 0, 22, 1300},    {100, 74, 900, 0, 1, 286, 968},   {100, 74, 1800, 0, 2, 579, 744},
                            {100, 74, 2700, 0, 3, 847, 1160}, {60, 44, 0, 74, 4, 590, 1175},   {60, 44, 540, 74, 5, 577, 882},
                            {60, 44, 1080, 74, 6, 2, 848},   {60, 44, 1620, 74, 7, 293, 778},  {60, 44, 2160, 74, 6, 71, 702},
                            {60, 44, 2700, 74, 5, 766, 760}, {60, 44, 3240, 74, 4, 563, 620}};
inline constexpr O k44[] = {{185, 131, 0, 0, 0, 984, 167}};
inline constexpr O k50[] = {{64, 63, 0, 0, 0, 243, 107}, {64, 63, 0, 0, 1, 430, 105}, {64, 63, 0, 0, 1, 634, 216}};
// Ten frames of the surge and the eleventh, at x 640, the resting picture.
inline constexpr O k55[] = {{64, 186, 0, 0, 0, 31, 58, L::Strip, 11}};
inline constexpr O k64glow[] = {{100, 100, 0, 0, 0, 559, 340}, {100, 100, 0, 0, 1, 127, 447}};
inline constexpr O k64pools[] = {{100, 100, 0, 100, 2, 635, 661}, {100, 100, 0, 200, 3, 204, 87}, {100, 71, 0, 300, 4, 543, -1}};
}  // namespace anim_detail

inline constexpr AnimRoutine kAnimRoutines[] = {
    {1, 5, Method::Additive, Scenery::Campfire, anim_detail::k1},
    {4, 2, Method::Glow, Scenery::Brazier, anim_detail::k4},
    {6, 12, Method::Keyed, Scenery::Glints, anim_detail::k6},
    {9, 10, Method::Keyed, Scenery::Surf, anim_detail::k9},
    {13, 10, Method::Opaque, Scenery::Waterfall, anim_detail::k13},
    {17, 2, Method::Glow, Scenery::HolyFire, anim_detail::k17},
    {19, 7, Method::Opaque, Scenery::Water, anim_detail::k19},
    {20, 7, Method::Opaque, Scenery::Water, anim_detail::k20},
    {22, 7, Method::Opaque, Scenery::Water, anim_detail::k22},
    {23, 7, Method::Opaque, Scenery::Water, anim_detail::k23},
    {25, 7, Method::Opaque, Scenery::Flames, anim_detail::k25},
    {28, 10, Method::Opaque, Scenery::Waterfall, anim_detail::k28},
    {38, 12, Method::Keyed, Scenery::Glints, anim_detail::k38},
    {39, 9, Method::Opaque, Scenery::Lava, anim_detail::k39},
    {40, 9, Method::Opaque, Scenery::Lava, anim_detail::k40},
    {41, 9, Method::Opaque, Scenery::Lava, anim_detail::k41},
    {44, 7, Method::Opaque, Scenery::Waterfall, anim_detail::k44},
    {50, 2, Method::Glow, Scenery::Brazier, anim_detail::k50},
    {55, 11, Method::Keyed, Scenery::Beam, anim_detail::k55},
    {64, 11, Method::Glow, Scenery::Brazier, anim_detail::k64glow, Method::Opaque, Scenery::Water, anim_detail::k64pools},
};

// The routine of an animation number, or null.
constexpr const AnimRoutine* animRoutine(int number) {
  for (const AnimRoutine& r : kAnimRoutines)
    if (r.number == number) return &r;
  return nullptr;
}

// Where the sparkles of a glint routine wander: the box each sparkle's base
// and random offset range cover on the map.
struct SparkleBox {
  int x, y, rangeX, rangeY;
};
inline constexpr SparkleBox kSparkles6[] = {{1340, 400, 40, 40}, {1340, 400, 40, 40}};
inline constexpr SparkleBox kSparkles38[] = {{680, 520, 140, 140}, {460, 300, 40, 20}, {540, 380, 120, 60}, {500, 440, 100, 40}};

}  // namespace kestrel::forge::maps
