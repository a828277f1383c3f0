#pragma once

// The ending's clocks: the rates of its fades and timers, per millisecond.
// A fade runs over 254 levels, so a rate r takes 254 / r ms each way.

namespace kestrel::ending {

// The story screen.
inline constexpr double kBackgroundFadeSpeed = 0.2;  // 1270 ms in, 1270 ms out at the end
inline constexpr double kPhotoFadeSpeed = 0.05;      // 5080 ms each way
inline constexpr double kLineFadeSpeed = 0.1;        // 2540 ms each way
inline constexpr double kScrollSpeed = 0.02;         // rows per ms: 1237 rows in 61850 ms

// The closing screen: its picture and mark fade at 0.1 (2540 ms each way)
// while a timer at 0.1 per ms paces it. The timer runs to 800; then the
// picture fades out and the timer restarts at 200, then the mark fades out
// and it restarts at 500, and when it passes 800 again the credits follow.
inline constexpr double kClosingFadeSpeed = 0.1;
inline constexpr double kClosingTimerSpeed = 0.1;
inline constexpr int kClosingTimerLimit = 800;
inline constexpr double kClosingBackOutTimer = 200;
inline constexpr double kClosingMarkOutTimer = 500;

// The credits: each picture about 1814 ms in and as long out.
inline constexpr double kCreditFadeSpeed = 0.14;

// A fade starts from black (0) going up, or from the full picture (254)
// going down.
inline constexpr double kFadeBlack = 0;
inline constexpr double kFadeFull = 254;

}  // namespace kestrel::ending
