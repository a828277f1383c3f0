#pragma once

#include <cstdint>

#include "forge/maps/layout_rng.h"
#include "forge/maps/map_layout.h"

namespace kestrel::forge::maps {

// The drawing tools of the layout recipes: they change cells of a layout.
class LayoutBuilder {
 public:
  LayoutBuilder(Layout& layout, uint32_t seed) : l(layout), rng(seed), seed_(seed) {}

  Layout& l;
  LayoutRng rng;
  int shoreRow = -1;  // where a port's sea begins, when its animation fixes it

  int w() const { return l.width; }
  int h() const { return l.height; }

  void fill(Ground g);
  void rect(int x0, int y0, int x1, int y1, Ground g);  // inclusive corners
  void ellipse(float cx, float cy, float rx, float ry, Ground g, float wobble = 0.25f);
  // Cells where smooth noise of about `scale` cells is above `threshold`
  // become `g`, only over grounds in `on` (a bit set of Ground values).
  void patches(Ground g, float scale, float threshold, uint32_t salt, uint32_t on);
  // A wandering band `width` cells wide from a to b.
  void path(float ax, float ay, float bx, float by, Ground g, int width, float meander, uint32_t on = ~0u);
  // A river: deep water `width` wide with shallow fords where `fords`
  // crossings are wanted, bridges where a road already crosses.
  void river(float ax, float ay, float bx, float by, int width, float meander);
  void building(int x, int y, int bw, int bh, int style);
  // Scatters blocking or dressing props on free cells of the given grounds.
  void scatter(Prop p, int count, uint32_t on, bool awayFromRoads = true);
  void prop(int c, int r, Prop p);
  bool freeAround(int x, int y, int bw, int bh, int margin) const;
  float noise(float x, float y, uint32_t salt) const;

 private:
  uint32_t seed_;
};

constexpr uint32_t bit(Ground g) { return 1u << static_cast<int>(g); }
constexpr uint32_t kSoftGround = bit(Ground::Grass) | bit(Ground::Dirt) | bit(Ground::Snow) | bit(Ground::Sand);

// The recipes, one per theme.
void layVillage(LayoutBuilder& b);
void layTown(LayoutBuilder& b);
void layCastle(LayoutBuilder& b);
void layHall(LayoutBuilder& b);
void layForest(LayoutBuilder& b);
void layRiver(LayoutBuilder& b);
void layPort(LayoutBuilder& b);
void layDesert(LayoutBuilder& b);
void laySnow(LayoutBuilder& b);
void layCave(LayoutBuilder& b);
void layVolcano(LayoutBuilder& b);
void laySwamp(LayoutBuilder& b);
void layRuins(LayoutBuilder& b);
void layMountain(LayoutBuilder& b);

}  // namespace kestrel::forge::maps
