// A whole enemy phase's decisions on stage 51's map (29 x 30): ten party
// units, thirty enemies of modes 1, 3 and 5 to 9 among them flyers, spear
// carriers and bowmen; each enemy's first decision, its walk snapped to its
// end, and its second decision. Beside it, as many plain breadth-first
// searches of the map as the phase made range fills (its counters give the
// fills per phase and per decision).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/decision_log.h"
#include "battle/enemy_decisions.h"
#include "battle/party_list.h"
#include "bench_battle_folder.h"
#include "media/input.h"
#include "media/pixel_layout.h"
#include "media/screen.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "rules/party.h"
#include "rules/stat_block.h"
#include "rules/unit_type_table.h"

namespace {

using namespace kestrel;

constexpr int kStage = 51;
constexpr int kEnemies = 30;

// The first enemy type of a kind: flying or not, with a weapon reach.
int typeWith(bool flying, uint8_t reachKind) {
  for (int t = 20; t < kUnitTypeCount; ++t) {
    const UnitTypeInfo& info = UnitTypeTable[static_cast<std::size_t>(t)];
    if (t != 40 && t != 41 && !info.noWeapon && (info.flying != 0) == flying && info.reach == reachKind) return t;
  }
  return 60;
}

struct EnemyPhase {
  EnemyPhase() : backend(HeadlessOptions{}) {
    platform = backend.platform();
    gameFiles.setRoot(bench::writeBattleFolder("kestrel-decisions-bench", kStage, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    bench::makeBenchScreen(screen, backend.layout());
    input = std::make_unique<Input>();
    battleHost.input = input.get();
    battleHost.stage = kStage;
    newGameParty();
    scene = std::make_unique<BattleScene>(kStage, screen);
    battleShared.scene = scene.get();
    scene->loadStage(kStage);
    for (int k = 0; k < 10; ++k) scene->party->addPartyUnit(4 + k * 2, 4 + k % 3, k, 2);
    placeEnemies();
    scene->phase = 2;
    terrain.assign(scene->map->terrain.bytes().begin(), scene->map->terrain.bytes().end());
  }
  ~EnemyPhase() {
    EnemyUnit& s = scene->enemies->sentinel;
    s.next = s.prev = &s;
  }

  // Modes 1, 3, 5 to 9 in turn; every fifth a flyer, every seventh a spear
  // carrier, every sixth a bowman; casters with fire (and a healer's heal).
  void placeEnemies() {
    const int modes[] = {1, 3, 5, 6, 7, 8, 9};
    for (int i = 0; i < kEnemies; ++i) {
      EnemyUnit& e = records[static_cast<std::size_t>(i)];
      const int mode = modes[i % 7];
      e.type = static_cast<uint8_t>(i % 5 == 0   ? typeWith(true, reach::kMelee)
                                    : i % 7 == 0 ? typeWith(false, reach::kSpear)
                                    : i % 6 == 0 ? typeWith(false, reach::kBow)
                                                 : 60);
      e.mode = static_cast<uint8_t>(mode);
      e.cellX = 2 + i % 10 * 2 + i / 10 % 2;
      e.cellY = 16 + i / 10 * 4;
      e.goalX = 14;
      e.goalY = 2;
      e.knockDir = 1;
      e.facing = 1;
      auto& s = e.stats;
      s[enemy_stat::kHp] = s[enemy_stat::kMaxHp] = i % 4 == 0 ? 10 : 50;
      s[enemy_stat::kMaxHp] = 50;
      s[enemy_stat::kMp] = s[enemy_stat::kMaxMp] = 60;
      s[enemy_stat::kMove] = 5;
      s[0] = mode == 8 ? 27 : 30;
      s[1] = mode == 7 || mode == 8 ? 30 : 58;
      s[2] = 58;
      s[enemy_stat::kSpellCount] = s[1] == 58 ? 1 : 2;
    }
  }

  // Puts every enemy back on its first cell, as it was, and links it.
  void reset() {
    std::copy(terrain.begin(), terrain.end(), scene->map->terrain.bytes().begin());
    EnemyUnit& sentinel = scene->enemies->sentinel;
    sentinel.next = sentinel.prev = &sentinel;
    for (std::size_t i = 0; i < kEnemies; ++i) {
      live[i] = records[i];
      EnemyUnit& e = live[i];
      e.posX = 56.0 * e.cellX - 22;
      e.posY = 48.0 * e.cellY - 35;
      e.centreX = static_cast<int>(e.posX) + 50;
      e.centreY = static_cast<int>(e.posY) + 36;
      e.prev = sentinel.prev;
      e.next = &sentinel;
      sentinel.prev->next = &e;
      sentinel.prev = &e;
      scene->map->occupy(e.cellX, e.cellY, kOccupantEnemy);
    }
  }

  // The walk the first decision started, played out at once: step by step
  // along the path while the cells are free and the points last.
  void snapWalk(EnemyUnit& e) {
    StageMap& map = *scene->map;
    const bool flying = UnitTypeTable[e.type].flying != 0;
    int step = e.facing;
    int used = 0;
    while (step != 0 && used < e.stats[enemy_stat::kMove]) {
      const int c = e.cellX + (step == 3 ? -1 : step == 4 ? 1 : 0);
      const int r = e.cellY + (step == 1 ? -1 : step == 2 ? 1 : 0);
      if (!map.contains(c, r) || map.terrain[r][c] >= kOccupantEnemy || (!flying && map.terrain[r][c] == 0)) break;
      map.vacate(e.cellX, e.cellY, kOccupantEnemy);
      e.cellX = c;
      e.cellY = r;
      map.occupy(c, r, kOccupantEnemy);
      used += flying ? 1 : map.terrain[r][c] - kOccupantEnemy;
      step = scene->ranges->popStep();
    }
    e.state = 0;
    e.altitude = 0;
  }

  // One enemy phase: every enemy's decisions.
  void run() {
    reset();
    started = walked = 0;
    scene->enemies->forEach([&](EnemyUnit& e) {
      bool acts = firstDecision(e);
      if (e.state == 1 || e.state == 4) {
        ++walked;
        snapWalk(e);
        acts = secondDecision(e);
      }
      started += acts ? 1 : 0;
    });
  }

  HeadlessBackend backend;
  Screen screen;
  std::unique_ptr<Input> input;
  std::unique_ptr<BattleScene> scene;
  std::array<EnemyUnit, kEnemies> records{};
  std::array<EnemyUnit, kEnemies> live{};
  std::vector<int8_t> terrain;
  // Of the last phase: enemies that walked, and that ended with something started.
  int walked = 0;
  int started = 0;
};

// Built once; the running scene again each time it is asked for, as other
// benchmarks build scenes of their own.
EnemyPhase& phase() {
  static EnemyPhase* p = new EnemyPhase;
  battleShared.scene = p->scene.get();
  battleHost.input = p->input.get();
  return *p;
}

// The fills one phase makes, counted on a first run.
long fillsPerPhase() {
  static const long fills = [] {
    const long before = decisionFillCount;
    phase().run();
    return decisionFillCount - before;
  }();
  return fills;
}

void BM_EnemyPhaseDecisions_Stage51(benchmark::State& state) {
  EnemyPhase& p = phase();
  const long fills = fillsPerPhase();
  for (auto _ : state) {
    p.run();
    benchmark::DoNotOptimize(p.scene->ranges->directionTable[0][0]);
  }
  state.counters["fills"] = static_cast<double>(fills);
  state.counters["fillsPerEnemy"] = static_cast<double>(fills) / kEnemies;
  state.counters["walked"] = p.walked;
  state.counters["acted"] = p.started;
}

// The reference: one plain breadth-first search of the whole map, around
// impassable cells, per fill the phase made.
void BM_BreadthFirstSearches_Stage51(benchmark::State& state) {
  EnemyPhase& p = phase();
  const long fills = fillsPerPhase();
  MapRanges& ranges = *p.scene->ranges;
  const StageMap& map = *p.scene->map;
  const int w = map.width, h = map.height;
  std::vector<int> queue(static_cast<std::size_t>(w * h));
  constexpr std::array<std::array<int, 3>, 4> steps = {{{0, -1, 1}, {0, 1, 2}, {-1, 0, 3}, {1, 0, 4}}};
  for (auto _ : state) {
    for (long n = 0; n < fills; ++n) {
      ranges.clearDirections();
      const int oc = static_cast<int>(n % w), orow = static_cast<int>(n % h);
      ranges.directionTable[orow][oc] = 5;
      int head = 0, tail = 0;
      queue[static_cast<std::size_t>(tail++)] = orow * w + oc;
      while (head < tail) {
        const int cell = queue[static_cast<std::size_t>(head++)];
        const int c = cell % w, r = cell / w;
        for (const auto& [dc, dr, code] : steps) {
          const int x = c + dc, y = r + dr;
          if (!map.contains(x, y) || map.terrain[y][x] == 0 || ranges.directionTable[y][x] != 0) continue;
          ranges.directionTable[y][x] = static_cast<int8_t>(code);
          queue[static_cast<std::size_t>(tail++)] = y * w + x;
        }
      }
    }
    benchmark::DoNotOptimize(ranges.directionTable[0][0]);
  }
  state.counters["searches"] = static_cast<double>(fills);
}

BENCHMARK(BM_EnemyPhaseDecisions_Stage51)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BreadthFirstSearches_Stage51)->Unit(benchmark::kMicrosecond);

}  // namespace
