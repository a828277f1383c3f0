#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/pixel_format.h"

namespace kestrel {

// How the SDL front comes up; every SDL service reads its share.
struct SdlOptions {
  std::string title = "KESTREL";
  int width = 640;   // the game's picture; the window scales it
  int height = 480;
  int scale = 2;     // the window's starting size in multiples of the picture
  bool fullscreen = false;
  bool integerScale = false;
  bool vsync = true;
  double mouseSpeed = 1.0;
  Layout layout = Layout::Rgb565;
  std::filesystem::path recordFile;     // --record: the run's input as a script
  std::filesystem::path screenshotDir = ".";
  const uint8_t* iconRgba = nullptr;    // optional window icon, 32 x 32 RGBA
  int frames = -1;                      // close after this many frames (smoke tests); -1 for never
  std::filesystem::path mediaRoot;      // the disc's root: music/trackNN.*
  bool captureMouse = true;             // relative motion while focused (the game); off for pointer-driven windows
};

}  // namespace kestrel
