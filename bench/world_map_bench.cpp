// A world-map frame at the journey's end (the map's view, the pointer, the
// figure, the open label and the battle mark) and one in the middle of the
// zoom (the map stretched, the marks scaled), beside memcpy of the screen.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_battle_folder.h"
#include "campaign/campaign_state.h"
#include "campaign/world_map.h"
#include "campaign/world_map_layout.h"
#include "campaign/world_position.h"
#include "media/input.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

namespace {

using namespace kestrel;
namespace L = world_map_layout;

// 640 x 480 pixels at two bytes each make 614,400 bytes, and the braced int64_t has the product
// worked out in 64 bits.
constexpr int64_t kScreenBytes = int64_t{640} * 480 * 2;

// Owns all that a world map needs to run headless. The globals platform, gameFiles and
// worldMapHost are pointed at this object's backend, folder and input before the map is built, so
// a Journey must outlive every frame run on its map.
struct Journey {
  Journey() : backend(HeadlessOptions{}) {
    resetCampaignState();
    platform = backend.platform();
    const auto root = std::filesystem::temp_directory_path() / "kestrel-world-map-bench";
    const std::pair<std::string_view, PxrPicture> pictures[] = {
        {L::kMapFile, bench::noisePicture(L::kMapWidth, L::kMapHeight, false)},
        {L::kLabelFile, bench::noisePicture(L::kLabelsWidth, L::kLabelsHeight, true)},
        {L::kWalkerFile, bench::noisePicture(L::kFigureWidth, L::kFigureHeight, true)},
        {L::kShipFile, bench::noisePicture(L::kFigureWidth, L::kFigureHeight, true)},
        {L::kPointerFile, bench::noisePicture(L::kPointerSide, L::kPointerSide, true)},
        {L::kBattleMarkFile, bench::noisePicture(L::kMarkFrames * L::kMarkWidth, L::kMarkHeight, true)},
    };
    for (const auto& [file, picture] : pictures) bench::writeGamePicture(root, std::string(file), picture);
    gameFiles.setRoot(root);
    bench::makeBenchScreen(screen, Layout::Rgb565);
    input = std::make_unique<Input>();
    worldMapHost.input = input.get();
    worldPosition = {640, 110};
    map = std::make_unique<WorldMap>(36, screen);
  }
  // The map goes first, while the input it was hosted with and the screen it was given still
  // exist; the campaign state is reset once neither is left.
  ~Journey() {
    map.reset();
    input.reset();
    resetCampaignState();
  }
  // Runs exactly one frame with the button newly down (up before, down now), then leaves the
  // fields reading as a release, so later frames don't see the press again.
  void click() {
    input->prevLeftButton = 0;
    input->leftButton = 1;
    map->frame();
    input->prevLeftButton = 1;
    input->leftButton = 0;
  }

  HeadlessBackend backend;
  Screen screen;
  std::unique_ptr<Input> input;
  std::unique_ptr<WorldMap> map;
};

// Credits one screen's bytes per iteration, whatever a frame really touches, so the map's rates
// can be set directly against memcpy's.
void finish(benchmark::State& state) { state.SetBytesProcessed(state.iterations() * kScreenBytes); }

void BM_WorldMap_ScreenMemcpy(benchmark::State& state) {
  std::vector<uint16_t> from(640 * 480, 0x1234), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), static_cast<size_t>(kScreenBytes));
    // The copy is never read, so without these two barriers the compiler could drop it.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_WorldMap_JourneyEndFrame(benchmark::State& state) {
  // Built outside the timed loop, which keeps writing the pictures and creating the map out of the
  // measurement.
  Journey j;
  j.click();  // the zoom
  j.click();  // the end
  for (auto _ : state) {
    j.map->frame();
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_WorldMap_ZoomFrame(benchmark::State& state) {
  Journey j;
  j.click();
  for (auto _ : state) {
    // Put back before every frame, so each iteration starts at the same point of the zoom however
    // far the last one moved it.
    j.map->step = 10;
    j.map->frame();
    benchmark::ClobberMemory();
  }
  finish(state);
}

}  // namespace

BENCHMARK(BM_WorldMap_ScreenMemcpy);
BENCHMARK(BM_WorldMap_JourneyEndFrame);
BENCHMARK(BM_WorldMap_ZoomFrame);
