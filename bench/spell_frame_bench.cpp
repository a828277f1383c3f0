// Battle frames while a spell plays: spell 33 over its 25 cells with its two
// layers, and spell 14 over the whole view, each frame the spell player's
// update and draw within the whole battle frame, beside a memcpy of one full
// 640 x 480 screen (scene_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
#include "rules/magic_picture_table.h"
#include "rules/party.h"

namespace {

using namespace kestrel;

constexpr int kStage = 51;

struct SpellBattle {
  SpellBattle() : backend(HeadlessOptions{}) {
    platform = backend.platform();
    const auto root = bench::writeBattleFolder("kestrel-spell-bench", kStage, {3, 60});
    // The strips of spells 33 (38 and 35) and 14 (29).
    for (int n : {29, 35, 38}) {
      const MagicPicture& m = *magicPicture(n);
      char name[32];
      std::snprintf(name, sizeof name, ".\\magic\\magic%02d.pxr", n);
      bench::writeGamePicture(root, name, bench::noisePicture(m.frameWidth * m.frames, m.height, true));
    }
    gameFiles.setRoot(root);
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
    caster = scene->party->addPartyUnit(6, 8, 3, 4);
    for (int i = 0; i < 12; ++i) {
      EnemyPlacement e;
      e.type = 60;
      e.column = 9 + i % 4;
      e.row = 7 + i / 4;
      e.maxHp = 9999;
      scene->enemies->createEnemy(e);
    }
    scene->phase = 0;
    scene->menu->state = menu_state::kIdle;
  }

  // Casts the spell again whenever the last one has ended, so every frame
  // timed has one playing.
  void keepCasting(int spell) {
    if (!scene->spells->idle) return;
    caster->stats[stat::kMp] = 9999;
    scene->party->selected = caster;
    scene->spells->prepareSpell(spell, caster->col, caster->row);
    scene->spells->castSpell(10, 8);
  }

  HeadlessBackend backend;
  Screen screen;
  std::unique_ptr<Input> input;
  std::unique_ptr<BattleScene> scene;
  Unit* caster = nullptr;
};

SpellBattle& spellBattle() {
  static SpellBattle* b = new SpellBattle;
  return *b;
}

void spellFrames(benchmark::State& state, int spell) {
  SpellBattle& b = spellBattle();
  for (auto _ : state) {
    b.keepCasting(spell);
    b.scene->frame(16);
    benchmark::ClobberMemory();
  }
}

void BM_SpellFrame_33_TwentyFiveCellsTwoLayers(benchmark::State& state) { spellFrames(state, 33); }
void BM_SpellFrame_14_WholeView(benchmark::State& state) { spellFrames(state, 14); }

}  // namespace

BENCHMARK(BM_SpellFrame_33_TwentyFiveCellsTwoLayers);
BENCHMARK(BM_SpellFrame_14_WholeView);
