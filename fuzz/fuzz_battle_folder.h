#pragma once

// The game folder and the screen of the fuzz targets that play a battle:
// every picture the battle loads, at the game's sizes, and stage 1's map,
// written once a process in the scratch folder.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_picture_layout.h"
#include "fuzz_support.h"
#include "map/stage_map_table.h"
#include "media/pixel_layout.h"
#include "media/pxr.h"
#include "media/screen.h"
#include "media/sprite.h"

namespace kestrel::fuzz {

inline constexpr int kStage = 1;
inline const StageMapRow& kRow = StageMapTable[kStage];

// The stage's terrain: mostly grass, a wall of impassable cells with a gap,
// and some dearer ground, so walks bend and clicks meet every kind of cell.
inline uint8_t terrainAt(int column, int row) {
  if (column == 8 && row != 6) return 0;
  if ((column + row) % 7 == 0) return 3;
  return 1;
}

inline PxrPicture striped(int width, int height) {
  PxrPicture p = makePxrPicture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.at(x, y) = static_cast<uint16_t>(((x * 3 + y * 1000) % 0x7FFE) + 1);
  return p;
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) std::abort();
}

inline std::vector<uint8_t> gridBytes(int width, int height, uint8_t (*cell)(int, int)) {
  std::vector<uint8_t> bytes(8);
  for (int i = 0; i < 4; ++i) {
    bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * i));
    bytes[static_cast<std::size_t>(4 + i)] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * i));
  }
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) bytes.push_back(cell(c, r));
  return bytes;
}

inline void writePicture(const std::filesystem::path& root, std::string name, int width, int height) {
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  const auto file = root / name.substr(name.rfind('.') == 0 ? 1 : 2);
  std::filesystem::create_directories(file.parent_path());
  if (!writePxr(file, striped(width, height))) std::abort();
}

// The game folder, written once: every picture the battle loads and the
// stage's map files.
inline const std::filesystem::path& gameFolder() {
  static const std::filesystem::path root = [] {
    const auto folder = scratch().path() / "game";
    const int pw = 56 * kRow.width, ph = 48 * kRow.height;
    for (const auto& p : battle_layout::kFixedPictures) writePicture(folder, p.name, p.width, p.height);
    writePicture(folder, ".\\menu\\ld1.pxr", 640, 480);
    writePicture(folder, ".\\menu\\ld2.pxr", 640, 480);
    writePicture(folder, ".\\menu\\ld1bar.pxr", 513, 60);
    writePicture(folder, ".\\spr\\Tile.pxr", 340, 102);
    writePicture(folder, ".\\backgrd\\stname01.pxr", 580, 455);
    writePicture(folder, ".\\backgrd\\allcondition.pxr", 280, 1050);
    writePicture(folder, ".\\backgrd\\allsignal.pxr", 580, 80);
    writePicture(folder, ".\\backgrd\\bstage01.pxr", pw, ph);
    writePicture(folder, ".\\bgani\\bgani01.pxr", 640, 480);
    // Every type's sheet (a restored enemy may be of any type) and the
    // demons' bodies.
    for (int type = 0; type <= 90; ++type) {
      char name[32];
      std::snprintf(name, sizeof name, ".\\char\\ch%02d.pxr", type);
      writePicture(folder, name, 2000, 288);
    }
    writePicture(folder, ".\\spr\\devil0.pxr", 1312, 770);
    writePicture(folder, ".\\spr\\devil1.pxr", 2104, 1425);
    writeBytes(folder / "backgrd/bstage01.map", gridBytes(kRow.width, kRow.height, terrainAt));
    writeBytes(folder / "backgrd/bstage01.nfo",
               gridBytes(kRow.width, kRow.height, [](int, int) -> uint8_t { return 1; }));
    writeBytes(folder / "backgrd/bstage01.tnt", gridBytes(pw, ph, [](int, int) -> uint8_t { return 0; }));
    return folder;
  }();
  return root;
}

inline Screen& screen() {
  static Screen* s = [] {
    auto* made = new Screen;
    made->layout = Layout::Rgb565;
    made->primary = std::make_unique<Surface>(640, 480, Layout::Rgb565);
    made->backBuffer = std::make_unique<Surface>(640, 480, Layout::Rgb565);
    made->workSurface = std::make_unique<Surface>(640, 480, Layout::Rgb565);
    made->drawTarget = made->backBuffer.get();
    pictureDefaults.layout = Layout::Rgb565;
    SetUpBlending(*made->backBuffer);
    return made;
  }();
  return *s;
}

}  // namespace kestrel::fuzz
