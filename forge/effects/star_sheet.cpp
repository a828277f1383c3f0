// ".\spr\star.pxr": the sparkle that rises round a unit using an item
// (added to the screen, so light on black) and the labels that announce a
// level or a statistic gained (colour-keyed), their words read from
// data/effects.txt.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_picture_layout.h"
#include "forge/common/authored_text.h"
#include "forge/common/picture.h"
#include "forge/common/text.h"
#include "forge/common/texture.h"
#include "forge/effects/effect_paint.h"
#include "forge/effects/effect_pictures.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;
constexpr const char* kGothicBold = "NanumGothicBold.ttf";
constexpr float kTau = 6.2831853f;
constexpr int kFirstLabel = 24;
constexpr int kLastLabel = 32;
constexpr int kLevelUp = 24;
constexpr int kLabelRevealFrames = 8;  // the word is written out over these
constexpr int kLabelFlashFrames = 4;   // then flashes before it settles

void sparkleFrame(Canvas& sheet, int f) {
  // A ring of light widening on the ground, rays turning round the unit and
  // glints climbing up it; the game plays the frames out and back.
  const float t = phase(f, kSparkleFrames), mid = kSparkleSize / 2.0f;
  const float strength = 0.35f + 0.65f * std::sin(3.14159f * std::min(1.0f, t * 1.15f));
  Light light(kSparkleSize, kSparkleSize);
  light.glow(mid, mid, 20 + 30 * t, scaled(rgb(0x6A8AFF), 0.6f * strength));
  light.ring(mid, mid + 30, 14 + 36 * t, (14 + 36 * t) * 0.35f, 3, scaled(rgb(0xA0F0FF), strength));
  for (int k = 0; k < 8; ++k) {
    const float a = kTau * static_cast<float>(k) / 8 + 0.5f * t;
    Mask ray(kSparkleSize, kSparkleSize);
    strokeLine(ray, {mid + 8 * std::cos(a), mid + 8 * std::sin(a)},
               {mid + (26 + 24 * t) * std::cos(a), mid + (26 + 24 * t) * std::sin(a)}, 2.2f);
    light.addMask(ray, 0, 0, scaled(rgb(0xFFF0B0), 0.55f * strength));
  }
  for (int g = 0; g < 9; ++g) {
    const float rise = std::fmod(t + latticeHash(g, 3, 121), 1.0f);
    const float x = 18 + 84 * latticeHash(g, 4, 121), y = 104 - 88 * rise;
    Mask glint(kSparkleSize, kSparkleSize);
    addGlint(glint, x, y, 3 + 7 * std::sin(3.14159f * rise), 1.2f);
    light.addMask(glint, 0, 0, scaled(rgb(0xFFFFFF), strength));
  }
  light.glow(mid, mid, 10, scaled(rgb(0xFFFFFF), strength));
  light.putOn(sheet, kSparkleSize * f, 0);
}

TextStyle labelStyle(int kind) {
  TextStyle s;
  s.font = &nanum(kGothicBold);
  s.size = 19;
  s.fill = kind == kLevelUp ? std::vector<Colour>{rgb(0xFFFFE0), rgb(0xFFD040), rgb(0xFF8010)}
                            : std::vector<Colour>{rgb(0xFFFFFF), rgb(0xA0F0FF), rgb(0x30A0E0)};
  s.outline = 2;
  s.outlineColour = kind == kLevelUp ? rgb(0x3A1800) : rgb(0x041830);
  return s;
}

// The whole label, lettered once; the frames are cut from it.
Canvas letteredLabel(int kind, const std::string& word) {
  TextStyle s = labelStyle(kind);
  while (measureText(0, 0, word, s).painted.width() > kLabelWidth - 4 && s.size > 10) s.size -= 0.5f;
  Canvas label = Canvas::transparent(kLabelWidth, kLabelHeight);
  drawTextCentred(label, {0, 14, kLabelWidth, kLabelHeight - 6}, word, s);
  return label;
}

// Frame f of a label: the word written out from the left behind a bright
// edge while it rises into place, then a flash, then the word at rest.
void labelFrame(Canvas& sheet, const Canvas& label, int top, int f) {
  const int x0 = kLabelWidth * f;
  // The columns the word covers, so that the first frame already shows
  // its first stroke.
  int left = kLabelWidth, right = 0;
  for (int y = 0; y < kLabelHeight; ++y)
    for (int x = 0; x < kLabelWidth; ++x)
      if (label.alpha(x, y) >= 0.5f) left = std::min(left, x), right = std::max(right, x + 1);
  const float reveal = std::min(1.0f, static_cast<float>(f + 1) / kLabelRevealFrames);
  const float edge = static_cast<float>(left) + reveal * static_cast<float>(right - left + 10) - 4;
  const int rise = f < kLabelRevealFrames ? kLabelRevealFrames - 1 - f : 0;
  const float flash = f >= kLabelRevealFrames && f < kLabelRevealFrames + kLabelFlashFrames
                          ? 0.7f * (1 - static_cast<float>(f - kLabelRevealFrames) / kLabelFlashFrames)
                          : 0.0f;
  for (int y = 0; y < kLabelHeight; ++y)
    for (int x = 0; x < kLabelWidth; ++x) {
      const int sy = y + rise;
      if (sy >= kLabelHeight || label.alpha(x, sy) <= 0 || static_cast<float>(x) > edge) continue;
      const float lit =
          std::max(flash, std::clamp(1 - (edge - static_cast<float>(x)) / 10, 0.0f, 1.0f) * (reveal < 1 ? 0.8f : 0.0f));
      sheet.blend(x0 + x, top + y, mix(label.colour(x, sy), rgb(0xFFFFFF), lit), label.alpha(x, sy));
    }
}
}  // namespace

PxrPicture starSheet() {
  Canvas sheet = Canvas::transparent(kStarSheetWidth, kStarSheetHeight);
  for (int f = 0; f < kSparkleFrames; ++f) sparkleFrame(sheet, f);
  const AuthoredText texts = AuthoredText::load("effects.txt");
  for (int kind = kFirstLabel; kind <= kLastLabel; ++kind) {
    const Canvas label = letteredLabel(kind, texts.text("label." + std::to_string(kind)));
    for (int f = 0; f < kLabelFrames; ++f) labelFrame(sheet, label, labelTop(kind), f);
  }
  PxrPicture out = toPxr(sheet, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::effects
