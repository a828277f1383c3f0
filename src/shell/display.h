#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"

namespace kestrel {

// The display record: the flipping chain (primary with one back buffer), the
// 640 x 480 working surface in system memory, and the draw target every
// screen draws its frame into.
struct Display {
  bool deviceCreated = false;  // the display object exists
  std::unique_ptr<Surface> primary;
  std::unique_ptr<Surface> backBuffer;
  std::unique_ptr<Surface> workSurface;
  Surface* drawTarget = nullptr;  // backBuffer or workSurface
  Rect screenRect{0, 0, 640, 480};
  int width = 0;
  int height = 0;
  int bytesPerPixel = 0;
  Layout layout = Layout::Rgb565;  // of the mode set, read from the device
  std::string mediaRoot;           // the disc's root folder, where the opening movie lies

  void reset();
};

extern Display display;

// Brings up the display for width x height x bits, then the media. Each step
// that can fail shows its own message box and releases the display again.
bool StartDisplay(int width, int height, int bits);
bool SetMode(int width, int height, int bits);
void ReleaseDisplay();
void StartMedia();

// Fills the back buffer black, whatever the draw target.
void ClearBackBuffer();
// Exchanges the back buffer and the primary surface and shows the new front.
void FlipFrame();
// Copies the working surface to the back buffer when the game draws there,
// then flips.
void PresentFrame();

// Restores every display surface after their memory was lost.
void RestoreAllSurfaces();

}  // namespace kestrel
