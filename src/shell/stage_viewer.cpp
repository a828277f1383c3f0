#include "shell/stage_viewer.h"

#include <algorithm>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "map/draw_list.h"
#include "battle/scene_states.h"
#include "media/input.h"
#include "shell/display.h"
#include "shell/game_state.h"

namespace kestrel {

namespace {

constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = 17;
// Over every sprite of the map.
constexpr int kArrowDepth = 1 << 20;

// A plain arrow, white with a dark edge, keyed on 0: the battle menu's own
// cursor is not part of the bare map.
std::unique_ptr<Surface> makeArrow(Layout layout) {
  auto arrow = std::make_unique<Surface>(kArrowWidth, kArrowHeight, layout);
  arrow->fill(nullptr, 0);
  arrow->setColorKey(0);
  const uint16_t white = fromRgb8({255, 255, 255}, layout);
  const uint16_t edge = fromRgb8({8, 8, 8}, layout);
  for (int y = 0; y < kArrowHeight; ++y) {
    // The head widens by one pixel a row down to row 10, then the shaft.
    const int width = y <= 10 ? y + 1 : (y <= 14 ? 3 : 0);
    const int from = y <= 10 ? 0 : 2 + (y - 11) / 2;
    for (int x = from; x < std::min(from + width, kArrowWidth); ++x) {
      const bool border = x == from || x == from + width - 1 || y == 10 || y == 14;
      arrow->set(x, y, border ? edge : white);
    }
  }
  return arrow;
}

// The edge test of the battle cursor, each later edge overriding the
// earlier: right, down, left, up.
int8_t edgeScroll(int& x, int& y) {
  int8_t r = kScenePlay;
  if (x >= kScreenWidth - 1) {
    x = kScreenWidth - 1;
    r = kSceneScrollRight;
  }
  if (y >= kScreenHeight - 1) {
    y = kScreenHeight - 1;
    r = kSceneScrollDown;
  }
  if (x < 1) {
    x = 0;
    r = kSceneScrollLeft;
  }
  if (y < 1) {
    y = 0;
    r = kSceneScrollUp;
  }
  return r;
}

}  // namespace

StageViewer::StageViewer(int stage) {
  scene_ = std::make_unique<BattleScene>(stage, display);
  battleShared.scene = scene_.get();
  scene_->loadStage(stage);
  arrow_ = makeArrow(display.layout);
}

StageViewer::~StageViewer() {
  if (battleShared.scene == scene_.get()) battleShared.scene = nullptr;
}

void StageViewer::Frame() {
  if (game.input) {
    // The input's motion lies within kMouseMotionLimit, so the doubling fits.
    cursorX_ = std::clamp(cursorX_ + 2 * game.input->mouseDX, 0, kScreenWidth - 1);
    cursorY_ = std::clamp(cursorY_ + 2 * game.input->mouseDY, 0, kScreenHeight - 1);
  }
  const int8_t scroll = edgeScroll(cursorX_, cursorY_);
  // Pans, waits and quakes end by themselves; only play gives way to scrolling.
  if (scene_->state < kScenePan) scene_->state = scroll;
  const Rect whole{0, 0, kArrowWidth, kArrowHeight};
  scene_->queueDraw(kDrawKeyed, kArrowDepth, whole,
                    Rect{cursorX_, cursorY_, cursorX_ + kArrowWidth, cursorY_ + kArrowHeight}, arrow_.get());
  scene_->frame(game.frameDeltaMs);
}

}  // namespace kestrel
