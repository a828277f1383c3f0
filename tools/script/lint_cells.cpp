// The rule of placements: each on free ground of its map, and none on
// another before the battle.
#include <map>
#include <optional>
#include <utility>

#include "map/grid_file.h"
#include "map/stage_map_table.h"
#include "platform/file_reader.h"
#include "platform/game_files.h"
#include "script/lint_rules.h"
#include "story/script_codes.h"

namespace kestrel::script {

namespace {

namespace sc = script_code;

// Terrain values a unit may stand on; 0 is no ground, and above 9 the value
// holds an occupant.
constexpr int kFirstGround = 1;
constexpr int kLastGround = 9;

std::string twoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// The terrain grids of the maps the script loads, read once each from the
// data folder.
class TerrainGrids {
 public:
  explicit TerrainGrids(const std::filesystem::path& folder) : files_(folder) {}

  // The grid of map `map`, or the reason it cannot be had.
  const Result<ByteGrid<int8_t>>& of(int map) {
    auto found = grids_.find(map);
    if (found == grids_.end()) found = grids_.emplace(map, read(map)).first;
    return found->second;
  }

 private:
  Result<ByteGrid<int8_t>> read(int map) const {
    const std::string name = ".\\backgrd\\bstage" + twoDigits(mapNumberOf(map)) + ".map";
    KESTREL_ASSIGN_OR_RETURN(const auto bytes, files_.read(name, file_limit::kGrid));
    auto grid = parseGridFile<int8_t>(bytes);
    if (!grid) return fail(grid.error().within(name));
    return grid;
  }

  GameFiles files_;
  std::map<int, Result<ByteGrid<int8_t>>> grids_;
};

bool isPlacement(uint16_t code) { return code >= sc::kPlaceParty && code <= sc::kPlaceAlly; }

bool knownMap(int map) {
  return map > 0 && map < static_cast<int>(StageMapTable.size()) && StageMapTable[map].isStage();
}

void checkGround(LintContext& lint, TerrainGrids& grids, const ScriptItem& item, int map, int col, int row) {
  if (!knownMap(map)) return;  // told by the table rule
  const auto& grid = grids.of(map);
  if (!grid) return;  // told once, at the map
  const StageMapRow& size = StageMapTable[static_cast<std::size_t>(map)];
  const std::string cell = "cell (" + std::to_string(col) + ", " + std::to_string(row) + ")";
  if (col >= size.width || row >= size.height || col >= grid->rowLength() || row >= grid->rows()) {
    lint.error(item, cell + " is outside map " + std::to_string(map));
    return;
  }
  const int terrain = (*grid)[row][col];
  if (terrain < kFirstGround || terrain > kLastGround)
    lint.error(
        item, cell + " of map " + std::to_string(map) + " is no free ground (terrain " + std::to_string(terrain) + ")");
}

}  // namespace

void checkPlacements(LintContext& lint) {
  std::optional<TerrainGrids> grids;
  if (lint.options.data) grids.emplace(*lint.options.data);
  // A side script places on stage 23's map, in a battle already running.
  int map = lint.sideScript() ? 23 : 0;
  bool battleBegun = lint.sideScript();
  std::map<std::pair<int, int>, const ScriptItem*> placed;
  for (const ScriptItem* item : lint.codes()) {
    if (item->code == sc::kLoadMap) {
      map = operandOf(*item, "");
      battleBegun = false;
      placed.clear();
      if (grids && knownMap(map)) {
        if (const auto& grid = grids->of(map); !grid)
          lint.error(*item, "map " + std::to_string(map) + "'s cells cannot be read: " + grid.error().reason);
      }
    } else if (item->code == sc::kBattle) {
      battleBegun = true;
    } else if (isPlacement(item->code)) {
      const int col = operandOf(*item, "col");
      const int row = operandOf(*item, "row");
      if (grids) checkGround(lint, *grids, *item, map, col, row);
      if (battleBegun) continue;
      const auto [at, fresh] = placed.emplace(std::make_pair(col, row), item);
      if (!fresh)
        lint.error(*item, "cell (" + std::to_string(col) + ", " + std::to_string(row) +
                              ") already holds the placement of " + lineRef(*at->second));
    }
  }
}

}  // namespace kestrel::script
