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
#include "bench_battle_folder.h"
#include "map/draw_list.h"
#include "map/map_pictures.h"
#include "map/stage_map_table.h"
#include "media/pixel_layout.h"
#include "media/pxr.h"
#include "media/screen.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "rules/random.h"

namespace {

using namespace kestrel;

// Times a battle scene drawing one frame, with the queueing of its twenty sprites included, and
// beside it a copy of one screen. The first call of battle() builds everything once: it writes
// noise pictures and map grids to a temporary folder, points gameFiles there, makes the screen
// surfaces on the headless backend and loads the stage. Later calls return the same Battle, so its
// set-up never falls inside the timing loop.
constexpr int kStage = 51;  // 29 x 30 cells: 1624 x 1440 pixels
constexpr int kSprites = 20;

struct Battle {
  Battle() : backend(HeadlessOptions{}) {
    platform = backend.platform();
    gameFiles.setRoot(bench::writeBattleFolder("kestrel-scene-bench", kStage, {}));
    (void)writePxr(gameFiles.root() / "spr/unit.pxr", bench::noisePicture(100, 72, true));
    bench::makeBenchScreen(screen, backend.layout());
    scene = std::make_unique<BattleScene>(kStage, screen);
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
