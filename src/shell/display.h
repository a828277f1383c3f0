#pragma once

#include <cstdint>
#include <string>

#include "media/screen.h"

namespace kestrel {

// The display record: the screen's surfaces (the flipping chain, the working
// surface and the draw target every screen draws its frame into) and the
// mode they were made for.
struct Display : Screen {
  bool deviceCreated = false;  // the display object exists
  int width = 0;
  int height = 0;
  int bytesPerPixel = 0;
  std::string mediaRoot;  // the disc's root folder, where the opening movie lies

  // Lets the surfaces and the device go and sets every field to its start
  // value.
  void reset();
};

extern Display display;

// Brings up the display for width x height x bits, then the media. Each step
// that can fail shows its own message box and releases the display again.
bool StartDisplay(int width, int height, int bits);
bool SetMode(int width, int height, int bits);
// Registers the display's release with the fatal error (start-up does it
// once the device exists): the primary surface goes and the device is given
// back before the error's message shows.
void RegisterDisplayRelease();
// The same for the keyboard and mouse in the shell's input slot (start-up
// does it once the input exists): they are let go, so the mouse is free to
// answer the message.
void RegisterInputRelease();
void ReleaseDisplay();
void StartMedia();

// The screen operations on the display.
inline void ClearBackBuffer() { ClearBackBuffer(display); }
inline void FlipFrame() { FlipFrame(display); }
inline void PresentFrame() { PresentFrame(display); }
inline void RestoreAllSurfaces() { RestoreAllSurfaces(display); }

}  // namespace kestrel
