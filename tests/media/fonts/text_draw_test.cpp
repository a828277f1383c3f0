// Which cell of which font sheet lands where, read back from marker sheets
// in all three pixel layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "marker_fonts.h"
#include "text/johab.h"
#include "media/text_draw.h"

namespace kestrel::testing {
namespace {

using font::Sheet;

// Placed has no ordering of its own, so sorting needs this one. It compares all six fields: if one
// were left out, cells differing only in that field could settle in a different order on the two
// sides and make equal sets look unequal.
bool before(const Placed& a, const Placed& b) {
  return std::tie(a.sheet, a.column, a.row, a.x, a.y, a.colour) < std::tie(b.sheet, b.column, b.row, b.x, b.y, b.colour);
}

std::vector<Placed> sorted(std::vector<Placed> v) {
  std::sort(v.begin(), v.end(), before);
  return v;
}

// Lists one cell per line for failure messages. An empty list becomes "(nothing)", so a case that
// drew nothing still reads clearly.
std::string describe(const std::vector<Placed>& v) {
  std::string s;
  for (const auto& p : v) s += "\n  " + testing::describe(p);
  return s.empty() ? "\n  (nothing)" : s;
}

// The cell expected for one ASCII character: the sheet has a single row, and the column is the
// distance from kFirstAscii.
Placed ascii(char c, int x, int y, int colour = 0) { return {Sheet::Ascii, c - font::kFirstAscii, 0, x, y, colour}; }

// Each test runs once per pixel layout. The fonts and the target are built with the same layout,
// and drawing is judged only by the markers found on the target.
class TextDrawing : public ::testing::TestWithParam<Layout> {
 protected:
  // Compares the whole target with the expected cells, so a surplus cell fails as surely as a
  // missing one. Both sides are sorted because readMarkers returns cells in scan order, not
  // drawing order. A cell drawn twice at the same place still reads as one.
  void expectDrawn(std::vector<Placed> expected, const std::string& what) {
    std::vector<std::string> garbage;
    const auto found = sorted(readMarkers(target, &garbage));
    expected = sorted(std::move(expected));
    EXPECT_EQ(found, expected) << what << "\nexpected:" << describe(expected) << "\ndrawn:" << describe(found);
    EXPECT_TRUE(garbage.empty()) << what << ": ink that is no marker";
  }
  // Needed between cases: readMarkers scans the whole target, so glyphs left from the last case
  // would count as drawn by the next.
  void clear() { target.fill(nullptr, 0); }

  // Declared before the target, so the sheets are loaded first, and the process state is reset
  // only after the target is gone.
  MarkerFonts fonts_{GetParam()};
  Surface target{320, 200, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Layouts, TextDrawing, ::testing::Values(Layout::Rgb565, Layout::Rgb555, Layout::Bgr565),
                         [](const auto& param) { return "L" + std::string(layoutName(param.param)); });

// Each syllable drawn at (20, 30): its pieces, their rows, and the final one
// pixel lower.
TEST_P(TextDrawing, SyllablesTakeThePiecesAndRowsOfTheirCode) {
  constexpr int x = 20, y = 30;
  struct Case {
    const char* name;
    std::vector<char> bytes;
    std::vector<Placed> pieces;
  };
  // A Johab code holds three five-bit fields below its top bit. 0xD065 splits into 20, 3 and 5,
  // which land in columns 19, 1 and 4. Rows depend on the neighbouring pieces: adding a final to 고
  // to make 곡 moves the initial from row 1 to 6 and the vowel from row 0 to 2. An initial field
  // without a consonant still draws column 0, while an empty vowel or final draws nothing.
  const std::vector<Case> cases = {
      {"가", {'\x88', '\x61'}, {{Sheet::Initial, 1, 0, x, y}, {Sheet::Medial, 1, 0, x, y}}},
      {"한", {'\xD0', '\x65'}, {{Sheet::Initial, 19, 5, x, y}, {Sheet::Medial, 1, 3, x, y}, {Sheet::Final, 4, 0, x, y + 1}}},
      {"를", {'\x9F', '\x69'}, {{Sheet::Initial, 6, 6, x, y}, {Sheet::Medial, 19, 3, x, y}, {Sheet::Final, 8, 3, x, y + 1}}},
      {"고", {'\x89', '\xA1'}, {{Sheet::Initial, 1, 1, x, y}, {Sheet::Medial, 9, 0, x, y}}},
      {"과", {'\x89', '\xC1'}, {{Sheet::Initial, 1, 3, x, y}, {Sheet::Medial, 10, 0, x, y}}},
      {"노 (no hook)", {'\x91', '\xA1'}, {{Sheet::Initial, 3, 1, x, y}, {Sheet::Medial, 9, 1, x, y}}},
      {"곡", {'\x89', '\xA2'}, {{Sheet::Initial, 1, 6, x, y}, {Sheet::Medial, 9, 2, x, y}, {Sheet::Final, 1, 3, x, y + 1}}},
      {"ㄱ alone", {'\x88', '\x41'}, {{Sheet::Initial, 1, 0, x, y}}},
      {"ㅏ alone", {'\x84', '\x61'}, {{Sheet::Initial, 0, 0, x, y}, {Sheet::Medial, 1, 0, x, y}}},
      {"ㄳ alone", {'\x84', '\x44'}, {{Sheet::Initial, 0, 1, x, y}, {Sheet::Final, 3, 0, x, y + 1}}},
      {"fields that name nothing", {'\xFF', '\xFF'}, {{Sheet::Initial, 0, 0, x, y}}},
  };
  for (const auto& c : cases) {
    clear();
    std::vector<char> text = c.bytes;
    text.push_back(0);
    // The pen moves 12 for every code, even one whose fields name nothing.
    EXPECT_EQ(DrawString(target, x, y, text.data(), 0), x + 12) << c.name;
    expectDrawn(c.pieces, c.name);
  }
  // Ties the bytes typed by hand above to what the compile-time johab conversion yields for the
  // same text.
  static_assert(johab<"노">.bytes[0] == '\x91' && johab<"노">.bytes[1] == '\xA1');
  static_assert(johab<"곡">.bytes[0] == '\x89' && johab<"곡">.bytes[1] == '\xA2');
  static_assert(johab<"ㅏ">.bytes[0] == '\x84' && johab<"ㅏ">.bytes[1] == '\x61');
  static_assert(johab<"ㄳ">.bytes[0] == '\x84' && johab<"ㄳ">.bytes[1] == '\x44');
}

TEST_P(TextDrawing, PenAdvancesAndLineBreaks) {
  struct Case {
    const char* name;
    std::vector<char> text;  // without the terminating zero
    int returned;
    std::vector<Placed> drawn;
  };
  const int x = 100, y = 50;
  // The returned value is the pen's x on the last line, not the widest one. A break puts the pen
  // back at the starting x and 17 lower, so "AB^CD" ends at 100 + 2 * 6 = 112 and "AB^" at 100.
  // Only the byte straight after a break loses its special meaning: in "A^^B" the second '^' is a
  // glyph at the start of the new line.
  const std::vector<Case> cases = {
      {"A B ^ C D", {'A', 'B', '^', 'C', 'D'}, 112, {ascii('A', 100, 50), ascii('B', 106, 50), ascii('C', 100, 67), ascii('D', 106, 67)}},
      {"a space advances 6 and draws nothing", {'A', ' ', 'B'}, 118, {ascii('A', 100, 50), ascii('B', 112, 50)}},
      {"characters without glyphs advance 6", {'{', '|', '}', '~', 'A'}, 130, {ascii('A', 124, 50)}},
      {"control bytes draw nothing", {'\t', 'A'}, 112, {ascii('A', 106, 50)}},
      {"syllable then ASCII", {'\x88', '\x61', 'A'}, 118,
       {{Sheet::Initial, 1, 0, 100, 50}, {Sheet::Medial, 1, 0, 100, 50}, ascii('A', 112, 50)}},
      {"a break as the last byte ends the text", {'A', 'B', '^'}, 100, {ascii('A', 100, 50), ascii('B', 106, 50)}},
      {"the byte after a break is drawn as it is", {'A', '^', '^', 'B'}, 112,
       {ascii('A', 100, 50), ascii('^', 100, 67), ascii('B', 106, 67)}},
      {"two breaks apart", {'A', '^', 'B', '^', 'C'}, 106, {ascii('A', 100, 50), ascii('B', 100, 67), ascii('C', 100, 84)}},
  };
  for (const auto& c : cases) {
    clear();
    std::vector<char> text = c.text;
    text.push_back(0);
    EXPECT_EQ(DrawString(target, x, y, text.data(), 0), c.returned) << c.name;
    expectDrawn(c.drawn, c.name);
  }
}

// A lead byte right before the terminator ends the text: neither a syllable
// with a zero trail byte nor anything after the terminator is drawn.
TEST_P(TextDrawing, LeadByteBeforeTheTerminatorEndsTheText) {
  // The bytes after the zero are bait: pairing the lead byte with the terminator would carry the
  // reader on to them. The result 16 is 10 plus the 6 of 'A', so the lone lead byte does not move
  // the pen.
  const char afterA[] = {'A', '\x88', 0, '\x61', 'Z', 0};
  EXPECT_EQ(DrawString(target, 10, 10, afterA, 0), 16);
  expectDrawn({ascii('A', 10, 10)}, "A, lead, terminator");

  clear();
  const char afterBreak[] = {'A', '^', '\x88', 0, 'Z', 0};
  EXPECT_EQ(DrawString(target, 10, 10, afterBreak, 0), 10);
  expectDrawn({ascii('A', 10, 10)}, "A, break, lead, terminator");

  clear();
  EXPECT_EQ(DrawString(target, 10, 10, nullptr, 0), 10);
  EXPECT_EQ(DrawString(target, 10, 10, "", 0), 10);
  expectDrawn({}, "no text");
}

TEST_P(TextDrawing, NumbersAreRightAlignedInThreeDigits) {
  struct Case {
    int value;
    std::vector<Placed> digits;
  };
  const int y = 40;
  // Only the last three digits are shown, so 1234 draws 234. Leading zeros are left blank but keep
  // their 6 pixels, which puts 7 at 200 + 2 * 6 = 212. Zeros inside a number are drawn, and 0
  // itself shows one digit.
  const std::vector<Case> cases = {
      {7, {ascii('7', 212, y)}},
      {45, {ascii('4', 206, y), ascii('5', 212, y)}},
      {1234, {ascii('2', 200, y), ascii('3', 206, y), ascii('4', 212, y)}},
      {0, {ascii('0', 212, y)}},
      {100, {ascii('1', 200, y), ascii('0', 206, y), ascii('0', 212, y)}},
      {99, {ascii('9', 206, y), ascii('9', 212, y)}},
  };
  for (const auto& c : cases) {
    clear();
    // The pen always ends three digits on, 200 + 18, however many were drawn.
    EXPECT_EQ(DrawNumber(target, 200, y, c.value, 0), 218) << c.value;
    expectDrawn(c.digits, "DrawNumber " + std::to_string(c.value));
  }
}

TEST_P(TextDrawing, ColourPicksTheSheetSet) {
  for (int colour = 0; colour < 3; ++colour) {
    clear();
    DrawString(target, 0, 0, johab<"한A">.c_str(), colour);
    expectDrawn({{Sheet::Initial, 19, 5, 0, 0, colour},
                 {Sheet::Medial, 1, 3, 0, 0, colour},
                 {Sheet::Final, 4, 0, 0, 1, colour},
                 ascii('A', 12, 0, colour)},
                "colour " + std::to_string(colour));
  }
  for (int colour : {-1, 3, 100}) {
    clear();
    // A colour without sheets draws nothing, yet the pen still advances: 12 + 6 for the text and 3
    // * 6 for the number. Text positions therefore do not depend on the colour.
    EXPECT_EQ(DrawString(target, 0, 0, johab<"한A">.c_str(), colour), 18);
    EXPECT_EQ(DrawNumber(target, 0, 0, 5, colour), 18);
    DrawHangul(target, 0, 0, colour, 0x88, 0x61);
    DrawAscii(target, 0, 0, colour, 'A');
    expectDrawn({}, "colour " + std::to_string(colour) + " has no sheets");
  }
}

// Glyphs are not clipped: a cell that is not wholly on the target is left
// out, its neighbours are still drawn.
TEST_P(TextDrawing, GlyphsOverTheEdgeAreLeftOut) {
  // Each call uses its own height on the target, so a cell that should have been left out cannot
  // be mistaken for one that fits.
  const int w = target.width(), h = target.height();
  DrawString(target, w - 12, 0, johab<"가">.c_str(), 0);  // just fits
  DrawString(target, w - 11, 20, johab<"가">.c_str(), 0);
  DrawAscii(target, w - 7, 40, 0, 'A');  // 7 wide: just fits
  DrawAscii(target, w - 6, 60, 0, 'A');  // its last column is off the target
  DrawAscii(target, -1, 80, 0, 'B');
  // The initial and vowel start at row 188 and end on the last row, 199. The final starts one
  // lower and would reach row 200, so it alone is dropped: the edge test is made per piece, not
  // per syllable.
  DrawHangul(target, 0, h - 12, 0, 0xD0, 0x65);  // 한: the lowered final hangs over
  expectDrawn({{Sheet::Initial, 1, 0, w - 12, 0},
               {Sheet::Medial, 1, 0, w - 12, 0},
               ascii('A', w - 7, 40),
               {Sheet::Initial, 19, 5, 0, h - 12},
               {Sheet::Medial, 1, 3, 0, h - 12}},
              "edges");
}

}  // namespace
}  // namespace kestrel::testing
