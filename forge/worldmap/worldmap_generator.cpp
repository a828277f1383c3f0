// The "worldmap" kind: the world map, its place names, the party's figures,
// the destination marker and the battle mark.
#include <string>
#include <vector>

#include "campaign/world_map_layout.h"
#include "forge/common/authored_text.h"
#include "forge/forge.h"
#include "forge/work_pool.h"
#include "forge/worldmap/worldmap_pictures.h"

namespace kestrel::forge::worldmap {

namespace {

namespace L = world_map_layout;

// Paints the world map's seven pictures and writes each to its own file. The registration offers
// run as the "worldmap" kind; run loads the place names first, then splits the pictures into
// parallel jobs, of which only the label picture reads the names.
std::vector<std::string> placeNames() {
  const AuthoredText texts = AuthoredText::load("world_map.txt");
  std::vector<std::string> names;
  // Keys count from 1 but the vector from 0, so place n lands in names[n - 1].
  for (int n = 1; n <= L::kLabelCount; ++n) names.push_back(texts.text("place." + AuthoredText::number(n)));
  return names;
}

void run(Output& out) {
  const std::vector<std::string> names = placeNames();
  // A count above 7 would send the extra indexes to default and write the battle mark again.
  parallelFor(7, [&out, &names](std::size_t k) {
    switch (k) {
      case 0: out.writePicture(L::kMapFile, mapPicture()); break;
      case 1: out.writePicture(L::kLabelFile, labelPicture(names)); break;
      case 2: out.writePicture(L::kWalkerFile, walkerPicture(false)); break;
      case 3: out.writePicture(L::kLateWalkerFile, walkerPicture(true)); break;
      case 4: out.writePicture(L::kShipFile, shipPicture()); break;
      case 5: out.writePicture(L::kPointerFile, pointerPicture()); break;
      default: out.writePicture(L::kBattleMarkFile, battleMarkPicture()); break;
    }
  });
}

// One for each index run handles, so both change together.
int files() { return 7; }

const Registration reg{
    {"worldmap", "the world map, its place names, the party's figures, the marker and the battle mark", &run, &files}};

}  // namespace

}  // namespace kestrel::forge::worldmap
