#pragma once

#include "platform/game_files.h"
#include "platform/result.h"

namespace kestrel {

// The game folder is looked at before the display comes up: it must be a
// folder that can be read and that holds the title picture ".\menu\sa.pxr",
// the first file the game reads. Refused with one line naming the folder's
// real path, what is wrong and how to make one ("data folder
// /home/p/kestrel-data: no such folder; make one with `kestrel-forge
// /home/p/kestrel-data`, or give --data the folders copied from the game
// disc").
Result<void> checkDataFolder(const GameFiles& files);

// The game's text for a game folder without its title picture: the title's
// own message, which is what the game would end with a moment later.
inline constexpr const char* kNoTitlePicture = "sa Surface creat faild";

}  // namespace kestrel
