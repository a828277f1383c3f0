/*
 * Holds the colours for each theme in one table built once. A palette starts as the complete
 * countryside set of meadow(), and make() then overrides what its theme changes, so a ground that
 * a theme does not mention keeps its countryside tones. paletteOf() only indexes the finished
 * table with the theme's enum value, which ties the table's order to the order of Theme.
 */
#include "forge/maps/palettes.h"

namespace kestrel::forge::maps {

namespace {
using G = Ground;

// The enum value of the ground is the index into both tone arrays, so it must stay below
// kGroundKinds.
void set(Palette& p, G g, uint32_t dark, uint32_t light) {
  p.dark[static_cast<int>(g)] = rgb(dark);
  p.light[static_cast<int>(g)] = rgb(light);
}

// The green summer countryside the other places start from.
Palette meadow() {
  Palette p;
  set(p, G::Grass, 0x3E6A24, 0x7FA43E);
  set(p, G::Dirt, 0x7A5F3A, 0xA88B5C);
  set(p, G::Road, 0x8A6E48, 0xBFA276);
  set(p, G::Floor, 0x77736A, 0xA9A498);
  set(p, G::Bridge, 0x5E4024, 0x9A7244);
  set(p, G::Deck, 0x5A3E24, 0x92703E);
  set(p, G::Snow, 0xB8C4D2, 0xF2F6FA);
  set(p, G::Forest, 0x24441A, 0x4E7A2A);
  set(p, G::Sand, 0xC2A46A, 0xE8D29A);
  set(p, G::Rubble, 0x6A625A, 0x9A9086);
  set(p, G::Hills, 0x5A6A30, 0x97A055);
  set(p, G::Shallow, 0x3F7E8C, 0x7CB4B4);
  set(p, G::Swamp, 0x3A4424, 0x66703A);
  set(p, G::Water, 0x1A3E6A, 0x3C74A0);
  set(p, G::Lava, 0xB02A08, 0xFFB030);
  set(p, G::Cliff, 0x6A5E50, 0xA89A86);
  set(p, G::Wall, 0x7A7468, 0xB2AC9C);
  p.foliageDark = rgb(0x1E3E16);
  p.foliageLight = rgb(0x6E9E34);
  p.trunk = rgb(0x4A3220);
  // The order matters: buildingSprite() picks by style % 4, or by style % 2 for stone buildings,
  // which therefore use just the first two. The well takes entry 0 and some tents entry 1.
  p.roofs = {rgb(0xA4442C), rgb(0x5A6E8A), rgb(0x8A6A3A), rgb(0x6E3A4A)};
  p.houseWall = rgb(0xD8C8A4);
  p.stone = rgb(0x9A968C);
  return p;
}

Palette make(Theme t) {
  Palette p = meadow();
  switch (t) {
    case Theme::Town:
    case Theme::Port:
      p.cobbled = true;
      set(p, G::Dirt, 0x86745A, 0xAE9C7E);
      set(p, G::Road, 0x7E7A72, 0xB0ACA2);
      break;
    case Theme::Castle:
      p.cobbled = true;
      set(p, G::Road, 0x7E7A72, 0xB0ACA2);
      // Two colours repeated in turn, so style % 4 and style % 2 choose the same roof: style 7
      // gives entry 3 or entry 1, which are equal.
      p.roofs = {rgb(0x3E4A66), rgb(0x5A3A3A), rgb(0x3E4A66), rgb(0x5A3A3A)};
      break;
    case Theme::Hall:
      p.carpet = true;
      set(p, G::Road, 0x6A1418, 0xA8323A);
      set(p, G::Floor, 0x6E665E, 0x9E9588);
      set(p, G::Wall, 0x4E4840, 0x807868);
      set(p, G::Rubble, 0x5E5850, 0x8A8276);
      break;
    case Theme::Desert:
      set(p, G::Dirt, 0xB08C58, 0xD8B880);
      set(p, G::Road, 0x9A7A4E, 0xC4A676);
      set(p, G::Grass, 0x5E7A2A, 0x94A848);
      set(p, G::Hills, 0xA07A48, 0xC8A06A);
      set(p, G::Cliff, 0x9A6A44, 0xD09A68);
      p.roofs = {rgb(0xC8B088), rgb(0xB89A70), rgb(0xA8845C), rgb(0xC8B088)};
      break;
    case Theme::Snow:
      // Besides the whiter grounds, this flag makes the crown, pine and roof painters lay snow on
      // top of their own colours.
      p.snowy = true;
      set(p, G::Dirt, 0x8A8E98, 0xC2C8D2);
      set(p, G::Forest, 0x9AA8B8, 0xD6DEE8);
      set(p, G::Hills, 0xA2AEBE, 0xE2E8F0);
      set(p, G::Cliff, 0x5A6270, 0x98A2B0);
      set(p, G::Water, 0x3A5878, 0x7494B4);
      set(p, G::Shallow, 0x6E8CA8, 0xA8C2D6);
      p.foliageDark = rgb(0x1A3228);
      p.foliageLight = rgb(0x4A6A50);
      break;
    case Theme::Cave:
      set(p, G::Dirt, 0x4A4036, 0x786A58);
      set(p, G::Rubble, 0x4A443E, 0x7A7064);
      set(p, G::Cliff, 0x2E2824, 0x5E544A);
      set(p, G::Water, 0x123040, 0x2E5E70);
      set(p, G::Shallow, 0x2A5060, 0x4E7E88);
      set(p, G::Hills, 0x4E4438, 0x7A6A56);
      break;
    case Theme::Volcano:
      set(p, G::Dirt, 0x3A302C, 0x66564C);
      set(p, G::Road, 0x54463C, 0x7E6A5A);
      set(p, G::Rubble, 0x3E3430, 0x6A5A50);
      set(p, G::Hills, 0x4A3C34, 0x76604E);
      set(p, G::Cliff, 0x1E1A1A, 0x4A403C);
      break;
    case Theme::Swamp:
      set(p, G::Grass, 0x3A5424, 0x6A7E3A);
      set(p, G::Water, 0x24381E, 0x4A6030);
      set(p, G::Shallow, 0x3E5030, 0x6A7A44);
      set(p, G::Dirt, 0x5A4A30, 0x826C48);
      p.foliageDark = rgb(0x1E3418);
      p.foliageLight = rgb(0x56762C);
      break;
    case Theme::Ruins:
      set(p, G::Floor, 0x8A8474, 0xBAB2A0);
      set(p, G::Wall, 0x86806E, 0xB8B09A);
      break;
    case Theme::Forest:
      set(p, G::Grass, 0x35601E, 0x6E9636);
      break;
    // None, Village, River and Mountain come here and keep the countryside unchanged.
    default:
      break;
  }
  return p;
}

// The 15 is the number of Theme values, None (0) to Mountain (14). A new theme needs both the
// array size and the loop bound raised, or paletteOf() would index past the end.
const std::array<Palette, 15> kPalettes = [] {
  std::array<Palette, 15> all;
  for (int t = 0; t < 15; ++t) all[static_cast<std::size_t>(t)] = make(static_cast<Theme>(t));
  return all;
}();
}  // namespace

const Palette& paletteOf(Theme theme) { return kPalettes[static_cast<std::size_t>(theme)]; }

}  // namespace kestrel::forge::maps
