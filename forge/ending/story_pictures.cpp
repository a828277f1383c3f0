#include "forge/ending/story_pictures.h"

#include <cmath>
#include <stdexcept>
#include <string>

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

constexpr Colour kBlack = rgb(0x000000);
constexpr Colour kGold = rgb(0xD8B060);
constexpr Colour kGoldDeep = rgb(0x6A4A20);

float fx(int v) { return static_cast<float>(v) + 0.5f; }

Box around(const Rect& r, float by) {
  return {static_cast<float>(r.left) - by, static_cast<float>(r.top) - by, static_cast<float>(r.right) + by,
          static_cast<float>(r.bottom) + by};
}

// A gold double rim round a black opening, a diamond at the middle of its
// top edge and, unless the screen's edge is too near, of its bottom edge.
void paintFrame(Canvas& c, const Rect& opening, bool bottomDiamond) {
  PanelStyle outer;
  outer.radius = 6;
  outer.face = solid(kBlack);
  outer.rim = 2;
  outer.rimColour = kGold;
  outer.bevel = 0;
  outer.shadowBlur = 10;
  outer.shadowOpacity = 0.8f;
  outer.shadowColour = kBlack;
  drawPanel(c, around(opening, 8), outer);
  PanelStyle inner;
  inner.radius = 3;
  inner.opacity = 0;
  inner.rim = 1;
  inner.rimColour = kGoldDeep;
  inner.bevel = 0;
  drawPanel(c, around(opening, 4), inner);
  const float mid = static_cast<float>(opening.left + opening.right) / 2;
  for (const float y : {static_cast<float>(opening.top) - 8, static_cast<float>(opening.bottom) + 8}) {
    if (y > static_cast<float>(opening.bottom) && !bottomDiamond) continue;
    Mask dark(c.width(), c.height()), lit(c.width(), c.height());
    fillDiamond(dark, mid, y, 7);
    fillDiamond(lit, mid, y, 4.5f);
    c.paint(dark, 0, 0, solid(rgb(0x120C08)));
    c.paint(lit, 0, 0, solid(rgb(0xF0CC74)));
  }
}

// Gold rules either side of a heading, ending in small diamonds.
void paintRules(Canvas& c, const TextBox& heading, float reach) {
  const float y = static_cast<float>(heading.ink.top + heading.ink.bottom) / 2;
  Mask rules(c.width(), c.height());
  for (const int side : {-1, 1}) {
    const float inner =
        side < 0 ? static_cast<float>(heading.ink.left) - 16 : static_cast<float>(heading.ink.right) + 16;
    const float outer = inner + static_cast<float>(side) * reach;
    strokeLine(rules, {inner, y}, {outer, y}, 1.3f);
    fillDiamond(rules, inner, y, 4);
    fillDisc(rules, outer, y, 1.8f);
  }
  c.paint(rules, 0, 0, solid(kGold));
}

// Paints the rectangle pure black, which the picture keeps as 0, the black a fade ends on.
void black(Canvas& c, const Rect& r) { c.fillRect(r, solid(kBlack)); }
}  // namespace

Canvas paintStoryBackground() {
  const AuthoredText texts = AuthoredText::load("ending.txt");
  Canvas c(kBackground.width, kBackground.height, kBlack);
  // A night sky, deep blue towards the top with a faint haze of stars.
  c.adjust([](int x, int y, Colour) {
    const float t = fx(y) / 480;
    Colour k = mix(rgb(0x141A3E), rgb(0x08081A), std::sqrt(t));
    const float haze = fractalNoise(fx(x) / 160, fx(y) / 90, 5, 1401);
    k = mix(k, rgb(0x2A2250), std::clamp((haze - 0.45f) * 1.5f, 0.0f, 0.6f) * (1 - t));
    const float h = latticeHash(x, y, 1403);
    if (h > 0.997f) k = mix(k, rgb(0xF8F0DC), (1 - t) * 0.7f);
    return k;
  });
  menu::vignette(c, 0.55f);

  // The heading across the top.
  const TextBox heading = drawCentred(c, 320, 86, texts.text("story.heading"), goldStyle(34));
  paintRules(c, heading, 150);

  // The photograph's frame on the left, a kestrel above it and its caption
  // below; the text's frame on the right.
  paintFrame(c, kPhotoRect, true);
  const float photoMid = static_cast<float>(kPhotoRect.left + kPhotoRect.right) / 2;
  menu::paintKestrel(c, photoMid, 128, 46, 0.0f, rgb(0xB08A48));
  drawCentred(c, static_cast<int>(photoMid), 456, texts.text("story.caption"), goldStyle(15, kSerif));
  paintFrame(c, kScrollArea, false);

  // The openings are black to the pixel.
  black(c, kPhotoRect);
  black(c, kScrollArea);
  return c;
}

Canvas paintStoryLines() {
  const AuthoredText texts = AuthoredText::load("ending.txt");
  Canvas c(kLines.width, kLines.height, kBlack);
  TextStyle s = readingStyle(15, kSerifBold);
  s.fill = {rgb(0xFFF0C8), rgb(0xE8C888)};
  for (int i = 0; i < 2; ++i) {
    drawCentred(c, kLines.width / 2, kLineRows * i + 15, texts.text("story.line." + std::to_string(i + 1)), s);
  }
  // Each line stays inside its own 20 rows.
  black(c, {0, 0, kLines.width, 1});
  black(c, {0, kLineRows - 1, kLines.width, kLineRows + 1});
  black(c, {0, kLines.height - 1, kLines.width, kLines.height});
  return c;
}

Canvas paintScrollText(const std::vector<std::string>& paragraphs) {
  constexpr int kWidth = 320, kTextWidth = 284, kPitch = 22, kParagraphGap = 10;
  Canvas c(kWidth, kScrollRows, kBlack);
  // The heading comes in first, under a kestrel.
  menu::paintKestrel(c, kWidth / 2.0f, 26, 30, 0.0f, rgb(0x9A7840));
  const std::string title = AuthoredText::load("ending.txt").text("epilogue.heading");
  const TextBox heading = drawCentred(c, kWidth / 2, 70, title, goldStyle(20));
  paintRules(c, heading, 56);

  const TextStyle body = readingStyle(15);
  TextStyle last = goldStyle(16);
  int baseline = 112;
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    if (paragraphs[i].empty()) {
      baseline += kPitch;
      continue;
    }
    const bool closing = i + 1 == paragraphs.size();
    for (const std::string& line : wrapParagraph(paragraphs[i], closing ? last : body, kTextWidth)) {
      drawCentred(c, kWidth / 2, baseline, line, closing ? last : body);
      baseline += kPitch;
    }
    baseline += kParagraphGap;
  }
  if (baseline > kScrollRows - kScrollTailRows) {
    throw std::runtime_error("the epilogue needs " + std::to_string(baseline) + " rows, longer than its picture");
  }
  black(c, {0, kScrollRows - kScrollTailRows, kWidth, kScrollRows});
  return c;
}

}  // namespace kestrel::forge::ending
