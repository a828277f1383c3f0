/*
 * Supplies the text styles and the two layout helpers, both of which measure the text in the very
 * style it will be drawn in, so a changed size or face moves centring and line breaks with it.
 */
#include "forge/ending/lettering.h"

namespace kestrel::forge::ending {

// The style holds a pointer to the face, so the font must outlive it. The dark outline starts at
// size 24, and the glow grows with the letters: a blur of 5 at size 15, 21 at size 64.
TextStyle goldStyle(float size, const char* face) {
  TextStyle s;
  s.font = &nanum(face);
  s.size = size;
  s.fill = {rgb(0xFFF4D0), rgb(0xF0CC74), rgb(0xB88030)};
  s.outline = size >= 24 ? 1.5f : 0;
  s.outlineColour = rgb(0x1A0E06);
  s.glowBlur = static_cast<int>(size / 3);
  s.glowOpacity = 0.3f;
  s.glowColour = rgb(0xC88A3A);
  return s;
}

TextStyle readingStyle(float size, const char* face) {
  TextStyle s;
  s.font = &nanum(face);
  s.size = size;
  s.fill = {rgb(0xF4ECDA), rgb(0xDCCCAE)};
  return s;
}

// Centres the ink, not the advance width: ink from 2 to 102 around centre 320 gives x 268.
TextBox drawCentred(Canvas& canvas, int centreX, int baseline, std::string_view utf8, const TextStyle& style) {
  const TextBox at0 = measureText(0, baseline, utf8, style);
  const int x = centreX - (at0.ink.left + at0.ink.right) / 2;
  return drawText(canvas, x, baseline, utf8, style);
}

namespace {
std::vector<std::string> wrapGreedy(std::string_view utf8, const TextStyle& style, int width) {
  std::vector<std::string> lines;
  std::string current;
  size_t pos = 0;
  while (pos < utf8.size()) {
    size_t end = utf8.find(' ', pos);
    if (end == std::string_view::npos) end = utf8.size();
    const std::string_view word = utf8.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    std::string trial = current.empty() ? std::string(word) : current + " " + std::string(word);
    // The first word of a line is taken unmeasured, so a word wider than the width gets a line of
    // its own instead of leaving an empty one before it.
    if (!current.empty() && measureText(0, 0, trial, style).ink.width() > width) {
      lines.push_back(current);
      current = std::string(word);
    } else {
      current = std::move(trial);
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}
}  // namespace

std::vector<std::string> wrapParagraph(std::string_view utf8, const TextStyle& style, int width) {
  // As few lines as the width allows, then as even as they can be: the
  // narrowest width that still needs no more lines, so no line ends in a
  // lonely word.
  std::vector<std::string> lines = wrapGreedy(utf8, style, width);
  // Narrowing never lowers the line count, so the first trial that needs more lines ends the
  // search.
  for (int narrower = width - 4; narrower > width / 3; narrower -= 4) {
    std::vector<std::string> trial = wrapGreedy(utf8, style, narrower);
    if (trial.size() > lines.size()) break;
    lines = std::move(trial);
  }
  return lines;
}

}  // namespace kestrel::forge::ending
