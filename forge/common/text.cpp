/*
 * Letters a line of text and paints it with its effects. renderText has FreeType draw the glyphs
 * and joins them into one coverage mask; layersOf derives the outline, shadow and glow from that
 * mask, and boxOf measures them. Drawing and measuring share these steps, so measureText reports
 * the same boxes that drawText returns. Opening, closing and rendering a face all take the one
 * FreeType lock, because a face holds its current size and glyph as shared state.
 */
#include "forge/common/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "forge/common/utf8.h"
#include "forge/inputs.h"

namespace kestrel::forge {

namespace {
constexpr const char* kNanumFolder = "/usr/share/fonts/truetype/nanum/";

// FreeType's library and faces serve one thread at a time; the generators
// letter their pictures side by side, so every use goes through this lock.
std::mutex& freetypeLock() {
  static std::mutex lock;
  return lock;
}

FT_Library library() {
  // If the start fails, the exception leaves the static uninitialised and the next call tries
  // again. Call this with the FreeType lock held.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType cannot start");
    return l;
  }();
  return lib;
}

struct Glyph {
  int x = 0;  // of the bitmap's top-left from the pen's start on the baseline
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

Rect unite(const Rect& a, const Rect& b) {
  // An empty rectangle must not count as a point at the origin: joining {} with {40, 10, 41, 11}
  // gives the latter, not a box stretched back to (0, 0).
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

Rect inkBounds(const Mask& m, int x, int y) {
  Rect r{};
  for (int my = 0; my < m.height(); ++my) {
    for (int mx = 0; mx < m.width(); ++mx) {
      // Even the faintest coverage counts as ink. Right and bottom are exclusive, and a blank mask
      // gives an empty rectangle.
      if (m.at(mx, my) <= 0) continue;
      r = unite(r, {x + mx, y + my, x + mx + 1, y + my + 1});
    }
  }
  return r;
}

// The masks one styled line paints, each with its top-left position.
struct Layers {
  Mask fill, outline, shadow, glow;
  int fillX = 0, fillY = 0, shadowX = 0, shadowY = 0, glowX = 0, glowY = 0;
};

Layers layersOf(const TextInk& ink, int x, int baseline, const TextStyle& s) {
  Layers l;
  // Room for the outline to grow within the mask: a width of 1.5 pads by 3 pixels on each side.
  // Fill and outline can then share one position.
  const int pad = static_cast<int>(std::ceil(s.outline)) + 1;
  l.fill = padded(ink.mask, pad);
  l.fillX = x + ink.left - pad;
  l.fillY = baseline + ink.top - pad;
  l.outline = s.outline > 0 ? dilated(l.fill, s.outline) : l.fill;
  int grow = 0;
  if (s.shadowOpacity > 0) {
    // Made from the outline, so the shadow follows the outlined letters. The border that blurring
    // adds comes back in grow and is taken off the position to keep the shadow aligned.
    l.shadow = blurred(l.outline, s.shadowBlur, grow);
    l.shadowX = l.fillX - grow + s.shadowDx;
    l.shadowY = l.fillY - grow + s.shadowDy;
  }
  if (s.glowOpacity > 0) {
    l.glow = blurred(l.outline, s.glowBlur, grow);
    l.glowX = l.fillX - grow;
    l.glowY = l.fillY - grow;
  }
  return l;
}

TextBox boxOf(const Layers& l) {
  TextBox box;
  box.ink = inkBounds(l.fill, l.fillX, l.fillY);
  box.painted = inkBounds(l.outline, l.fillX, l.fillY);
  // A layer whose opacity is 0 was never built, so its mask is empty and adds nothing to the
  // painted box.
  if (!l.shadow.empty()) box.painted = unite(box.painted, inkBounds(l.shadow, l.shadowX, l.shadowY));
  if (!l.glow.empty()) box.painted = unite(box.painted, inkBounds(l.glow, l.glowX, l.glowY));
  return box;
}

const Font& fontOf(const TextStyle& s) {
  if (!s.font) throw std::runtime_error("text style without a font");
  return *s.font;
}
}  // namespace

// Defined here so that text.h needs no FreeType header.
struct Font::Face {
  FT_Face ft = nullptr;
  std::string name;
  std::string path;
};

Font::Font(std::string_view fileName) : face_(std::make_unique<Face>()) {
  face_->name = std::string(fileName);
  face_->path = kNanumFolder + face_->name;
  // Taken before library() is called, so that starting FreeType is covered as well as opening the
  // face.
  const std::lock_guard hold(freetypeLock());
  if (FT_New_Face(library(), face_->path.c_str(), 0, &face_->ft) != 0)
    throw std::runtime_error("cannot open the font " + face_->path + " (the fonts-nanum package)");
}

Font::~Font() {
  const std::lock_guard hold(freetypeLock());
  if (face_ && face_->ft) FT_Done_Face(face_->ft);
}

const Font& nanum(std::string_view fileName) {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
  // Held while a new Font takes the FreeType lock, so the order is this lock first. Calling nanum
  // with the FreeType lock held could deadlock.
  const std::lock_guard hold(lock);
  auto it = fonts.find(fileName);
  // A font that fails to open throws before anything is inserted. Entries are never removed, so
  // the returned reference stays valid as the map grows.
  if (it == fonts.end()) it = fonts.emplace(std::string(fileName), std::make_unique<Font>(fileName)).first;
  return *it->second;
}

TextInk renderText(const Font& font, float size, std::string_view utf8, float tracking) {
  // What a picture is lettered with is one of the files it is made from.
  noteInput(font.face().path);
  // Held to the end of the function: another thread setting a size on this face midway would
  // change the remaining letters.
  const std::lock_guard hold(freetypeLock());
  FT_Face face = font.face().ft;
  // Sizes are in 64ths of a point, and at 72 dpi a point is a pixel: size 16 is passed as 1024.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64.0f)), 72, 72) != 0)
    throw std::runtime_error("cannot size the font " + font.face().name);
  std::vector<Glyph> glyphs;
  long pen = 0;  // 26.6 fixed point
  FT_UInt previous = 0;
  for (const char32_t cp : decodeUtf8(utf8)) {
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    // Index 0 is the font's missing glyph. Only a space may go without one.
    if (index == 0 && cp != U' ')
      throw std::runtime_error("the font " + font.face().name + " has no letter for \"" + std::string(utf8) + "\"");
    if (previous != 0 && FT_HAS_KERNING(face)) {
      FT_Vector kern{};
      if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern) == 0) pen += kern.x;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
      throw std::runtime_error("cannot render \"" + std::string(utf8) + "\" with " + font.face().name);
    // The next load overwrites the slot, so the coverage is copied out into a Glyph.
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    Glyph g;
    // Adding 32 rounds to the nearest pixel: a pen at 100, or 1.56 pixels, lands on 2.
    g.x = static_cast<int>((pen + 32) >> 6) + slot->bitmap_left;
    // FreeType counts bitmap_top upwards from the baseline, while y here grows downwards.
    g.y = -slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    for (int y = 0; y < g.height; ++y) {
      // Rows lie pitch bytes apart, which can exceed the width; the copy drops the padding.
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      g.coverage.insert(g.coverage.end(), row, row + g.width);
    }
    if (g.width > 0 && g.height > 0) glyphs.push_back(std::move(g));
    // Blank glyphs such as the space move the pen too. Tracking also follows the last letter and
    // so is part of the advance.
    pen += slot->advance.x + static_cast<long>(std::lround(tracking * 64.0f));
    previous = index;
  }
  TextInk ink;
  ink.advance = static_cast<int>((pen + 32) >> 6);
  // Empty or all-blank text has an advance but no mask.
  if (glyphs.empty()) return ink;
  int left = glyphs[0].x, top = glyphs[0].y, right = left, bottom = top;
  for (const Glyph& g : glyphs) {
    left = std::min(left, g.x);
    top = std::min(top, g.y);
    right = std::max(right, g.x + g.width);
    bottom = std::max(bottom, g.y + g.height);
  }
  ink.left = left;
  ink.top = top;
  ink.mask = Mask(right - left, bottom - top);
  // Kerned letters may overlap; unite keeps the larger coverage instead of summing.
  for (const Glyph& g : glyphs) {
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        ink.mask.unite(g.x - left + x, g.y - top + y,
                       static_cast<float>(g.coverage[static_cast<size_t>(y * g.width + x)]) / 255.0f);
  }
  return ink;
}

TextBox measureText(int x, int baseline, std::string_view utf8, const TextStyle& style) {
  const TextInk ink = renderText(fontOf(style), style.size, utf8, style.tracking);
  return boxOf(layersOf(ink, x, baseline, style));
}

namespace {
TextBox paintInk(Canvas& canvas, const TextInk& ink, int x, int baseline, const TextStyle& s) {
  const Layers l = layersOf(ink, x, baseline, s);
  const TextBox box = boxOf(l);
  // Painted from back to front: glow, shadow, outline, then the letters on top.
  if (!l.glow.empty()) canvas.paint(l.glow, l.glowX, l.glowY, solid(s.glowColour), s.glowOpacity);
  if (!l.shadow.empty()) canvas.paint(l.shadow, l.shadowX, l.shadowY, solid(s.shadowColour), s.shadowOpacity);
  if (s.outline > 0) canvas.paint(l.outline, l.fillX, l.fillY, solid(s.outlineColour));
  // The gradient spans the inked rows alone, not the padding. The bottom is exclusive, so the last
  // row is one less.
  canvas.paint(l.fill, l.fillX, l.fillY, verticalGradient(box.ink.top, box.ink.bottom - 1, s.fill));
  return box;
}
}  // namespace

TextBox drawText(Canvas& canvas, int x, int baseline, std::string_view utf8, const TextStyle& style) {
  const TextInk ink = renderText(fontOf(style), style.size, utf8, style.tracking);
  return paintInk(canvas, ink, x, baseline, style);
}

TextBox drawTextCentred(Canvas& canvas, const Rect& box, std::string_view utf8, const TextStyle& style) {
  const TextInk ink = renderText(fontOf(style), style.size, utf8, style.tracking);
  // The ink's own box, centred; rounding leans up and left.
  const int x = box.left + (box.width() - ink.mask.width()) / 2 - ink.left;
  // With a box top of 10, height 40, ink 12 high and ink.top -12, the baseline is 10 + 14 + 12 =
  // 36, leaving 14 rows above and below the ink.
  const int baseline = box.top + (box.height() - ink.mask.height()) / 2 - ink.top;
  return paintInk(canvas, ink, x, baseline, style);
}

}  // namespace kestrel::forge
