#include "forge/ending/credit_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forge/common/authored_text.h"
#include "forge/common/panel.h"
#include "forge/common/shapes.h"
#include "forge/common/texture.h"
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

// One credit picture as data/credits.txt words it: a small label over the
// group, the title of the credit, and the lines under it.
struct Credit {
  std::string label;
  std::string title;
  std::vector<std::string> lines;
};

Credit readCredit(const AuthoredText& texts, int n) {
  const std::string key = AuthoredText::number(n);
  Credit credit{texts.text(key + ".label"), texts.text(key + ".title"), texts.lines(key + ".lines")};
  // Three lines fill the picture down to its border.
  if (credit.lines.size() > 3) throw std::runtime_error(texts.fileName() + ": credit " + key + " has more than three lines");
  return credit;
}

// Each group of credits glows in its own colour at the middle of the dark:
// the engine, the free data set, the tools, the libraries with the typeface.
// The first and the last credit stand outside the groups.
struct Group {
  int first, last;
  Colour tint;
};
constexpr std::array<Group, 4> kGroups{{
    {2, 12, rgb(0x1C2A5A)},
    {13, 18, rgb(0x143E3C)},
    {19, 21, rgb(0x3E2A14)},
    {22, 31, rgb(0x3A1A44)},
}};
constexpr Colour kUngroupedTint = rgb(0x2A1E40);

Colour tintOf(int n) {
  for (const Group& g : kGroups)
    if (n >= g.first && n <= g.last) return g.tint;
  return kUngroupedTint;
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

// The lines under the title; the makers' name (`developers`) in gold.
void paintLines(Canvas& c, const Credit& credit, const std::string& developers, int firstBaseline) {
  int baseline = firstBaseline;
  for (const std::string& line : credit.lines) {
    if (line.empty()) continue;
    TextStyle s = readingStyle(19);
    if (line == developers) {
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
  const AuthoredText texts = AuthoredText::load("credits.txt");
  const Credit credit = readCredit(texts, n);
  const std::string& developers = texts.text("developers");
  Canvas c(kW, kH, rgb(0));
  paintGround(c, tintOf(n), 1600 + static_cast<uint32_t>(n));
  paintBorder(c);
  if (n == 1) {
    // The opening credit: the game's name, large, over its subtitle.
    menu::paintKestrel(c, kW / 2.0f, 118, 70, 0.0f, rgb(0xC8A050));
    TextStyle name = goldStyle(64);
    name.tracking = 6;
    drawCentred(c, kW / 2, 222, credit.label, name);
    drawCentred(c, kW / 2, 270, credit.title, goldStyle(28, kSerifBold));
    paintLines(c, credit, developers, 330);
  } else if (credit.label.empty()) {
    // The last credit: the kestrel again, and the thanks.
    menu::paintKestrel(c, kW / 2.0f, 150, 90, -0.1f, rgb(0xC8A050));
    drawCentred(c, kW / 2, 262, credit.title, fittedTitle(credit.title, 34));
    paintLines(c, credit, developers, 312);
  } else {
    paintLabel(c, credit.label, 170);
    drawCentred(c, kW / 2, 240, credit.title, fittedTitle(credit.title, 42));
    paintLines(c, credit, developers, 296);
  }
  return c;
}

}  // namespace kestrel::forge::ending
