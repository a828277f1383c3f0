// The transitions' per-frame work over the whole screen: a frame of the
// strip effect (its 30 rows stretched) and a step of the fade, each beside
// memcpy of the screen's bytes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "battle/transition_parts.h"
#include "media/fade_clocks.h"
#include "media/fade_ops.h"
#include "media/pixel_layout.h"
#include "platform/surface.h"

namespace {

using namespace kestrel;

constexpr int kW = 640, kH = 480;
constexpr int64_t kBytes = int64_t{kW} * kH * 2;

struct Pictures {
  Surface screen{kW, kH, Layout::Rgb565};
  Surface oldPicture{kW, kH, Layout::Rgb565};
  Surface newPicture{kW, kH, Layout::Rgb565};

  Pictures() {
    std::mt19937 rng(7);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        oldPicture.set(x, y, static_cast<uint16_t>(rng()));
        newPicture.set(x, y, static_cast<uint16_t>(rng()));
      }
    SetUpBlending(screen);
  }
};

void finish(benchmark::State& state) { state.SetBytesProcessed(state.iterations() * kBytes); }

void BM_Transition_ScreenMemcpy(benchmark::State& state) {
  std::vector<uint16_t> from(static_cast<size_t>(kW) * kH, 0x1234), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), static_cast<size_t>(kBytes));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  finish(state);
}

// The middle of the effect: every row between the old picture and the new,
// each one stretched.
void BM_Transition_StripFrame(benchmark::State& state) {
  Pictures p;
  std::array<double, 30> strips{};
  for (int i = 0; i < 30; ++i) strips[static_cast<size_t>(i)] = -7.5 + 0.5 * i;
  for (auto _ : state) {
    transition_parts::drawStrips(p.screen, p.oldPicture, p.newPicture, strips);
    benchmark::ClobberMemory();
  }
  finish(state);
}

// A fade step in the middle of the fade: the level is put back each time.
void BM_Transition_FadeStep(benchmark::State& state) {
  Pictures p;
  for (auto _ : state) {
    fadeClocks.FadeLevel = 128;
    fadeClocks.FadeSpeed = -0.3;
    benchmark::DoNotOptimize(FadeScreen(p.screen, p.oldPicture, 16));
    benchmark::ClobberMemory();
  }
  finish(state);
}

}  // namespace

BENCHMARK(BM_Transition_ScreenMemcpy);
BENCHMARK(BM_Transition_StripFrame);
BENCHMARK(BM_Transition_FadeStep);
