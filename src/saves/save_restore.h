#pragma once

#include <filesystem>

#include "saves/save_image.h"

namespace kestrel {

class BattleScene;

// A saved battle, checked whole, into the running scene of its stage: the
// camera, the options (applied as their buttons apply them), the world
// position, the gold and stock, the units through their lists' restores,
// the treasures, the roster and item rows, the kinds and the escaped
// count. A restore that still refuses a unit is the damaged-file message,
// naming `file`.
void restoreSavedBattle(BattleScene& scene, const SaveImage& image, const std::filesystem::path& file);

}  // namespace kestrel
