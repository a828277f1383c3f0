#pragma once

// The world map between two stages: the whole continent, a zoom onto the
// region of the journey, the party figure walking the stage's route to its
// place, the place's name opening and, before a battle, the battle mark.
// The left button skips ahead and finally leaves for the stage.

#include <array>
#include <functional>
#include <memory>

#include "media/screen.h"
#include "media/sprite.h"
#include "platform/rect.h"
#include "rules/route_table.h"

namespace kestrel {

class Input;

// The game states the world map hands over to.
inline constexpr int kWorldMapState = 5;
inline constexpr int kStartStageState = 7;

// What the world map asks of the program around it. The shell fills it
// before it makes a WorldMap.
struct WorldMapHost {
  Input* input = nullptr;  // the left button skips ahead
  // The game's state becomes `state` (kWorldMapState or kStartStageState).
  std::function<void(int state)> setGameState;
  // The disc stops; with `forgetTrack` the current track becomes 0 as well.
  std::function<void(bool forgetTrack)> stopMusic;

  void reset() { *this = WorldMapHost{}; }
};

extern WorldMapHost worldMapHost;

// The walk along one segment of the route: what is left of it on each
// axis, the step directions, the error term of the minor axis, the steps
// taken, and whether each axis moves the view in place of the figure.
struct RouteSegment {
  int lengthX = 0;  // the whole segment, for the error term
  int lengthY = 0;
  int restX = 0;
  int restY = 0;
  int signX = 0;
  int signY = 0;
  int error = 0;
  int steps = 0;
  bool followX = false;
  bool followY = false;
};

class WorldMap {
 public:
  // Opens the map for `stage` drawing into `screen`'s draw target, or, for a
  // stage without a journey, only moves the party and starts the stage.
  WorldMap(int stage, Screen& screen);
  // The same with a route of its own in place of the stage's record (the
  // stage still names the record looked back on), copied.
  WorldMap(int stage, const RouteRecord& route, Screen& screen);
  ~WorldMap();
  WorldMap(const WorldMap&) = delete;
  WorldMap& operator=(const WorldMap&) = delete;

  // One frame: the click, then the opening or the zoom and journey.
  void frame();

  // Where the figure stands on the map, and which way it faces (the row of
  // its frames: up 0, down 80, left 160, right 240).
  int figureX() const { return figureX_; }
  int figureY() const { return figureY_; }
  int facingRow() const;
  bool routeFinished() const { return pointIndex >= record().pointCount; }
  // The route's points with point 0 the party's start.
  const std::array<int, kRoutePoints>& pointsX() const { return x_; }
  const std::array<int, kRoutePoints>& pointsY() const { return y_; }

  std::unique_ptr<Sprite> mapPicture;
  std::unique_ptr<Sprite> labels;
  std::array<std::unique_ptr<Sprite>, 2> figure;
  std::unique_ptr<Sprite> pointer;
  std::unique_ptr<Sprite> battleIcon;
  int route = 0;  // stage - 1
  int phase = 0;  // 0 opening, 20 zoom and journey
  int step = 0;
  int viewX = 0;
  int viewY = 0;
  int pointIndex = 0;
  int figureSheet = 0;
  RouteSegment segment;
  int animTimer = 0;
  int animFrame = 0;
  int labelGrow = 0;
  int iconFrame = 0;
  int loaded = 0;

 private:
  const RouteRecord& record() const { return record_; }
  void loadPictures();
  void takeStartPoint();
  void prepareSegment();
  void clicked();
  void jumpToEnd();
  void leave();
  void walkStep();
  bool followStep(bool follow, int sign, int figureScreen, int centre, int& view, int limit);
  void endFollowNearTarget();
  void nextTarget();
  void drawOpening();
  void drawZoom();
  void drawJourney();
  void drawFinish(const Rect& figureRect);
  Rect figureFrame() const;
  bool blit(const Rect& dst, const Sprite& sprite, const Rect& src, bool keyed);
  void end();

  Screen& screen_;
  RouteRecord record_{};  // a copy: a route of its own may be a temporary
  std::array<int, kRoutePoints> x_{};
  std::array<int, kRoutePoints> y_{};
  int figureX_ = 0;
  int figureY_ = 0;
  bool ended_ = false;
};

}  // namespace kestrel
