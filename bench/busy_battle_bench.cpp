// A busy battle frame: ten party units walking, ten enemies, 150
// snowflakes, twenty other effects and the command menu open, with the
// menu, the unit lists and the effects layer doing their whole work, beside
// a memcpy of one full 640 x 480 screen (scene_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/party_list.h"
#include "bench_battle_folder.h"
#include "media/input.h"
#include "media/pixel_layout.h"
#include "media/screen.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "rules/party.h"

namespace {

using namespace kestrel;

constexpr int kStage = 51;  // 29 x 30 cells

struct BusyBattle {
  BusyBattle() : backend(HeadlessOptions{}) {
    platform = backend.platform();
    gameFiles.setRoot(bench::writeBattleFolder("kestrel-busy-bench", kStage, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 60}));
    bench::makeBenchScreen(screen, backend.layout());
    input = std::make_unique<Input>();
    battleHost.input = input.get();
    battleHost.stage = kStage;
    newGameParty();
    scene = std::make_unique<BattleScene>(kStage, screen);
    battleShared.scene = scene.get();
    scene->loadStage(kStage);
    scene->map->scrollX = 56 * 4;
    scene->map->scrollY = 48 * 4;
    // Ten party units in two rows across the view, ten enemies below them.
    for (int k = 0; k < 10; ++k) scene->party->addPartyUnit(5 + k % 5 * 2, 6 + k / 5 * 2, k, 4);
    for (int i = 0; i < 10; ++i) {
      EnemyPlacement e;
      e.type = 60;
      e.column = 5 + i % 5 * 2;
      e.row = 10 + i / 5;
      e.facing = 1;
      e.maxHp = 50;
      scene->enemies->createEnemy(e);
    }
    scene->phase = 0;
    scene->menu->state = menu_state::kIdle;
  }

  // Every unit walks right from its cell's start, never reaching the next
  // cell (the frame's walk, clocks and draws run as in play); the effects
  // stay topped up: 150 flakes and twenty slashes, numbers and sparkles; the
  // command menu stays open.
  void stage() {
    scene->party->forEach([](Unit& u) {
      u.state = 1;
      u.vx = 0.15;
      u.vy = 0;
      u.x = 56.0 * u.col - u.anchorX;
    });
    int flakes = 0, others = 0;
    for (const Effect& e : scene->effects->effects) (e.kind == 20 ? flakes : others)++;
    for (; flakes < 150; ++flakes)
      scene->effects->spawn(scene->map->scrollX + flakes * 4, scene->map->scrollY + flakes * 3, 0, 20);
    const int kinds[] = {0, 1, 19, 23, 33};
    for (int i = others; i < 20; ++i)
      scene->effects->spawn(scene->map->scrollX + 100 + i * 20, scene->map->scrollY + 200, kinds[i % 5] == 19 ? 57 : 2,
                            kinds[i % 5]);
    if (scene->menu->state != menu_state::kCommandMenu) scene->menu->openCommandMenu(scene->party->first());
  }

  HeadlessBackend backend;
  Screen screen;
  std::unique_ptr<Input> input;
  std::unique_ptr<BattleScene> scene;
};

BusyBattle& busy() {
  static BusyBattle* b = new BusyBattle;
  return *b;
}

void BM_BusyBattleFrame(benchmark::State& state) {
  BusyBattle& b = busy();
  for (auto _ : state) {
    b.stage();
    b.scene->frame(16);
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_BusyBattleFrame);
