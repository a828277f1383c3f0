#include "forge/fonts/jamo_consonants.h"

#include <algorithm>

namespace kestrel::forge::fonts {

namespace {

// Strokes in box coordinates.
struct Pen {
  Ink& ink;
  Box b;
  int r() const { return b.w - 1; }  // right column
  int d() const { return b.h - 1; }  // bottom row
  void h(int y, int x0, int x1) const { ink.hline(b.y + y, b.x + x0, b.x + x1); }
  void v(int x, int y0, int y1) const { ink.vline(b.x + x, b.y + y0, b.y + y1); }
  void line(int x0, int y0, int x1, int y1) const { ink.line(b.x + x0, b.y + y0, b.x + x1, b.y + y1); }
  void dot(int x, int y) const { ink.set(b.x + x, b.y + y); }
};

// ㅅ: two legs from the apex at the top centre to the bottom corners.
void drawSiot(const Pen& p, int top) {
  const int apexL = p.r() / 2;
  const int apexR = (p.r() + 1) / 2;
  p.line(apexL, top, 0, p.d());
  p.line(apexR, top, p.r(), p.d());
}

// ㅇ: a ring with cut corners (more cut in larger rings, so it reads
// round). A ring is never much taller or wider than it is across the other
// way: in a long box it keeps its shape and sits in the middle.
void drawRing(Ink& ink, const Box& box) {
  Box b = box;
  if (b.h > b.w + 1) {
    b.y += (b.h - (b.w + 1)) / 2;
    b.h = b.w + 1;
  }
  if (b.w > b.h + 2) {
    b.x += (b.w - (b.h + 2)) / 2;
    b.w = b.h + 2;
  }
  const Pen p{ink, b};
  const int r = p.r();
  const int d = p.d();
  if (b.w <= 2 || b.h <= 2) {
    p.h(0, 0, r);
    p.h(d, 0, r);
    p.v(0, 0, d);
    p.v(r, 0, d);
    return;
  }
  const int cut = (b.w >= 6 && b.h >= 6) ? 2 : 1;
  p.h(0, cut, r - cut);
  p.h(d, cut, r - cut);
  p.v(0, cut, d - cut);
  p.v(r, cut, d - cut);
  if (cut == 2) {
    p.dot(1, 1);
    p.dot(r - 1, 1);
    p.dot(1, d - 1);
    p.dot(r - 1, d - 1);
  }
}

// The small stroke on top of ㅊ and ㅎ.
void drawTopTick(const Pen& p) {
  const int c0 = p.r() / 2;
  const int c1 = (p.r() + 1) / 2;
  p.h(0, c0, c1);
}

// A double consonant: the letter twice, side by side.
void drawDouble(Ink& ink, const Box& box, Consonant single) {
  if (single == Consonant::B && box.w < 7) {
    // Two ㅂ too narrow to stand apart share their middle stroke.
    const Pen p{ink, box};
    p.v(0, 0, p.d());
    p.v(p.r() / 2, 0, p.d());
    p.v(p.r(), 0, p.d());
    p.h((p.d() + 1) / 2, 0, p.r());
    p.h(p.d(), 0, p.r());
    return;
  }
  const bool legs = single == Consonant::S || single == Consonant::J;
  // Letters with legs share the middle column; the others keep a gap.
  const int half = legs ? (box.w + 1) / 2 : (box.w - 1) / 2;
  const Box left{box.x, box.y, half, box.h};
  const Box right{box.x + box.w - half, box.y, half, box.h};
  drawConsonant(ink, left, single);
  drawConsonant(ink, right, single);
}

}  // namespace

void drawConsonant(Ink& ink, const Box& box, Consonant letter) {
  const Pen p{ink, box};
  const int r = p.r();
  const int d = p.d();
  const int mid = d / 2;
  switch (letter) {
    case Consonant::G:
      p.h(0, 0, r);
      p.v(r, 0, d);
      break;
    case Consonant::N:
      p.v(0, 0, d);
      p.h(d, 0, r);
      break;
    case Consonant::D:
      p.h(0, 0, r);
      p.v(0, 0, d);
      p.h(d, 0, r);
      break;
    case Consonant::R:
      p.h(0, 0, r);
      p.v(r, 0, mid);
      p.h(mid, 0, r);
      p.v(0, mid, d);
      p.h(d, 0, r);
      break;
    case Consonant::M:
      p.h(0, 0, r);
      p.h(d, 0, r);
      p.v(0, 0, d);
      p.v(r, 0, d);
      break;
    case Consonant::B:
      p.v(0, 0, d);
      p.v(r, 0, d);
      p.h((d + 1) / 2, 0, r);
      p.h(d, 0, r);
      break;
    case Consonant::S: drawSiot(p, 0); break;
    case Consonant::NG: drawRing(ink, box); break;
    case Consonant::J:
      p.h(0, 0, r);
      drawSiot(p, 1);
      break;
    case Consonant::C:
      drawTopTick(p);
      p.h(1, 0, r);
      drawSiot(p, 2);
      break;
    case Consonant::K:
      p.h(0, 0, r);
      p.v(r, 0, d);
      p.h(mid, 0, r - 1);
      break;
    case Consonant::T:
      p.h(0, 0, r);
      p.h(mid, 0, r);
      p.h(d, 0, r);
      p.v(0, 0, d);
      break;
    case Consonant::P:
      p.h(0, 0, r);
      p.h(d, 0, r);
      p.v(r >= 4 ? 1 : 0, 0, d);
      p.v(r >= 4 ? r - 1 : r, 0, d);
      break;
    case Consonant::H: {
      // Tick, bar and a ring hanging from the bar; in a tall box the whole
      // letter keeps its height and sits in the middle.
      const int height = std::min(box.h, box.w + 2);
      const Pen q{ink, {box.x, box.y + (box.h - height) / 2, box.w, height}};
      drawTopTick(q);
      q.h(1, 0, r);
      const int inset = box.w >= 7 ? 1 : 0;
      const int ringH = height - 2;
      const int ringW = std::min(box.w - 2 * inset, ringH + 2);
      drawRing(ink, {box.x + (box.w - ringW) / 2, q.b.y + 2, ringW, ringH});
      break;
    }
    case Consonant::GG: drawDouble(ink, box, Consonant::G); break;
    case Consonant::DD: drawDouble(ink, box, Consonant::D); break;
    case Consonant::BB: drawDouble(ink, box, Consonant::B); break;
    case Consonant::SS: drawDouble(ink, box, Consonant::S); break;
    case Consonant::JJ: drawDouble(ink, box, Consonant::J); break;
    case Consonant::None: break;
  }
}

void drawFinal(Ink& ink, const Box& box, int column) {
  if (column <= 0 || column >= static_cast<int>(kFinalLetters.size())) return;
  const FinalLetters& f = kFinalLetters[static_cast<std::size_t>(column)];
  if (f.second == Consonant::None) {
    drawConsonant(ink, box, f.first);
    return;
  }
  const int half = (box.w - 1) / 2;
  drawConsonant(ink, {box.x, box.y, half, box.h}, f.first);
  drawConsonant(ink, {box.x + box.w - half, box.y, half, box.h}, f.second);
}

}  // namespace kestrel::forge::fonts
