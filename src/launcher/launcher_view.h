#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "launcher/launcher_resources.h"
#include "launcher/menu_layout.h"
#include "platform/surface.h"

namespace kestrel::launcher {

// What a click or a hover makes happen outside the view.
struct ViewActions {
  std::function<void(int waveId)> playWave;                 // asynchronous, cuts off the sound playing
  std::function<void(std::string_view program)> startProgram;  // not waited for, failures ignored
};

// The launcher's one window: draws the menu picture and answers the mouse.
class LauncherView {
 public:
  // Resets the hot items. A bitmap that cannot be read leaves its drawing out.
  LauncherView(const LauncherResources& resources, Layout layout, ViewActions actions);

  // A mouse move at client coordinates: the new hot item, its highlight and
  // the hover sound when the mouse has come onto another entry.
  void onMouseMove(int x, int y);
  // A left-button release: the click's program, sound and quit.
  void onLButtonUp(int x, int y);

  // Paints the window: the plain picture, and over the hot item's rectangle
  // the picture its state calls for.
  void draw(Surface& window) const;

  // The quit message has been posted (exit code 0).
  bool quitPosted() const { return quitPosted_; }

 private:
  const std::optional<Surface>& pictureFor(MenuItem hot) const { return hot == kNoItem ? plain_ : highlighted_; }

  std::optional<Surface> plain_;
  std::optional<Surface> highlighted_;
  ViewActions actions_;
  bool quitPosted_ = false;
};

}  // namespace kestrel::launcher
