// The forged font sheets against the cell layout the game cuts them by, and
// a line of Korean text in each colour against a golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "forge/forge.h"
#include "media/font_layout.h"
#include "media/font_sheets.h"
#include "text/hangul_tables.h"
#include "text/johab.h"
#include "media/pxr.h"
#include "media/text_draw.h"
#include "platform/game_files.h"
#include "platform/png_image.h"
#include "media/sprite.h"
#include "support/headless_rig.h"

namespace kestrel::testing {
namespace {

using font::Sheet;

std::filesystem::path sheetFile(const std::filesystem::path& root, Sheet sheet, int colour) {
  const std::string name(font::layoutOf(sheet).files[static_cast<std::size_t>(colour)]);
  return root / "spr" / name.substr(name.rfind('\\') + 1);
}

bool cellHasInk(const PxrPicture& p, const Rect& cell) {
  for (int y = cell.top; y < cell.bottom; ++y)
    for (int x = cell.left; x < cell.right; ++x)
      if (p.at(x, y) != 0) return true;
  return false;
}

class ForgedFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new TempFolder;
    forge::Output out(folder->path());
    const auto& all = forge::generators();
    const auto it = std::find_if(all.begin(), all.end(), [](const forge::Generator& g) { return g.name == "fonts"; });
    ASSERT_NE(it, all.end());
    it->run(out);
    ASSERT_EQ(out.written(), 12);
    for (int colour = 0; colour < 3; ++colour)
      for (Sheet sheet : font::kLoadOrder) {
        auto picture = loadPxrPicture(sheetFile(folder->path(), sheet, colour));
        ASSERT_TRUE(picture) << picture.error().reason;
        sheets[colour][static_cast<int>(sheet)] = std::move(*picture);
      }
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static const PxrPicture& sheet(Sheet s, int colour = 0) { return sheets[colour][static_cast<int>(s)]; }

  static inline TempFolder* folder = nullptr;
  static inline PxrPicture sheets[3][4];
};

TEST_F(ForgedFonts, SheetsHaveTheSizesTheGameCutsThemBy) {
  for (int colour = 0; colour < 3; ++colour)
    for (Sheet s : font::kLoadOrder) {
      const auto& layout = font::layoutOf(s);
      EXPECT_EQ(sheet(s, colour).width, layout.width());
      EXPECT_EQ(sheet(s, colour).height, layout.height());
      EXPECT_EQ(sheet(s, colour).at(0, 0), 0) << "the top-left pixel is the transparent colour";
    }
}

// One ink colour per font set, the same on its four sheets, and three
// different colours.
TEST_F(ForgedFonts, EachSetHasOneInkColourAndTheSetsDiffer) {
  std::set<uint16_t> inks;
  for (int colour = 0; colour < 3; ++colour) {
    std::set<uint16_t> values;
    for (Sheet s : font::kLoadOrder)
      for (uint16_t v : sheet(s, colour).pixels)
        if (v != 0) values.insert(v);
    ASSERT_EQ(values.size(), 1u) << "colour " << colour;
    inks.insert(*values.begin());
  }
  EXPECT_EQ(inks.size(), 3u);
}

// Column 0 of each Hangul sheet is the absent letter and stays empty; every
// letter in every shape row has ink; column 11 of a cell is the gap between
// syllables.
TEST_F(ForgedFonts, EveryLetterIsDrawnAndColumnZeroIsBlank) {
  for (Sheet s : {Sheet::Initial, Sheet::Medial, Sheet::Final}) {
    const auto& layout = font::layoutOf(s);
    for (int row = 0; row < layout.rows; ++row)
      for (int column = 0; column < layout.columns; ++column) {
        const Rect cell = layout.cell(column, row);
        EXPECT_EQ(cellHasInk(sheet(s), cell), column != 0)
            << "sheet " << static_cast<int>(s) << " column " << column << " row " << row;
        EXPECT_FALSE(cellHasInk(sheet(s), {cell.right - 1, cell.top, cell.right, cell.bottom}))
            << "sheet " << static_cast<int>(s) << " column " << column << " row " << row << " inks its last column";
      }
  }
}

// Every code 33..122 has a glyph; its seventh column, which the next
// character's glyph shares, stays empty.
TEST_F(ForgedFonts, EveryAsciiGlyphHasInkAndLeavesTheSharedColumn) {
  const auto& layout = font::kAsciiSheet;
  for (int c = font::kFirstAscii; c <= font::kLastAscii; ++c) {
    const Rect cell = layout.cell(c - font::kFirstAscii, 0);
    EXPECT_TRUE(cellHasInk(sheet(Sheet::Ascii), cell)) << "'" << static_cast<char>(c) << "'";
    EXPECT_FALSE(cellHasInk(sheet(Sheet::Ascii), {cell.right - 1, 0, cell.right, cell.bottom}))
        << "'" << static_cast<char>(c) << "'";
  }
}

// The shape rows the game picks and the boxes the forge draws into agree:
// in no syllable do two pieces ink the same pixel.
TEST_F(ForgedFonts, PiecesOfEverySyllableNeverOverlap) {
  int overlapping = 0;
  std::string first;
  for (int i = 0; i < hangul::kInitialCount; ++i)
    for (int m = 0; m < hangul::kMedialCount; ++m)
      for (int f = 0; f < hangul::kFinalCount; ++f) {
        const hangul::Rows rows = hangul::rowsOf({i, m, f});
        int ink[13][12] = {};
        const auto add = [&](Sheet s, int column, int row, int dy) {
          const Rect cell = font::layoutOf(s).cell(column, row);
          for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
              if (sheet(s).at(cell.left + x, cell.top + y) != 0) ++ink[y + dy][x];
        };
        add(Sheet::Initial, i, rows.initial, 0);
        if (m != 0) add(Sheet::Medial, m, rows.medial, 0);
        if (f != 0) add(Sheet::Final, f, rows.final, font::kFinalDrop);
        bool clash = false;
        for (const auto& line : ink)
          for (int n : line) clash = clash || n > 1;
        if (clash && overlapping++ == 0)
          first = "initial " + std::to_string(i) + " medial " + std::to_string(m) + " final " + std::to_string(f);
      }
  EXPECT_EQ(overlapping, 0) << "first: " << first;
}

// A line of Korean with ASCII and digits in each colour, drawn by the game
// from the forged sheets, against tests/media/fonts/golden/korean_line.png.
// KESTREL_UPDATE_GOLDEN=1 rewrites the golden picture after a deliberate
// change of the glyphs.
TEST_F(ForgedFonts, KoreanLineMatchesTheGoldenPicture) {
  resetProcessState();
  pictureDefaults.layout = Layout::Rgb565;
  gameFiles.setRoot(folder->path());
  LoadFonts();
  Surface canvas(300, 3 * font::kLineHeight + 4, Layout::Rgb565);
  canvas.fill(nullptr, fromRgb8({24, 28, 40}, Layout::Rgb565));
  for (int colour = 0; colour < 3; ++colour)
    DrawString(canvas, 2, 2 + colour * font::kLineHeight, johab<"한글 폰트가 없습니다. 쫓긴 왕녀, 뭘 HP 123!">.c_str(),
               colour);
  resetProcessState();

  const RgbImage drawn = imageOf(canvas);
  const auto golden = std::filesystem::path(KESTREL_SOURCE_DIR) / "tests/media/fonts/golden/korean_line.png";
  if (std::getenv("KESTREL_UPDATE_GOLDEN")) {
    const auto written = writePng(golden, drawn);
    ASSERT_TRUE(written) << written.error().reason;
  }
  const auto expected = readPng(golden);
  ASSERT_TRUE(expected) << expected.error().reason;
  ASSERT_EQ(expected->width, drawn.width);
  ASSERT_EQ(expected->height, drawn.height);
  int differing = 0;
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x)
      if (!std::equal(drawn.pixel(x, y), drawn.pixel(x, y) + 3, expected->pixel(x, y))) ++differing;
  EXPECT_EQ(differing, 0) << "pixels differ from " << golden;
}

}  // namespace
}  // namespace kestrel::testing
