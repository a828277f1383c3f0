#pragma once

#include <cstdint>

namespace kestrel {

// What the battle scene is doing (its `state`). The map view moves the
// camera by it and ends pans, waits and quakes by writing it back.
inline constexpr int8_t kScenePlay = 0;
inline constexpr int8_t kSceneScrollRight = 1;  // the cursor touches a screen edge
inline constexpr int8_t kSceneScrollLeft = 2;
inline constexpr int8_t kSceneScrollDown = 3;
inline constexpr int8_t kSceneScrollUp = 4;
inline constexpr int8_t kScenePan = 5;  // camera pan; the unit lists stand still
inline constexpr int8_t kSceneQuake = 6;
inline constexpr int8_t kSceneFrozen = 9;  // a spell plays over a captured screen
inline constexpr int8_t kSceneWait = 10;   // timed wait, then play
inline constexpr int8_t kSceneWaitThenPan = 13;
inline constexpr int8_t kSceneCharacterScreen = 20;
inline constexpr int8_t kSceneTransition = 21;  // title card, fades, banners, game over

// Turn phases (`phase`).
inline constexpr int8_t kPhasePlayer = 0;
inline constexpr int8_t kPhaseAllied = 1;
inline constexpr int8_t kPhaseEnemy = 2;
inline constexpr int8_t kPhaseEnemyBanner = 3;
inline constexpr int8_t kPhasePlayerBanner = 4;

}  // namespace kestrel
