// ".\spr\number-spr.pxr": the numbers that pop up over a unit (damage, MP
// and HP gains), the miss mark and the cure sparkle. Everything is drawn
// colour-keyed and straight onto the screen.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "battle/battle_picture_layout.h"
#include "forge/common/authored_text.h"
#include "forge/common/picture.h"
#include "forge/common/text.h"
#include "forge/effects/effect_paint.h"
#include "forge/effects/effect_pictures.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;
constexpr const char* kGothicBold = "NanumGothicBold.ttf";
constexpr int kDigitColours = 3;
constexpr int kMarkFrames = 12;  // the game holds each mark's twelfth frame to its end

// How a digit pops: its size and how far it is lifted above its resting
// baseline, frame by frame: it jumps up large, drops, bounces once and
// settles.
struct Pop {
  float size;
  float lift;
};
constexpr std::array<Pop, kDigitFrames> kPop{
    {{12, 2}, {16, 7}, {18, 9}, {17, 8}, {16, 5}, {15, 1}, {15, 0}, {15, 3}, {15, 2}, {15, 0}, {15, 0}, {15, 0}}};
constexpr int kDigitBaseline = 23;

// Damage white to red, MP pale to deep blue, HP pale to deep green.
struct DigitColours {
  Colour top, bottom, rim;
};
constexpr std::array<DigitColours, kDigitColours> kDigitColoursOf{{
    {rgb(0xFFFFFF), rgb(0xFF3A2A), rgb(0x300404)},
    {rgb(0xE8F4FF), rgb(0x3A7AFF), rgb(0x040A30)},
    {rgb(0xF0FFE8), rgb(0x30C040), rgb(0x042008)},
}};

void digitFrame(Canvas& sheet, int digit, int colour, int f) {
  const Pop pop = kPop[static_cast<size_t>(f)];
  const DigitColours& c = kDigitColoursOf[static_cast<size_t>(colour)];
  // The first frames flash white as the number appears.
  const float flash = std::max(0.0f, 1 - static_cast<float>(f) / 3);
  TextStyle style;
  style.font = &nanum(kGothicBold);
  style.size = pop.size;
  style.fill = {mix(c.top, rgb(0xFFFFFF), flash), mix(c.bottom, rgb(0xFFFFFF), flash * 0.8f)};
  style.outline = 1.2f;
  style.outlineColour = c.rim;
  Canvas frame = Canvas::transparent(kDigitWidth, kDigitHeight);
  const std::string text(1, static_cast<char>('0' + digit));
  const TextBox box = measureText(0, 0, text, style);
  const int x = (kDigitWidth - box.ink.width()) / 2 - box.ink.left;
  drawText(frame, x, kDigitBaseline - static_cast<int>(pop.lift), text, style);
  sheet.draw(frame, kDigitColourWidth * colour + kDigitWidth * f, kDigitHeight * digit);
}

Rect markRect(int top, int f) {
  return gridFrame(f, kSmallSparkleWidth, kSmallSparkleHeight, kSmallSparklesPerRow, top);
}

void missFrames(Canvas& sheet) {
  // The word drops in from above, dark and small, and brightens as it
  // lands.
  const std::string word = AuthoredText::load("effects.txt").text("miss");
  for (int f = 0; f < kMarkFrames; ++f) {
    const float t = std::min(1.0f, static_cast<float>(f) / 7);
    TextStyle style;
    style.font = &nanum(kGothicBold);
    style.size = 9 + 4 * t;
    style.tracking = 1;
    style.fill = {mix(rgb(0x5A6070), rgb(0xFFFFFF), t), mix(rgb(0x3A4050), rgb(0xB8C8E0), t)};
    style.outline = 1.2f;
    style.outlineColour = rgb(0x0A0E18);
    while (measureText(0, 0, word, style).painted.width() > kSmallSparkleWidth - 2 && style.size > 6)
      style.size -= 0.5f;
    Canvas frame = Canvas::transparent(kSmallSparkleWidth, kSmallSparkleHeight);
    const int drop = static_cast<int>(std::round(6 * (1 - t)));
    drawTextCentred(frame, {0, -drop, kSmallSparkleWidth, kSmallSparkleHeight - drop}, word, style);
    const Rect r = markRect(kMissTop, f);
    sheet.draw(frame, r.left, r.top);
  }
}

void cureFrames(Canvas& sheet) {
  // Glints that rise and twinkle in turn: the ailment washed away.
  constexpr int kGlints = 5;
  for (int f = 0; f < kMarkFrames; ++f) {
    Mask m(kSmallSparkleWidth, kSmallSparkleHeight), core(kSmallSparkleWidth, kSmallSparkleHeight);
    for (int g = 0; g < kGlints; ++g) {
      const float t = std::fmod(static_cast<float>(f) / kMarkFrames + 0.2f * static_cast<float>(g), 1.0f);
      const float x = 5 + 8 * static_cast<float>(g), y = 21 - 15 * t;
      const float size = 5 * std::sin(3.14159f * t) + 0.8f;
      addGlint(m, x, y, size, size * 0.3f + 0.4f);
      fillDisc(core, x, y, std::max(0.6f, size * 0.2f));
    }
    const Rect r = markRect(kCureTop, f);
    paintInked(sheet, m, r.left, r.top, solid(rgb(0x80F0A0)), rgb(0x0A3018), 0.8f);
    sheet.paint(core, r.left, r.top, solid(rgb(0xF8FFF8)));
  }
}
}  // namespace

PxrPicture numberSheet() {
  Canvas sheet = Canvas::transparent(kNumberSheetWidth, kNumberSheetHeight);
  for (int colour = 0; colour < kDigitColours; ++colour)
    for (int digit = 0; digit <= 9; ++digit)
      for (int f = 0; f < kDigitFrames; ++f) digitFrame(sheet, digit, colour, f);
  missFrames(sheet);
  cureFrames(sheet);
  PxrPicture out = toPxr(sheet, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::effects
