#pragma once

// What the forge paints under a map's background animation and into its
// frames. Where the objects stand, how their frames lie in the animation
// picture, how many there are and how they are drawn is the game's own
// table; this one only says what the objects show.

#include <vector>

#include "map/background_animation_table.h"

namespace kestrel::forge::maps {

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

// The scenery under the objects an animation draws with one method.
struct AnimScenery {
  int number;  // the animation number, the map number of its stages
  AnimMethod method;
  Scenery scenery;
};

namespace anim_scenery_data {
using S = Scenery;
constexpr AnimMethod O = AnimMethod::Opaque;
constexpr AnimMethod K = AnimMethod::Keyed;
constexpr AnimMethod A = AnimMethod::Additive;
constexpr AnimMethod G = AnimMethod::Glow;

inline constexpr AnimScenery kTable[] = {
    {1, A, S::Campfire}, {4, G, S::Brazier}, {6, K, S::Glints},  {9, K, S::Surf},      {13, O, S::Waterfall},
    {17, G, S::HolyFire}, {19, O, S::Water}, {20, O, S::Water},  {22, O, S::Water},    {23, O, S::Water},
    {25, O, S::Flames},  {28, O, S::Waterfall}, {38, K, S::Glints}, {39, O, S::Lava},  {40, O, S::Lava},
    {41, O, S::Lava},    {44, O, S::Waterfall}, {50, G, S::Brazier}, {55, K, S::Beam},
    // The glows of 64 are crystals; its opaque objects are pools.
    {64, G, S::Brazier}, {64, O, S::Water},
};
}  // namespace anim_scenery_data

// The scenery under an animation's objects of one method, or null when the
// table has none.
constexpr const Scenery* sceneryOf(int number, AnimMethod method) {
  for (const AnimScenery& s : anim_scenery_data::kTable)
    if (s.number == number && s.method == method) return &s.scenery;
  return nullptr;
}

// Whether the table has scenery for an animation's objects of one method
// (without pointers, so that every compiler can check it at compile time).
constexpr bool hasScenery(int number, AnimMethod method) {
  for (const AnimScenery& s : anim_scenery_data::kTable)
    if (s.number == number && s.method == method) return true;
  return false;
}

// Every method of every animation the game draws has its scenery.
constexpr bool everyAnimationHasScenery() {
  for (const BackgroundAnimation& a : BackgroundAnimations) {
    if (a.routine == AnimRoutine::Sparkles && !hasScenery(a.number, AnimMethod::Keyed)) return false;
    for (const AnimObject& o : a.objects)
      if (!hasScenery(a.number, o.method)) return false;
  }
  return true;
}
static_assert(everyAnimationHasScenery());

// How many frames of an object the animation picture holds: those its clock
// plays (or its own wrap), the glints' strip, and for the resting animation
// the resting picture after the last frame, where its clock stops.
constexpr int framesInPicture(const BackgroundAnimation& a, const AnimObject& o) {
  switch (a.routine) {
    case AnimRoutine::Sparkles: return kSparkleFrames;
    case AnimRoutine::Resting: return a.frames + 1;
    case AnimRoutine::Common: break;
  }
  return o.wrap != 0 ? o.wrap : a.frames;
}

// A run of an animation's objects, in the game's order, drawn with one
// method over one scenery. A glint animation has one object: its strip,
// at its first sparkle's base.
struct AnimGroup {
  AnimMethod method;
  Scenery scenery;
  std::vector<AnimObject> objects;
};
std::vector<AnimGroup> animGroups(const BackgroundAnimation& a);

}  // namespace kestrel::forge::maps
