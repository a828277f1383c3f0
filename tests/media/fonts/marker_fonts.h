#pragma once

// Font sheets for tests whose every cell carries one marker pixel that names
// its colour, sheet, column and row. Drawing text with them and reading the
// markers back off the target tells which cell of which sheet landed where.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "media/font_layout.h"
#include "media/font_sheets.h"
#include "media/pxr.h"
#include "platform/game_files.h"
#include "media/sprite.h"
#include "support/headless_rig.h"
#include "support/picture_files.h"

namespace kestrel::testing {

// Where the marker sits inside a cell of each sheet: apart, so that the
// pieces of one syllable never hide each other's marker.
constexpr std::pair<int, int> markerOffset(font::Sheet sheet) {
  switch (sheet) {
    case font::Sheet::Initial: return {2, 2};
    case font::Sheet::Medial: return {5, 5};
    case font::Sheet::Final: return {8, 8};
    case font::Sheet::Ascii: break;
  }
  return {3, 6};
}

constexpr uint16_t markerValue(int colour, font::Sheet sheet, int column, int row) {
  return static_cast<uint16_t>(0x4000 | (colour << 12) | (static_cast<int>(sheet) << 10) | (row << 7) | column);
}

// One glyph cell drawn at a target position.
struct Placed {
  font::Sheet sheet;
  int column;
  int row;
  int x;
  int y;
  int colour = 0;
  bool operator==(const Placed&) const = default;
};

inline std::string describe(const Placed& p) {
  static const char* names[] = {"initial", "medial", "final", "ascii"};
  return std::string(names[static_cast<int>(p.sheet)]) + " col " + std::to_string(p.column) + " row " +
         std::to_string(p.row) + " at (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") colour " +
         std::to_string(p.colour);
}

inline PxrPicture markerSheet(font::Sheet sheet, int colour) {
  const auto& layout = font::layoutOf(sheet);
  PxrPicture p = makePxrPicture(layout.width(), layout.height());
  const auto [mx, my] = markerOffset(sheet);
  for (int row = 0; row < layout.rows; ++row)
    for (int column = 0; column < layout.columns; ++column) {
      const Rect cell = layout.cell(column, row);
      p.at(cell.left + mx, cell.top + my) = markerValue(colour, sheet, column, row);
    }
  return p;
}

inline void writeMarkerFonts(const std::filesystem::path& root) {
  for (int colour = 0; colour < font::kColourCount; ++colour)
    for (font::Sheet sheet : font::kLoadOrder) {
      const std::string name(font::layoutOf(sheet).files[static_cast<std::size_t>(colour)]);
      writePicture(root / "spr" / name.substr(name.rfind('\\') + 1), markerSheet(sheet, colour));
    }
}

// Every marker on the target, turned back into the cell it came from and the
// position that cell was drawn at. Any other ink is reported as garbage.
inline std::vector<Placed> readMarkers(const Surface& target, std::vector<std::string>* garbage = nullptr) {
  std::vector<Placed> found;
  for (int y = 0; y < target.height(); ++y)
    for (int x = 0; x < target.width(); ++x) {
      const uint16_t pixel = target.at(x, y);
      if (pixel == 0) continue;
      const uint16_t v = toPxrPixel(pixel, target.layout());
      if ((v & 0x4000) == 0) {
        if (garbage) garbage->push_back("(" + std::to_string(x) + "," + std::to_string(y) + ")");
        continue;
      }
      const auto sheet = static_cast<font::Sheet>((v >> 10) & 3);
      const auto [mx, my] = markerOffset(sheet);
      found.push_back({sheet, v & 0x7F, (v >> 7) & 7, x - mx, y - my, (v >> 12) & 3});
    }
  return found;
}

// A game folder with the marker fonts loaded into surfaces of `layout`.
class MarkerFonts {
 public:
  explicit MarkerFonts(Layout layout) {
    resetProcessState();
    pictureDefaults.layout = layout;
    writeMarkerFonts(folder_.path());
    gameFiles.setRoot(folder_.path());
    LoadFonts();
  }
  ~MarkerFonts() { resetProcessState(); }
  MarkerFonts(const MarkerFonts&) = delete;
  MarkerFonts& operator=(const MarkerFonts&) = delete;

 private:
  TempFolder folder_;
};

}  // namespace kestrel::testing
