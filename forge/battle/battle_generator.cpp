// The "battle" kind: the pictures of the battle scene around the map: stage
// names, title card panels, victory banner, range markers, the circle of
// special attacks and the loading screens.
#include <cstdio>
#include <string>

#include "forge/battle/battle_pictures.h"
#include "forge/forge.h"
#include "map/stage_map_table.h"

namespace kestrel::forge::battle {

namespace {
// The seven pictures besides the stage names.
constexpr int kSharedPictures = 7;

void run(Output& out) {
  for (std::size_t s = 0; s < StageMapTable.size(); ++s) {
    if (!StageMapTable[s].isStage()) continue;
    char name[32];
    std::snprintf(name, sizeof name, ".\\backgrd\\stname%02d.pxr", static_cast<int>(s));
    out.writePicture(name, stageNamePicture(static_cast<int>(s)));
  }
  out.writePicture(".\\backgrd\\circle.pxr", circlePicture());
  out.writePicture(".\\backgrd\\allcondition.pxr", conditionPicture());
  out.writePicture(".\\backgrd\\allsignal.pxr", signalPicture());
  out.writePicture(".\\spr\\Tile.pxr", markerTiles());
  out.writePicture(".\\menu\\ld1.pxr", loadingPicture(1));
  out.writePicture(".\\menu\\ld2.pxr", loadingPicture(2));
  out.writePicture(".\\menu\\ld1bar.pxr", loadingBarPicture());
}

int files() {
  int stages = 0;
  for (const StageMapRow& row : StageMapTable) stages += row.isStage() ? 1 : 0;
  return stages + kSharedPictures;
}

const Registration reg{
    {"battle", "stage names, title card panels, markers and loading screens of the battle", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::battle
