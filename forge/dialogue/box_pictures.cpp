// The frame both boxes show, the click mark and the name bar: a dark board
// with a gold rim, on which the white and the sky-blue fonts read well.
#include <cmath>

#include "battle/dialogue_layout.h"
#include "forge/common/panel.h"
#include "forge/common/picture.h"
#include "forge/common/shapes.h"
#include "forge/dialogue/dialogue_pictures.h"

namespace kestrel::forge::dialogue {

namespace {

namespace L = dialogue_layout;

constexpr Colour kBoardTop = rgb(0x1E2A4A);
constexpr Colour kBoardBottom = rgb(0x0E1428);
constexpr Colour kRim = rgb(0xC8A050);
constexpr Colour kMark = rgb(0xF0D070);
constexpr float kPi = 3.14159265f;

// The board of a box: lit the same from left and right, so the one frame
// serves the top box (portrait on the left) and the bottom box (portrait
// on the right).
PanelStyle boardStyle(float radius, float top, float bottom) {
  PanelStyle style;
  style.radius = radius;
  style.face = verticalGradient(static_cast<int>(top), static_cast<int>(bottom), {kBoardTop, kBoardBottom});
  style.opacity = 1;
  style.rim = 2;
  style.rimColour = kRim;
  style.bevel = 2;
  style.bevelLight = 0.25f;
  return style;
}

}  // namespace

PxrPicture boxFramePicture() {
  Canvas c = Canvas::transparent(L::kBoxWidth, L::kBoxHeight);
  const Rect r = L::kBoxSource;
  const auto top = static_cast<float>(r.top), bottom = static_cast<float>(r.bottom);
  drawPanel(c, {static_cast<float>(r.left), top, static_cast<float>(r.right), bottom}, boardStyle(12, top, bottom));
  // A thin inner line a little inside the rim.
  Mask inner(L::kBoxWidth, L::kBoxHeight);
  fillRoundedBox(inner, {8, top + 7, static_cast<float>(r.right) - 8, bottom - 7}, 8);
  Mask hole(L::kBoxWidth, L::kBoxHeight);
  fillRoundedBox(hole, {9, top + 8, static_cast<float>(r.right) - 9, bottom - 8}, 7);
  for (int y = 0; y < inner.height(); ++y)
    for (int x = 0; x < inner.width(); ++x) inner.at(x, y) = std::max(0.0f, inner.at(x, y) - hole.at(x, y));
  c.paint(inner, 0, 0, solid(shade(kRim, -0.35f)));
  PxrPicture p = toPxr(c, Keying::ColourKeyed);
  // Row 0 is the colour key the frame's corners share.
  for (int x = 0; x < p.width; ++x) p.at(x, 0) = 0;
  return p;
}

// A gold arrow pointing down, bobbing through one cycle in the ten frames.
PxrPicture clickMarkPicture() {
  Canvas c = Canvas::transparent(L::kClickWidth, L::kClickFrameSize);
  for (int f = 0; f < L::kClickFrames; ++f) {
    const float cx = static_cast<float>(L::kClickFrameSize * f) + L::kClickFrameSize / 2.0f;
    const float bob = 4.0f * std::sin(2 * kPi * static_cast<float>(f) / L::kClickFrames);
    const float top = 9 + bob, tip = 25 + bob;
    const Point arrow[] = {{cx - 9, top}, {cx + 9, top}, {cx, tip}};
    Mask shape(L::kClickWidth, L::kClickFrameSize);
    fillPolygon(shape, arrow);
    c.paint(dilated(shape, 1.5f), 0, 0, solid(rgb(0x201808)));
    c.paint(shape, 0, 0, verticalGradient(static_cast<int>(top), static_cast<int>(tip), {shade(kMark, 0.4f), kMark}));
  }
  PxrPicture p = toPxr(c, Keying::ColourKeyed);
  p.at(0, 0) = 0;
  return p;
}

PxrPicture nameBarPicture() {
  Canvas c(L::kNameBarWidth, L::kNameBarHeight, kBoardBottom);
  const auto w = static_cast<float>(L::kNameBarWidth), h = static_cast<float>(L::kNameBarHeight);
  drawPanel(c, {0, 0, w, h}, boardStyle(0, 0, h));
  return toPxr(c, Keying::Opaque);
}

}  // namespace kestrel::forge::dialogue
