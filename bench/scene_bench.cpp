// A whole battle frame on the largest map (29 x 30 cells) with twenty
// sprites queued, beside a memcpy of one full 640 x 480 screen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "map/draw_list.h"
#include "map/map_pictures.h"
#include "map/stage_map_table.h"
#include "media/pixel_layout.h"
#include "media/pxr.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "rules/random.h"
#include "media/screen.h"

namespace {

using namespace kestrel;

// Times a battle scene drawing one frame, with the queueing of its twenty sprites included, and
// beside it a copy of one screen. The first call of battle() builds everything once: it writes
// noise pictures and map grids to a temporary folder, points gameFiles there, makes the screen
// surfaces on the headless backend and loads the stage. Later calls return the same Battle, so its
// set-up never falls inside the timing loop.
constexpr int kStage = 51;  // 29 x 30 cells: 1624 x 1440 pixels
constexpr int kSprites = 20;

PxrPicture noisePicture(int w, int h, bool keyed) {
  PxrPicture p = makePxrPicture(w, h);
  RandomGenerator r;
  // The mask keeps 15 bits of a draw and the set lowest bit keeps it from being 0, which marks the
  // transparent third: a draw of 0x8000 is stored as 1.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.at(x, y) = keyed && r.next() % 3 == 0 ? 0 : static_cast<uint16_t>((r.next() & 0x7FFF) | 1);
  // The corner is made transparent whatever was drawn there, so a keyed picture always has 0 at
  // its first pixel.
  if (keyed) p.at(0, 0) = 0;
  return p;
}

void writeGrid(const std::filesystem::path& file, int w, int h, uint8_t value) {
  // The grid is an 8-byte header, width then height as 32-bit numbers with the low byte first, and
  // one byte per cell. For 29 x 30 the header starts with 29, 0, 0, 0 and the file has 8 + 870 =
  // 878 bytes. The loop below overwrites the fill value in the header bytes.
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

// The game folder of the bench: the pictures the scene and the map load.
std::filesystem::path writeGameFolder() {
  const auto root = std::filesystem::temp_directory_path() / "kestrel-scene-bench";
  const StageMapRow& row = StageMapTable[kStage];
  // A cell is 56 x 48 pixels, so 29 x 30 cells need a picture of 1624 x 1440.
  const int pw = 56 * row.width, ph = 48 * row.height;
  const std::pair<const char*, PxrPicture> pictures[] = {
      {"backgrd/bstage01.pxr", noisePicture(952, 960, false)},
      {"spr/Tile.pxr", noisePicture(340, 102, true)},
      {"backgrd/stname01.pxr", noisePicture(10, 10, true)},
      {"backgrd/allcondition.pxr",
       noisePicture(map_pictures::kConditionWidth, map_pictures::conditionPictureHeight(), true)},
      {"backgrd/allsignal.pxr", noisePicture(map_pictures::kSignalWidth, map_pictures::kSignalHeight, true)},
      {"menu/ld1.pxr", noisePicture(640, 480, false)},
      {"menu/ld2.pxr", noisePicture(640, 480, false)},
      {"menu/ld1bar.pxr", noisePicture(513, 60, false)},
      {"backgrd/bstage51.pxr", noisePicture(pw, ph, false)},
      {"spr/unit.pxr", noisePicture(100, 72, true)},
  };
  for (const auto& [name, picture] : pictures) {
    std::filesystem::create_directories((root / name).parent_path());
    (void)writePxr(root / name, picture);
  }
  writeGrid(root / "backgrd/bstage51.map", row.width, row.height, 1);
  writeGrid(root / "backgrd/bstage51.nfo", row.width, row.height, 1);
  return root;
}

struct Battle {
  Battle() : backend(HeadlessOptions{}) {
    platform = backend.platform();
    // The folder is written and set as the root before the scene, the stage and the unit sprite
    // are made, since their pictures come from it.
    gameFiles.setRoot(writeGameFolder());
    screen.layout = backend.layout();
    pictureDefaults.layout = screen.layout;
    screen.primary = std::make_unique<Surface>(640, 480, screen.layout);
    screen.backBuffer = std::make_unique<Surface>(640, 480, screen.layout);
    screen.workSurface = std::make_unique<Surface>(640, 480, screen.layout);
    // A plain pointer into the surface backBuffer owns; replacing that surface means setting this
    // again.
    screen.drawTarget = screen.backBuffer.get();
    SetUpBlending(*screen.backBuffer);
    scene = std::make_unique<BattleScene>(kStage, screen);
    // Shared as a plain pointer while this Battle keeps ownership, and set before the stage is
    // loaded.
    battleShared.scene = scene.get();
    scene->loadStage(kStage);
    scene->map->scrollX = 400;
    scene->map->scrollY = 300;
    unit = std::make_unique<Sprite>(".\\spr\\unit.pxr", 0, 0, 0, 0, 0, 1);
  }
  HeadlessBackend backend;
  Screen screen;
  std::unique_ptr<BattleScene> scene;
  std::unique_ptr<Sprite> unit;
};

Battle& battle() {
  // Never deleted, so no destructor of the scene or the backend runs at exit.
  static Battle* b = new Battle;
  return *b;
}

void BM_BattleFrame_LargestMap_20Sprites(benchmark::State& state) {
  Battle& b = battle();
  const Rect frame{0, 0, 100, 72};
  for (auto _ : state) {
    // Units in rows across the screen, the last few cut by its edges; one in
    // four added (glows and spells), the rest colour-keyed.
    for (int i = 0; i < kSprites; ++i) {
      // Columns start at x = -30, 120, 270, 420 and 570, rows at y = -20, 110, 240 and 370. With
      // 100 x 72 sprites the first column, the last column (570 + 100 = 670) and the top row cross
      // the screen's edges, which makes 11 of the 20 clipped.
      const int x = -30 + (i % 5) * 150, y = -20 + (i / 5) * 130;
      // Sprites 3, 7, 11, 15 and 19 are the additive ones.
      b.scene->queueDraw(i % 4 == 3 ? kDrawAdditive : kDrawKeyed, y, frame, Rect{x, y, x + 100, y + 72},
                         b.unit->sp_surface.get());
    }
    b.scene->frame(16);
    benchmark::ClobberMemory();
  }
}

void BM_ScreenMemcpy_640x480(benchmark::State& state) {
  std::vector<uint16_t> from(640 * 480, 0x1234), to(640 * 480);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
    benchmark::ClobberMemory();
  }
  // 640 * 480 * 2 = 614400 bytes a pass. The frame benchmark sets no byte count, so the two are
  // compared by time.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size() * sizeof(uint16_t)));
}

}  // namespace

BENCHMARK(BM_BattleFrame_LargestMap_20Sprites);
BENCHMARK(BM_ScreenMemcpy_640x480);
