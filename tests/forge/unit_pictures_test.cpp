// The "units" generator's pictures, read back as the game reads them: the
// unit sheets cut into frames by the battle's layout, the faces, the
// shadow and the facing arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "battle/battle_picture_layout.h"
#include "forge/common/picture.h"
#include "forge/forge.h"
#include "forge/units/unit_figure.h"
#include "forge/units/unit_sheet.h"
#include "media/pxr.h"
#include "platform/game_files.h"
#include "rules/unit_type_table.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

namespace bl = kestrel::battle_layout;

void runUnits(Output& out) {
  const auto& all = generators();
  const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "units"; });
  ASSERT_NE(it, all.end());
  it->run(out);
}

std::string sheetPath(int type, bool late) {
  char name[32];
  std::snprintf(name, sizeof name, "char/ch%02d%s.pxr", type, late ? "b" : "");
  return name;
}

// The types whose late-story look has a sheet of its own.
const std::set<int> kLateTypes = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11};

// A frame cut out of a sheet as the game cuts it.
struct FrameView {
  const PxrPicture& sheet;
  int left, top;
  uint16_t at(int x, int y) const { return sheet.at(left + x, top + y); }
  int ink(int x0, int y0, int x1, int y1) const {  // non-key pixels in [x0, x1) x [y0, y1)
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += at(x, y) != 0;
    return n;
  }
};

FrameView frameOf(const PxrPicture& sheet, int facing, int column) {
  return {sheet, column * bl::kFrameWidth, (facing - 1) * bl::kFrameHeight};
}

int maxChannel(uint16_t p) { return std::max({(p >> 10) & 31, (p >> 5) & 31, p & 31}); }

class UnitPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    runUnits(out);
    for (const WrittenFile& f : out.files()) written.insert(f.path);
    for (int t = 0; t < kUnitTypeCount; ++t) {
      sheets[{t, false}] = loadPxrPicture(folder->path() / sheetPath(t, false)).value();
      if (kLateTypes.count(t)) sheets[{t, true}] = loadPxrPicture(folder->path() / sheetPath(t, true)).value();
    }
  }
  static void TearDownTestSuite() {
    sheets.clear();
    written.clear();
    delete folder;
  }
  static PxrPicture picture(const std::string& path) { return loadPxrPicture(folder->path() / path).value(); }

  static inline testing::TempFolder* folder = nullptr;
  static inline std::set<std::string> written;
  static inline std::map<std::pair<int, bool>, PxrPicture> sheets;
};

TEST_F(UnitPictures, WritesEveryFileAtTheSizeTheGameCuts) {
  std::set<std::string> expected = {"spr/cinfo0.pxr", "spr/cinfo1.pxr", "spr/shadow.pxr", "spr/arrow.pxr",
                                    "spr/devil0.pxr", "spr/devil1.pxr"};
  for (int t = 0; t < kUnitTypeCount; ++t) expected.insert(sheetPath(t, false));
  for (const int t : kLateTypes) expected.insert(sheetPath(t, true));
  EXPECT_EQ(written, expected);  // so the late sheets are exactly those, 07 without one
  for (const auto& [key, sheet] : sheets) {
    EXPECT_EQ(sheet.width, bl::kSheetWidth) << sheetPath(key.first, key.second);
    EXPECT_EQ(sheet.height, bl::kSheetHeight) << sheetPath(key.first, key.second);
  }
  const struct {
    const char* path;
    int width, height;
  } shared[] = {{"spr/cinfo0.pxr", bl::kPortraitSheetSize, bl::kPortraitSheetSize},
                {"spr/cinfo1.pxr", bl::kPortraitSheetSize, bl::kPortraitSheetSize},
                {"spr/shadow.pxr", bl::kShadowWidth, bl::kShadowHeight},
                {"spr/arrow.pxr", bl::kArrowSheetWidth, bl::kArrowSheetHeight},
                {"spr/devil0.pxr", 1312, 770},
                {"spr/devil1.pxr", 2104, 1425}};
  for (const auto& s : shared) {
    const PxrPicture p = picture(s.path);
    EXPECT_EQ(p.width, s.width) << s.path;
    EXPECT_EQ(p.height, s.height) << s.path;
  }
}

TEST_F(UnitPictures, FramesHoldAFigureAndTheBlankColumnsNothing) {
  for (const auto& [key, sheet] : sheets) {
    const std::string name = sheetPath(key.first, key.second);
    ASSERT_EQ(sheet.at(0, 0), 0) << name << ": the key is the top-left pixel";
    for (int facing = 1; facing <= 4; ++facing) {
      for (int column = 0; column < bl::kFramesPerRow; ++column) {
        const FrameView f = frameOf(sheet, facing, column);
        const int ink = f.ink(0, 0, bl::kFrameWidth, bl::kFrameHeight);
        if (column >= bl::kFrameBlankFirst) {
          ASSERT_EQ(ink, 0) << name << " facing " << facing << " column " << column;
        } else {
          ASSERT_GT(ink, 250) << name << " facing " << facing << " column " << column;
        }
      }
    }
  }
}

// The types that fight by magic alone cast from column 7: their columns 7
// to 13 are a casting of their own, each frame unlike the blow a weapon
// type would strike in that column and unlike the frame before it.
TEST_F(UnitPictures, CastersCastThroughTheBlowColumns) {
  int casters = 0;
  for (int t = 0; t < kUnitTypeCount; ++t) {
    if (UnitTypeTable[static_cast<size_t>(t)].noWeapon == 0) continue;
    ++casters;
    const PxrPicture& sheet = sheets.at({t, false});
    for (int facing = 1; facing <= 4; ++facing) {
      for (int column = bl::kFrameBlow; column < bl::kFrameBlankFirst; ++column) {
        const FrameView f = frameOf(sheet, facing, column);
        ASSERT_GT(f.ink(0, 0, bl::kFrameWidth, bl::kFrameHeight), 250) << sheetPath(t, false) << " column " << column;
        const FrameView before = frameOf(sheet, facing, column - 1);
        int changed = 0;
        for (int y = 0; y < bl::kFrameHeight; ++y)
          for (int x = 0; x < bl::kFrameWidth; ++x) changed += f.at(x, y) != before.at(x, y);
        EXPECT_GT(changed, 20) << sheetPath(t, false) << " facing " << facing << " column " << column;
        if (column >= bl::kFrameCast) continue;
        const PxrPicture blow = toPxr(units::unitFrameInPose(t, false, facing, units::poseOf(column, units::gearOf(t, units::unitLook(t, false)))),
                                      Keying::ColourKeyed, column * bl::kFrameWidth, (facing - 1) * bl::kFrameHeight);
        int unlike = 0;
        for (int y = 0; y < bl::kFrameHeight; ++y)
          for (int x = 0; x < bl::kFrameWidth; ++x) unlike += f.at(x, y) != blow.at(x, y);
        EXPECT_GT(unlike, 40) << sheetPath(t, false) << " facing " << facing << " column " << column
                              << " is still the blow";
      }
    }
  }
  EXPECT_GE(casters, 10);
}

// The demons' bodies: every frame of the five rows holds the body, standing
// on its cell (the lowest ink just under the cell's corner plus the feet's
// drop) and clear of the frame's sides; the rows differ from the idle row.
TEST_F(UnitPictures, DemonFramesHoldTheBodyOnItsCell) {
  for (int demon = 0; demon < 2; ++demon) {
    const std::string name = "spr/devil" + std::to_string(demon) + ".pxr";
    const PxrPicture sheet = picture(name);
    const bl::DemonSheet& size = bl::kDemonSheets[demon];
    ASSERT_EQ(sheet.at(0, 0), 0) << name;
    for (int row = 0; row < bl::kDemonRows; ++row)
      for (int k = 0; k < bl::kDemonFramesPerRow; ++k) {
        const Rect r = bl::demonFrame(demon, row, k);
        ASSERT_LE(r.right, sheet.width) << name;
        ASSERT_LE(r.bottom, sheet.height) << name;
        const FrameView f{sheet, r.left, r.top};
        const int w = size.frameWidth, h = size.frameHeight;
        EXPECT_GT(f.ink(0, 0, w, h), w * h / 12) << name << " row " << row << " frame " << k;
        EXPECT_EQ(f.ink(0, 0, 1, h) + f.ink(w - 1, 0, w, h), 0) << name << " row " << row << " frame " << k;
        int lowest = -1;
        for (int y = 0; y < h; ++y)
          if (f.ink(0, y, w, y + 1) > 0) lowest = y;
        EXPECT_GT(lowest, size.cellY) << name << " row " << row << " frame " << k << " floats above its cell";
        int left = w, right = -1;
        for (int x = 0; x < w; ++x)
          if (f.ink(x, lowest - 3, x + 1, lowest + 1) > 0) left = std::min(left, x), right = std::max(right, x);
        EXPECT_NEAR((left + right) / 2, size.cellX + 28, 12) << name << " row " << row << " frame " << k;
      }
    // Each acting row is its own: not a copy of the idle one.
    for (int row = 1; row < bl::kDemonRows; ++row) {
      int changed = 0;
      for (int k = 0; k < bl::kDemonFramesPerRow; ++k) {
        const Rect a = bl::demonFrame(demon, 0, k), b = bl::demonFrame(demon, row, k);
        for (int y = 0; y < size.frameHeight; ++y)
          for (int x = 0; x < size.frameWidth; ++x) changed += sheet.at(a.left + x, a.top + y) != sheet.at(b.left + x, b.top + y);
      }
      EXPECT_GT(changed, size.frameWidth * size.frameHeight / 10) << name << " row " << row;
    }
  }
}

TEST_F(UnitPictures, FiguresStandOnTheCellAndStayInsideTheirFrames) {
  for (const auto& [key, sheet] : sheets) {
    const std::string name = sheetPath(key.first, key.second);
    for (int facing = 1; facing <= 4; ++facing) {
      for (int column = 0; column < bl::kFrameBlankFirst; ++column) {
        const FrameView f = frameOf(sheet, facing, column);
        const std::string where = name + " facing " + std::to_string(facing) + " column " + std::to_string(column);
        // Nothing reaches the frame's edge, where it would be cut off or
        // run into the next frame.
        EXPECT_EQ(f.ink(0, 0, bl::kFrameWidth, 1) + f.ink(0, bl::kFrameHeight - 1, bl::kFrameWidth, bl::kFrameHeight) +
                      f.ink(0, 0, 1, bl::kFrameHeight) +
                      f.ink(bl::kFrameWidth - 1, 0, bl::kFrameWidth, bl::kFrameHeight),
                  0)
            << where;
        // Feet (or claws, or the wisp) on the ground by the feet point, and
        // the body across its centre.
        EXPECT_GT(f.ink(bl::kFeetX - 14, bl::kFeetY - 8, bl::kFeetX + 15, bl::kFeetY + 2), 20) << where;
        EXPECT_GT(f.ink(bl::kBodyX - 3, bl::kBodyY - 3, bl::kBodyX + 4, bl::kBodyY + 4), 0) << where;
        // Nothing sinks below the ground line into the cell's lower half.
        EXPECT_EQ(f.ink(0, bl::kFeetY + 3, bl::kFrameWidth, bl::kFrameHeight), 0) << where;
      }
    }
  }
}

TEST_F(UnitPictures, StandingFiguresAreOutlinedInDark) {
  // Where a standing figure meets the transparent key its pixels are the
  // dark outline, so it reads on any ground.
  for (const auto& [key, sheet] : sheets) {
    for (int facing = 1; facing <= 4; ++facing) {
      const FrameView f = frameOf(sheet, facing, bl::kFrameIdle);
      int edge = 0, dark = 0;
      for (int y = 1; y < bl::kFrameHeight - 1; ++y) {
        for (int x = 1; x < bl::kFrameWidth - 1; ++x) {
          const uint16_t p = f.at(x, y);
          if (p == 0) continue;
          if (f.at(x - 1, y) != 0 && f.at(x + 1, y) != 0 && f.at(x, y - 1) != 0 && f.at(x, y + 1) != 0) continue;
          ++edge;
          dark += maxChannel(p) <= 10;
        }
      }
      EXPECT_GE(dark * 10, edge * 7) << sheetPath(key.first, key.second) << " facing " << facing;
    }
  }
}

TEST_F(UnitPictures, EverySheetIsItsOwnAndThePartyTellsApart) {
  std::set<std::vector<uint16_t>> seen;
  for (const auto& [key, sheet] : sheets)
    EXPECT_TRUE(seen.insert(sheet.pixels).second) << sheetPath(key.first, key.second) << " repeats another sheet";
  // The party's standing figures, facing the viewer, differ widely pixel by pixel.
  for (int a = 0; a < 10; ++a) {
    for (int b = a + 1; b < 10; ++b) {
      const FrameView fa = frameOf(sheets[{a, false}], 2, 0), fb = frameOf(sheets[{b, false}], 2, 0);
      int differ = 0;
      for (int y = 0; y < bl::kFrameHeight; ++y)
        for (int x = 0; x < bl::kFrameWidth; ++x) differ += fa.at(x, y) != fb.at(x, y);
      EXPECT_GT(differ, 400) << "characters " << a << " and " << b;
    }
  }
}

TEST_F(UnitPictures, FacesFillTheirBoxesAndTheLateOnesOnlyTheFirstRow) {
  const PxrPicture early = picture("spr/cinfo0.pxr"), late = picture("spr/cinfo1.pxr");
  const auto face = [](const PxrPicture& p, int type) {
    const Rect r = bl::portraitRect(type);
    std::vector<uint16_t> px;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) px.push_back(p.at(x, y));
    return px;
  };
  for (int t = 0; t < kUnitTypeCount; ++t) {
    for (const PxrPicture* sheet : {&early, &late}) {
      const auto px = face(*sheet, t);
      EXPECT_EQ(std::count(px.begin(), px.end(), 0), 0) << "face " << t;
      EXPECT_GT(std::set<uint16_t>(px.begin(), px.end()).size(), 40u) << "face " << t << " is a plain box";
    }
    const bool changes = t < 10 && kLateTypes.count(t) != 0;
    EXPECT_EQ(face(early, t) != face(late, t), changes) << "face " << t;
  }
  for (int slot = kUnitTypeCount; slot < 100; ++slot) {
    const auto px = face(early, slot);
    EXPECT_EQ(std::count(px.begin(), px.end(), 0), static_cast<long>(px.size())) << "slot " << slot;
  }
}

TEST_F(UnitPictures, TheShadowIsASolidEllipseWithADitheredRim) {
  const PxrPicture s = picture("spr/shadow.pxr");
  const int cx = bl::kShadowWidth / 2, cy = bl::kShadowHeight / 2;
  EXPECT_NE(s.at(cx, cy), 0);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{bl::kShadowWidth - 1, 0}, std::pair{0, bl::kShadowHeight - 1},
                             std::pair{bl::kShadowWidth - 1, bl::kShadowHeight - 1}})
    EXPECT_EQ(s.at(x, y), 0) << x << "," << y;
  // Solid in the middle, thinning towards the rim along the long axis.
  int inner = 0, outer = 0;
  for (int x = 0; x < bl::kShadowWidth; ++x) {
    const int n = (s.at(x, cy) != 0) + (s.at(x, cy - 1) != 0);
    (std::abs(x - cx) < 8 ? inner : outer) += n;
    if (std::abs(x - cx) < 8) {
      EXPECT_EQ(n, 2) << x;
    }
  }
  EXPECT_GT(outer, 0);
  EXPECT_LT(outer, 2 * (bl::kShadowWidth - 16));
}

TEST_F(UnitPictures, EachArrowPointsTheWayOfItsFacing) {
  const PxrPicture a = picture("spr/arrow.pxr");
  for (int y = 0; y < bl::kArrowSheetHeight; ++y)
    for (int x = 0; x < bl::kArrowWidth; ++x) ASSERT_EQ(a.at(x, y), 0) << "slot 0 at " << x << "," << y;
  constexpr int kWay[5][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (int f = 1; f <= 4; ++f) {
    const int left = bl::kArrowWidth * f, cx = left + bl::kArrowWidth / 2, cy = bl::kArrowSheetHeight / 2;
    int ahead = 0, behind = 0, inkCount = 0;
    // Along the facing: how far the ink reaches each way; across it: how
    // wide the arrow is near each end.
    std::map<int, int> width;
    for (int y = 0; y < bl::kArrowSheetHeight; ++y) {
      for (int x = left; x < left + bl::kArrowWidth; ++x) {
        if (a.at(x, y) == 0) continue;
        ASSERT_TRUE(x > left && x < left + bl::kArrowWidth - 1 && y > 0 && y < bl::kArrowSheetHeight - 1)
            << "facing " << f;
        ++inkCount;
        const int along = (x - cx) * kWay[f][0] + (y - cy) * kWay[f][1];
        ahead = std::max(ahead, along);
        behind = std::max(behind, -along);
        ++width[along];
      }
    }
    EXPECT_GT(inkCount, 300) << "facing " << f;
    EXPECT_GT(ahead, behind) << "facing " << f;
    EXPECT_GT(2 * width[10], 3 * width[-14]) << "facing " << f << ": the head is wider than the shaft";
  }
}

TEST_F(UnitPictures, ASecondRunWritesTheSameBytes) {
  testing::TempFolder again;
  Output out(again.path());
  runUnits(out);
  for (const std::string& name : written)
    ASSERT_EQ(readWholeFile(again.path() / name), readWholeFile(folder->path() / name)) << name;
}

}  // namespace
}  // namespace kestrel::forge
