// The "effects" kind: the pictures of the battle's effects: weapon
// slashes and impacts, status icons, sparks, arrows and bursts, the popping
// numbers, the item sparkle and stat labels, snow, the casting circles, the
// special attacks' pictures and the item icons.
#include <cstddef>
#include <string>
#include <vector>

#include "forge/effects/effect_pictures.h"
#include "forge/forge.h"
#include "forge/work_pool.h"
#include "rules/super_attack_table.h"

namespace kestrel::forge::effects {

namespace {
constexpr int kCircleRows = 6;
constexpr int kFacings = 4;
// The attack, number, star, snow and item sheets.
constexpr int kSheets = 5;

struct SpecialFile {
  int special;
  bool late;
  int facing;
};

// Every special's picture in each facing, and the late look of those
// specials that have one.
std::vector<SpecialFile> specialFiles() {
  std::vector<SpecialFile> files;
  for (int s = 0; s < kSpecialCount; ++s)
    for (const bool late : {false, true}) {
      if (late && SpecialTable[static_cast<std::size_t>(s)].lateLook != 1) continue;
      for (int f = 1; f <= kFacings; ++f) files.push_back({s, late, f});
    }
  return files;
}

void run(Output& out) {
  // Each picture is painted on its own: the pool paints them side by side.
  const std::vector<SpecialFile> specials = specialFiles();
  const std::size_t fixed = kSheets + kCircleRows;
  parallelFor(fixed + specials.size(), [&](std::size_t i) {
    switch (i) {
      case 0: out.writePicture(".\\spr\\sp-attack.pxr", attackSheet()); return;
      case 1: out.writePicture(".\\spr\\number-spr.pxr", numberSheet()); return;
      case 2: out.writePicture(".\\spr\\star.pxr", starSheet()); return;
      case 3: out.writePicture(".\\spr\\snow.pxr", snowSheet()); return;
      case 4: out.writePicture(".\\hinfo\\itm.pxr", itemIconSheet()); return;
      default: break;
    }
    if (i < fixed) {
      const int row = static_cast<int>(i - kSheets) + 1;
      out.writePicture(castingCircleFileName(row), castingCircleSheet(row));
      return;
    }
    const SpecialFile& s = specials[i - fixed];
    out.writePicture(specialFileName(s.special, s.late, s.facing), specialPicture(s.special, s.late, s.facing));
  });
}

int files() { return kSheets + kCircleRows + static_cast<int>(specialFiles().size()); }

const Registration reg{
    {"effects", "the battle's effects: slashes, numbers, sparkles, circles, specials, item icons", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::effects
