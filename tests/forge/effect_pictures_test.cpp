// The "effects" generator's pictures, read back as the battle reads them:
// their sizes, the frames the battle cuts from them and the blank slots
// between those.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_picture_layout.h"
#include "forge/common/authored_text.h"
#include "forge/effects/effect_pictures.h"
#include "forge/forge.h"
#include "media/pxr.h"
#include "rules/item_table.h"
#include "rules/super_attack_table.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

using namespace kestrel::battle_layout;
namespace fs = std::filesystem;

// Finds the generator by name and runs it into `out`. A fatal assertion returns from the function
// it stands in, so this helper has to be void, and its caller still goes on after a failure.
void runEffects(Output& out) {
  const auto& all = generators();
  const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "effects"; });
  ASSERT_NE(it, all.end());
  it->run(out);
}

// How many pixels of `r` are drawn (not the key, 0).
int inked(const PxrPicture& p, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += p.at(x, y) != 0 ? 1 : 0;
  return n;
}

// Gives the rectangle of cell n on a sheet numbered left to right, then down, starting at x 0 and
// y `top`. For example grid(21, 48, 50, 20, 380) is column 1 of row 1: x 48 to 96, y 430 to 480.
Rect grid(int n, int w, int h, int perRow, int top) {
  return {w * (n % perRow), top + h * (n / perRow), w * (n % perRow) + w, top + h * (n / perRow) + h};
}

// The path under the output folder of a game name.
std::string pathOf(std::string name) {
  // Turns the slashes round and then drops the leading dot and slash, so ".\magic\magicSp06.pxr"
  // becomes "magic/magicSp06.pxr".
  std::replace(name.begin(), name.end(), '\\', '/');
  return name.substr(2);
}

// The pictures are forged once for the whole suite, and the tests share the folder and the list of
// written files. A test must only read them, or it would change what the tests after it see.
class EffectPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    runEffects(out);
    // The list is copied because `out` ends with this function while the tests still need the
    // paths.
    written = new std::vector<WrittenFile>(out.files());
  }
  static void TearDownTestSuite() {
    delete written;
    delete folder;
  }
  static PxrPicture load(const std::string& path) {
    auto p = loadPxrPicture(folder->path() / path);
    EXPECT_TRUE(p.has_value()) << path;
    // A failed load is reported but the test goes on with an empty picture. That is why the tests
    // assert the width before they sample any pixels.
    return p.has_value() ? p.value() : PxrPicture{};
  }

  static inline testing::TempFolder* folder = nullptr;
  static inline std::vector<WrittenFile>* written = nullptr;
};

TEST_F(EffectPictures, WritesEveryFileAtTheSizeTheGameForces) {
  std::map<std::string, std::pair<int, int>> expected{
      {"spr/sp-attack.pxr", {988, 682}},    {"spr/number-spr.pxr", {396, 364}},  {"spr/star.pxr", {2280, 678}},
      {"spr/snow.pxr", {20, 15}},           {"hinfo/itm.pxr", {612, 408}},       {"magic/magicSp01.pxr", {1600, 100}},
      {"magic/magicSp02.pxr", {1330, 140}}, {"magic/magicSp03.pxr", {1700, 75}}, {"magic/magicSp04.pxr", {2280, 90}},
      {"magic/magicSp05.pxr", {1400, 70}},  {"magic/magicSp06.pxr", {1608, 88}},
  };
  // Every special in the four facings; the late look of 00, 02, 05, 09, 10.
  const std::set<int> late{0, 2, 5, 9, 10};
  // The 11 fixed sheets, 44 early pictures (11 specials in 4 facings) and 20 late ones (5 specials
  // in 4 facings) make the 75 expected below. The entry's size is 18 frames side by side, one
  // frame high.
  for (int s = 0; s <= 10; ++s)
    for (int f = 1; f <= 4; ++f) {
      const SpecialFrame& early = SpecialTable[static_cast<size_t>(s)].frame;
      char name[40];
      std::snprintf(name, sizeof name, "magic/sm/super%02d_%d.pxr", s, f);
      expected[name] = {18 * early.width, early.height};
      if (!late.contains(s)) continue;
      const SpecialFrame& lateFrame = SpecialTable[static_cast<size_t>(s)].lateFrame;
      std::snprintf(name, sizeof name, "magic/sm/super%02db_%d.pxr", s, f);
      expected[name] = {18 * lateFrame.width, lateFrame.height};
    }
  ASSERT_EQ(expected.size(), 75u);
  std::set<std::string> paths;
  for (const WrittenFile& w : *written) paths.insert(w.path);
  std::set<std::string> names;
  for (const auto& [name, size] : expected) names.insert(name);
  // Comparing the two sets catches a missing file as well as an extra one.
  EXPECT_EQ(paths, names);
  // The generator's count is what the forge's progress shows.
  const auto& all = generators();
  const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "effects"; });
  EXPECT_EQ(it->files(), 75);
  for (const auto& [name, size] : expected) {
    const PxrPicture p = load(name);
    EXPECT_EQ(p.width, size.first) << name;
    EXPECT_EQ(p.height, size.second) << name;
    // The key is the top-left pixel: it must be 0, the colour the blends
    // also leave out.
    if (!p.pixels.empty()) {
      EXPECT_EQ(p.at(0, 0), 0) << name;
    }
  }
}

TEST_F(EffectPictures, FileNamesFollowTheGamesPattern) {
  EXPECT_EQ(effects::specialFileName(0, false, 1), ".\\magic\\sm\\super00_1.pxr");
  EXPECT_EQ(effects::specialFileName(10, true, 4), ".\\magic\\sm\\super10b_4.pxr");
  EXPECT_EQ(effects::castingCircleFileName(6), ".\\magic\\magicSp06.pxr");
  EXPECT_EQ(pathOf(effects::specialFileName(5, true, 3)), "magic/sm/super05b_3.pxr");
}

TEST_F(EffectPictures, AttackSheetHasEveryFrameTheBattleCuts) {
  const PxrPicture p = load("spr/sp-attack.pxr");
  ASSERT_EQ(p.width, kSlashSheetWidth);
  std::vector<std::pair<std::string, Rect>> frames;
  // Slashes: first and last column of each kind, in every facing's row.
  constexpr int kColumns[6][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 12}};
  // The sheet is 13 columns of 76 wide, but the slashes are numbered 20 to a row. Row 2, column 10
  // is frame 50, at x 760, y 152; numbers ending a row, from column 13 on, would lie off the
  // sheet.
  for (int row = 0; row < 4; ++row)
    for (const auto& kind : kColumns)
      for (const int col : kind)
        frames.push_back({"slash " + std::to_string(row * 20 + col), grid(row * 20 + col, 76, 76, 20, 0)});
  for (const int f : {0, 2, 3, 5, 6, 8, 9, 11})
    frames.push_back({"impact " + std::to_string(f), grid(f, 24, 24, 6, 304)});
  for (const int f : {16, 21, 22, 25, 26, 27, 28, 33, 34, 39})
    frames.push_back({"status " + std::to_string(f), grid(f, 48, 50, 20, 380)});
  // The story figures' marks 20..27, two frames each.
  for (int f = 0; f < 16; ++f) frames.push_back({"mark frame " + std::to_string(f), grid(f, 48, 50, 20, 380)});
  // Cells are numbered 40 to a row, so 40 to 55 stand in the second row and end at x 400, just
  // where the marker's seven 12-wide frames begin.
  for (const int f : {0, 7, 8, 15, 16, 23, 24, 33, 40, 47, 48, 55})
    frames.push_back({"cell " + std::to_string(f), grid(f, 25, 25, 40, 480)});
  for (int f = 0; f < 7; ++f) frames.push_back({"marker " + std::to_string(f), {400 + 12 * f, 505, 412 + 12 * f, 523}});
  // Bursts 20 and 32 are in the second row, at y 606. Burst 32 is column 12 and ends at 988 by
  // 682, the sheet's bottom right corner.
  for (const int f : {0, 4, 20, 32}) frames.push_back({"burst " + std::to_string(f), grid(f, 76, 76, 20, 530)});
  for (const auto& [what, r] : frames) EXPECT_GT(inked(p, r), 12) << what;
}

TEST_F(EffectPictures, AttackSheetLeavesTheUnusedSlotsBlank) {
  const PxrPicture p = load("spr/sp-attack.pxr");
  ASSERT_EQ(p.width, kSlashSheetWidth);
  // The blank areas start where the frames end: six impacts of 24 reach x 144, 34 cells of 25
  // reach 850, the marker reaches 484 and five bursts of 76 reach 380. Moving a frame means moving
  // these bounds too.
  std::vector<std::pair<std::string, Rect>> blank{
      {"between impacts and icons", {0, 352, 988, 380}},
      {"right of the impacts", {144, 304, 988, 352}},
      {"cells 34..39", {850, 480, 988, 505}},
      {"right of the marker", {484, 505, 988, 530}},
      {"bursts 5..19", {380, 530, 988, 606}},
  };
  for (const auto& [what, r] : blank) EXPECT_EQ(inked(p, r), 0) << what;
  // Each slash stays in its own facing's row: nothing crosses the line
  // between two rows (a shape cut off there would show as a hard edge).
  for (int row = 1; row < 4; ++row) {
    int crossing = 0;
    // Counts the columns painted on both sides of the line, for row 1 at y 75 and y 76. A shape
    // may touch the line from one side without being counted.
    for (int x = 0; x < p.width; ++x) crossing += p.at(x, 76 * row - 1) != 0 && p.at(x, 76 * row) != 0 ? 1 : 0;
    EXPECT_EQ(crossing, 0) << "row " << row;
  }
}

TEST_F(EffectPictures, NumberSheetHasEveryDigitColourAndFrame) {
  const PxrPicture p = load("spr/number-spr.pxr");
  ASSERT_EQ(p.width, kNumberSheetWidth);
  // Each colour is a block 132 wide, 12 frames of 11, and each digit a row 26 high. Colour 1,
  // digit 2, frame 3 starts at x 165, y 52. Digit 9 ends at y 260, where the miss frames begin.
  for (int colour = 0; colour < 3; ++colour)
    for (int d = 0; d <= 9; ++d)
      for (int f = 0; f < 12; ++f)
        EXPECT_GT(inked(p, {132 * colour + 11 * f, 26 * d, 132 * colour + 11 * f + 11, 26 * d + 26}), 8)
            << "colour " << colour << " digit " << d << " frame " << f;
  for (int f = 0; f < 12; ++f) {
    EXPECT_GT(inked(p, grid(f, 42, 26, 6, 260)), 20) << "miss " << f;
    EXPECT_GT(inked(p, grid(f, 42, 26, 6, 312)), 8) << "cure " << f;
  }
  // The colours differ: the settled damage, MP and HP digits are not the
  // same picture.
  auto column = [&](int colour) {
    // Takes digit 0 in its last frame: 121 is frame 11 times the width of 11.
    std::vector<uint16_t> px;
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < 11; ++x) px.push_back(p.at(132 * colour + 121 + x, y));
    return px;
  };
  EXPECT_NE(column(0), column(1));
  EXPECT_NE(column(1), column(2));
  EXPECT_EQ(inked(p, {252, 260, 396, 364}), 0);  // right of the marks
}

TEST_F(EffectPictures, StarSheetHasTheSparkleAndEveryLabel) {
  const PxrPicture p = load("spr/star.pxr");
  ASSERT_EQ(p.width, kStarSheetWidth);
  for (const int f : {0, 17}) EXPECT_GT(inked(p, {120 * f, 0, 120 * f + 120, 120}), 100) << "sparkle " << f;
  EXPECT_EQ(inked(p, {2160, 0, 2280, 120}), 0);  // no nineteenth sparkle frame
  for (int kind = 24; kind <= 32; ++kind) {
    // Puts label 24 at y 120, right under the sparkle, and each next one 62 lower; label 32 runs
    // from 616 to 678, the bottom of the sheet.
    const int top = 62 * kind - 1368;
    // The first frame starts the word; the last shows all of it.
    EXPECT_GT(inked(p, {0, top, 114, top + 62}), 0) << "label " << kind;
    // A label has 20 frames of 114, so the last one starts at x 2166 and ends at the sheet's edge,
    // 2280.
    EXPECT_GT(inked(p, {114 * 19, top, 2280, top + 62}), 300) << "label " << kind;
    EXPECT_LT(inked(p, {0, top, 114, top + 62}), inked(p, {114 * 19, top, 2280, top + 62})) << "label " << kind;
  }
}

TEST_F(EffectPictures, SnowHasFourFlakesInItsTopRow) {
  const PxrPicture p = load("spr/snow.pxr");
  ASSERT_EQ(p.width, kSnowWidth);
  for (int f = 0; f < 4; ++f) EXPECT_GT(inked(p, {5 * f, 0, 5 * f + 5, 5}), 2) << f;
  EXPECT_EQ(inked(p, {0, 5, 20, 15}), 0);
}

TEST_F(EffectPictures, CastingCirclesFillEveryFrameOfTheirRow) {
  for (int row = 1; row <= 6; ++row) {
    const PxrPicture p = load(pathOf(effects::castingCircleFileName(row)));
    // The frame width is the layout's sheet width divided by its frame count. Multiplying back in
    // the next check fails if the division left a remainder or the picture has another width. Rows
    // count from 1, the tables from 0.
    const int frames = kCircleFrameCounts[row - 1], w = kCircleSheets[row - 1].width / frames;
    ASSERT_EQ(w * frames, p.width) << row;
    for (int f = 0; f < frames; ++f)
      EXPECT_GT(inked(p, {w * f, 0, w * f + w, p.height}), 20) << "row " << row << " frame " << f;
  }
}

TEST_F(EffectPictures, SpecialPicturesDrawTheFigureInEveryFrame) {
  for (int s = 0; s <= 10; ++s)
    for (const bool late : {false, true}) {
      // Only specials whose table entry has a late look of 1 have late pictures to load; the
      // others are checked in their early look alone.
      if (late && SpecialTable[static_cast<size_t>(s)].lateLook != 1) continue;
      const SpecialFrame& frame = specialFrame(s, late);
      for (int facing = 1; facing <= 4; ++facing) {
        const PxrPicture p = load(pathOf(effects::specialFileName(s, late, facing)));
        ASSERT_EQ(p.width, 18 * frame.width);
        for (int f = 0; f < 18; ++f)
          EXPECT_GT(inked(p, {frame.width * f, 0, frame.width * f + frame.width, frame.height}), 150)
              << effects::specialFileName(s, late, facing) << " frame " << f;
      }
    }
  // A hit's frame shows more than the frame before it: the stroke of light.
  const PxrPicture p = load("magic/sm/super01_4.pxr");
  // The hit's time serves directly as a frame number, so the first hit must be at 1 or later for
  // the frame before it to exist.
  const int w = SpecialTable[1].frame.width, h = SpecialTable[1].frame.height, hit = SpecialTable[1].hits[0].time;
  EXPECT_GT(inked(p, {w * hit, 0, w * hit + w, h}), inked(p, {w * (hit - 1), 0, w * hit, h}) + 100);
}

TEST_F(EffectPictures, EveryItemHasAnIconAndTheSpareSlotsAreBlank) {
  const PxrPicture p = load("hinfo/itm.pxr");
  ASSERT_EQ(p.width, kItemSheetWidth);
  for (int id = 0; id < kItemCount; ++id) EXPECT_GT(inked(p, itemIconRect(id)), 60) << id;
  // The sheet has 18 by 12 slots, 216 in all, and those after the last item must hold nothing but
  // the key.
  for (int id = kItemCount; id < 18 * 12; ++id) EXPECT_EQ(inked(p, itemIconRect(id)), 0) << id;
  // Neighbours of one kind are told apart by their colours.
  auto icon = [&](int id) {
    std::vector<uint16_t> px;
    const Rect r = itemIconRect(id);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) px.push_back(p.at(x, y));
    return px;
  };
  for (const int id : {41, 61, 78, 92, 112, 127, 142, 157, 171, 176, 191, 202}) EXPECT_NE(icon(id), icon(id + 1)) << id;
}

TEST_F(EffectPictures, ForgingAgainGivesTheSameBytes) {
  testing::TempFolder again;
  Output out(again.path());
  runEffects(out);
  for (const WrittenFile& w : *written) {
    std::ifstream a(folder->path() / w.path, std::ios::binary), b(again.path() / w.path, std::ios::binary);
    std::stringstream sa, sb;
    sa << a.rdbuf();
    sb << b.rdbuf();
    // Compares the contents as a plain condition, so a failure names the file without printing its
    // binary bytes.
    EXPECT_TRUE(sa.str() == sb.str()) << w.path;
  }
}

// The labels' words come from data/effects.txt: another word there letters
// another label, and leaves the other labels as they were.
class EffectLabelsText : public ::testing::Test {
 protected:
  // The texts root outlives a single test, so it is saved here and put back in TearDown, which
  // also runs when an assertion ends the test early.
  void SetUp() override { saved_ = textsRoot(); }
  void TearDown() override { setTextsRoot(saved_); }
  fs::path saved_;
};

TEST_F(EffectLabelsText, LabelsFollowTheAuthoredWords) {
  // The first sheet has to be drawn before the root is switched, as it is the one with the
  // unchanged words.
  const PxrPicture original = effects::starSheet();
  testing::TempFolder texts;
  std::ifstream in(saved_ / "effects.txt");
  std::stringstream content;
  content << in.rdbuf();
  std::string changed = content.str();
  const std::string from = "label.24 = 레벨 업!";
  // Stops here if the authored line has been reworded, since replacing at a position that was not
  // found would throw.
  ASSERT_NE(changed.find(from), std::string::npos);
  changed.replace(changed.find(from), from.size(), "label.24 = 레벨 상승");
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before the sheet is drawn again.
  std::ofstream(texts.path() / "effects.txt") << changed;
  setTextsRoot(texts.path());
  const PxrPicture mended = effects::starSheet();
  auto rows = [](const PxrPicture& p, int kind) {
    const int top = 62 * kind - 1368;
    // Cuts out the full-width rows of one label from the row-by-row pixels: label 24 is rows 120
    // to 181, label 25 rows 182 to 243.
    return std::vector<uint16_t>(p.pixels.begin() + static_cast<std::ptrdiff_t>(top) * p.width,
                                 p.pixels.begin() + static_cast<std::ptrdiff_t>(top + 62) * p.width);
  };
  EXPECT_NE(rows(original, 24), rows(mended, 24));
  EXPECT_EQ(rows(original, 25), rows(mended, 25));
}

}  // namespace
}  // namespace kestrel::forge
