#include "forge/fonts/ascii_sheet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "forge/inputs.h"
#include "media/font_layout.h"

namespace kestrel::forge::fonts {

namespace {

// A monospaced face with distinct 0/O and 1/l, hinted for small sizes.
constexpr const char* kTypeface = "/usr/share/fonts/truetype/nanum/NanumGothicCoding.ttf";
constexpr int kPixelSize = 12;
// The baseline row of the 13-row cell: capitals stand on it, descenders
// reach below.
constexpr int kBaseline = 10;
// Ink stays in columns 0..5: the seventh column is the one a neighbour
// shares, so it is left empty. A glyph is at most 5 wide, so that one
// column always parts two glyphs.
constexpr int kInkColumns = 6;
constexpr int kInkWidth = 5;

// Glyphs wider than five columns in the typeface, drawn by hand in five:
// narrowed by FreeType they fill in. Rows from `top` down, '#' is ink.
struct HandGlyph {
  char character;
  int top;
  std::array<const char*, 9> rows;
};

inline constexpr std::array<HandGlyph, 8> kHandGlyphs = {{
    {'M', 2, {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#", "#...#", "#...#"}},
    {'W', 2, {"#...#", "#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'m', 4, {"####.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", nullptr, nullptr}},
    {'w', 4, {"#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", ".#.#.", nullptr, nullptr}},
    {'@', 2, {".###.", "#...#", "#.###", "#.#.#", "#.#.#", "#.##.", "#....", "#...#", ".###."}},
    {'#', 2, {".#.#.", ".#.#.", "#####", ".#.#.", ".#.#.", ".#.#.", "#####", ".#.#.", ".#.#."}},
    {'%', 2, {"##..#", "##..#", "...#.", "...#.", "..#..", ".#...", ".#...", "#..##", "#..##"}},
    {'&', 2, {".##..", "#..#.", "#..#.", ".##..", ".#...", "#.#.#", "#..#.", "#..#.", ".##.#"}},
}};

const HandGlyph* handGlyph(int character) {
  for (const HandGlyph& g : kHandGlyphs)
    if (g.character == character) return &g;
  return nullptr;
}

void drawHandGlyph(const HandGlyph& g, Ink& ink, int cellX) {
  for (std::size_t y = 0; y < g.rows.size() && g.rows[y]; ++y)
    for (int x = 0; g.rows[y][x] != 0; ++x)
      if (g.rows[y][x] == '#') ink.set(cellX + x, g.top + static_cast<int>(y));
}

struct FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FreeType() {
    noteInput(kTypeface);
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(library, kTypeface, 0, &face) != 0)
      throw std::runtime_error(std::string("cannot open the typeface ") + kTypeface);
  }
  ~FreeType() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
};

// Renders the glyph at the full height, narrowed until its ink fits the
// columns a glyph may use (M, W, m, w, @ are wider than that).
FT_GlyphSlot renderFitting(FT_Face face, int character) {
  for (int width = kPixelSize;; --width) {
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(width), kPixelSize);
    if (FT_Load_Char(face, static_cast<FT_ULong>(character), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
      throw std::runtime_error("no glyph for ASCII " + std::to_string(character));
    if (static_cast<int>(face->glyph->bitmap.width) <= kInkWidth || width <= kPixelSize / 2) return face->glyph;
  }
}

void drawGlyph(FT_Face face, int character, Ink& ink, int cellX) {
  if (const HandGlyph* g = handGlyph(character)) {
    drawHandGlyph(*g, ink, cellX);
    return;
  }
  const FT_GlyphSlot slot = renderFitting(face, character);
  const FT_Bitmap& bitmap = slot->bitmap;
  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  // Centre the ink in the columns it may use.
  const int left = std::max(0, (kInkColumns - width) / 2);
  const int top = kBaseline - slot->bitmap_top;
  for (int y = 0; y < rows; ++y) {
    const unsigned char* line = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < width && left + x < kInkColumns; ++x) {
      if (line[x / 8] & (0x80 >> (x % 8))) {
        const int row = std::clamp(top + y, 0, font::kAsciiSheet.cellHeight - 1);
        ink.set(cellX + left + x, row);
      }
    }
  }
}

}  // namespace

Ink drawAsciiSheet() {
  const auto& layout = font::kAsciiSheet;
  Ink ink(layout.width(), layout.height());
  FreeType ft;
  for (int c = font::kFirstAscii; c <= font::kLastAscii; ++c)
    drawGlyph(ft.face, c, ink, layout.cell(c - font::kFirstAscii, 0).left);
  return ink;
}

}  // namespace kestrel::forge::fonts
