#pragma once

// The ending's pictures and where it draws them. The ending screen and the
// forge's ending pictures both read these, so the pictures always fit the
// places the ending gives them.

#include <string>
#include <string_view>

#include "platform/rect.h"

namespace kestrel::ending {

// A picture of the ending: its file and the size the ending expects.
struct PictureFile {
  std::string_view file;
  int width;
  int height;
};

inline constexpr PictureFile kBackground{".\\menu\\back.pxr", 640, 480};
inline constexpr PictureFile kScrollText[2]{{".\\menu\\text01.pxr", 320, 900}, {".\\menu\\text02.pxr", 320, 900}};
inline constexpr PictureFile kLines{".\\menu\\ftext.pxr", 294, 40};
inline constexpr PictureFile kClosingBack{".\\menu\\finback.pxr", 390, 251};
inline constexpr PictureFile kClosingMark{".\\menu\\fin.pxr", 110, 133};

// Six photographs ".\menu\photo1.pxr" .. "photo6.pxr" and 32 credit pictures
// ".\menu\c01.pxr" .. "c32.pxr", shown one after the other.
inline constexpr int kPhotoCount = 6;
inline constexpr int kPhotoWidth = 177;
inline constexpr int kPhotoHeight = 245;
inline constexpr int kCreditCount = 32;
inline constexpr int kCreditWidth = 640;
inline constexpr int kCreditHeight = 480;

// Photograph n (1..6) and credit picture n (1..32).
inline std::string photoFile(int n) { return ".\\menu\\photo" + std::to_string(n) + ".pxr"; }
inline std::string creditFile(int n) {
  return std::string(".\\menu\\c") + static_cast<char>('0' + n / 10 % 10) + static_cast<char>('0' + n % 10) + ".pxr";
}

// The story screen: the photographs on the left, the two text lines and the
// scrolling text on the right.
inline constexpr Rect kPhotoRect{50, 176, 50 + kPhotoWidth, 176 + kPhotoHeight};
inline constexpr int kLineRows = 20;  // line 1 is rows 0..19 of ".\menu\ftext.pxr", line 2 rows 20..39
inline constexpr Rect kLineRect{321, 264, 321 + 294, 264 + kLineRows};

// The scrolling text rises from the bottom edge at row 466 into a window of
// 337 rows whose top is row 129, stays in the window while its 900 rows pass,
// and leaves through the window's top.
inline constexpr int kScrollX = 300;
inline constexpr int kScrollBottom = 466;
inline constexpr int kScrollWindow = 337;
inline constexpr int kScrollTop = kScrollBottom - kScrollWindow;  // 129
inline constexpr int kScrollRows = 900;
inline constexpr int kScrollEnd = kScrollRows + kScrollWindow;  // 1237: the last row has left the window
inline constexpr Rect kScrollArea{kScrollX, kScrollTop, kScrollX + 320, kScrollBottom};

// The closing screen: a picture in the bottom-left corner, the closing mark
// above and to the right of it.
inline constexpr Rect kClosingBackRect{0, 229, 390, 480};
inline constexpr Rect kClosingMarkRect{419, 91, 419 + 110, 91 + 133};

}  // namespace kestrel::ending
