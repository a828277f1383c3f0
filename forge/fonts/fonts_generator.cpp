// The font sheets: twelve pictures, the four sheets of each of the three
// font colours.
#include <array>

#include "forge/fonts/ascii_sheet.h"
#include "forge/fonts/hangul_sheets.h"
#include "forge/forge.h"
#include "media/font_layout.h"

namespace kestrel::forge::fonts {

namespace {

// The three font colours in 5-5-5: white, sky blue and gold.
constexpr std::array<uint16_t, font::kColourCount> kInk = {
    (31 << 10) | (31 << 5) | 31,
    (12 << 10) | (24 << 5) | 31,
    (31 << 10) | (27 << 5) | 6,
};

// Pixels without ink is 0, the transparent colour, so the top-left pixel keys.
PxrPicture paint(const Ink& ink, uint16_t colour) {
  PxrPicture picture = makePxrPicture(ink.width(), ink.height());
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x)
      if (ink.at(x, y)) picture.at(x, y) = colour;
  return picture;
}

void run(Output& out) {
  const std::array<Ink, font::kSheetCount> sheets = {drawInitialSheet(), drawMedialSheet(), drawFinalSheet(),
                                                     drawAsciiSheet()};
  for (int colour = 0; colour < font::kColourCount; ++colour) {
    for (font::Sheet sheet : font::kLoadOrder) {
      const auto& layout = font::layoutOf(sheet);
      out.writePicture(layout.files[static_cast<std::size_t>(colour)],
                       paint(sheets[static_cast<std::size_t>(sheet)], kInk[static_cast<std::size_t>(colour)]));
    }
  }
}

int files() { return font::kColourCount * static_cast<int>(font::kLoadOrder.size()); }

const Registration reg{{"fonts", "the twelve font sheets (Hangul pieces and ASCII, three colours)", &run, &files}};

}  // namespace

}  // namespace kestrel::forge::fonts
