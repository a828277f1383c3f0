// The pictures of the stage title card: the stage name, the condition
// panels and the victory banner, and the circle of special attacks.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_picture_layout.h"
#include "forge/battle/battle_layout.h"
#include "forge/battle/battle_pictures.h"
#include "forge/common/authored_text.h"
#include "forge/common/panel.h"
#include "forge/common/picture.h"
#include "forge/common/text.h"
#include "forge/common/texture.h"
#include "rules/condition_text_table.h"
#include "rules/stage_title_table.h"

namespace kestrel::forge::battle {

namespace {
constexpr const char* kSerifBold = "NanumMyeongjoBold.ttf";
constexpr const char* kGothicBold = "NanumGothicBold.ttf";

TextStyle titleStyle(float size) {
  TextStyle s;
  s.font = &nanum(kSerifBold);
  s.size = size;
  s.tracking = 2;
  s.fill = {rgb(0xFFF6D8), rgb(0xF0C860), rgb(0xA8701C)};
  s.outline = 2.5f;
  s.outlineColour = rgb(0x1A0E04);
  s.shadowDx = 3;
  s.shadowDy = 3;
  s.shadowBlur = 0;
  s.shadowOpacity = 0.9f;
  s.shadowColour = rgb(0x100804);
  return s;
}

// Copies a canvas into a picture at (x, y), keyed.
void put(PxrPicture& to, const PxrPicture& from, int x, int y) {
  for (int r = 0; r < from.height; ++r)
    for (int c = 0; c < from.width; ++c)
      if (x + c < to.width && y + r < to.height) to.at(x + c, y + r) = from.at(c, r);
}
}  // namespace

PxrPicture stageNamePicture(int stage) {
  // The finished title: the stage number above, the name below it.
  const AuthoredText texts = AuthoredText::load("stage_titles.txt");
  Canvas full = Canvas::transparent(kStageNameWidth, kStageNameFrameHeight);
  const std::string number =
      texts.text("number.before") + " " + std::to_string(stage) + " " + texts.text("number.after");
  TextStyle small = titleStyle(20);
  small.fill = {rgb(0xE8E0D0), rgb(0xB0A490)};
  small.outline = 2;
  small.shadowDx = small.shadowDy = 2;
  drawText(full, 12, 26, number, small);
  float size = 44;
  TextStyle big = titleStyle(size);
  const std::string title{StageTitleTable.at(static_cast<std::size_t>(stage)).utf8};
  while (measureText(12, 80, title, big).painted.right > kStageNameWidth - 4 && size > 20) big = titleStyle(size -= 2);
  const TextBox box = drawText(full, 12, 80, title, big);
  // A gold rule under the number, drawn out to the title's length.
  full.fillRect({12, 33, std::max(140, box.ink.right), 35},
                horizontalGradient(12, std::max(140, box.ink.right), {rgb(0xF0C860), rgb(0x6A4010)}));

  // Five frames: the title wiped in from the left with a bright edge, the
  // last one whole and steady.
  PxrPicture out = makePxrPicture(kStageNameWidth, kStageNameFrameHeight * kStageNameFrames, 0);
  const int right = std::max(box.painted.right, 160);
  for (int f = 0; f < kStageNameFrames; ++f) {
    Canvas frame = Canvas::transparent(kStageNameWidth, kStageNameFrameHeight);
    const int edge = f == kStageNameFrames - 1 ? kStageNameWidth : right * (f + 1) / kStageNameFrames;
    for (int y = 0; y < kStageNameFrameHeight; ++y)
      for (int x = 0; x < std::min(edge, kStageNameWidth); ++x) {
        const float a = full.alpha(x, y);
        if (a <= 0) continue;
        Colour c = full.colour(x, y);
        if (f < kStageNameFrames - 1 && edge - x < 24) c = mix(c, rgb(0xFFFFF0), 1 - static_cast<float>(edge - x) / 24);
        frame.blend(x, y, c, a);
      }
    put(out, toPxr(frame, Keying::ColourKeyed), 0, f * kStageNameFrameHeight);
  }
  out.at(0, 0) = 0;
  return out;
}

PxrPicture circlePicture() {
  using battle_layout::kZoomCircleFrameHeight;
  using battle_layout::kZoomCircleFrames;
  using battle_layout::kZoomCircleFrameWidth;
  // A ring of runes on the ground (seen from above at a slant) that opens
  // out and flares, then fades.
  Canvas pic = Canvas::transparent(kZoomCircleFrameWidth * kZoomCircleFrames, kZoomCircleFrameHeight);
  for (int f = 0; f < kZoomCircleFrames; ++f) {
    const float t = (static_cast<float>(f) + 0.5f) / kZoomCircleFrames;
    const float rx = 18 + 50 * std::sqrt(t), ry = rx * 0.55f;
    const float strength = std::sin(3.14159f * t) * 0.9f + 0.1f;
    const float cx = kZoomCircleFrameWidth / 2.0f, cy = kZoomCircleFrameHeight / 2.0f;
    for (int y = 0; y < kZoomCircleFrameHeight; ++y)
      for (int x = 0; x < kZoomCircleFrameWidth; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float angle = std::atan2(dy, dx) + t * 2.5f;
        float i = std::exp(-std::pow((d - 1) * 9, 2.0f));                                        // the outer ring
        i += 0.7f * std::exp(-std::pow((d - 0.78f) * 14, 2.0f));                                 // the inner ring
        if (d > 0.8f && d < 0.98f && std::sin(angle * 12) > 0.55f) i += 0.6f;                    // runes between them
        i += 0.25f * std::max(0.0f, 1 - d) * std::max(0.0f, std::sin(angle * 5) * 0.5f + 0.5f);  // the star inside
        const Colour c = scaled(rgb(0xFFC860), std::min(1.0f, i * strength));
        if (std::max({c.r, c.g, c.b}) * 31 >= 1) pic.set(f * kZoomCircleFrameWidth + x, y, clamped(c));
      }
  }
  PxrPicture out = toPxr(pic, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

PxrPicture conditionPicture() {
  const AuthoredText texts = AuthoredText::load("conditions.txt");
  Canvas c = Canvas::transparent(kConditionWidth, kConditionHeight);
  const Canvas slate = noiseTexture(kConditionWidth, kConditionHeight, 313, rgb(0x141A2C), rgb(0x2C3656), 18);
  auto body = [&](int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < kConditionWidth; ++x) {
        Colour col = slate.colour(x, y);
        if (x < 3 || x >= kConditionWidth - 3) col = rgb(0xC8A050);
        else if (x < 5 || x >= kConditionWidth - 5) col = rgb(0x4A3410);
        c.set(x, y, col);
      }
  };
  // A header plate: drawn whole, its top 40 rows kept.
  auto header = [&](int top, std::string_view text, Colour tint) {
    Canvas plate = Canvas::transparent(kConditionWidth, 52);
    PanelStyle s;
    s.radius = 6;
    s.face = [&slate, tint, top](int x, int y) { return mix(slate.colour(x, y + top), tint, 0.35f); };
    s.rim = 3;
    s.rimColour = rgb(0xC8A050);
    s.bevel = 3;
    s.bevelLight = 0.3f;
    drawPanel(plate, {0, 0, kConditionWidth, 60}, s);
    TextStyle t;
    t.font = &nanum(kSerifBold);
    t.size = 20;
    t.tracking = 3;
    t.fill = {rgb(0xFFF0C8), rgb(0xE0B060)};
    t.outline = 1.5f;
    t.outlineColour = rgb(0x100804);
    drawTextCentred(plate, {0, 4, kConditionWidth, 38}, text, t);
    c.draw(plate.crop({0, 0, kConditionWidth, 40}), 0, top);
  };
  header(0, texts.text("heading.victory"), rgb(0x2A4A9A));
  header(50, texts.text("heading.defeat"), rgb(0x9A2A2A));
  // The lower edge of a panel, rows 40..50, also closing the defeat
  // header's slide at rows 90..100.
  Canvas edge = Canvas::transparent(kConditionWidth, 10);
  {
    PanelStyle s;
    s.radius = 5;
    s.face = [&slate](int x, int y) { return slate.colour(x, y); };
    s.rim = 3;
    s.rimColour = rgb(0xC8A050);
    s.bevel = 0;
    drawPanel(edge, {0, -12, kConditionWidth, 10}, s);
  }
  c.draw(edge, 0, 40);
  c.draw(edge, 0, 90);
  TextStyle line;
  line.font = &nanum(kGothicBold);
  line.size = 14;
  line.fill = {rgb(0xF4EEDC)};
  line.outline = 1;
  line.outlineColour = rgb(0x06080E);
  // One strip for every row of the game's condition texts (row 0 is none),
  // lettered with the same words the battle's conditions window shows.
  for (int n = 1; n < kConditionRows; ++n) {
    const int top = conditionRowTop(n);
    body(top, top + kConditionRowHeight);
    // A small gem before each line.
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x)
        if (std::abs(x - 3) + std::abs(y - 3) <= 3)
          c.set(16 + x, top + 9 + y, n < kFirstDefeatRow ? rgb(0x7AA8FF) : rgb(0xFF7A6A));
    drawText(c, 30, top + 18, conditionText(n).utf8, line);
  }
  PxrPicture out = toPxr(c, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

PxrPicture signalPicture() {
  const AuthoredText texts = AuthoredText::load("battle.txt");
  Canvas c = Canvas::transparent(kSignalWidth, kSignalHeight);
  // Wings of light either side of the word.
  for (int y = 0; y < kSignalHeight; ++y)
    for (int x = 0; x < kSignalWidth; ++x) {
      const float dy = std::abs(static_cast<float>(y) - 42) / 30;
      const float dx = std::abs(static_cast<float>(x) - kSignalWidth / 2.0f) / (kSignalWidth / 2.0f);
      const float band = (1 - dy) * (1 - dx * dx);
      if (band > 0.25f && dx > 0.18f)
        c.set(x, y, mix(rgb(0x6A3A0A), rgb(0xF0C050), std::min(1.0f, (band - 0.25f) * 2)));
    }
  for (int k = -1; k <= 1; k += 2)
    for (int x = 0; x < 220; ++x) c.set(kSignalWidth / 2 + k * (70 + x), 42, rgb(0xFFF0B0));
  // The last row is the glow the banner rises out of: stretched down the
  // screen under the rising banner, brightest under the word.
  for (int x = 0; x < kSignalWidth; ++x) {
    const float dx = std::abs(static_cast<float>(x) + 0.5f - kSignalWidth / 2.0f) / (kSignalWidth / 2.0f);
    c.set(x, kSignalHeight - 1, scaled(rgb(0xFFE8A0), 0.3f + 0.7f * (1 - dx * dx)));
  }
  TextStyle t;
  t.font = &nanum(kSerifBold);
  t.size = 60;
  t.tracking = 18;
  t.fill = {rgb(0xFFFFF0), rgb(0xFFD860), rgb(0xC07818)};
  t.outline = 3;
  t.outlineColour = rgb(0x2A1404);
  t.shadowDx = 3;
  t.shadowDy = 3;
  t.shadowOpacity = 0.9f;
  t.shadowColour = rgb(0x140A02);
  drawTextCentred(c, {0, 4, kSignalWidth, 78}, texts.text("victory"), t);
  PxrPicture out = toPxr(c, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::battle
