#pragma once

// Where the full-screen transitions draw: the strip effect's rows, the title
// card's name and condition panels, the victory banner, and the game-over
// screen's three choices with their lit pieces of the loading-bar picture.

#include <array>

namespace kestrel::transition_layout {

// The strip effect: 30 screen rows of 16 lines, each moving from -8 (the old
// picture in full) through 0 (nothing) to 8 (the new picture in full).
inline constexpr int kStrips = 30;
inline constexpr int kStripHeight = 16;
inline constexpr double kStripStart = -8;
inline constexpr double kStripStagger = 0.3;          // row i starts i times this further back
inline constexpr double kGameOverStripStagger = 0.6;  // the game over closes in slower
inline constexpr double kStripRate = 0.02;            // per ms
inline constexpr double kStripEnd = 8;

// The title card's stage name: five frames of 91 rows, drawn at (29, 44).
inline constexpr int kNameFrameHeight = 91;
inline constexpr int kNameLastFrame = 4;
inline constexpr int kNameX = 29;
inline constexpr int kNameY = 44;

// The condition panels (the condition picture's columns 0..279).
inline constexpr int kPanelWidth = 280;
inline constexpr int kPanelX = 360;  // where a panel rests
inline constexpr int kPanelStartSpeed = 190;
inline constexpr int kPanelBrake = 8;
inline constexpr double kRowOpenRate = 40;  // condition lines open, pixels per clock unit
inline constexpr int kRowHeight = 25;
inline constexpr int kHeaderHeight = 40;  // rows of a resting header
inline constexpr int kEdgeTop = 40;       // the lower edge, rows 40..49
inline constexpr int kEdgeHeight = 10;

// One panel: when it starts sliding, its picture rows and its place.
struct Panel {
  double startsAfter;  // animClock
  int headerTop;       // header rows, sliding: headerTop .. +50, resting: .. +40
  int y;               // screen row of the header; its lines at y + 40 and y + 65
};
//                               startsAfter headerTop   y
inline constexpr Panel kVictoryPanel{8, 0, 240};
inline constexpr Panel kDefeatPanel{12, 50, 370};
inline constexpr int kSlidingRows = 50;

// The victory banner, 580 x 80 at x 40: it rises until the clock reaches 79
// and then rests at y 121; its glow row 79 is stretched below it on the way.
inline constexpr int kBannerX = 40;
inline constexpr int kBannerWidth = 580;
inline constexpr int kBannerHeight = 80;
inline constexpr int kBannerRestY = 121;
inline constexpr int kBannerRiseBase = 200;
inline constexpr double kBannerRate = 0.06;  // per ms
inline constexpr double kRewardsDone = 100;  // the clock once the rewards are granted
inline constexpr double kRewardsBefore = 90;

// The game-over choices: the cursor's box (inclusive), the lit piece of the
// loading-bar picture (171 x 60 from column sourceX) and where it is drawn.
struct Choice {
  int left, top, right, bottom;
  int sourceX;
  int x, y;
};
inline constexpr int kChoicePieceWidth = 171;
inline constexpr int kChoicePieceHeight = 60;
inline constexpr std::array<Choice, 3> kChoices{{
    // left top right bottom  sourceX   x    y
    {19, 47, 174, 73, 0, 11, 39},
    {65, 93, 218, 118, 171, 57, 84},
    {111, 139, 265, 164, 342, 102, 131},
}};

}  // namespace kestrel::transition_layout
