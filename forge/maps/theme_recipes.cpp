// The layout recipe of each kind of place. Coordinates are in cells; each
// recipe scales its features to the map's size.
#include <algorithm>
#include <cmath>

#include "forge/maps/layout_builder.h"
#include "forge/maps/scenery_feet.h"

namespace kestrel::forge::maps {

namespace {
using G = Ground;
// One bit per ground kind, combined to name the grounds a step may work on.
constexpr uint32_t kGrassy = bit(G::Grass) | bit(G::Dirt);

float fw(const LayoutBuilder& b) { return static_cast<float>(b.w()); }
float fh(const LayoutBuilder& b) { return static_cast<float>(b.h()); }

// Houses along the map, each on open ground with a margin, near the roads.
void houses(LayoutBuilder& b, int count, int minW, int maxW, int style0, int styles) {
  // Only a house that gets built lowers count, and the search ends after 400 tries, so a crowded
  // map may get fewer houses than asked for. A count of zero builds none.
  for (int tries = 0; count > 0 && tries < 400; ++tries) {
    const int bw = b.rng.range(minW, maxW), bh = b.rng.range(1, 2);
    // The upper bound keeps a column free at the right: on a map 20 wide, a house of 3 starts at
    // column 16 at most and ends at 18.
    const int x = b.rng.range(1, b.w() - bw - 1), y = b.rng.range(2, b.h() - bh - 1);
    if (!b.freeAround(x, y, bw, bh, 1)) continue;
    // The row in front of a house (below it) must be open to walk past.
    bool roadNear = false;
    for (int r = y - 2; r <= y + bh + 1; ++r)
      for (int c = x - 2; c <= x + bw + 1; ++c)
        if (b.l.inside(c, r) && b.l.at(c, r).ground == G::Road) roadNear = true;
    // The first 300 tries insist on a road; the last 100 take any free plot, so a map with few
    // roads can still get houses.
    if (!roadNear && tries < 300) continue;
    b.building(x, y, bw, bh, style0 + b.rng.range(0, styles - 1));
    --count;
  }
}

// Trees standing thick along some of the map's edges.
void woodedEdges(LayoutBuilder& b, Prop tree, float density) {
  for (int r = 0; r < b.h(); ++r)
    for (int c = 0; c < b.w(); ++c) {
      const int edge = std::min({c, r, b.w() - 1 - c, b.h() - 1 - r});
      if (edge > 1) continue;
      const float n = b.noise(static_cast<float>(c) * 0.3f, static_cast<float>(r) * 0.3f, 901);
      // A higher density lowers the bar the noise must pass, and the border ring's bar is 0.1
      // lower still: at density 0.4 it is 0.5 there and 0.6 one cell in. The ground is read here,
      // so recipes call this after laying roads and water.
      if (n > 1 - density - (edge == 0 ? 0.1f : 0.0f) && (kSoftGround & bit(b.l.at(c, r).ground))) b.prop(c, r, tree);
    }
}
}  // namespace

void layVillage(LayoutBuilder& b) {
  b.fill(G::Grass);
  b.patches(G::Dirt, 4, 0.66f, 11, bit(G::Grass));
  b.patches(G::Forest, 5, 0.63f, 12, bit(G::Grass));
  b.path(0, fh(b) * 0.55f, fw(b) - 1, fh(b) * 0.45f, G::Road, 1, 3);
  b.path(fw(b) * 0.45f, 0, fw(b) * 0.55f, fh(b) - 1, G::Road, 1, 3);
  if (b.rng.chance(0.6f)) b.ellipse(fw(b) * 0.2f, fh(b) * 0.22f, 1.6f, 1.2f, G::Water);
  // Runs after the roads, since houses() looks for Road cells. One house per 45 cells, with 3 as
  // the least: 20 by 15 cells give 300 / 45 = 6, while 12 by 10 give 2, raised to 3.
  houses(b, std::max(3, b.w() * b.h() / 45), 2, 3, 0, 3);
  woodedEdges(b, Prop::Tree, 0.4f);
  b.scatter(Prop::Haystack, 2, kGrassy);
  b.scatter(Prop::Well, 1, kGrassy);
  b.scatter(Prop::Tree, b.w() * b.h() / 30, kGrassy);
  b.scatter(Prop::Flowers, b.w() * b.h() / 12, bit(G::Grass), false);
  b.scatter(Prop::Tuft, b.w() * b.h() / 10, bit(G::Grass), false);
}

void layTown(LayoutBuilder& b) {
  b.fill(G::Dirt);
  // Streets repeat at a third of the map, at least 4 cells apart. At 24 columns the step is 8, so
  // a first street at 2 is followed by 10 and 18.
  const int sx = std::max(4, b.w() / 3), sy = std::max(4, b.h() / 3);
  for (int x = b.rng.range(1, 3); x < b.w(); x += sx) b.rect(x, 0, x, b.h() - 1, G::Road);
  for (int y = b.rng.range(1, 3); y < b.h(); y += sy) b.rect(0, y, b.w() - 1, y, G::Road);
  const int px = b.w() / 2 - 2, py = b.h() / 2 - 1;
  b.rect(px, py, px + 4, py + 3, G::Floor);
  b.prop(px + 2, py + 1, Prop::Fountain);
  houses(b, b.w() * b.h() / 22, 2, 3, 0, 4);
  b.scatter(Prop::Barrel, b.w() * b.h() / 40, bit(G::Dirt));
  b.scatter(Prop::Crate, b.w() * b.h() / 50, bit(G::Dirt));
  b.scatter(Prop::Tree, b.w() * b.h() / 45, bit(G::Dirt));
  b.scatter(Prop::Tuft, b.w() * b.h() / 14, bit(G::Dirt), false);
}

void layCastle(LayoutBuilder& b) {
  b.fill(G::Grass);
  b.patches(G::Forest, 4, 0.66f, 21, bit(G::Grass));
  const int x0 = std::max(1, b.w() / 6), x1 = b.w() - 1 - std::max(1, b.w() / 6);
  const int y0 = 1, y1 = std::max(y0 + 6, b.h() * 2 / 3);
  // Water, wall and floor are nested rectangles, painted largest first so that each leaves a ring
  // one cell wide. Walls and moat share their top row, so water shows only at the sides and below.
  b.rect(x0 - 1, y0, x1 + 1, y1 + 1, G::Water);  // the moat around the walls
  b.rect(x0, y0, x1, y1, G::Wall);
  b.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, G::Floor);
  const int gate = (x0 + x1) / 2;
  b.rect(gate - 1, y1, gate + 1, y1, G::Floor);  // the gate
  // Spans the moat row in front of the three-cell gate; without it Water, where no unit can stand,
  // would cut the castle off.
  b.rect(gate - 1, y1 + 1, gate + 1, y1 + 1, G::Bridge);
  b.path(static_cast<float>(gate), static_cast<float>(y1 + 2), static_cast<float>(gate), fh(b) - 1, G::Road, 3, 2,
         bit(G::Grass) | bit(G::Forest));
  // The keep against the north wall and two halls either side.
  const int kw = std::max(3, (x1 - x0) / 3);
  b.building(gate - kw / 2, y0 + 1, kw, 2, 10);
  if (x1 - x0 > 10) {
    b.building(x0 + 2, y0 + 4, 2, 1, 11);
    b.building(x1 - 3, y0 + 4, 2, 1, 11);
  }
  for (int x = x0 + 2; x <= x1 - 2; x += 3) {
    // Keeps the way in from the gate open: on 24 columns the gate is at 11 and the row would run
    // 6, 9, 12, 15, so 12 is skipped.
    if (std::abs(x - gate) < 2) continue;
    b.prop(x, y1 - 2, Prop::Pillar);
  }
  b.prop(gate - 2, y1 - 1, Prop::Brazier);
  b.prop(gate + 2, y1 - 1, Prop::Brazier);
  woodedEdges(b, Prop::Tree, 0.35f);
  b.scatter(Prop::Tree, b.w() * b.h() / 40, bit(G::Grass));
  b.scatter(Prop::Flowers, b.w() * b.h() / 14, bit(G::Grass), false);
}

// The bottom row gets no wall between the side walls, so the hall stays open where the carpet
// ends.
void layHall(LayoutBuilder& b) {
  b.fill(G::Floor);
  b.rect(0, 0, b.w() - 1, 0, G::Wall);
  b.rect(0, 0, 0, b.h() - 1, G::Wall);
  b.rect(b.w() - 1, 0, b.w() - 1, b.h() - 1, G::Wall);
  const int mid = b.w() / 2;
  b.rect(mid - 1, 1, mid + 1, b.h() - 1, G::Road);  // the carpet
  b.prop(mid, 1, Prop::Altar);
  for (int y = 3; y < b.h() - 1; y += 3) {
    b.prop(mid - 3, y, Prop::Pillar);
    b.prop(mid + 3, y, Prop::Pillar);
  }
  // Past 12 columns the corner blocks clear the pillar columns: at 13 the right block starts at
  // column 10 and the pillars stand at 9, while at 12 both would share column 9.
  if (b.w() > 12) {
    b.rect(1, 1, 2, 2, G::Wall);
    b.rect(b.w() - 3, 1, b.w() - 2, 2, G::Wall);
  }
  b.scatter(Prop::Statue, 2, bit(G::Floor));
  b.scatter(Prop::Brazier, 2, bit(G::Floor));
  b.scatter(Prop::Crate, 2, bit(G::Floor));
}

// The occasional stream is Shallow, which costs 3 to enter but can be crossed, so it slows units
// without cutting the map in two.
void layForest(LayoutBuilder& b) {
  b.fill(G::Grass);
  b.patches(G::Forest, 4, 0.5f, 31, bit(G::Grass));
  b.path(0, fh(b) * b.rng.unit(), fw(b) - 1, fh(b) * b.rng.unit(), G::Dirt, 1, 4, bit(G::Grass) | bit(G::Forest));
  b.path(fw(b) * b.rng.unit(), 0, fw(b) * b.rng.unit(), fh(b) - 1, G::Dirt, 1, 4, bit(G::Grass) | bit(G::Forest));
  if (b.rng.chance(0.5f))
    b.path(fw(b) - 1, 0, fw(b) * 0.6f, fh(b) - 1, G::Shallow, 1, 3, bit(G::Grass) | bit(G::Forest));
  b.patches(G::Hills, 6, 0.7f, 32, bit(G::Grass));
  woodedEdges(b, Prop::Tree, 0.55f);
  b.scatter(Prop::Tree, b.w() * b.h() / 9, bit(G::Grass) | bit(G::Forest));
  b.scatter(Prop::Rock, b.w() * b.h() / 50, bit(G::Grass));
  b.scatter(Prop::Flowers, b.w() * b.h() / 14, bit(G::Grass), false);
  b.scatter(Prop::Tuft, b.w() * b.h() / 8, bit(G::Grass), false);
}

void layRiver(LayoutBuilder& b) {
  b.fill(G::Grass);
  b.patches(G::Forest, 4, 0.64f, 41, bit(G::Grass));
  b.patches(G::Hills, 5, 0.7f, 42, bit(G::Grass));
  // The river follows the longer side and the road crosses it. The ford lies a fifth of the way
  // along, columns 4 to 6 on a map 25 wide, or four fifths down on a tall map. It changes Water
  // cells only.
  const bool across = b.w() >= b.h();
  if (across) {
    b.path(fw(b) * 0.5f, 0, fw(b) * 0.5f, fh(b) - 1, G::Road, 1, 2, bit(G::Grass) | bit(G::Forest) | bit(G::Hills));
    b.river(0, fh(b) * 0.4f, fw(b) - 1, fh(b) * 0.6f, 2, 2.5f);
  } else {
    b.path(0, fh(b) * 0.5f, fw(b) - 1, fh(b) * 0.5f, G::Road, 1, 2, bit(G::Grass) | bit(G::Forest) | bit(G::Hills));
    b.river(fw(b) * 0.4f, 0, fw(b) * 0.6f, fh(b) - 1, 2, 2.5f);
  }
  // A ford downstream of the bridge.
  for (int r = 0; r < b.h(); ++r)
    for (int c = 0; c < b.w(); ++c)
      if (b.l.at(c, r).ground == G::Water && (across ? std::abs(c - b.w() / 5) <= 1 : std::abs(r - b.h() * 4 / 5) <= 1))
        b.l.at(c, r).ground = G::Shallow;
  houses(b, std::max(1, b.w() * b.h() / 120), 2, 2, 0, 3);
  b.scatter(Prop::Tree, b.w() * b.h() / 16, bit(G::Grass) | bit(G::Forest));
  b.scatter(Prop::Rock, b.w() * b.h() / 60, bit(G::Grass) | bit(G::Hills));
  b.scatter(Prop::Reeds, b.w() * b.h() / 25, bit(G::Grass), false);
  b.scatter(Prop::Flowers, b.w() * b.h() / 14, bit(G::Grass), false);
  b.scatter(Prop::Tuft, b.w() * b.h() / 10, bit(G::Grass), false);
}

// A shoreRow of 0 or more fixes the waterline; a negative one leaves a quarter of the map as sea,
// at least three rows: the shore is row 15 of 20, or row 7 of 10.
void layPort(LayoutBuilder& b) {
  b.fill(G::Dirt);
  // The sea along the bottom edge, a beach before it.
  const int shore = b.shoreRow >= 0 ? b.shoreRow : b.h() - std::max(3, b.h() / 4);
  b.rect(0, shore, b.w() - 1, b.h() - 1, G::Water);
  b.rect(0, shore - 1, b.w() - 1, shore - 1, G::Sand);
  // Noise turns some cells of the first water row to sand for a ragged beach. This comes before
  // the piers, whose planks then replace any sand in their way.
  for (int c = 0; c < b.w(); ++c)
    if (b.noise(static_cast<float>(c) * 0.35f, 1, 51) > 0.55f) b.l.at(c, shore).ground = G::Sand;
  // A quay and piers out into the water.
  const int q0 = b.w() / 3, q1 = b.w() * 2 / 3;
  b.rect(q0, shore - 1, q1, shore - 1, G::Deck);
  for (int x = q0 + 1; x <= q1; x += 4) b.rect(x, shore, x, b.h() - 2, G::Deck);
  b.path(fw(b) * 0.5f, 0, fw(b) * 0.5f, static_cast<float>(shore - 2), G::Road, 1, 2);
  b.path(0, static_cast<float>(shore - 3), fw(b) - 1, static_cast<float>(shore - 3), G::Road, 1, 1);
  // The count uses the land above the shore, not the whole map: 24 columns and shore row 15 give
  // 360 / 30 = 12.
  houses(b, b.w() * shore / 30, 2, 3, 0, 4);
  b.scatter(Prop::Barrel, 4, bit(G::Dirt) | bit(G::Deck), false);
  b.scatter(Prop::Crate, 4, bit(G::Dirt) | bit(G::Deck), false);
  b.scatter(Prop::Palm, b.w() / 4, bit(G::Sand), false);
  b.scatter(Prop::Tuft, b.w() * b.h() / 14, bit(G::Dirt), false);
}

void layDesert(LayoutBuilder& b) {
  b.fill(G::Dirt);
  b.patches(G::Sand, 4, 0.52f, 61, bit(G::Dirt));
  b.patches(G::Cliff, 5, 0.74f, 62, bit(G::Dirt) | bit(G::Sand));
  b.patches(G::Hills, 4, 0.7f, 63, bit(G::Dirt));
  const float ox = fw(b) * (0.3f + 0.4f * b.rng.unit()), oy = fh(b) * (0.3f + 0.4f * b.rng.unit());
  // Grass first, then a smaller pond on the same centre; in the other order the grass would cover
  // the water. No other step here lays Grass, so the palms, whose mask names only Grass, belong to
  // the oasis.
  b.ellipse(ox, oy, 2.5f, 1.8f, G::Grass);
  b.ellipse(ox, oy, 1.3f, 0.9f, G::Water, 0.1f);
  b.path(0, fh(b) * 0.7f, fw(b) - 1, fh(b) * 0.3f, G::Road, 1, 3, bit(G::Dirt) | bit(G::Sand) | bit(G::Hills));
  b.scatter(Prop::Palm, 5, bit(G::Grass), false);
  b.scatter(Prop::Cactus, b.w() * b.h() / 40, bit(G::Dirt) | bit(G::Sand));
  b.scatter(Prop::Rock, b.w() * b.h() / 40, bit(G::Dirt) | bit(G::Sand));
  b.scatter(Prop::Tent, std::max(1, b.w() * b.h() / 150), bit(G::Dirt));
  b.scatter(Prop::Tuft, b.w() * b.h() / 20, bit(G::Dirt), false);
}

void laySnow(LayoutBuilder& b) {
  b.fill(G::Snow);
  b.patches(G::Forest, 4, 0.6f, 71, bit(G::Snow));
  b.patches(G::Cliff, 5, 0.73f, 72, bit(G::Snow));
  b.patches(G::Hills, 4, 0.68f, 73, bit(G::Snow));
  if (b.rng.chance(0.7f)) b.ellipse(fw(b) * 0.7f, fh(b) * 0.3f, 2.2f, 1.6f, G::Water);
  b.path(0, fh(b) * 0.5f, fw(b) - 1, fh(b) * 0.6f, G::Dirt, 1, 3, bit(G::Snow) | bit(G::Forest) | bit(G::Hills));
  // The trail above is Dirt while houses() looks for Road, so plots are accepted only in its last
  // 100 tries. The styles here are 20 and 21.
  houses(b, std::max(1, b.w() * b.h() / 150), 2, 2, 20, 2);
  woodedEdges(b, Prop::Pine, 0.45f);
  b.scatter(Prop::Pine, b.w() * b.h() / 12, bit(G::Snow) | bit(G::Forest));
  b.scatter(Prop::Rock, b.w() * b.h() / 50, bit(G::Snow));
}

void layCave(LayoutBuilder& b) {
  // No unit can stand on Cliff, so the open space has to be carved out of it afterwards.
  b.fill(G::Cliff);
  // Caverns where the noise is low, joined by tunnels from cavern to cavern.
  b.patches(G::Dirt, 3.2f, 0.45f, 81, bit(G::Cliff));
  for (int k = 0; k < 3; ++k) {
    const float ay = fh(b) * (0.2f + 0.3f * static_cast<float>(k)), by = fh(b) * b.rng.unit();
    b.path(1, ay, fw(b) - 2, by, G::Dirt, 2, 3, bit(G::Cliff));
  }
  // A shaft down the middle crosses the three side-to-side tunnels and so ties them together.
  b.path(fw(b) * 0.5f, 1, fw(b) * 0.5f, fh(b) - 2, G::Dirt, 2, 3, bit(G::Cliff));
  b.rect(0, 0, b.w() - 1, 0, G::Cliff);
  b.ellipse(fw(b) * 0.75f, fh(b) * 0.7f, 1.8f, 1.3f, G::Water);
  b.patches(G::Rubble, 3, 0.68f, 82, bit(G::Dirt));
  b.scatter(Prop::Stalagmite, b.w() * b.h() / 25, bit(G::Dirt));
  b.scatter(Prop::Crystal, b.w() * b.h() / 70, bit(G::Dirt));
}

void layVolcano(LayoutBuilder& b) {
  b.fill(G::Dirt);
  b.patches(G::Cliff, 4, 0.64f, 91, bit(G::Dirt));
  b.patches(G::Rubble, 3, 0.62f, 92, bit(G::Dirt));
  b.patches(G::Hills, 5, 0.68f, 93, bit(G::Dirt));
  b.path(0, fh(b) * 0.35f, fw(b) - 1, fh(b) * 0.65f, G::Lava, 1, 3, bit(G::Dirt) | bit(G::Rubble) | bit(G::Hills));
  // The complement stands for every ground but Lava, so it includes Cliff, which the lava's own
  // mask leaves out.
  b.path(fw(b) * 0.5f, 0, fw(b) * 0.5f, fh(b) - 1, G::Road, 1, 3, ~bit(G::Lava));
  b.scatter(Prop::Rock, b.w() * b.h() / 30, bit(G::Dirt) | bit(G::Rubble));
  b.scatter(Prop::DeadTree, b.w() * b.h() / 60, bit(G::Dirt));
}

void laySwamp(LayoutBuilder& b) {
  b.fill(G::Grass);
  b.patches(G::Swamp, 3.5f, 0.5f, 101, bit(G::Grass));
  // The mask names Swamp alone, so the swamp has to be laid before its pools.
  b.patches(G::Water, 3.5f, 0.7f, 102, bit(G::Swamp));
  b.patches(G::Forest, 4, 0.66f, 103, bit(G::Grass));
  b.path(0, fh(b) * 0.3f, fw(b) - 1, fh(b) * 0.7f, G::Dirt, 1, 3, bit(G::Grass) | bit(G::Swamp) | bit(G::Forest));
  b.scatter(Prop::DeadTree, b.w() * b.h() / 25, bit(G::Grass) | bit(G::Swamp));
  b.scatter(Prop::Tree, b.w() * b.h() / 35, bit(G::Grass) | bit(G::Forest));
  b.scatter(Prop::Reeds, b.w() * b.h() / 8, bit(G::Swamp) | bit(G::Grass), false);
}

void layRuins(LayoutBuilder& b) {
  b.fill(G::Grass);
  b.patches(G::Dirt, 4, 0.6f, 111, bit(G::Grass));
  const int x0 = b.w() / 5, x1 = b.w() - 1 - b.w() / 5, y0 = b.h() / 5, y1 = b.h() - 1 - b.h() / 5;
  b.rect(x0, y0, x1, y1, G::Floor);
  // Broken walls around the temple floor: some stretches stand, some fell.
  for (int c = x0; c <= x1; ++c)
    for (int r : {y0, y1})
      if (b.noise(static_cast<float>(c) * 0.5f, static_cast<float>(r), 112) > 0.5f) b.l.at(c, r).ground = G::Wall;
  for (int r = y0; r <= y1; ++r)
    for (int c : {x0, x1})
      if (b.noise(static_cast<float>(c), static_cast<float>(r) * 0.5f, 113) > 0.5f) b.l.at(c, r).ground = G::Wall;
  // Marks border cells where no wall stands. It follows both wall loops and comes before the
  // rubble, after which such a cell may no longer be Floor.
  for (int c = x0; c <= x1; ++c)
    for (int r = y0; r <= y1; ++r)
      if ((c == x0 || c == x1 || r == y0 || r == y1) && b.l.at(c, r).ground == G::Floor) b.l.at(c, r).footing = true;
  b.patches(G::Rubble, 2.5f, 0.64f, 114, bit(G::Floor) | bit(G::Grass));
  // The altar first; a pillar that would stand straight before it is left out.
  b.prop((x0 + x1) / 2, y0 + 1, Prop::Altar);
  // crowdsAFoot() reads the props already on the layout and refuses a pillar when over a quarter
  // of a foot would be hidden. On 20 by 15 cells the altar is at (9, 4), so the pillar at (9, 5),
  // right below it, is the one in question. Pillars three cells apart lie beyond its reach of two
  // and are not tested against each other.
  for (int y = y0 + 2; y < y1 - 1; y += 3)
    for (int x = x0 + 2; x < x1 - 1; x += 3)
      if (!crowdsAFoot(b.l, x, y, Prop::Pillar)) b.prop(x, y, Prop::Pillar);
  b.scatter(Prop::Statue, 3, bit(G::Grass) | bit(G::Dirt));
  b.scatter(Prop::Tree, b.w() * b.h() / 30, bit(G::Grass));
  b.scatter(Prop::Rock, b.w() * b.h() / 50, bit(G::Grass) | bit(G::Dirt));
  b.scatter(Prop::Tuft, b.w() * b.h() / 10, bit(G::Grass), false);
}

void layMountain(LayoutBuilder& b) {
  b.fill(G::Grass);
  b.patches(G::Hills, 4, 0.5f, 121, bit(G::Grass));
  b.patches(G::Cliff, 4, 0.62f, 122, bit(G::Grass) | bit(G::Hills));
  b.patches(G::Forest, 4, 0.68f, 123, bit(G::Grass));
  // All bits are set, so no ground is exempt from the road, cliffs included.
  b.path(fw(b) * 0.3f, 0, fw(b) * 0.7f, fh(b) - 1, G::Road, 2, 4, ~0u);
  // Grass is left out of the mask: it already costs 1 to enter, the same as Dirt, so the trail is
  // for rough ground.
  b.path(0, fh(b) * 0.6f, fw(b) - 1, fh(b) * 0.4f, G::Dirt, 1, 3, bit(G::Cliff) | bit(G::Hills) | bit(G::Forest));
  b.scatter(Prop::Pine, b.w() * b.h() / 15, bit(G::Grass) | bit(G::Forest) | bit(G::Hills));
  b.scatter(Prop::Rock, b.w() * b.h() / 30, bit(G::Grass) | bit(G::Hills));
  b.scatter(Prop::Tuft, b.w() * b.h() / 10, bit(G::Grass), false);
}

}  // namespace kestrel::forge::maps
