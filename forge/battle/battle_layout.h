#pragma once

namespace kestrel::forge::battle {

// The stage name picture: five frames of this height, the card drawing
// frame f from row 91 f.
inline constexpr int kStageNameWidth = 580;
inline constexpr int kStageNameFrameHeight = 91;
inline constexpr int kStageNameFrames = 5;

// The condition panels: victory header rows 0..40, the lower edge 40..50,
// defeat header 50..90 (and its edge to 100), condition line n at 75 + 25 n.
inline constexpr int kConditionWidth = 280;
inline constexpr int kConditionHeight = 1050;
inline constexpr int kConditionRowHeight = 25;
constexpr int conditionRowTop(int n) { return 75 + 25 * n; }

inline constexpr int kSignalWidth = 580;
inline constexpr int kSignalHeight = 80;

// The loading screen's bar: filled in the loading picture at x 194..598,
// y 450..458; the bar picture covers what is not yet loaded.
inline constexpr int kBarLeft = 194;
inline constexpr int kBarRight = 599;
inline constexpr int kBarTop = 450;
inline constexpr int kBarBottom = 459;
inline constexpr int kBarPictureWidth = 513;
inline constexpr int kBarPictureHeight = 60;
inline constexpr int kBarStripHeight = 9;  // rows 0..8 even stages, 9..17 odd ones

// Where the game-over screen draws the three 171-pixel pieces of the bar
// picture.
inline constexpr int kChoicePieceWidth = 171;
inline constexpr int kChoicePieceX[3] = {11, 57, 102};
inline constexpr int kChoicePieceY[3] = {39, 84, 131};

}  // namespace kestrel::forge::battle
