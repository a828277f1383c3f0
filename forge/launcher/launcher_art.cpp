/*
 * Paints the launcher's menu picture, plain or with its entries lit, and its icon. The scene is
 * built back to front, each step covering the ones before it: sky, moon, ridges, title, then the
 * plate on which the entries are lettered. All noise comes from fixed seeds, which lets the
 * highlighted picture be made by painting the scene twice and copying only the lit rectangles
 * across. Labels are looked up by menu item, and one text size is found for all of them before any
 * is drawn.
 */
#include "forge/launcher/launcher_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "forge/common/authored_text.h"
#include "forge/common/panel.h"
#include "forge/common/shapes.h"
#include "forge/common/text.h"
#include "forge/common/texture.h"
#include "launcher/menu_layout.h"

namespace kestrel::forge {

namespace {

using launcher::kMenuEntries;
using launcher::kMenuHeight;
using launcher::kMenuWidth;
using launcher::MenuItem;

constexpr uint32_t kSeed = 0x4B455354;  // the same sky on every run

// The key of each entry's label in data/launcher.txt, by menu item.
constexpr std::string_view labelKey(MenuItem item) {
  // A new menu entry needs a case here and a text under the same key, because both the size search
  // and the lettering find labels this way.
  switch (item) {
    case launcher::kInstallGame: return "entry.install";
    case launcher::kDirectX: return "entry.directx";
    case launcher::kVideoCodec: return "entry.codec";
    case launcher::kExit: return "entry.exit";
    default: return "";
  }
}

// A kestrel hovering with its wings spread, seen from below: one unit is
// about a pixel at scale 1, the body's centre at the origin.
constexpr Point kBird[] = {
    {-36, -3}, {-29, -8}, {-20, -10}, {-11, -7}, {-5, -3}, {-2, -7}, {0, -9}, {2, -7},   {5, -3},  {11, -7},
    {20, -10}, {29, -8},  {36, -3},   {26, -4},  {16, -1}, {7, 3},   {4, 8},  {5, 16},   {0, 15},  {-5, 16},
    {-4, 8},   {-7, 3},   {-16, -1},  {-26, -4},
};

// The wings span 72 units, so scale 1.05 gives about 76 pixels and 0.36 about 26. The mask has the
// canvas's own size, so the points are canvas coordinates and the mask is painted at 0, 0.
void paintBird(Canvas& c, float cx, float cy, float scale, Colour colour) {
  std::vector<Point> pts;
  for (const Point& p : kBird) pts.push_back({cx + p.x * scale, cy + p.y * scale});
  Mask m(c.width(), c.height());
  fillPolygon(m, pts);
  c.paint(m, 0, 0, solid(colour));
}

void paintSky(Canvas& c) {
  c.fill(verticalGradient(0, 250, {rgb(0x060a20), rgb(0x121640), rgb(0x2c2352), rgb(0x5e3452), rgb(0x9c5644)}));
  // Thin clouds drifting across the lower sky.
  const Canvas clouds = noiseTexture(kMenuWidth, kMenuHeight, kSeed, rgb(0x1a1838), rgb(0x8a6a8a), 90.0f);
  for (int y = 0; y < kMenuHeight; ++y) {
    for (int x = 0; x < kMenuWidth; ++x) {
      // The clouds fade in from nothing at row 60 to full strength at row 210; row 135 gets half.
      // Red serves as the density: 0.35 or less leaves the sky bare, while 0.55 gives 0.44,
      // blended at about 0.15 where the band is full.
      const float band = std::clamp((static_cast<float>(y) - 60.0f) / 150.0f, 0.0f, 1.0f);
      const Colour k = clouds.colour(x, y);
      const float density = std::clamp((k.r - 0.35f) * 2.2f, 0.0f, 1.0f);
      c.blend(x, y, k, density * band * 0.35f);
    }
  }
  // Stars, fewer towards the horizon.
  for (int i = 0; i < 140; ++i) {
    const int x = static_cast<int>(latticeHash(i, 1, kSeed) * kMenuWidth);
    // Multiplying two hashes crowds the stars towards the top: two values of 0.5 give row 47,
    // where a single one would give 95. The second argument of latticeHash keeps the column, row
    // and brightness draws of one star apart.
    const int y = static_cast<int>(latticeHash(i, 2, kSeed) * latticeHash(i, 3, kSeed) * 190);
    const float bright = 0.35f + 0.65f * latticeHash(i, 4, kSeed);
    c.blend(x, y, rgb(0xfff6e0), bright * (1.0f - static_cast<float>(y) / 220.0f));
  }
}

void paintMoon(Canvas& c) {
  constexpr float cx = 320, cy = 74, r = 25;
  Mask halo(kMenuWidth, kMenuHeight);
  fillDisc(halo, cx, cy, r + 6);
  // The blurred mask is larger than the disc's by grow on each side, so it is painted at -grow to
  // stay centred on the moon. The glow goes down before the disc, which then covers its middle.
  int grow = 0;
  const Mask soft = blurred(halo, 18, grow);
  c.paint(soft, -grow, -grow, solid(rgb(0xf0c890)), 0.45f);
  Mask disc(kMenuWidth, kMenuHeight);
  fillDisc(disc, cx, cy, r);
  c.paint(disc, 0, 0, [&](int x, int y) {
    // Noise up to 0.35 keeps the pale colour and 0.975 or more gives the full darker one; 0.6
    // mixes in 40 percent.
    const float n = fractalNoise(static_cast<float>(x) / 9.0f, static_cast<float>(y) / 9.0f, 3, kSeed + 7);
    return mix(rgb(0xfff4d4), rgb(0xd8b47a), std::clamp((n - 0.35f) * 1.6f, 0.0f, 1.0f));
  });
  paintBird(c, cx - 6, cy + 4, 1.05f, rgb(0x0c0a18));
}

// A ridge line across the picture from fractal noise.
void paintRidge(Canvas& c, float base, float height, float scale, uint32_t seed, Paint paint) {
  // The outline starts in the bottom left corner and ends in the bottom right, so the polygon
  // fills everything below the ridge line.
  std::vector<Point> pts{{0, static_cast<float>(kMenuHeight)}};
  for (int x = 0; x <= kMenuWidth; x += 4) {
    // A larger scale brings neighbouring samples closer together in the noise and so makes broader
    // hills. With base 232 and height 60, noise of 0.5 puts the line at row 202.
    const float n = fractalNoise(static_cast<float>(x) / scale, 0.5f, 4, seed);
    pts.push_back({static_cast<float>(x), base - height * n});
  }
  pts.push_back({static_cast<float>(kMenuWidth), static_cast<float>(kMenuHeight)});
  Mask m(kMenuWidth, kMenuHeight);
  fillPolygon(m, pts);
  c.paint(m, 0, 0, paint);
}

void paintTitle(Canvas& c, const AuthoredText& texts) {
  TextStyle title;
  title.font = &nanum("NanumMyeongjoBold.ttf");
  title.size = 46;
  title.tracking = 3;
  title.fill = {rgb(0xfff2c4), rgb(0xe8b454), rgb(0x9a6420)};
  title.outline = 1.5f;
  title.outlineColour = rgb(0x1a0f1e);
  title.shadowDx = 2;
  title.shadowDy = 3;
  title.shadowBlur = 3;
  title.shadowOpacity = 0.7f;
  drawText(c, 24, 86, texts.text("title"), title);

  TextStyle sub;
  sub.font = &nanum("NanumMyeongjoBold.ttf");
  sub.size = 17;
  sub.tracking = 4;
  sub.fill = {rgb(0xe4d8f0), rgb(0xb8a8d0)};
  sub.shadowDx = 1;
  sub.shadowDy = 1;
  sub.shadowOpacity = 0.8f;
  drawText(c, 28, 114, texts.text("subtitle"), sub);
  c.fillRect({26, 124, 206, 125}, horizontalGradient(26, 206, {rgb(0xe8b454), rgb(0x2a2040)}));
}

TextStyle entryStyle(bool lit, float size) {
  TextStyle s;
  s.font = &nanum("NanumGothicBold.ttf");
  s.size = size;
  s.fill = lit ? std::vector<Colour>{rgb(0xfffbea), rgb(0xffe3a0)} : std::vector<Colour>{rgb(0xeceef6), rgb(0xb4b8cc)};
  s.shadowDx = 1;
  s.shadowDy = 1;
  s.shadowOpacity = 0.8f;
  s.shadowColour = lit ? rgb(0x2a1404) : rgb(0x000000);
  return s;
}

// The largest size at which every label's letters fit its entry: as wide
// as the hit area at most, and inside the repainted rows with a pixel to spare.
float entryTextSize(const AuthoredText& texts) {
  // Sizes are tried from 13 down to 8.5 in half steps, and 8 is the floor, returned without
  // measuring. Measuring only the lit style is enough, since the plain one differs just in its
  // colours.
  for (float size = 13; size > 8; size -= 0.5f) {
    bool fits = true;
    for (const auto& e : kMenuEntries) {
      const TextBox box = measureText(0, 0, texts.text(labelKey(e.item)), entryStyle(true, size));
      fits = fits && box.ink.width() <= e.hit.right - e.hit.left && box.ink.height() <= e.repaint.height() - 2;
    }
    if (fits) return size;
  }
  return 8;
}

void paintEntries(Canvas& c, const AuthoredText& texts, bool lit) {
  const float size = entryTextSize(texts);
  for (const auto& e : kMenuEntries) {
    const Rect& r = e.repaint;
    if (lit) {
      // A lit bar filling exactly the rectangle the launcher repaints.
      c.fillRect(r, verticalGradient(r.top, r.bottom - 1, {rgb(0xc08a30), rgb(0x8a5418), rgb(0x5e3410)}));
      const Colour edge = rgb(0xf4cc74);
      // Right and bottom are exclusive, so all four one-pixel edges lie inside the rectangle.
      // Anything painted outside it would be lost when the lit entries are cropped.
      c.fillRect({r.left, r.top, r.right, r.top + 1}, solid(edge));
      c.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, solid(edge));
      c.fillRect({r.left, r.top, r.left + 1, r.bottom}, solid(edge));
      c.fillRect({r.right - 1, r.top, r.right, r.bottom}, solid(edge));
    }
    const TextStyle style = entryStyle(lit, size);
    const std::string& label = texts.text(labelKey(e.item));
    // Measured at the origin, the ink box gives the offsets from the drawing position to the
    // visible letters. For a 16-pixel entry at row 160 with ink 10 high and top -9, the baseline
    // is 160 + 3 + 9 = 172, and the ink starts at row 163.
    const TextBox at0 = measureText(0, 0, label, style);
    // Letters start two pixels into the entry and sit centred on its rows.
    const int x = e.hit.left + 2 - at0.ink.left;
    const int baseline = r.top + (r.height() - at0.ink.height()) / 2 - at0.ink.top;
    drawText(c, x, baseline, label, style);
  }
}

void paintPlate(Canvas& c) {
  PanelStyle plate;
  plate.radius = 6;
  plate.face = verticalGradient(150, 250, {rgb(0x14122a), rgb(0x0a0818)});
  plate.opacity = 0.82f;
  plate.rim = 1;
  plate.rimColour = rgb(0x8a6a34);
  plate.bevel = 2;
  plate.bevelLight = 0.12f;
  plate.shadowBlur = 4;
  plate.shadowDx = 2;
  plate.shadowDy = 3;
  plate.shadowOpacity = 0.5f;
  drawPanel(c, {12, 152, 198, 250}, plate);
}

Canvas paintScene(const AuthoredText& texts) {
  Canvas c(kMenuWidth, kMenuHeight, rgb(0x000000));
  paintSky(c);
  paintMoon(c);
  // The far ridge comes first so that the nearer, darker one, set lower in the picture, overlaps
  // its foot.
  paintRidge(c, 232, 60, 110, kSeed + 1, verticalGradient(170, 260, {rgb(0x3a2c52), rgb(0x1c1630)}));
  paintRidge(c, 290, 55, 70, kSeed + 2, verticalGradient(230, 300, {rgb(0x16112a), rgb(0x07050e)}));
  paintTitle(c, texts);
  paintPlate(c);
  return c;
}

}  // namespace

Canvas paintLauncherMenu(bool highlighted) {
  const AuthoredText texts = AuthoredText::load("launcher.txt");
  Canvas c = paintScene(texts);
  paintEntries(c, texts, false);
  if (!highlighted) return c;
  // The lit entries replace the plain ones only inside the rectangles the
  // launcher repaints, so the two pictures agree everywhere else.
  Canvas lit = paintScene(texts);
  paintEntries(lit, texts, true);
  // Each crop returns to the position it was taken from and replaces the plain label already drawn
  // there.
  for (const auto& e : kMenuEntries) c.draw(lit.crop(e.repaint), e.repaint.left, e.repaint.top);
  return c;
}

// The plate leaves a one-pixel transparent border, and at this scale the bird reaches from about
// column 2 to 28, within the plate.
Canvas paintLauncherIcon() {
  Canvas c = Canvas::transparent(32, 32);
  PanelStyle plate;
  plate.radius = 6;
  plate.face = verticalGradient(1, 31, {rgb(0x141848), rgb(0x5e3452)});
  plate.rim = 1;
  plate.rimColour = rgb(0xc09040);
  plate.bevel = 1;
  plate.bevelLight = 0.2f;
  drawPanel(c, {1, 1, 31, 31}, plate);
  Mask moon(32, 32);
  fillDisc(moon, 20, 12, 7.5f);
  c.paint(moon, 0, 0, solid(rgb(0xfff0c8)));
  paintBird(c, 15, 18, 0.36f, rgb(0x0c0a18));
  return c;
}

}  // namespace kestrel::forge
