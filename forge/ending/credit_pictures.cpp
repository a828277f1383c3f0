#include "forge/ending/credit_pictures.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "forge/common/panel.h"
#include "forge/common/shapes.h"
#include "forge/common/texture.h"
#include "forge/ending/ending_texts.h"
#include "forge/ending/lettering.h"
#include "forge/menu/landscape.h"
#include "forge/menu/silhouettes.h"
#include "shell/ending_layout.h"

namespace kestrel::forge::ending {

namespace {
using namespace kestrel::ending;

constexpr int kW = kCreditWidth, kH = kCreditHeight;
constexpr int kMaxTitleWidth = 520;

float fx(int v) { return static_cast<float>(v) + 0.5f; }

// Each group of credits glows in its own colour at the middle of the dark.
Colour tintOf(std::string_view label) {
  if (label.find("ENGINE") != std::string_view::npos) return rgb(0x1C2A5A);
  if (label.find("DATA SET") != std::string_view::npos) return rgb(0x143E3C);
  if (label.find("TOOLS") != std::string_view::npos) return rgb(0x3E2A14);
  if (label.find("LIBRARIES") != std::string_view::npos || label.find("TYPEFACE") != std::string_view::npos) {
    return rgb(0x3A1A44);
  }
  return rgb(0x2A1E40);
}

void paintGround(Canvas& c, Colour tint, uint32_t seed) {
  c.adjust([&](int x, int y, Colour) {
    const float dx = (fx(x) - 320) / 360, dy = (fx(y) - 240) / 300;
    const float d = std::clamp(std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
    const float n = fractalNoise(fx(x) / 140, fx(y) / 110, 5, seed) - 0.5f;
    return shade(mix(tint, rgb(0x04040A), std::pow(d, 0.8f)), n * 0.25f);
  });
}

// Thin gold lines inset from the edge, a diamond in each corner.
void paintBorder(Canvas& c) {
  PanelStyle line;
  line.radius = 2;
  line.opacity = 0;
  line.rim = 1;
  line.rimColour = rgb(0x8A6A34);
  line.bevel = 0;
  drawPanel(c, {30, 30, kW - 30.0f, kH - 30.0f}, line);
  line.rimColour = rgb(0x4A3820);
  drawPanel(c, {36, 36, kW - 36.0f, kH - 36.0f}, line);
  Mask corners(kW, kH);
  for (const float x : {30.0f, kW - 30.0f})
    for (const float y : {30.0f, kH - 30.0f}) fillDiamond(corners, x, y, 6);
  c.paint(corners, 0, 0, solid(rgb(0xD8B060)));
}

void paintLabel(Canvas& c, std::string_view label, int baseline) {
  TextStyle s = goldStyle(15, kSerifBold);
  s.tracking = 2;
  s.glowOpacity = 0;
  const TextBox box = drawCentred(c, kW / 2, baseline, label, s);
  const float y = static_cast<float>(box.ink.top + box.ink.bottom) / 2;
  Mask rules(kW, kH);
  for (const int side : {-1, 1}) {
    const float inner = side < 0 ? static_cast<float>(box.ink.left) - 14 : static_cast<float>(box.ink.right) + 14;
    strokeLine(rules, {inner, y}, {inner + static_cast<float>(side) * 70, y}, 1.0f);
    fillDiamond(rules, inner, y, 3);
  }
  c.paint(rules, 0, 0, solid(rgb(0xB08A48)));
}

// The largest size up to `size` at which the title fits the width.
TextStyle fittedTitle(std::string_view title, float size) {
  TextStyle s = goldStyle(size);
  while (s.size > 18 && measureText(0, 0, title, s).ink.width() > kMaxTitleWidth) s = goldStyle(s.size - 2);
  return s;
}

void paintLines(Canvas& c, const Credit& credit, int firstBaseline) {
  int baseline = firstBaseline;
  for (const std::string_view line : credit.lines) {
    if (line.empty()) continue;
    TextStyle s = readingStyle(19);
    if (line == kDevelopers) {
      s = goldStyle(21, kSerifBold);
      s.glowOpacity = 0.2f;
      baseline += 8;  // the credited name stands a little apart
    }
    drawCentred(c, kW / 2, baseline, line, s);
    baseline += 36;
  }
}
}  // namespace

Canvas paintCredit(int n) {
  const Credit& credit = kCredits[static_cast<size_t>(n - 1)];
  Canvas c(kW, kH, rgb(0));
  paintGround(c, tintOf(credit.label), 1600 + static_cast<uint32_t>(n));
  paintBorder(c);
  if (n == 1) {
    // The opening credit: the game's name, large, over its subtitle.
    menu::paintKestrel(c, kW / 2.0f, 118, 70, 0.0f, rgb(0xC8A050));
    TextStyle name = goldStyle(64);
    name.tracking = 6;
    drawCentred(c, kW / 2, 222, credit.label, name);
    drawCentred(c, kW / 2, 270, credit.title, goldStyle(28, kSerifBold));
    paintLines(c, credit, 330);
  } else if (credit.label.empty()) {
    // The last credit: the kestrel again, and the thanks.
    menu::paintKestrel(c, kW / 2.0f, 150, 90, -0.1f, rgb(0xC8A050));
    drawCentred(c, kW / 2, 262, credit.title, fittedTitle(credit.title, 34));
    paintLines(c, credit, 312);
  } else {
    paintLabel(c, credit.label, 170);
    drawCentred(c, kW / 2, 240, credit.title, fittedTitle(credit.title, 42));
    paintLines(c, credit, 296);
  }
  return c;
}

}  // namespace kestrel::forge::ending
