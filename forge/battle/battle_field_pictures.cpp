// The range markers of the battle field and the loading screens with their
// bar, which the game-over screen also borrows for its highlighted choices.
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/range_overlay.h"
#include "forge/battle/battle_layout.h"
#include "forge/battle/battle_pictures.h"
#include "forge/common/authored_text.h"
#include "forge/common/panel.h"
#include "forge/common/picture.h"
#include "forge/common/shapes.h"
#include "forge/common/text.h"
#include "forge/common/texture.h"
#include "forge/menu/gameover_picture.h"
#include "forge/menu/landscape.h"
#include "forge/menu/menu_layout.h"
#include "forge/menu/silhouettes.h"

namespace kestrel::forge::battle {

namespace {
// Paints the markers, the two loading screens and the bar picture on canvases and converts them to
// PxrPictures. The loading screens show their bar already full, and loadingBarPicture supplies the
// empty strips that cover the part still to come. Those strips share their picture with the lit
// game-over choices, which are cut from a freshly painted game-over screen. The bar and piece
// constants of the layout therefore tie the pictures together, and a change to one has to be
// carried through to the others.
constexpr const char* kSerifBold = "NanumMyeongjoBold.ttf";

// One marker: a rounded frame with brackets at its corners that breathe in
// and out over the ten frames.
void marker(Canvas& c, int x0, int y0, int f, Colour colour) {
  const float t = static_cast<float>(f) / kMarkerFrames;
  // Falls from 1 at frame 0 to 0 at frame 5 and rises again; a frame 10 would equal frame 0, so
  // the animation loops without a jump.
  const float pulse = 0.5f + 0.5f * std::cos(6.2831853f * t);
  Mask m(kMarkerWidth, kMarkerHeight);
  const Box outer{1, 1, kMarkerWidth - 1.0f, kMarkerHeight - 1.0f};
  for (int y = 0; y < kMarkerHeight; ++y)
    for (int x = 0; x < kMarkerWidth; ++x) {
      // The half pixel moves the sample to the pixel's centre.
      const float d = roundedBoxDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, outer, 4);
      // Draws a line just inside the box edge, distances being negative inside. Coverage is full
      // from d = -1 to -2 and falls to 0 at d = 0 and d = -3, which gives soft edges on both
      // sides.
      m.at(x, y) = std::clamp(1.5f - std::abs(d + 1.5f), 0.0f, 1.0f);
    }
  // Between 5 pixels at full pulse and 3 at none, so the brackets move by two.
  const float inset = 3 + 2 * pulse;
  // Each entry is a corner point and the directions of its two arms, which run inward. At the top
  // right sx is -1: with a 34-pixel marker and an inset of 5 the arm goes from x = 29 to 23.
  for (const auto& [cx, cy, sx, sy] : std::array<std::array<float, 4>, 4>{{{inset, inset, 1, 1},
                                                                            {kMarkerWidth - inset, inset, -1, 1},
                                                                            {inset, kMarkerHeight - inset, 1, -1},
                                                                            {kMarkerWidth - inset, kMarkerHeight - inset, -1, -1}}}) {
    strokeLine(m, {cx, cy}, {cx + sx * 6, cy}, 1.6f);
    strokeLine(m, {cx, cy}, {cx, cy + sy * 5}, 1.6f);
  }
  c.paint(m, x0, y0, solid(mix(scaled(colour, 0.7f), shade(colour, 0.45f), pulse)));
}
}  // namespace

PxrPicture markerTiles() {
  // The highlight row is the lowest, so its top plus one marker height gives the picture's height:
  // 78 + 24 = 102.
  Canvas c = Canvas::transparent(kMarkerWidth * kMarkerFrames, kMarkerRowAllCells + kMarkerRowHighlight + kMarkerHeight);
  for (int f = 0; f < kMarkerFrames; ++f) {
    marker(c, kMarkerWidth * f, kMarkerRowFreeCells, f, rgb(0x58A0FF));
    marker(c, kMarkerWidth * f, kMarkerRowAllCells, f, rgb(0xFF6048));
    marker(c, kMarkerWidth * f, kMarkerRowAllCells + kMarkerRowHighlight, f, rgb(0xFFE070));
  }
  PxrPicture out = toPxr(c, Keying::ColourKeyed);
  // Forces the first pixel to exactly 0 after the conversion. The first row of markers starts
  // further down, so no marker loses a pixel.
  out.at(0, 0) = 0;
  return out;
}

namespace {
menu::Landscape loadingLandscape(int which) {
  menu::Landscape l;
  // Only 1 gives the warm sky with a low sun; any other value gets the dark one with stars down to
  // row 260.
  if (which == 1) {
    l.sky = {{0, rgb(0x1A2A4A)}, {180, rgb(0x4A5A7A)}, {300, rgb(0xC08A5A)}, {360, rgb(0xF0C080)}};
    l.sunX = 470, l.sunY = 330, l.sunRadius = 34, l.sun = rgb(0xFFE8B0), l.sunGlow = rgb(0xF0A050);
    l.glowRadius = 180, l.glowStrength = 0.7f;
    l.cloudDark = rgb(0x3A3A5A), l.cloudLit = rgb(0xE0A070);
    l.ridges = {{330, 40, 150, 11, rgb(0x4A4A6A), rgb(0x8A7A8A)}, {372, 34, 110, 12, rgb(0x2A2A3A), rgb(0x4A4050)}};
  } else {
    l.sky = {{0, rgb(0x04060E)}, {200, rgb(0x0E1A34)}, {340, rgb(0x22365A)}};
    l.starsUntil = 260;
    l.sunX = 150, l.sunY = 110, l.sunRadius = 30, l.sun = rgb(0xE8EEF8), l.sunGlow = rgb(0x5A78B0), l.sunMottle = 0.25f;
    l.glowRadius = 110, l.glowStrength = 0.5f;
    l.cloudDark = rgb(0x0A1020), l.cloudLit = rgb(0x3A4A70);
    l.ridges = {{320, 44, 140, 21, rgb(0x16203A), rgb(0x2A3A5A)}, {370, 36, 100, 22, rgb(0x0A0E1A), rgb(0x141C30)}};
  }
  l.cloudTop = 60, l.cloudBottom = 260;
  l.seed = 700u + static_cast<uint32_t>(which);
  return l;
}

// The colours of the empty bar: the game-over sky above each choice, so
// that the same rows serve both screens.
}  // namespace

PxrPicture loadingPicture(int which) {
  Canvas c(640, 480, rgb(0x000000));
  menu::paintLandscape(c, loadingLandscape(which));
  const menu::Ridge ground{410, 20, 160, 30u + static_cast<uint32_t>(which), rgb(0x0C0A10), rgb(0x0C0A10)};
  menu::paintRidge(c, ground);
  c.fillRect({0, 420, 640, 480}, solid(rgb(0x0A0A10)));
  menu::paintKestrel(c, which == 1 ? 250.0f : 420.0f, which == 1 ? 150.0f : 190.0f, 60, which == 1 ? 0.15f : -0.1f,
                     which == 1 ? rgb(0x1A1420) : rgb(0x060810));
  // Comes before the bar and the text are drawn, so the vignette does not darken them.
  menu::vignette(c, 0.45f);
  // The bar's frame, and the bar itself filled: the bar picture covers
  // the part not yet loaded.
  PanelStyle frame;
  frame.radius = 4;
  frame.face = solid(rgb(0x141018));
  frame.rim = 2;
  frame.rimColour = which == 1 ? rgb(0xC8A050) : rgb(0x7A9AD0);
  frame.bevel = 2;
  frame.bevelLight = -0.3f;
  // The frame reaches 6 pixels past the bar on every side, from 188, 444 to 605, 465, so its rim
  // stays visible around both the full bar and the strips laid over it.
  drawPanel(c, {kBarLeft - 6.0f, kBarTop - 6.0f, kBarRight + 6.0f, kBarBottom + 6.0f}, frame);
  const std::vector<Colour> fill = which == 1 ? std::vector<Colour>{rgb(0xFFF2B0), rgb(0xF0B040), rgb(0x9A5A10)}
                                              : std::vector<Colour>{rgb(0xD8F0FF), rgb(0x5A9AF0), rgb(0x1A3A8A)};
  // Right and bottom are one past the last pixel: the bar fills 194 to 598 and rows 450 to 458,
  // nine rows like one strip of the bar picture. The gradient ends on the last row drawn, hence
  // the - 1.
  c.fillRect({kBarLeft, kBarTop, kBarRight, kBarBottom}, verticalGradient(kBarTop, kBarBottom - 1, fill));
  TextStyle t;
  t.font = &nanum(kSerifBold);
  t.size = 22;
  t.tracking = 4;
  t.fill = {rgb(0xFFF4DC), rgb(0xC8B08A)};
  t.outline = 1.5f;
  t.outlineColour = rgb(0x08060A);
  drawText(c, kBarLeft - 4, kBarTop - 16, AuthoredText::load("battle.txt").text("loading"), t);
  return toPxr(c, Keying::Opaque);
}

PxrPicture loadingBarPicture() {
  using menu::kGameOverChoices;
  // Kept without the choices so that a plate can later be removed by copying these pixels back.
  const Canvas backdrop = menu::paintGameOverBackdrop();
  Canvas full = backdrop;
  menu::paintGameOverChoices(full);
  PxrPicture out = makePxrPicture(kBarPictureWidth, kBarPictureHeight, 0);
  // Two strips of nine rows, so rows 0 to 17 of every piece belong to the bar and the lit plate
  // starts at row 18.
  const int bandRows = 2 * kBarStripHeight;
  for (int i = 0; i < 3; ++i) {
    const int px = kChoicePieceX[i], py = kChoicePieceY[i];
    const Rect& plate = kGameOverChoices[i];
    // The screen with this choice lit: its plate lifted off, then drawn
    // lit below the bar rows the piece begins with.
    Canvas lit = full;
    // The margin is wider to the right and below, where a shadow offset like the one set further
    // down reaches furthest.
    const Rect clearBox{plate.left - 8, plate.top - 8, plate.right + 12, plate.bottom + 14};
    for (int y = clearBox.top; y < clearBox.bottom; ++y)
      for (int x = clearBox.left; x < clearBox.right; ++x) lit.set(x, y, backdrop.colour(x, y));
    // Moves the plate so that its top lands 18 rows below the piece's own: for the first piece 39
    // + 18 = 57, whatever row the plate has on the game-over screen. The plate and its label must
    // use the same shift.
    const int shift = py + bandRows - plate.top;
    const Box box{static_cast<float>(plate.left), static_cast<float>(plate.top + shift), static_cast<float>(plate.right),
                  static_cast<float>(plate.bottom + shift)};
    PanelStyle s;
    s.radius = 4;
    s.face = verticalGradient(static_cast<int>(box.top), static_cast<int>(box.bottom), {rgb(0x8A3A2A), rgb(0x4A1410)});
    s.rim = 2;
    s.rimColour = rgb(0xF0C860);
    s.bevel = 3;
    s.bevelLight = 0.4f;
    s.shadowBlur = 6;
    s.shadowDx = 3;
    s.shadowDy = 4;
    s.shadowOpacity = 0.7f;
    drawPanel(lit, box, s);
    TextStyle label;
    label.font = &nanum(kSerifBold);
    label.size = 17;
    label.tracking = 1;
    label.fill = {rgb(0xFFFFF0), rgb(0xFFD880)};
    label.outline = 1.5f;
    label.outlineColour = rgb(0x1A0402);
    label.glowBlur = 5;
    label.glowOpacity = 0.6f;
    label.glowColour = rgb(0xFF9A40);
    drawTextCentred(lit, {plate.left, plate.top + shift, plate.right, plate.bottom + shift}, menu::gameOverLabel(i), label);
    // Cut from the whole screen at the piece's place, so the scenery around the lit plate matches
    // what lies there when the piece is drawn.
    const PxrPicture piece = toPxr(lit.crop({px, py, px + kChoicePieceWidth, py + kBarPictureHeight}), Keying::Opaque, px, py);
    // Copies all 60 rows, the bar rows among them; the band must be written after this or the
    // scenery would stay in the strips.
    for (int y = 0; y < kBarPictureHeight; ++y)
      for (int x = 0; x < kChoicePieceWidth; ++x) out.at(kChoicePieceWidth * i + x, y) = piece.at(x, y);
    // The bar rows: the night sky above the choice, smoothed to a dark
    // groove: the empty loading bar, and above the lit plate no more than
    // the sky it covers.
    Canvas band(kChoicePieceWidth, bandRows, rgb(0x000000));
    // Every row becomes the average of its 171 backdrop pixels, so a strip has no detail from left
    // to right but still follows the sky from row to row.
    for (int y = 0; y < bandRows; ++y) {
      Colour sum{};
      for (int x = 0; x < kChoicePieceWidth; ++x) {
        const Colour b = backdrop.colour(px + x, py + y);
        sum = {sum.r + b.r, sum.g + b.g, sum.b + b.b};
      }
      const Colour avg = scaled(sum, 1.0f / kChoicePieceWidth);
      // Rows 0 and 9, the first of each strip, are darkened to 0.7, which gives the groove its
      // upper edge.
      for (int x = 0; x < kChoicePieceWidth; ++x) band.set(x, y, scaled(avg, y % kBarStripHeight == 0 ? 0.7f : 1.0f));
    }
    const PxrPicture b = toPxr(band, Keying::Opaque, px, py);
    for (int y = 0; y < bandRows; ++y)
      for (int x = 0; x < kChoicePieceWidth; ++x) out.at(kChoicePieceWidth * i + x, y) = b.at(x, y);
  }
  return out;
}

}  // namespace kestrel::forge::battle
