#pragma once

#include <cstdint>
#include <vector>

#include "forge/common/canvas.h"

namespace kestrel::forge::movie {

inline constexpr int kMovieWidth = 320;
inline constexpr int kMovieHeight = 240;
inline constexpr int kMovieFps = 15;
inline constexpr int kMovieSeconds = 25;
inline constexpr int kMovieFrames = kMovieFps * kMovieSeconds;

// The opening's prologue, drawn anew for every frame: a night over the
// mountains with the first caption, dawn breaking as a kestrel crosses the
// sky with the second, the bird sweeping towards the viewer, and the game's
// name over a golden sky, fading to black at the end.
class OpeningScenes {
 public:
  OpeningScenes();
  // Frame `frame` as 8-bit RGB, top row first.
  std::vector<uint8_t> frame(int frame) const;

 private:
  Canvas draw(double t) const;
  void drawSky(Canvas& c, double t) const;
  void drawStars(Canvas& c, double t) const;
  void drawSun(Canvas& c, double t) const;
  void drawMountains(Canvas& c, double t) const;
  void drawBird(Canvas& c, double t) const;
  void drawWords(Canvas& c, double t) const;

  Canvas caption1_, caption2_, title_;
};

}  // namespace kestrel::forge::movie
