#pragma once

// A stage map in a temporary game folder: the six fixed pictures it loads
// when built, grid files and stage pictures to load, and terrain drawn by
// hand for the range tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/stage_map.h"
#include "support/headless_rig.h"
#include "support/picture_files.h"

namespace kestrel::testing {

// The bytes of a grid file announcing `width` x `height`, followed by `cells`.
inline std::vector<uint8_t> gridFileBytes(int32_t width, int32_t height, const std::vector<uint8_t>& cells) {
  std::vector<uint8_t> bytes;
  bytes.reserve(8 + cells.size());
  for (int32_t size : {width, height})
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(size) >> shift));
  for (uint8_t cell : cells) bytes.push_back(cell);
  return bytes;
}

inline void writeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A grid whose every cell tells its position: (r x rowLength + c) mod 9 + 1.
inline std::vector<uint8_t> numberedCells(int width, int height) {
  std::vector<uint8_t> cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<uint8_t>(i % 9 + 1);
  return cells;
}

class StageMapRig {
 public:
  StageMapRig() {
    writePicture(path("backgrd/bstage01.pxr"), patternPicture(660, 500));
    writePicture(path("spr/Tile.pxr"), patternPicture(340, 102));
    writePicture(path("backgrd/stname01.pxr"), patternPicture(10, 10));
    // The panels and the banner at the sizes the game cuts them by.
    writePicture(path("backgrd/allcondition.pxr"), makePxrPicture(280, 1050, 0x0C63));
    writePicture(path("backgrd/allsignal.pxr"), patternPicture(580, 80));
  }

  std::filesystem::path path(const std::string& name) const { return rig.folder() / name; }

  // The files of map number `map` for a W x H stage: background, terrain and
  // transe info grids numbered by position, and the mask when asked.
  void writeMapFiles(int map, int width, int height, bool mask) const {
    const std::string base = "backgrd/bstage" + twoDigits(map);
    writePicture(path(base + ".pxr"), makePxrPicture(56 * width, 48 * height, 0x0421));
    writeFile(path(base + ".map"), gridFileBytes(width, height, numberedCells(width, height)));
    writeFile(path(base + ".nfo"), gridFileBytes(width, height, std::vector<uint8_t>(width * height, 1)));
    if (mask) {
      writeFile(path(base + ".tnt"), gridFileBytes(56 * width, 48 * height, numberedCells(56 * width, 48 * height)));
    }
  }

  static std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

  HeadlessRig rig;
};

// Terrain drawn as text, one string per row: '#' impassable, '1' to '9' a
// free cell of that cost, 'e', 'p', 'a' an enemy, party or allied unit on
// grass (11, 21, 31). Sizes the map and its grids as loading a stage does
// (the range grids beside it are sized by their own sizeToMap).
inline void drawTerrain(StageMap& map, const std::vector<std::string>& rows) {
  map.height = static_cast<int>(rows.size());
  map.width = static_cast<int>(rows.front().size());
  map.pixelWidth = 56 * map.width;
  map.pixelHeight = 48 * map.height;
  map.terrain = ByteGrid<int8_t>(map.width, map.height);
  map.transeInfo = ByteGrid<uint8_t>(map.width, map.height);
  int r = 0;
  for (const std::string& row : rows) {
    for (int c = 0; c < map.width; ++c) {
      const char ch = row[static_cast<std::size_t>(c)];
      const int value = ch == '#' ? 0 : ch == 'e' ? 11 : ch == 'p' ? 21 : ch == 'a' ? 31 : ch - '0';
      map.terrain[r][c] = static_cast<int8_t>(value);
    }
    ++r;
  }
}

inline void drawTerrain(StageMap& map, std::initializer_list<std::string_view> rows) {
  drawTerrain(map, std::vector<std::string>(rows.begin(), rows.end()));
}

}  // namespace kestrel::testing
