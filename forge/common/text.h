#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "forge/common/canvas.h"

namespace kestrel::forge {

// A typeface of fonts-nanum, loaded with FreeType.
class Font {
 public:
  // `fileName` inside the fonts-nanum folder, e.g. "NanumMyeongjoBold.ttf".
  // Throws std::runtime_error when the font is not installed.
  explicit Font(std::string_view fileName);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  struct Face;
  Face& face() const { return *face_; }

 private:
  std::unique_ptr<Face> face_;
};

// The fonts-nanum faces the forge paints with, loaded once.
const Font& nanum(std::string_view fileName);

// A line of text rendered to coverage. The mask's top-left pixel lies at
// (left, top) from the pen's start on the baseline.
struct TextInk {
  Mask mask;
  int left = 0;
  int top = 0;
  int advance = 0;
};

// Renders UTF-8 text (Hangul and Latin) at `size` pixels per em, antialiased,
// with `tracking` extra pixels between letters. Throws when the font lacks a
// letter.
TextInk renderText(const Font& font, float size, std::string_view utf8, float tracking = 0);

struct TextStyle {
  const Font* font = nullptr;
  float size = 16;
  float tracking = 0;
  // Fill: colour stops from the top of the letters to their bottom.
  std::vector<Colour> fill = std::vector<Colour>(1, Colour{1, 1, 1});
  float outline = 0;  // width of the outline around the letters
  Colour outlineColour = rgb(0x000000);
  int shadowDx = 0;
  int shadowDy = 0;
  int shadowBlur = 0;
  float shadowOpacity = 0;
  Colour shadowColour = rgb(0x000000);
  int glowBlur = 0;  // a soft halo around the outline
  float glowOpacity = 0;
  Colour glowColour = rgb(0xFFFFFF);
};

struct TextBox {
  Rect ink;      // the letters' own pixels (their fill)
  Rect painted;  // everything the drawing may have changed: outline, shadow, glow
};

// Where the text would go with its pen at (x, baseline), without drawing.
TextBox measureText(int x, int baseline, std::string_view utf8, const TextStyle& style);
TextBox drawText(Canvas& canvas, int x, int baseline, std::string_view utf8, const TextStyle& style);
// Centres the letters' ink in `box`.
TextBox drawTextCentred(Canvas& canvas, const Rect& box, std::string_view utf8, const TextStyle& style);

}  // namespace kestrel::forge
