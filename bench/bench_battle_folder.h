#pragma once

// The game folder the battle benchmarks play in: every fixed picture of the
// battle at the game's size, noise-filled (a third of a keyed picture
// transparent), the loading screens, the map's fixed pictures, the unit
// sheets asked for, and one stage's background and grids of free grass.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_picture_layout.h"
#include "map/map_pictures.h"
#include "map/stage_map_table.h"
#include "media/pixel_layout.h"
#include "media/pxr.h"
#include "media/screen.h"
#include "media/sprite.h"
#include "rules/random.h"

namespace kestrel::bench {

inline PxrPicture noisePicture(int w, int h, bool keyed) {
  PxrPicture p = makePxrPicture(w, h);
  RandomGenerator r;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.at(x, y) = keyed && r.next() % 3 == 0 ? 0 : static_cast<uint16_t>((r.next() & 0x7FFF) | 1);
  if (keyed) p.at(0, 0) = 0;
  return p;
}

inline void writeGrid(const std::filesystem::path& file, int w, int h, uint8_t value) {
  std::vector<uint8_t> bytes(8 + static_cast<std::size_t>(w * h), value);
  for (int i = 0; i < 4; ++i) {
    bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * i));
    bytes[static_cast<std::size_t>(4 + i)] = static_cast<uint8_t>(static_cast<uint32_t>(h) >> (8 * i));
  }
  std::filesystem::create_directories(file.parent_path());
  std::FILE* f = std::fopen(file.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The game's ".\spr\x.pxr" as the file spr/x.pxr under `root`.
inline void writeGamePicture(const std::filesystem::path& root, std::string name, const PxrPicture& picture) {
  for (char& c : name)
    if (c == '\\') c = '/';
  const auto file = root / name.substr(2);
  std::filesystem::create_directories(file.parent_path());
  (void)writePxr(file, picture);
}

// The folder `name` in the temporary folder, holding stage `stage` and the
// unit sheets of `unitTypes`.
inline std::filesystem::path writeBattleFolder(const std::string& name, int stage, const std::vector<int>& unitTypes) {
  const auto root = std::filesystem::temp_directory_path() / name;
  for (const auto& p : battle_layout::kFixedPictures)
    writeGamePicture(root, p.name, noisePicture(p.width, p.height, true));
  const StageMapRow& row = StageMapTable[static_cast<std::size_t>(stage)];
  char base[32];
  std::snprintf(base, sizeof base, ".\\backgrd\\bstage%02d", mapNumberOf(stage));
  char title[32];
  std::snprintf(title, sizeof title, ".\\backgrd\\stname%02d.pxr", stage);
  const std::pair<std::string, PxrPicture> pictures[] = {
      {title, noisePicture(580, 455, true)},
      {".\\backgrd\\bstage01.pxr", noisePicture(952, 960, false)},
      {".\\spr\\Tile.pxr", noisePicture(340, 102, true)},
      {".\\backgrd\\stname01.pxr", noisePicture(10, 10, true)},
      {".\\backgrd\\allcondition.pxr",
       noisePicture(map_pictures::kConditionWidth, map_pictures::conditionPictureHeight(), true)},
      {".\\backgrd\\allsignal.pxr", noisePicture(map_pictures::kSignalWidth, map_pictures::kSignalHeight, true)},
      {".\\menu\\ld1.pxr", noisePicture(640, 480, false)},
      {".\\menu\\ld2.pxr", noisePicture(640, 480, false)},
      {".\\menu\\ld1bar.pxr", noisePicture(513, 60, false)},
      {std::string(base) + ".pxr", noisePicture(56 * row.width, 48 * row.height, false)},
  };
  for (const auto& [file, picture] : pictures) writeGamePicture(root, file, picture);
  for (int type : unitTypes) {
    char sheet[32];
    std::snprintf(sheet, sizeof sheet, ".\\char\\ch%02d.pxr", type);
    writeGamePicture(root, sheet, noisePicture(2000, 288, true));
  }
  char gridPath[32];
  std::snprintf(gridPath, sizeof gridPath, "backgrd/bstage%02d", mapNumberOf(stage));
  writeGrid(root / (std::string(gridPath) + ".map"), row.width, row.height, 1);
  writeGrid(root / (std::string(gridPath) + ".nfo"), row.width, row.height, 1);
  if (row.mask == 1) writeGrid(root / (std::string(gridPath) + ".tnt"), 56 * row.width, 48 * row.height, 0);
  return root;
}

// A screen as the display's set-up makes it, in `layout`, its blending
// tables built; pictures are made in the same layout.
inline void makeBenchScreen(Screen& screen, Layout layout) {
  screen.layout = layout;
  pictureDefaults.layout = layout;
  screen.primary = std::make_unique<Surface>(640, 480, layout);
  screen.backBuffer = std::make_unique<Surface>(640, 480, layout);
  screen.workSurface = std::make_unique<Surface>(640, 480, layout);
  screen.drawTarget = screen.backBuffer.get();
  SetUpBlending(*screen.backBuffer);
}

}  // namespace kestrel::bench
