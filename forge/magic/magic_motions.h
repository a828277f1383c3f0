#pragma once

// One function per motion of the spell pictures: each adds one frame's
// light, from what the frame knows of itself.

#include "forge/magic/magic_light.h"
#include "forge/magic/magic_looks.h"

namespace kestrel::forge::magic {

struct MagicFrame {
  Light& light;
  int picture;   // 1..42, the seed of its scatter
  int index;     // the frame, 0..frames - 1
  float t;       // 0..1 through the strip
  float fade;    // how strongly it shines: up fast, held, dying at the end
  Point cell;    // the struck cell's middle in the frame
  float ground;  // the y of the cell's floor in the frame
  Colour core;
  Colour fringe;

  float width() const { return static_cast<float>(light.width()); }
  float height() const { return static_cast<float>(light.height()); }
  // The colour at heat u: the fringe at 0, the core at 1, times the fade.
  Colour heat(float u) const { return scaled(mix(fringe, core, u), fade); }
  // A repeatable scatter value 0..1 for particle i, draw k.
  float scatter(int i, int k) const;
};

void paintMotion(Motion motion, const MagicFrame& frame);

void paintAura(const MagicFrame& m);
void paintBolt(const MagicFrame& m);
void paintShards(const MagicFrame& m);
void paintFlames(const MagicFrame& m);
void paintFirefall(const MagicFrame& m);
void paintSpiral(const MagicFrame& m);
void paintGust(const MagicFrame& m);
void paintLeaves(const MagicFrame& m);
void paintThorns(const MagicFrame& m);
void paintSparkles(const MagicFrame& m);
void paintBeam(const MagicFrame& m);
void paintBubbles(const MagicFrame& m);
void paintDrops(const MagicFrame& m);
void paintRocks(const MagicFrame& m);
void paintShell(const MagicFrame& m);

}  // namespace kestrel::forge::magic
