#pragma once

// The dialogue box's pictures and where the box puts them: the frame, the
// click mark, the name bar and the portraits, the places of the top and the
// bottom box, the text's lines and the choice box's two answer zones. The
// forge paints the pictures to these numbers and the box draws by them.

#include <string>

#include "platform/rect.h"

namespace kestrel::dialogue_layout {

// ".\spr\dialogue.pxr": row 0 holds the colour key, rows 1..138 the frame
// both boxes show.
inline constexpr const char* kBoxFile = ".\\spr\\dialogue.pxr";
inline constexpr int kBoxWidth = 608;
inline constexpr int kBoxHeight = 139;
inline constexpr Rect kBoxSource{0, 1, kBoxWidth, kBoxHeight};

// ".\spr\click.pxr": ten frames of the mark that asks for a click, side by
// side, each shown for 100 ms.
inline constexpr const char* kClickFile = ".\\spr\\click.pxr";
inline constexpr int kClickFrameSize = 35;
inline constexpr int kClickFrames = 10;
inline constexpr int kClickWidth = kClickFrameSize * kClickFrames;
constexpr Rect clickFrame(int f) {
  return {kClickFrameSize * f, 0, kClickFrameSize * f + kClickFrameSize, kClickFrameSize};
}

// ".\spr\namebar.pxr": the bar behind the speaker's name, drawn without a key.
inline constexpr const char* kNameBarFile = ".\\spr\\namebar.pxr";
inline constexpr int kNameBarWidth = 302;
inline constexpr int kNameBarHeight = 24;
inline constexpr Rect kNameBarSource{0, 0, kNameBarWidth, kNameBarHeight};

// ".\dialog\chNN.pxr": one portrait, loaded at this size whatever the file's.
inline constexpr int kPortraitCount = 100;
inline constexpr int kPortraitWidth = 170;
inline constexpr int kPortraitHeight = 148;
inline constexpr Rect kPortraitSource{0, 0, kPortraitWidth, kPortraitHeight};
inline std::string portraitFile(int n) {
  return std::string(".\\dialog\\ch") + static_cast<char>('0' + (n / 10) % 10) + static_cast<char>('0' + n % 10) +
         ".pxr";
}

struct Spot {
  int x;
  int y;
};

// Where each picture of a box goes on the screen, and the first line's origin.
struct Place {
  Spot box;
  Spot portrait;
  Spot click;
  Spot nameBar;
  Spot text;
};

inline constexpr int kTopBox = 1;
inline constexpr int kBottomBox = 2;

// clang-format off
inline constexpr Place kPlaces[2] = {
    // box          portrait      click mark    name bar     text origin
    {{15, 22},  {60, 6},     {532, 114},  {236, 35},  {247, 70}},   // top box
    {{15, 320}, {410, 305},  {381, 410},  {53, 335},  {65, 370}},   // bottom box
};
// clang-format on

// A box at any other position draws nothing; its text would start here, off
// the screen.
inline constexpr Spot kHiddenText{640, 480};

// The speaker's name, from the text origin: on the name bar.
inline constexpr int kNameDx = 110;
inline constexpr int kNameDy = -30;

// Up to three lines, one under the other.
inline constexpr int kLines = 3;
inline constexpr int kLineStep = 20;
// The work buffer the text is copied into, and so the longest text and line.
inline constexpr int kTextBuffer = 256;

// The choice box's answers, strictly inside these bounds on the battle
// cursor: zone 1 over line 0, zone 2 over line 2 of a bottom box.
struct Zone {
  int left;
  int right;
  int top;
  int bottom;
  constexpr bool holds(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};
inline constexpr Zone kZones[2] = {
    {60, 370, 366, 386},
    {60, 370, 406, 426},
};

}  // namespace kestrel::dialogue_layout
