// The "magic" generator's strips, read back as the spell player cuts them:
// one file per picture of the magic picture table at the table's size, a
// lit figure in every frame on the key's black, moving from frame to frame,
// and each spell's first layer in the colours of its element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "forge/forge.h"
#include "media/pxr.h"
#include "platform/rect.h"
#include "rules/magic_picture_table.h"
#include "rules/spell_table.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

void runMagic(Output& out) {
  const auto& all = generators();
  const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "magic"; });
  ASSERT_NE(it, all.end());
  it->run(out);
}

std::string stripPath(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "magic/magic%02d.pxr", n);
  return name;
}

// Frame k of picture n, cut as the spell player cuts it.
Rect frameRect(const MagicPicture& p, int k) { return {p.frameWidth * k, 0, p.frameWidth * (k + 1), p.height}; }

struct Light {
  long lit = 0;
  double r = 0, g = 0, b = 0;  // summed channels of the lit pixels
};
Light lightIn(const PxrPicture& strip, const Rect& r) {
  Light l;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const uint16_t p = strip.at(x, y);
      if (p == 0) continue;
      ++l.lit;
      l.r += (p >> 10) & 31, l.g += (p >> 5) & 31, l.b += p & 31;
    }
  return l;
}

class MagicPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    runMagic(out);
    for (const WrittenFile& f : out.files()) written.insert(f.path);
    for (int n = 1; n <= kMagicPictureCount; ++n)
      strips.push_back(loadPxrPicture(folder->path() / stripPath(n)).value());
  }
  static void TearDownTestSuite() {
    strips.clear();
    written.clear();
    delete folder;
  }
  static const PxrPicture& strip(int n) { return strips[static_cast<size_t>(n - 1)]; }

  static inline testing::TempFolder* folder = nullptr;
  static inline std::set<std::string> written;
  static inline std::vector<PxrPicture> strips;
};

TEST_F(MagicPictures, WritesEveryPictureAtTheTablesSize) {
  std::set<std::string> expected;
  for (int n = 1; n <= kMagicPictureCount; ++n) expected.insert(stripPath(n));
  EXPECT_EQ(written, expected);  // 10, 12, 14 and 25, named by no spell, too
  long bytes = 0;
  for (int n = 1; n <= kMagicPictureCount; ++n) {
    const MagicPicture& p = *magicPicture(n);
    EXPECT_EQ(strip(n).width, p.frameWidth * p.frames) << stripPath(n);
    EXPECT_EQ(strip(n).height, p.height) << stripPath(n);
    const Rect last = frameRect(p, p.frames - 1);
    EXPECT_LE(last.right, strip(n).width) << stripPath(n) << ": the last frame is cut outside the strip";
    bytes += kPxrHeaderBytes + static_cast<long>(pxrRowBytes(strip(n).width)) * strip(n).height;
  }
  // The three sizes the data set is known by, and its weight.
  const struct {
    int n, width, height;
  } known[] = {{1, 3400, 200}, {25, 6270, 280}, {27, 6760, 262}};
  for (const auto& k : known) {
    EXPECT_EQ(strip(k.n).width, k.width) << stripPath(k.n);
    EXPECT_EQ(strip(k.n).height, k.height) << stripPath(k.n);
  }
  EXPECT_GT(bytes, 50'000'000);
  EXPECT_LT(bytes, 60'000'000);
}

TEST_F(MagicPictures, EveryFrameIsLightOnTheKeysBlackAndMoves) {
  for (int n = 1; n <= kMagicPictureCount; ++n) {
    const MagicPicture& p = *magicPicture(n);
    const PxrPicture& s = strip(n);
    ASSERT_EQ(s.at(0, 0), 0) << stripPath(n) << ": the key is the top-left pixel";
    int moved = 0;
    for (int k = 0; k < p.frames; ++k) {
      const Rect r = frameRect(p, k);
      const Light l = lightIn(s, r);
      const long area = static_cast<long>(r.width()) * r.height();
      // Lit, but on black: the frame's own corners add nothing.
      EXPECT_GT(l.lit, area / 200) << stripPath(n) << " frame " << k << " is dark";
      EXPECT_LT(l.lit, area * 9 / 10) << stripPath(n) << " frame " << k << " covers its frame";
      EXPECT_EQ(s.at(r.left, r.top) | s.at(r.right - 1, r.top), 0) << stripPath(n) << " frame " << k;
      if (k == 0) continue;
      bool differs = false;
      for (int y = 0; y < p.height && !differs; ++y)
        for (int x = 0; x < p.frameWidth && !differs; ++x) differs = s.at(r.left + x, y) != s.at(r.left + x - p.frameWidth, y);
      moved += differs;
    }
    EXPECT_EQ(moved, p.frames - 1) << stripPath(n) << ": a frame repeats the one before it";
  }
}

// The first layer of a spell of each element, by the colour its light
// leans to: fire red, ice blue, leaves and cures green, darkness violet
// (red and blue over green).
TEST_F(MagicPictures, SpellsLookTheirElement) {
  enum Lean { Red, Blue, Green, Violet };
  const struct {
    int spell;
    Lean lean;
  } cases[] = {{30, Red}, {31, Red}, {34, Red}, {8, Blue}, {37, Blue}, {16, Green},
               {18, Green}, {27, Green}, {11, Violet}, {12, Violet}, {13, Violet}};
  for (const auto& c : cases) {
    const int n = SpellTable[static_cast<size_t>(c.spell)].layers[0].picture;
    const MagicPicture& p = *magicPicture(n);
    const Light l = lightIn(strip(n), {0, 0, p.frameWidth * p.frames, p.height});
    switch (c.lean) {
      case Red: EXPECT_GT(l.r, 1.3 * l.b) << "spell " << c.spell << ", " << stripPath(n); break;
      case Blue: EXPECT_GT(l.b, 1.1 * l.r) << "spell " << c.spell << ", " << stripPath(n); break;
      case Green: EXPECT_GT(l.g, std::max(l.r, l.b)) << "spell " << c.spell << ", " << stripPath(n); break;
      case Violet: EXPECT_GT(std::min(l.r, l.b), l.g) << "spell " << c.spell << ", " << stripPath(n); break;
    }
  }
}

TEST_F(MagicPictures, ASecondRunWritesTheSameBytes) {
  Output again(folder->path());
  runMagic(again);
  EXPECT_EQ(again.unchanged(), kMagicPictureCount);
  EXPECT_EQ(again.written(), 0);
}

}  // namespace
}  // namespace kestrel::forge
