#pragma once

#include <memory>

#include "platform/surface.h"

namespace kestrel {

class BattleScene;

// The developer's look at a stage map: the battle scene of a stage with its
// map loaded and nothing else on it, the camera scrolling when the cursor
// touches a screen edge. Every map of the stage table can be looked at this
// way, in a window or headless with screenshots.
class StageViewer {
 public:
  // Builds the battle scene of `stage` behind its loading screen and loads
  // the stage's map; a stage without a map is fatal, as in the game.
  explicit StageViewer(int stage);
  ~StageViewer();
  StageViewer(const StageViewer&) = delete;
  StageViewer& operator=(const StageViewer&) = delete;

  // One battle frame, drawn and presented: the cursor moves with the mouse
  // and scrolls the map at the screen's edges.
  void Frame();

  BattleScene& scene() { return *scene_; }
  int cursorX() const { return cursorX_; }
  int cursorY() const { return cursorY_; }

 private:
  std::unique_ptr<BattleScene> scene_;
  std::unique_ptr<Surface> arrow_;
  int cursorX_ = 300;
  int cursorY_ = 240;
};

}  // namespace kestrel
