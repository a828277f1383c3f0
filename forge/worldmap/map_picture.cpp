// The continent as a traveller's map: grass and woods, hills in the north,
// dry land in the south-east, sand along the coast, the sea deepening away
// from it; roads and sea lanes over it and a town mark on every stop.
#include <algorithm>
#include <cmath>

#include "campaign/world_map_layout.h"
#include "forge/common/picture.h"
#include "forge/common/shapes.h"
#include "forge/common/texture.h"
#include "forge/worldmap/continent.h"
#include "forge/worldmap/journeys.h"
#include "forge/worldmap/worldmap_pictures.h"

namespace kestrel::forge::worldmap {

namespace {

namespace L = world_map_layout;

constexpr Colour kShallow = rgb(0x4F8FBF);
constexpr Colour kDeep = rgb(0x1A3568);
constexpr Colour kSand = rgb(0xD8C58E);
constexpr Colour kGrass = rgb(0x6F9B4B);
constexpr Colour kWood = rgb(0x3F6B35);
constexpr Colour kRock = rgb(0x8C8478);
constexpr Colour kDry = rgb(0xC2A765);
constexpr Colour kCoast = rgb(0x3A4A3A);
constexpr Colour kRoadEdge = rgb(0x5A4326);
constexpr Colour kRoad = rgb(0xC9A66B);
constexpr Colour kLane = rgb(0xEAF2FF);
constexpr Colour kTownRim = rgb(0x3A2A18);
constexpr Colour kTown = rgb(0xD8503A);
constexpr Colour kRest = rgb(0xE8D8A8);

// Gives 0 up to `from`, 1 beyond `to` and a straight rise between: ramp(1.07, 1.0, 1.35) is 0.2.
// The two ends must differ, as their distance is the divisor.
float ramp(float v, float from, float to) { return std::clamp((v - from) / (to - from), 0.0f, 1.0f); }

Colour seaColour(float level, float x, float y) {
  const float depth = ramp(level, 1.0f, 1.35f);
  // The noise is stretched sideways by the unequal divisors, so the ripples lie flat like waves.
  const float ripple = fractalNoise(x / 40.0f, y / 18.0f, 3, 71) - 0.5f;
  return shade(mix(kShallow, kDeep, depth), ripple * 0.12f);
}

// The mixes are layered, each over the ones before. The one noise value n places both woods and
// rock, so in the north the rock comes through where the woods are thickest.
Colour landColour(float level, float x, float y) {
  const float n = fractalNoise(x / 90.0f, y / 90.0f, 5, 17);
  Colour c = mix(kGrass, kWood, ramp(n, 0.45f, 0.7f));
  // Hills towards the north, dry land towards the south-east.
  c = mix(c, kRock, ramp(300.0f - y, 0.0f, 220.0f) * ramp(n, 0.3f, 0.6f));
  // The product asks for both east and south: at (1025, 720) each ramp gives 0.5, so the ground is
  // a quarter dry; it is wholly dry from (1150, 820) on.
  c = mix(c, kDry, ramp(x - 900.0f, 0.0f, 250.0f) * ramp(y - 620.0f, 0.0f, 200.0f));
  // Sand comes after the other grounds so that the beach covers them; from level 0.985 to the
  // shore it is pure sand.
  c = mix(c, kSand, ramp(level, 0.955f, 0.985f));
  const float grain = fractalNoise(x / 6.0f, y / 6.0f, 2, 29) - 0.5f;
  return shade(c, grain * 0.1f);
}

Colour groundColour(int px, int py) {
  const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
  const float level = landLevel(x, y);
  const Colour ground = level < 1.0f ? landColour(level, x, y) : seaColour(level, x, y);
  // A dark line along the coast.
  const float edge = 1.0f - ramp(std::fabs(level - 1.0f), 0.0f, 0.006f);
  // The line is strongest at level 1 exactly and fades out 0.006 to either side, so it darkens
  // land and water alike.
  return mix(ground, kCoast, edge * 0.8f);
}

void paintRoads(Canvas& c) {
  // All segments are collected in three masks before anything is painted. Painted one by one, a
  // road's dark edge would cut across the roads it meets, and the see-through edges would darken
  // where they overlap.
  Mask edge(c.width(), c.height()), road(c.width(), c.height()), lane(c.width(), c.height());
  for (const RoadSegment& s : journeySegments()) {
    const Point a{static_cast<float>(s.fromX) + 0.5f, static_cast<float>(s.fromY) + 0.5f};
    const Point b{static_cast<float>(s.toX) + 0.5f, static_cast<float>(s.toY) + 0.5f};
    if (!s.bySea) {
      strokeLine(edge, a, b, 5.0f);
      strokeLine(road, a, b, 2.6f);
      continue;
    }
    // A dashed lane: 8 pixels drawn, 6 left.
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // The last dash is cut at the segment's end: a length of 20 gives dashes 0 to 8 and 14 to 20.
    // A segment of no length skips the loop, and with it the division by length.
    for (float t = 0; t < length; t += 14.0f) {
      const float t1 = std::min(t + 8.0f, length);
      strokeLine(lane, {a.x + (b.x - a.x) * t / length, a.y + (b.y - a.y) * t / length},
                 {a.x + (b.x - a.x) * t1 / length, a.y + (b.y - a.y) * t1 / length}, 2.0f);
    }
  }
  c.paint(edge, 0, 0, solid(kRoadEdge), 0.85f);
  c.paint(road, 0, 0, solid(kRoad));
  c.paint(lane, 0, 0, solid(kLane), 0.85f);
}

void paintStops(Canvas& c) {
  for (const Stop& s : journeyStops()) {
    const float x = static_cast<float>(s.x) + 0.5f, y = static_cast<float>(s.y) + 0.5f;
    const float radius = s.label != 0 ? 7.0f : 4.0f;
    // These small masks are centred on (12, 12) and painted 12 pixels up and left of the stop, so
    // a radius must stay below 12 to fit. The face is 2 pixels smaller than the rim.
    Mask rim(24, 24), face(24, 24);
    fillDisc(rim, 12, 12, radius);
    fillDisc(face, 12, 12, radius - 2.0f);
    c.paint(rim, s.x - 12, s.y - 12, solid(kTownRim));
    c.paint(face, s.x - 12, s.y - 12,
            radialGradient(x - 2, y - 2, radius, shade(s.label ? kTown : kRest, 0.3f), s.label ? kTown : kRest));
  }
}

}  // namespace

PxrPicture mapPicture() {
  // The order matters: the fill sets every pixel, the roads go over the ground, and the stops
  // cover the ends of the roads.
  Canvas c(L::kMapWidth, L::kMapHeight, kDeep);
  c.fill(groundColour);
  paintRoads(c);
  paintStops(c);
  return toPxr(c, Keying::Opaque);
}

}  // namespace kestrel::forge::worldmap
