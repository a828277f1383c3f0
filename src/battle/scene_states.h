#pragma once

#include <cstdint>

#include "map/view_states.h"

namespace kestrel {

// What the battle scene is doing (its `state`): the camera states of the map
// view (map/view_states.h), and these.
inline constexpr int8_t kSceneCharacterScreen = 20;
inline constexpr int8_t kSceneTransition = kFirstTransitionState;  // title card, fades, banners, game over

// Turn phases (`phase`).
inline constexpr int8_t kPhasePlayer = 0;
inline constexpr int8_t kPhaseAllied = 1;
inline constexpr int8_t kPhaseEnemy = 2;
inline constexpr int8_t kPhaseEnemyBanner = 3;
inline constexpr int8_t kPhasePlayerBanner = 4;

}  // namespace kestrel
