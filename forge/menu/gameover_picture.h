#pragma once

#include <array>
#include <string>

#include "forge/common/canvas.h"

namespace kestrel::forge::menu {

// The game-over picture, 640 x 480: a blood-red dusk over a field of fallen
// swords, the three choices (restart, load, quit) in their hit boxes.
Canvas paintGameOver();

// The picture without its choices: sky, moon, field and heading.
Canvas paintGameOverBackdrop();
// The three choice plates, each filling its hit box; returns where each
// label's letters went.
std::array<Rect, 3> paintGameOverChoices(Canvas& canvas);
// The label of choice 0..2, as data/menu.txt words it.
std::string gameOverLabel(int choice);

}  // namespace kestrel::forge::menu
