// A frame of the camp's panel slide (the full-screen cross-fade from the
// screen before to the new panel, the mode buttons and the pointer) beside
// memcpy of a screen's bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

#include "campaign/market.h"
#include "campaign/market_layout.h"
#include "media/fade_clocks.h"
#include "media/pixel_layout.h"
#include "media/pxr.h"
#include "platform/game_files.h"

namespace {

using namespace kestrel;

constexpr int kW = 640, kH = 480;
constexpr int64_t kBytes = int64_t{kW} * kH * 2;

// The camp's pictures, noise of their real sizes, in a folder of their own.
class CampFolder {
 public:
  CampFolder() : root_(std::filesystem::temp_directory_path() / ("kestrel-camp-bench-" + std::to_string(getpid()))) {
    namespace L = market_layout;
    std::mt19937 rng(7);
    for (const L::CampPicture& p : {L::kBack, L::kCursor, L::kRes, L::kPlayer, L::kLatePlayer, L::kText, L::kItems}) {
      PxrPicture picture = makePxrPicture(p.width, p.height);
      for (uint16_t& px : picture.pixels) px = static_cast<uint16_t>((rng() & 0x7FFF) | 1);
      std::string name = std::string(p.name).substr(2);
      for (char& c : name)
        if (c == '\\') c = '/';
      std::filesystem::create_directories((root_ / name).parent_path());
      (void)writePxr(root_ / name, picture);
    }
    gameFiles.setRoot(root_);
  }
  ~CampFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::filesystem::path root_;
};

struct CampScreen {
  Screen screen;
  CampScreen() {
    screen.primary = std::make_unique<Surface>(kW, kH, Layout::Rgb565);
    screen.backBuffer = std::make_unique<Surface>(kW, kH, Layout::Rgb565);
    screen.workSurface = std::make_unique<Surface>(kW, kH, Layout::Rgb565);
    screen.drawTarget = screen.workSurface.get();
    pictureDefaults.layout = Layout::Rgb565;
    SetUpBlending(*screen.backBuffer);
  }
};

void finish(benchmark::State& state) { state.SetBytesProcessed(state.iterations() * kBytes); }

void BM_CampSlide_Memcpy(benchmark::State& state) {
  CampScreen s;
  for (auto _ : state) {
    std::memcpy(s.screen.workSurface->rowPtr(0), s.screen.backBuffer->rowPtr(0), static_cast<size_t>(kBytes));
    benchmark::ClobberMemory();
  }
  finish(state);
}

// The slide held half-way, so every frame blends (neither end copies).
void BM_CampSlide_Frame(benchmark::State& state) {
  CampFolder folder;
  CampScreen s;
  Market camp(7, s.screen);
  camp.mode = market_mode::kEquipment;
  for (auto _ : state) {
    fadeClocks.CrossLevel = 128.0;
    fadeClocks.CrossSpeed = 0.3;
    camp.sliding = 1;
    camp.draw(16);
    benchmark::ClobberMemory();
  }
  finish(state);
}

BENCHMARK(BM_CampSlide_Memcpy);
BENCHMARK(BM_CampSlide_Frame);

}  // namespace
