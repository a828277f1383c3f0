#pragma once

// A world map on the headless screen with plain pictures of the game's sizes
// whose pixels tell where they came from: the map's pixel (x, y) holds a
// value of its own, every figure frame, the pointer, each label row and each
// battle-mark frame one value inside a keyed border. The host's hooks note
// the game state and the music.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "campaign/world_map.h"
#include "campaign/world_map_layout.h"
#include "campaign/world_map_view.h"
#include "campaign/world_position.h"
#include "media/input.h"
#include "media/pxr.h"
#include "support/headless_rig.h"
#include "support/screen_rig.h"

namespace kestrel::testing {

namespace WL = world_map_layout;

// The value of map pixel (x, y): never 0, different for neighbours.
inline uint16_t mapValue(int x, int y) { return static_cast<uint16_t>(1 + (x * 7 + y * 131) % 0x7FFE); }

// A route from its points (x 9999: a toggle), with its place on the last.
inline RouteRecord makeRoute(std::vector<std::pair<int, int>> points, int battleMark = 1, int label = 3) {
  RouteRecord r{};
  r.pointCount = static_cast<int32_t>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    r.x[i] = points[i].first;
    r.y[i] = points[i].second;
  }
  for (auto it = points.rbegin(); it != points.rend(); ++it) {
    if (it->first == kRouteToggle) continue;
    r.placeX = it->first;
    r.placeY = it->second;
    break;
  }
  r.battleMark = battleMark;
  r.label = label;
  return r;
}

class WorldMapRig {
 public:
  WorldMapRig() {
    makeScreen(screen, rig.backend().layout());
    writeAll();
    worldMapHost.input = &input;
    worldMapHost.setGameState = [this](int s) { states.push_back(s); };
    worldMapHost.stopMusic = [this](bool forget) { musicStops.push_back(forget); };
  }

  void write(std::string_view gameName, const PxrPicture& p) {
    std::string name(gameName.substr(2));
    std::replace(name.begin(), name.end(), '\\', '/');
    const auto file = rig.folder().path() / name;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(writePxr(file, p).has_value());
  }

  // A sheet of `columns` x `rows` frames of w x h, frame k filled with
  // `base` + k inside a one-pixel border of the key (0).
  static PxrPicture frames(int columns, int rows, int w, int h, uint16_t base) {
    PxrPicture p = makePxrPicture(columns * w, rows * h, 0);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        for (int y = 1; y < h - 1; ++y)
          for (int x = 1; x < w - 1; ++x) p.at(c * w + x, r * h + y) = static_cast<uint16_t>(base + r * columns + c);
    return p;
  }

  void writeAll() {
    PxrPicture map = makePxrPicture(WL::kMapWidth, WL::kMapHeight, 0);
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x) map.at(x, y) = mapValue(x, y);
    write(WL::kMapFile, map);
    PxrPicture labels = makePxrPicture(WL::kLabelsWidth, WL::kLabelsHeight, 0);
    for (int n = 1; n <= WL::kLabelCount; ++n) {
      const Rect r = WL::labelRect(n);
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) labels.at(x, y) = static_cast<uint16_t>(0x2000 + n);
    }
    write(WL::kLabelFile, labels);
    write(WL::kWalkerFile, frames(2, 4, 80, 80, 0x1000));
    write(WL::kLateWalkerFile, frames(2, 4, 80, 80, 0x1100));
    write(WL::kShipFile, frames(2, 4, 80, 80, 0x1200));
    write(WL::kPointerFile, frames(1, 1, 80, 80, 0x1300));
    write(WL::kBattleMarkFile, frames(5, 1, 7, 23, 0x1400));
  }

  // The left button goes down (and comes up again before the next frame).
  void click() {
    input.prevLeftButton = 0;
    input.leftButton = 1;
  }
  void release() {
    input.prevLeftButton = input.leftButton;
    input.leftButton = 0;
  }
  // One frame as the shell runs it: the screen cleared, the map's frame.
  void frame(WorldMap& map) {
    screen.drawTarget->fill(nullptr, 0);
    map.frame();
    release();
  }
  Surface& target() { return *screen.drawTarget; }
  // A route of its own for a stage whose record before it has a journey,
  // the party standing on its first point.
  std::unique_ptr<WorldMap> open(const RouteRecord& route) {
    worldPosition = {route.x[0], route.y[0]};
    return std::make_unique<WorldMap>(kOwnRouteStage, route, screen);
  }
  // The click that starts the zoom, then the zoom's twenty frames.
  void zoomIn(WorldMap& map) {
    click();
    frame(map);
    while (map.step < kZoomSteps) frame(map);
  }
  static constexpr int kOwnRouteStage = 7;

  HeadlessRig rig;
  Screen screen;
  Input input;
  std::vector<int> states;
  std::vector<bool> musicStops;
};

}  // namespace kestrel::testing
