#pragma once

// Type for the ending's pictures: the faces and styles, text centred on a
// baseline, and paragraphs wrapped to a width.

#include <string>
#include <string_view>
#include <vector>

#include "forge/common/text.h"

namespace kestrel::forge::ending {

inline constexpr const char* kSerif = "NanumMyeongjo.ttf";
inline constexpr const char* kSerifBold = "NanumMyeongjoBold.ttf";

// Gold lettering with a dark edge, for headings on dark pictures.
TextStyle goldStyle(float size, const char* face = kSerifBold);
// Warm pale lettering for reading text on black.
TextStyle readingStyle(float size, const char* face = kSerif);

// Draws the text with its letters centred on `centreX`, on `baseline`.
TextBox drawCentred(Canvas& canvas, int centreX, int baseline, std::string_view utf8, const TextStyle& style);

// Breaks a paragraph between words into as few lines no wider than `width`
// pixels as it can, their lengths evened out.
std::vector<std::string> wrapParagraph(std::string_view utf8, const TextStyle& style, int width);

}  // namespace kestrel::forge::ending
