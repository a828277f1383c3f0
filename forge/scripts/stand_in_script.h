#pragma once

// A stage with no hand-written script still has to be playable from the
// world map to its victory: the forge writes it a stand-in in the script's
// text form, built from the stage's map and the cast its rules ask for.

#include <string>

namespace kestrel::forge::scripts {

// The stand-in's text: the map, the party near one edge, a few enemies near
// the other, every unit the stage's rules look for, a short opening with the
// stage's title, the battle and its victory sections.
std::string standInScript(int stage);

}  // namespace kestrel::forge::scripts
