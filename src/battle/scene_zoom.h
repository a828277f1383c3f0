#pragma once

#include <array>
#include <cstdint>

namespace kestrel {

// The zoom of special attacks: the frame's window shrinks in eight steps
// from 610 x 457 to 400 x 300 (stretched over the whole screen each time),
// holds, and grows back the same way.
inline constexpr std::array<int, 8> kZoomWidths = {610, 580, 550, 520, 490, 460, 430, 400};
inline constexpr std::array<int, 8> kZoomHeights = {457, 435, 412, 390, 367, 345, 322, 300};
inline constexpr int kZoomHeldWidth = 400;
inline constexpr int kZoomHeldHeight = 300;

// Zoom stages (`zoomStage`).
inline constexpr int8_t kZoomNone = 0;
inline constexpr int8_t kZoomWaitForPan = 1;  // the camera pans to the point
inline constexpr int8_t kZoomIn = 2;
inline constexpr int8_t kZoomHeld = 3;
inline constexpr int8_t kZoomOut = 4;  // set by the special attack when it is done
inline constexpr int8_t kZoomDone = 5;

// The zoom clock runs at 0.008 per millisecond; at 15 (1875 ms, the pan
// long over) the window starts to shrink.
inline constexpr double kZoomClockRate = 0.008;
inline constexpr double kZoomClockEnd = 15;

}  // namespace kestrel
