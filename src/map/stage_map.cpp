#include "map/stage_map.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "map/grid_file.h"
#include "map/map_pictures.h"
#include "map/stage_map_table.h"
#include "platform/diagnostics.h"
#include "platform/fatal_error.h"
#include "platform/game_files.h"

namespace kestrel {

namespace {

constexpr std::string_view kFirstBackground = ".\\backgrd\\bstage01.pxr";
constexpr std::string_view kMarkerTiles = kMarkerTilesFile;
constexpr std::string_view kFirstStageName = ".\\backgrd\\stname01.pxr";
constexpr std::string_view kAllCondition = ".\\backgrd\\allcondition.pxr";
constexpr std::string_view kAllSignal = ".\\backgrd\\allsignal.pxr";

constexpr int kSystemMemory = 0;
constexpr int kVideoMemory = 1;
constexpr int kKeyed = 1;

// The game's own message in the box, then the real path tried and the
// cause on standard error, so a player with a damaged data folder knows which
// file to replace.
[[noreturn]] void failOn(std::string_view message, std::string_view detail) { FatalError(message, detail); }

void requirePicture(const Sprite& picture, std::string_view message) {
  if (!picture.sp_surface) failOn(message, picture.failure);
}

// Numbers in file names always have two digits: stage 5 is "05".
std::string twoDigits(int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return digits;
}

// A grid of the stage, which must cover at least the table's width x height:
// a smaller one would be read beyond its end, a larger one keeps its own row
// length and the map uses its top-left part.
template <typename Byte>
ByteGrid<Byte> loadGrid(const std::string& file, int minWidth, int minHeight, std::string_view message) {
  auto grid = readGridFile<Byte>(file);
  if (!grid) failOn(message, grid.error().reason);
  if (grid->rowLength() < minWidth || grid->rows() < minHeight) {
    failOn(message, gameFiles.locate(file).value_or(file).string() + ": " + std::to_string(grid->rowLength()) + " x " +
                        std::to_string(grid->rows()) + " grid, the stage needs " + std::to_string(minWidth) + " x " +
                        std::to_string(minHeight));
  }
  return std::move(*grid);
}

}  // namespace

StageMap::StageMap()
    : background(kFirstBackground, 0, 0, 0, 0, kSystemMemory),
      appendage(kMarkerTiles, 0, 0, 0, 0, kVideoMemory, kKeyed),
      tempScreen(kFirstBackground, 0, 0, 0, 0, kSystemMemory),
      stname(kFirstStageName, 0, 0, 0, 0, kSystemMemory, kKeyed),
      allCondition(kAllCondition, 0, 0, 0, 0, kSystemMemory, kKeyed),
      allSignal(kAllSignal, 0, 0, 0, 0, kSystemMemory, kKeyed) {
  using namespace map_pictures;
  appendage.requireAtLeast(kMarkerTilesWidth, kMarkerTilesHeight);
  allCondition.requireAtLeast(kConditionWidth, conditionPictureHeight());
  allSignal.requireSize(kSignalWidth, kSignalHeight);
  tempScreen.requireAtLeast(kTempScreenWidth, kTempScreenHeight);
  // Checked in the game's loading order, so the first picture missing in
  // that order is the one reported.
  requirePicture(background, "Background Surface creat faild.");
  requirePicture(appendage, "Appendage Surface creat faild.");
  requirePicture(stname, "Stname Surface creat faild.");
  requirePicture(allCondition, "Ac Surface creat faild.");
  requirePicture(allSignal, "Signal Surface creat faild.");
  requirePicture(tempScreen, "TempScreen Surface creat faild.");
}

void StageMap::loadStage(int stage) {
  // A stage without a row of its own, or borrowing a row that has no map,
  // has no files to read.
  const bool known = stage >= 0 && stage < static_cast<int>(StageMapTable.size()) &&
                     StageMapTable[static_cast<std::size_t>(stage)].isStage();
  if (!known) failOn("fail to load map file'", "stage " + std::to_string(stage) + ": no map in the stage map table");
  const StageMapRow& row = StageMapTable[static_cast<std::size_t>(stage)];
  const int mapNumber = mapNumberOf(stage);
  if (animStage != 0 && animStage != mapNumber) animStage = 0;

  const std::string base = ".\\backgrd\\bstage" + twoDigits(mapNumber);

  background.sp_surface.reset();
  pixelWidth = kCellWidth * row.width;
  pixelHeight = kCellHeight * row.height;
  width = row.width;
  height = row.height;

  // The table's size is forced on the picture: a larger background serves a
  // smaller stage with its top-left part.
  background = Sprite(base + ".pxr", 0, 0, pixelWidth, pixelHeight, kSystemMemory, kKeyed);
  requirePicture(background, "second back Surface creat faild");

  // The stage's title is optional: without it the opening shows none.
  stname = Sprite(".\\backgrd\\stname" + twoDigits(stage) + ".pxr", 0, 0, 0, 0, kSystemMemory, kKeyed);
  if (!stname.sp_surface) Warning(stname.failure + "; the stage opens without its name");

  if (row.mask == 1) {
    backMap = loadGrid<uint8_t>(base + ".tnt", pixelWidth, pixelHeight, "fail to make back-mapppp info");
  } else {
    // The previous stage's mask does not belong to this background.
    backMap = {};
  }
  terrain = loadGrid<int8_t>(base + ".map", width, height, "fail to load map file'");
  // The range grids of the stage are sized by the battle side once the
  // stage is loaded.
  transeInfo = loadGrid<uint8_t>(base + ".nfo", width, height, "fail to make transe info");

  if (row.animPicture != 0) {
    animStage = mapNumber;
    // A stage whose animation picture is missing simply shows no animation.
    animPicture.emplace(".\\bgani\\bgani" + twoDigits(row.animPicture) + ".pxr", 0, 0, 0, 0, kSystemMemory, kKeyed);
    if (!animPicture->sp_surface) Warning(animPicture->failure + "; the stage shows no background animation");
  } else {
    animStage = 0;
    animPicture.reset();
  }
}

void StageMap::occupy(int column, int row, int code) {
  if (terrain.empty() || !contains(column, row)) return;
  terrain[row][column] = static_cast<int8_t>(terrain[row][column] + code);
}

void StageMap::vacate(int column, int row, int code) {
  if (terrain.empty() || !contains(column, row)) return;
  terrain[row][column] = static_cast<int8_t>(terrain[row][column] - code);
}

uint8_t StageMap::maskAt(int mapX, int mapY) const {
  if (backMap.empty() || mapX < 0 || mapY < 0 || mapX >= pixelWidth || mapY >= pixelHeight) return 0;
  return backMap[mapY][mapX];
}

}  // namespace kestrel
