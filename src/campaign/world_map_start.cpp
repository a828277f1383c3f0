// Opening the world map: the pictures, the party's start, the view and the
// first segment. A stage without a journey only moves the party.
#include <string_view>

#include "battle/script_link.h"
#include "campaign/world_map.h"
#include "campaign/world_map_layout.h"
#include "campaign/world_map_view.h"
#include "campaign/world_position.h"
#include "platform/fatal_error.h"
#include "rules/stage_table.h"

namespace kestrel {

namespace {

struct MapPicture {
  std::string_view file;
  int width;
  int height;
  int colorKey;
  std::string_view missing;  // the fatal text when it does not load
};

namespace L = world_map_layout;

constexpr MapPicture kMap{L::kMapFile, L::kMapWidth, L::kMapHeight, 0, "맵0 화면이 없습니다."};
constexpr MapPicture kLabels{L::kLabelFile, L::kLabelsWidth, L::kLabelsHeight, 1, "맵1 화면이 없습니다."};
constexpr MapPicture kWalker{L::kWalkerFile, L::kFigureWidth, L::kFigureHeight, 1, "맵2 화면이 없습니다."};
constexpr MapPicture kLateWalker{L::kLateWalkerFile, L::kFigureWidth, L::kFigureHeight, 1, "맵2 화면이 없습니다."};
constexpr MapPicture kShip{L::kShipFile, L::kFigureWidth, L::kFigureHeight, 1, "맵3 화면이 없습니다."};
constexpr MapPicture kPointer{L::kPointerFile, L::kPointerSide, L::kPointerSide, 1, "맵4 화면이 없습니다."};
constexpr MapPicture kBattleMark{L::kBattleMarkFile, L::kMarkFrames* L::kMarkWidth, L::kMarkHeight, 1,
                                 "맵5 화면이 없습니다."};

std::unique_ptr<Sprite> loadMapPicture(const MapPicture& p) {
  auto sprite = std::make_unique<Sprite>(p.file, 0, 0, 0, 0, 0, p.colorKey);
  sprite->requireSize(p.width, p.height);
  if (!sprite->sp_surface) FatalError(p.missing, sprite->failure);
  return sprite;
}

// A journey has 1 to 20 points; any other count (a stage without a record)
// shows none, as a stage that stores the party's place does.
bool hasJourney(const RouteRecord& r) { return r.pointCount >= 1 && r.pointCount <= kRoutePoints; }

// Stages outside the table have no journey: an empty record.
constexpr RouteRecord kNoRoute{};

const RouteRecord& stageRecord(int stage) { return stage >= 1 && stage <= kRouteCount ? routeOf(stage) : kNoRoute; }

// The record of the stage played before `stage`: the next-stage rule skips
// up to two numbers without a stage, so the look-back skips them too.
const RouteRecord* stageBefore(int stage) {
  for (int s = stage - 1; s >= 1 && s >= stage - 3; --s) {
    if (s <= kRouteCount && isStageNumber(s)) return &routeOf(s);
  }
  return nullptr;
}

}  // namespace

WorldMap::WorldMap(int stage, Screen& screen) : WorldMap(stage, stageRecord(stage), screen) {}

WorldMap::WorldMap(int stage, const RouteRecord& r, Screen& screen) : route(stage - 1), screen_(screen), record_(r) {
  if (!hasJourney(record())) {
    // The party stands where the stage keeps it, and the stage starts.
    if (record().pointCount == kRouteToggle) {
      worldPosition.partyX = record().x[0];
      worldPosition.partyY = record().y[0];
    }
    ended_ = true;
    if (worldMapHost.setGameState) worldMapHost.setGameState(kStartStageState);
    if (worldMapHost.stopMusic) worldMapHost.stopMusic(false);
    return;
  }
  loadPictures();
  takeStartPoint();
  const ViewOrigin view = chooseView(x_.data(), y_.data(), record().pointCount);
  viewX = view.x;
  viewY = view.y;
  figureX_ = x_[0];
  figureY_ = y_[0];
  pointIndex = 1;
  if (!routeFinished()) prepareSegment();
  phase = 0;
  step = 0;
  loaded = 1;
  if (worldMapHost.setGameState) worldMapHost.setGameState(kWorldMapState);
}

void WorldMap::loadPictures() {
  mapPicture = loadMapPicture(kMap);
  labels = loadMapPicture(kLabels);
  figure[0] = loadMapPicture(story.lateStory ? kLateWalker : kWalker);
  figure[1] = loadMapPicture(kShip);
  pointer = loadMapPicture(kPointer);
  battleIcon = loadMapPicture(kBattleMark);
}

// Point 0 is where the party stands. Stage 1's record keeps the start of the
// game there, so a new game begins on it; any later stage takes the place
// the stage before left the party in when that stage had no journey.
void WorldMap::takeStartPoint() {
  const RouteRecord& r = record();
  if (route == 0) {
    worldPosition.partyX = r.x[0];
    worldPosition.partyY = r.y[0];
  } else if (const RouteRecord* before = stageBefore(route + 1); before && before->pointCount == kRouteToggle) {
    worldPosition.partyX = before->x[0];
    worldPosition.partyY = before->y[0];
  }
  x_ = r.x;
  y_ = r.y;
  x_[0] = worldPosition.partyX;
  y_[0] = worldPosition.partyY;
}

}  // namespace kestrel
