/*
 * Draws the opening movie as a function of time alone. frame() turns a frame number into seconds,
 * has draw() paint the layers from back to front, then applies the opening and closing fades and
 * packs the picture into RGB bytes. No state carries over from one frame to another, so frames can
 * be asked for in any order. The captions and the title are the one thing prepared ahead: the
 * constructor renders them on transparent canvases, and drawWords blends them in. The time
 * constants below are shared between layers, so changing one can shift several.
 */
#include "forge/movie/opening_scenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "forge/common/authored_text.h"
#include "forge/common/shapes.h"
#include "forge/common/text.h"
#include "forge/common/texture.h"

namespace kestrel::forge::movie {

namespace {

constexpr double kPi = 3.141592653589793;

// The times of the prologue, in seconds.
constexpr double kDawnStart = 7.0, kDawnEnd = 15.0;
// The bird leaves at the very moment the sweep starts; drawBird relies on the two flights not
// overlapping.
constexpr double kBirdEnters = 9.0, kBirdLeaves = 15.0;
constexpr double kSweepStart = 15.0, kSweepEnd = 17.2;
// The title starts to appear 0.2 seconds before the sweep ends, while the bird still fills the
// picture.
constexpr double kTitleIn = 17.0, kTitleFull = 19.0;
constexpr double kFadeOut = 23.8;

// Eased step from 0 at a to 1 at b, flat at both ends so that motion and fades start and stop
// gently. Times outside the range hold the end values. For a = 7, b = 15, t = 9, x is 0.25 and the
// result about 0.16. a and b must differ.
float smooth(double a, double b, double t) {
  const double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
  return static_cast<float>(x * x * (3 - 2 * x));
}

// Fades in over `fade` seconds from `in`, out over `fade` seconds to `out`.
float window(double in, double out, double fade, double t) {
  // The smaller of the two ramps wins. Caption times 1.5 and 6.8 with a fade of 0.8 give full
  // strength from 2.3 to 6.0 and nothing outside 1.5 to 6.8.
  return std::min(smooth(in, in + fade, t), 1.0f - smooth(out - fade, out, t));
}

// The sky's colour at the top and at the horizon through the night, the dawn
// and the golden morning of the title.
struct SkyKey {
  Colour top, horizon;
};
constexpr std::array<SkyKey, 3> kSky{{
    {rgb(0x04061A), rgb(0x1C1846)},
    {rgb(0x2A2152), rgb(0xE2764A)},
    {rgb(0x3C6AAE), rgb(0xF2C470)},
}};

// Chains two blends. The dawn blend is complete at 15.0, just when the golden one starts, so the
// sky passes exactly through the middle key and never jumps. At 11.0 it is halfway from the first
// key to the second.
SkyKey skyAt(double t) {
  const float dawn = smooth(kDawnStart, kDawnEnd, t);
  const float gold = smooth(kSweepStart, kTitleFull, t);
  SkyKey k{mix(kSky[0].top, kSky[1].top, dawn), mix(kSky[0].horizon, kSky[1].horizon, dawn)};
  return {mix(k.top, kSky[2].top, gold), mix(k.horizon, kSky[2].horizon, gold)};
}

// One ridge line of mountains: its height at x (in pixels of the layer).
float ridge(float x, int layer) {
  // Layers 0, 1 and 2 sit at 150, 178 and 206, lower on screen as they come nearer. Dividing by s
  // flattens the two waves, so the first swings 34, 17 and about 11 pixels, while the noise keeps
  // its height but gets finer. The layer also picks the noise seed, so the ridges differ.
  const float base = 150.0f + 28.0f * static_cast<float>(layer);
  const float s = static_cast<float>(layer + 1);
  return base - 34.0f / s * std::sin(x * 0.011f * s + 1.3f * s) - 18.0f / s * std::sin(x * 0.031f + 0.7f * s) -
         22.0f * fractalNoise(x / (70.0f / s), static_cast<float>(layer), 4, 71u + static_cast<uint32_t>(layer));
}

// A line of the movie's words, from data/opening.txt.
std::string openingText(std::string_view key) { return AuthoredText::load("opening.txt").text(key); }

Canvas captionCanvas(std::string_view text, const Font& font, float size, const std::vector<Colour>& fill) {
  Canvas c = Canvas::transparent(kMovieWidth, 60);
  TextStyle style;
  style.font = &font;
  style.size = size;
  style.fill = fill;
  style.outline = 1.2f;
  style.outlineColour = rgb(0x100C08);
  style.shadowDx = 1;
  style.shadowDy = 2;
  style.shadowBlur = 2;
  style.shadowOpacity = 0.7f;
  drawTextCentred(c, {0, 0, kMovieWidth, 60}, text, style);
  return c;
}

}  // namespace

OpeningScenes::OpeningScenes()
    : caption1_(captionCanvas(openingText("caption.1"), nanum("NanumMyeongjoBold.ttf"), 15,
                              {rgb(0xF4EEDC), rgb(0xC8BC9C)})),
      caption2_(captionCanvas(openingText("caption.2"), nanum("NanumMyeongjoBold.ttf"), 15,
                              {rgb(0xFFF6E0), rgb(0xE0C8A0)})),
      title_(Canvas::transparent(kMovieWidth, 100)) {
  TextStyle style;
  style.font = &nanum("NanumMyeongjoBold.ttf");
  style.size = 54;
  style.tracking = 6;
  style.fill = {rgb(0xFFF4C8), rgb(0xF0C060), rgb(0xA86A20)};
  style.outline = 2.0f;
  style.outlineColour = rgb(0x2A1606);
  style.glowBlur = 8;
  style.glowOpacity = 0.8f;
  style.glowColour = rgb(0xFFE8A0);
  style.shadowDx = 2;
  style.shadowDy = 3;
  style.shadowBlur = 3;
  style.shadowOpacity = 0.6f;
  drawTextCentred(title_, {0, 0, kMovieWidth, 100}, openingText("title"), style);
}

void OpeningScenes::drawSky(Canvas& c, double t) const {
  const SkyKey k = skyAt(t);
  c.fill(verticalGradient(0, 170, {k.top, mix(k.top, k.horizon, 0.45f), k.horizon}));
}

void OpeningScenes::drawStars(Canvas& c, double t) const {
  // Full until 7.0 and gone at 12.0. The early return also skips the moon, which shares this fade.
  const float fade = 1.0f - smooth(kDawnStart, kDawnStart + 5.0, t);
  if (fade <= 0) return;
  for (int i = 0; i < 140; ++i) {
    // The second argument selects a separate random value for star i: column, row, twinkle speed,
    // brightness and whether it gets a cross of light. The hash repeats for the same arguments, so
    // stars keep their places from frame to frame without being stored.
    const int x = static_cast<int>(latticeHash(i, 1, 11) * kMovieWidth);
    const int y = static_cast<int>(latticeHash(i, 2, 11) * 150);
    const float twinkle = 0.55f + 0.45f * static_cast<float>(std::sin(t * (1.5 + 3.0 * latticeHash(i, 3, 11)) + i));
    const float bright = (0.35f + 0.65f * latticeHash(i, 4, 11)) * twinkle * fade;
    c.blend(x, y, rgb(0xFFF8E8), bright);
    if (latticeHash(i, 5, 11) > 0.85f) {
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.blend(x + dx, y + dy, rgb(0xE8ECFF), bright * 0.4f);
    }
  }
  // The moon, a crescent low in the west, sinking as the night ends.
  const float moonY = 52.0f + 40.0f * smooth(2.0, kDawnEnd, t);
  Mask moon(kMovieWidth, kMovieHeight), bite(kMovieWidth, kMovieHeight);
  fillDisc(moon, 62, moonY, 13);
  // The bite is slightly smaller and shifted right and up, which leaves a crescent open to the
  // upper right. The max below stops the subtraction from giving negative coverage.
  fillDisc(bite, 68, moonY - 4, 12);
  for (int y = 0; y < kMovieHeight; ++y)
    for (int x = 0; x < kMovieWidth; ++x) moon.at(x, y) = std::max(0.0f, moon.at(x, y) - bite.at(x, y));
  c.paint(moon, 0, 0, solid(rgb(0xFFF2CC)), fade);
}

void OpeningScenes::drawSun(Canvas& c, double t) const {
  // Rises from 9.0 to 19.0, taking the centre from y 190 to 95. The mountains are painted later
  // and hide it while it is low.
  const float up = smooth(kDawnStart + 2.0, kTitleFull, t);
  if (up <= 0) return;
  const float cy = 190.0f - 95.0f * up;
  const float cx = 214.0f;
  // The glow thins out towards its rim, so it has no edge.
  Mask glow(kMovieWidth, kMovieHeight), disc(kMovieWidth, kMovieHeight);
  for (int y = 0; y < kMovieHeight; ++y) {
    for (int x = 0; x < kMovieWidth; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) / 80.0f;
      glow.at(x, y) = d < 1 ? (1 - d) * (1 - d) : 0.0f;
    }
  }
  fillDisc(disc, cx, cy, 17);
  c.paint(glow, 0, 0, radialGradient(cx, cy, 80, rgb(0xFFE6B0), rgb(0xFF9050)), 0.6f * up);
  c.paint(disc, 0, 0, solid(rgb(0xFFF4D8)), std::min(1.0f, up * 1.5f));
}

void OpeningScenes::drawMountains(Canvas& c, double t) const {
  const SkyKey k = skyAt(t);
  for (int layer = 0; layer < 3; ++layer) {
    // Nearer ridges drift faster and are darker.
    const float shift = static_cast<float>(t) * (3.0f + 5.0f * static_cast<float>(layer));
    std::vector<Point> outline;
    // Runs one step past both edges, and the two points after the loop close the shape below the
    // frame, so no side of the polygon shows.
    for (int x = -4; x <= kMovieWidth + 4; x += 4) {
      outline.push_back({static_cast<float>(x), ridge(static_cast<float>(x) + shift, layer)});
    }
    outline.push_back({kMovieWidth + 4.0f, kMovieHeight + 1.0f});
    outline.push_back({-4.0f, kMovieHeight + 1.0f});
    Mask m(kMovieWidth, kMovieHeight);
    fillPolygon(m, outline);
    // Gives 0.55, 0.35 and 0.15: the far ridge takes on the most sky colour, like haze, and the
    // near one stays almost black.
    const float depth = 0.55f - 0.2f * static_cast<float>(layer);
    const Colour far = mix(rgb(0x0A0814), k.horizon, depth);
    const Colour near = mix(rgb(0x05040A), k.top, depth * 0.5f);
    c.paint(m, 0, 0, verticalGradient(110 + 28 * layer, kMovieHeight, {far, near}));
  }
}

// The kestrel: a body, two swept wings that beat or glide, and a fanned tail,
// as one silhouette around (cx, cy) at `scale`.
void OpeningScenes::drawBird(Canvas& c, double t) const {
  float cx, cy, scale, beat;
  if (t >= kBirdEnters && t < kBirdLeaves) {
    const double u = (t - kBirdEnters) / (kBirdLeaves - kBirdEnters);
    // Goes from -40 to 360; the wings reach 30 pixels, so the bird starts and ends out of sight.
    cx = static_cast<float>(-40 + 400 * u);
    cy = static_cast<float>(100 - 30 * u + 8 * std::sin(u * 2 * kPi * 1.5));
    scale = 1.0f;
    // Bursts of beats between glides.
    beat = std::fmod(t, 2.0) < 1.0 ? static_cast<float>(std::sin(t * 2 * kPi * 3.0)) : 0.15f;
  } else if (t >= kSweepStart && t < kSweepEnd) {
    const double u = (t - kSweepStart) / (kSweepEnd - kSweepStart);
    cx = static_cast<float>(260 - 120 * u);
    cy = static_cast<float>(60 + 70 * u);
    // The cube holds the bird small at first and then rushes it at the viewer: 0.6 at the start,
    // 2.6 halfway, close to 16.6 at the end.
    scale = static_cast<float>(0.6 + 16.0 * u * u * u);
    beat = static_cast<float>(std::sin(t * 2 * kPi * 2.0)) * 0.6f;
  } else {
    return;
  }
  auto at = [&](float x, float y) { return Point{cx + x * scale, cy + y * scale}; };
  Mask m(kMovieWidth, kMovieHeight);
  // Negative is up, so a positive beat raises the wings. Points take a growing share of the lift
  // towards the tip and none at the root, which bends the wing instead of moving it whole.
  const float lift = -14.0f * beat;
  // Wings: a rounded leading edge out to pointed tips, the trailing edge
  // notched by the flight feathers.
  for (float side : {-1.0f, 1.0f}) {
    const std::array<Point, 9> wing{at(side * 2, -3), at(side * 9, -6 + lift * 0.3f), at(side * 18, -6 + lift * 0.7f),
                                    at(side * 30, -1 + lift), at(side * 24, 1 + lift * 0.85f),
                                    at(side * 20, 3 + lift * 0.7f), at(side * 14, 3 + lift * 0.45f),
                                    at(side * 9, 5 + lift * 0.25f), at(side * 2, 4)};
    fillPolygon(m, wing);
  }
  const std::array<Point, 6> tail{at(-2, 5), at(2, 5), at(5, 15), at(2, 16), at(-2, 16), at(-5, 15)};
  const std::array<Point, 8> body{at(0, -10), at(2.5f, -7), at(3.2f, -1), at(2.4f, 5),
                                  at(0, 8), at(-2.4f, 5), at(-3.2f, -1), at(-2.5f, -7)};
  fillPolygon(m, tail);
  fillPolygon(m, body);
  fillDisc(m, cx, cy - 9.0f * scale, 2.2f * scale);
  c.paint(m, 0, 0, solid(rgb(0x120A08)));
}

void OpeningScenes::drawWords(Canvas& c, double t) const {
  if (const float a = window(1.5, 6.8, 0.8, t); a > 0) c.draw(caption1_, 0, 178, a);
  if (const float a = window(9.5, 14.8, 0.8, t); a > 0) c.draw(caption2_, 0, 178, a);
  // Has no fade of its own at the end; the title goes out with the whole picture in frame().
  if (const float a = smooth(kTitleIn, kTitleFull, t); a > 0) c.draw(title_, 0, 60, a);
}

Canvas OpeningScenes::draw(double t) const {
  Canvas c(kMovieWidth, kMovieHeight, rgb(0x000000));
  drawSky(c, t);
  drawStars(c, t);
  drawSun(c, t);
  drawMountains(c, t);
  drawBird(c, t);
  drawWords(c, t);
  return c;
}

std::vector<uint8_t> OpeningScenes::frame(int frame) const {
  const double t = static_cast<double>(frame) / kMovieFps;
  const Canvas c = draw(t);
  // In from black over the first second, out to black over the last.
  const float light = std::min(smooth(0.0, 1.0, t), 1.0f - smooth(kFadeOut, kMovieSeconds - 0.2, t));
  std::vector<uint8_t> rgbBytes(static_cast<size_t>(kMovieWidth * kMovieHeight * 3));
  size_t i = 0;
  for (int y = 0; y < kMovieHeight; ++y) {
    for (int x = 0; x < kMovieWidth; ++x) {
      // Clamping after dimming keeps the values within the range of a byte, where the cast would
      // otherwise wrap.
      const Colour p = clamped(scaled(c.colour(x, y), light));
      rgbBytes[i++] = static_cast<uint8_t>(std::lround(p.r * 255));
      rgbBytes[i++] = static_cast<uint8_t>(std::lround(p.g * 255));
      rgbBytes[i++] = static_cast<uint8_t>(std::lround(p.b * 255));
    }
  }
  return rgbBytes;
}

}  // namespace kestrel::forge::movie
