#pragma once

// Where the battle menu puts what its pictures leave open: the places
// inside the information boxes, the roster cards and the message box that
// the game's own layout does not fix, and the opening and pulsing rates.
// The pictures' own rows are in battle_picture_layout.h.

namespace kestrel::menu_places {

// The opening animation of the main and command menus: pixels per ms.
inline constexpr double kOpenRate = 0.6;
// The menus open upwards from an anchor below these lines.
inline constexpr int kMainOpensUpBelow = 320;
inline constexpr int kCommandOpensUpBelow = 363;

// The small box and the roster cards (190 x 79), from the card's corner.
inline constexpr int kPortraitX = 3, kPortraitY = 12;
inline constexpr int kNameX = 52, kNameY = 16;
inline constexpr int kLevelX = 150, kLevelY = 16;
inline constexpr int kHpBarX = 76, kHpBarY = 35;
inline constexpr int kMpBarX = 76, kMpBarY = 55;
inline constexpr int kHpNumberX = 74, kHpNumberY = 32;
inline constexpr int kMpNumberX = 74, kMpNumberY = 52;
inline constexpr int kDoneMarkerX = 40, kDoneMarkerY = 56;
inline constexpr int kCardStatusX = 136, kCardStatusY = 29;

// The large box (268 x 253), from its corner; it moves right and down
// away from a unit in the left or top half of the screen.
inline constexpr int kLargeShiftX = 330;
inline constexpr int kLargeShiftY = 180;
inline constexpr int kLargePortraitX = 23, kLargePortraitY = 45;
inline constexpr int kLargeNameX = 20, kLargeNameY = 18;
inline constexpr int kLargeTextX = 81, kLargeTextY = 45;
inline constexpr int kLargeStatusX = 200, kLargeStatusY = 10;

// The reward panel (224 x 100) of kinds 1 to 4 and 7, from its corner.
inline constexpr int kExpBarX = 37, kExpBarY = 45;
inline constexpr int kGainX = 150, kGainY = 20;
inline constexpr int kRewardIconX = 20, kRewardIconY = 58;
inline constexpr int kRewardNameX = 60, kRewardNameY = 68;
inline constexpr int kRewardGoldX = 150, kRewardGoldY = 20;
// The found panel (224 x 60) of kinds 5 and 6.
inline constexpr int kFoundIconX = 16, kFoundIconY = 13;
inline constexpr int kFoundNameX = 60, kFoundNameY = 22;

// The map overview: its frame's colour value, the markers' size, and the
// pulsing view rectangle (colour values 5..30, 0.05 per ms).
inline constexpr int kMarkerSize = 4;
inline constexpr double kPulseLow = 5;
inline constexpr double kPulseHigh = 30;
inline constexpr double kPulseRate = 0.05;

}  // namespace kestrel::menu_places
