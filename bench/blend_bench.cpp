// The software blends over a full 640 x 480 screen, each beside memcpy of the
// same bytes and beside the plain per-pixel rule over the same pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "media/blend_ops.h"
#include "media/blend_reference.h"
#include "media/blend_rows.h"
#include "media/fade_clocks.h"
#include "media/fade_ops.h"
#include "media/filter_copy.h"
#include "media/pixel_layout.h"
#include "platform/surface.h"

namespace {

using namespace kestrel;

constexpr int kW = 640, kH = 480;
constexpr Rect kScreen{0, 0, kW, kH};
// One screen of 16-bit pixels, 640 x 480 x 2 = 614,400 bytes. The 64-bit type keeps the product
// with the iteration count from overflowing.
constexpr int64_t kBytes = int64_t{kW} * kH * 2;

// A screen-sized picture with about a third of its pixels transparent, as the
// game's effect and unit pictures are, and a busy screen under it.
struct Scene {
  Surface screen{kW, kH, Layout::Rgb565};
  Surface picture{kW, kH, Layout::Rgb565};
  Surface other{kW, kH, Layout::Rgb565};
  // One byte for each screen pixel, all zero until the constructor marks the lower half.
  std::vector<uint8_t> mask = std::vector<uint8_t>(static_cast<size_t>(kW) * kH);

  // The fixed seed gives every Scene the same pixels, so a fast form and its per-pixel partner
  // work on equal data. Each benchmark builds its Scene before its timed loop, which keeps this
  // filling out of the figures.
  Scene() {
    std::mt19937 rng(1);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        screen.set(x, y, static_cast<uint16_t>(rng()));
        // Zero is the transparent value. Setting the lowest bit keeps an opaque pixel from landing
        // on it by chance: a drawn 0x0000 becomes 0x0001.
        picture.set(x, y, rng() % 3 == 0 ? uint16_t{0} : static_cast<uint16_t>(rng() | 1));
        other.set(x, y, static_cast<uint16_t>(rng()));
      }
    // Scenery in front of the lower half, as roofs and tree tops are.
    for (size_t i = mask.size() / 2; i < mask.size(); ++i) mask[i] = 1;
    // The blends read shared tables, not anything held in the Scene, so this has to run before a
    // blend is called or a scale table is looked up.
    SetUpBlending(screen);
  }
  // Both functions read program-wide layouts, not this Scene's surfaces. The Brighten and
  // FilterCopy references take the filter channels, the other references the pixel channels.
  blend::Channels channels() const { return blend::channelsOf(pixelLayout); }
  blend::Channels filterChannels() const { return blend::channelsOf(filterLayout); }
};

// Counts one screen per iteration even where a blend reads two pictures, which keeps the rates
// directly comparable with memcpy's. Call it after the loop, when the iteration count is final.
void finish(benchmark::State& state) { state.SetBytesProcessed(state.iterations() * kBytes); }

// The fast forms run at the vector width in bytes given as the benchmark's
// last argument (16 SSE2, 32 AVX2, 64 AVX-512), while this lives.
class VectorWidth {
 public:
  // The argument is a position in the benchmark's argument list, not a width: 0 for most, 1 for
  // FilterCopy, whose filter type comes first.
  VectorWidth(benchmark::State& state, int argument) {
    const int bytes = static_cast<int>(state.range(argument));
    const auto widths = blend::availableVectorBytes();
    usable_ = std::find(widths.begin(), widths.end(), bytes) != widths.end();
    // Marking the run as skipped does not leave the benchmark function. Callers must test usable()
    // and return before their loop.
    if (!usable_) state.SkipWithError("this processor has no vectors that wide");
    blend::limitVectorBytes(bytes);
  }
  // The limit is program-wide. Without this reset it would carry over into whichever benchmark
  // runs next.
  ~VectorWidth() { blend::limitVectorBytes(0); }
  // A copy's destructor would lift the limit while the first object still relies on it.
  VectorWidth(const VectorWidth&) = delete;
  VectorWidth& operator=(const VectorWidth&) = delete;
  bool usable() const { return usable_; }

 private:
  bool usable_ = false;
};

// Runs a reference row over every row of the screen.
template <typename Row>
void eachRow(Scene& s, Row row) {
  // Locking happens once per pass, inside the timed loop, so its cost is part of the per-pixel
  // figures. The screen is not restored between passes: each one works over what the last one
  // left.
  auto t = s.screen.lock();
  auto p = s.picture.lock();
  for (int y = 0; y < kH; ++y) row(t->row(y), p->row(y), y);
  s.picture.unlock();
  s.screen.unlock();
}

void BM_Blend_Memcpy(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    // A single copy covers all rows only while they lie end to end, 1,280 bytes apart with no
    // padding.
    std::memcpy(s.screen.rowPtr(0), s.picture.rowPtr(0), static_cast<size_t>(kBytes));
    // Makes the compiler assume the memory is read here, so it cannot drop the writes as unused.
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_ScaleCopy_Fast(benchmark::State& state) {
  Scene s;
  VectorWidth width(state, 0);
  if (!width.usable()) return;
  for (auto _ : state) {
    // Level 128 matches the ScaleTable[128] entry given to the reference row; change both
    // together.
    ScaleCopy(s.screen, kScreen, 0, 0, s.picture, 128);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_ScaleCopy_PerPixel(benchmark::State& state) {
  Scene s;
  const auto c = s.channels();
  for (auto _ : state) {
    eachRow(s, [&](uint16_t* t, const uint16_t* p, int) {
      blend::reference::scaleRow(t, p, kW, pixelLayout.ScaleTable[128], c);
    });
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_FadeScreen_Fast(benchmark::State& state) {
  Scene s;
  VectorWidth width(state, 0);
  if (!width.usable()) return;
  for (auto _ : state) {
    // There is no per-pixel partner for this one, so memcpy is its only yardstick.
    FadeScreen(s.screen, s.picture, 16);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_BlendAdd_Fast(benchmark::State& state) {
  Scene s;
  VectorWidth width(state, 0);
  if (!width.usable()) return;
  for (auto _ : state) {
    BlendAdd(s.screen, kScreen, 0, 0, s.picture);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_BlendAdd_PerPixel(benchmark::State& state) {
  Scene s;
  const auto c = s.channels();
  for (auto _ : state) {
    eachRow(s, [&](uint16_t* t, const uint16_t* p, int) { blend::reference::addRow(t, p, kW, c); });
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_BlendSeeThrough_Fast(benchmark::State& state) {
  Scene s;
  VectorWidth width(state, 0);
  if (!width.usable()) return;
  // Holds a bare pointer into the Scene's mask, which must outlive it.
  const SeeThroughMask mask{s.mask.data(), kW, kH, 0.0, 0.0};
  for (auto _ : state) {
    BlendSeeThrough(s.screen, kScreen, 0, 0, s.picture, mask);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_BlendSeeThrough_PerPixel(benchmark::State& state) {
  Scene s;
  const auto c = s.channels();
  for (auto _ : state) {
    eachRow(s, [&](uint16_t* t, const uint16_t* p, int y) {
      // Mask row y starts at y x 640. Row 240 starts at entry 153,600, exactly where the marked
      // half begins.
      blend::reference::seeThroughRow(t, p, s.mask.data() + static_cast<size_t>(y) * kW, kW, 120, c);
    });
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_DrawShadow_Fast(benchmark::State& state) {
  Scene s;
  VectorWidth width(state, 0);
  if (!width.usable()) return;
  for (auto _ : state) {
    DrawShadow(s.screen, kScreen, 0, 0, s.picture);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_DrawShadow_PerPixel(benchmark::State& state) {
  Scene s;
  const auto half = s.channels().halfMask;
  for (auto _ : state) {
    eachRow(s, [&](uint16_t* t, const uint16_t* p, int) { blend::reference::shadowRow(t, p, kW, half); });
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_Brighten_Fast(benchmark::State& state) {
  Scene s;
  VectorWidth width(state, 0);
  if (!width.usable()) return;
  for (auto _ : state) {
    Brighten(s.screen, kScreen, 0, 0, s.picture);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_Brighten_PerPixel(benchmark::State& state) {
  Scene s;
  const auto c = s.filterChannels();
  for (auto _ : state) {
    eachRow(s, [&](uint16_t* t, const uint16_t* p, int) { blend::reference::brightenRow(t, p, kW, c); });
    benchmark::ClobberMemory();
  }
  finish(state);
}

// Filter types: 1 (pairs filtered differently), 8 (x 0.8), 10 (x 3, limited);
// the fast form's second argument is the vector width.
void BM_FilterCopy_Fast(benchmark::State& state) {
  Scene s;
  VectorWidth width(state, 1);
  if (!width.usable()) return;
  const int type = static_cast<int>(state.range(0));
  for (auto _ : state) {
    FilterCopy(s.other, kScreen, s.screen, type);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_FilterCopy_PerPixel(benchmark::State& state) {
  Scene s;
  const auto c = s.filterChannels();
  const int type = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // eachRow pairs the screen with `picture`; this filter works with `other`, hence its own locks
    // and loop.
    auto t = s.screen.lock();
    auto o = s.other.lock();
    for (int y = 0; y < kH; ++y) blend::reference::filterRow(t->row(y), o->row(y), kW, type, 0, c);
    s.other.unlock();
    s.screen.unlock();
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_CrossFade_Fast(benchmark::State& state) {
  Scene s;
  VectorWidth width(state, 0);
  if (!width.usable()) return;
  // Built before the loop so that its allocation is not timed.
  Surface back(kW, kH, Layout::Rgb565);
  for (auto _ : state) {
    CrossFade(back, 0, 0, s.picture, s.other, kScreen, 100, 16);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_CrossFade_PerPixel(benchmark::State& state) {
  Scene s;
  const auto c = s.channels();
  for (auto _ : state) {
    auto t = s.screen.lock();
    auto a = s.picture.lock();
    auto b = s.other.lock();
    for (int y = 0; y < kH; ++y) blend::reference::crossRow(t->row(y), a->row(y), b->row(y), kW, 100, c);
    s.other.unlock();
    s.picture.unlock();
    s.screen.unlock();
    benchmark::ClobberMemory();
  }
  finish(state);
}

BENCHMARK(BM_Blend_Memcpy);
// Each Arg makes a separate run, read back through state.range(0). At two bytes a pixel the widths
// hold 8, 16 and 32 pixels.
BENCHMARK(BM_ScaleCopy_Fast)->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_ScaleCopy_PerPixel);
BENCHMARK(BM_FadeScreen_Fast)->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_BlendAdd_Fast)->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_BlendAdd_PerPixel);
BENCHMARK(BM_BlendSeeThrough_Fast)->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_BlendSeeThrough_PerPixel);
BENCHMARK(BM_DrawShadow_Fast)->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_DrawShadow_PerPixel);
BENCHMARK(BM_Brighten_Fast)->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_Brighten_PerPixel);
// Makes nine runs, three types by three widths. The order of the lists matters: the first is
// range(0), the type, and the second range(1), the width.
BENCHMARK(BM_FilterCopy_Fast)->ArgsProduct({{1, 8, 10}, {16, 32, 64}});
BENCHMARK(BM_FilterCopy_PerPixel)->Arg(1)->Arg(8)->Arg(10);
BENCHMARK(BM_CrossFade_Fast)->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_CrossFade_PerPixel);

}  // namespace
