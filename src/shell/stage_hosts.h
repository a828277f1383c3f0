#pragma once

namespace kestrel {

// Tells the battle and the story what the shell answers for a stage of
// `stage`: the devices, the stage and its treasures, the music, the quit
// dialog, the game-over screen's choices and the script's stage changes.
void connectStageHosts(int stage);

// The camp's answers: the mouse, the music, and leaving for the world map.
void connectCampHost();

// The world map's answers: the mouse, the game's state, the music.
void connectWorldMapHost();

// The save screen's load: the chosen slot is resumed by state 4.
void connectSaveScreen();

// The title's and the game-over screen's New game: the start-of-game party,
// stage 1, no gold, no stage entered, the stage rules at their start.
void StartNewGame();

}  // namespace kestrel
