#pragma once

#include <cstdint>

namespace kestrel {

// The states of the battle scene that move the map's camera: the map view
// moves by them and ends pans, waits and quakes by writing the state back.
// They are the battle scene's own numbers (battle/scene_states.h adds the
// rest); the view needs only these.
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

// States from here on belong to the stage transitions: no ending pan, wait
// or quake may hand the scene back to play under them.
inline constexpr int8_t kFirstTransitionState = 21;

}  // namespace kestrel
