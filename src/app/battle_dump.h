#pragma once

#include <nlohmann/json.hpp>

namespace kestrel {

class BattleScene;

// The running battle as the dump shows it: the scene's state and phase, the
// menu's state, turn and cursor, the camera, every unit and enemy with its
// cell, statistics, state, status, facing and whether it acted, the battle
// stock, the party's gold and the running effects.
nlohmann::ordered_json battleDumpJson(BattleScene& scene);

}  // namespace kestrel
