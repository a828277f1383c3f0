// Colour-keyed sprite blits and the full-screen copy, each beside its
// reference: SDL's own colour-keyed blit of the same pixels, and memcpy.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/surface.h"
#include "rules/random.h"

namespace {

using kestrel::Layout;
using kestrel::Surface;

// A sprite with about a third of its pixels transparent (key 0), as the
// game's unit pictures are.
Surface makeSprite(int w, int h) {
  Surface s(w, h, Layout::Rgb565);
  kestrel::RandomGenerator r;
  // Setting the lowest bit keeps opaque pixels off the key value 0, so only the chosen third is
  // transparent.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.set(x, y, r.next() % 3 == 0 ? 0 : static_cast<uint16_t>(r.next() | 1));
  s.setColorKey(0);
  return s;
}

void keyedBltFast(benchmark::State& state, int w, int h) {
  Surface target(640, 480, Layout::Rgb565);
  Surface sprite = makeSprite(w, h);
  for (auto _ : state) {
    target.bltFast(0, 0, sprite, nullptr, true);
    benchmark::ClobberMemory();
  }
  // Transparent pixels count too: a 100 x 72 sprite is 14,400 bytes per pass, however few of them
  // are written.
  state.SetBytesProcessed(state.iterations() * w * h * 2);
}

void sdlKeyedBlit(benchmark::State& state, int w, int h) {
  Surface sprite = makeSprite(w, h);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 16, SDL_PIXELFORMAT_RGB565);
  // Copied row by row because SDL chooses its own pitch, which may be longer than the row's
  // pixels.
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(src->pixels) + y * src->pitch, sprite.rowPtr(y), static_cast<size_t>(w) * 2);
  // The copy above carries only pixels, so the key has to be set again on SDL's surface.
  SDL_SetColorKey(src, SDL_TRUE, 0);
  // SDL writes the clipped rectangle back into this one. The sprite fits the target whole, so it
  // stays the same from pass to pass.
  SDL_Rect at{0, 0, w, h};
  for (auto _ : state) {
    SDL_BlitSurface(src, nullptr, dst, &at);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * w * h * 2);
  // SDL surfaces are plain pointers with no owner, so they are freed by hand.
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

// BENCHMARK registers functions that take only the state, hence one wrapper per size.
void BM_KeyedBltFast_Sprite100x72(benchmark::State& s) { keyedBltFast(s, 100, 72); }
void BM_SdlKeyedBlit_Sprite100x72(benchmark::State& s) { sdlKeyedBlit(s, 100, 72); }
void BM_KeyedBltFast_Full640x480(benchmark::State& s) { keyedBltFast(s, 640, 480); }
void BM_SdlKeyedBlit_Full640x480(benchmark::State& s) { sdlKeyedBlit(s, 640, 480); }

void BM_ScreenCopy_BltFast(benchmark::State& state) {
  Surface work(640, 480, Layout::Rgb565), back(640, 480, Layout::Rgb565);
  for (auto _ : state) {
    // The false turns keying off, so every pixel is copied, as memcpy does.
    back.bltFast(0, 0, work, nullptr, false);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 2);
}

void BM_ScreenCopy_Memcpy(benchmark::State& state) {
  // Zero-filling both vectors touches their memory before timing starts.
  std::vector<uint16_t> a(640 * 480), b(640 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 2);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 2);
}

BENCHMARK(BM_KeyedBltFast_Sprite100x72);
BENCHMARK(BM_SdlKeyedBlit_Sprite100x72);
BENCHMARK(BM_KeyedBltFast_Full640x480);
BENCHMARK(BM_SdlKeyedBlit_Full640x480);
BENCHMARK(BM_ScreenCopy_BltFast);
BENCHMARK(BM_ScreenCopy_Memcpy);

}  // namespace
