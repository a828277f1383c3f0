#pragma once

#include <string>
#include <vector>

#include "forge/common/canvas.h"

namespace kestrel::forge::ending {

// ".\menu\back.pxr": the story screen's background. The photograph's place
// and the text's window are black, as every fade starts from black and the
// scrolling text is black round its letters.
Canvas paintStoryBackground();

// ".\menu\ftext.pxr": the two lines, rows 0..19 and 20..39, on black.
Canvas paintStoryLines();

// ".\menu\text01.pxr" / "text02.pxr": an epilogue on black, 320 x 900, the
// last rows left black so the text leaves its window clean. Each paragraph
// is wrapped to the text's width; an empty one is a wider gap; the last is
// lettered in gold. Throws when the text is longer than its picture.
Canvas paintScrollText(const std::vector<std::string>& paragraphs);

// Rows at the end of the scrolling text that stay black.
inline constexpr int kScrollTailRows = 40;

}  // namespace kestrel::forge::ending
