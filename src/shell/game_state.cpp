/*
 * Holds the one global game record, which owns the screens, script, input and sound, and takes it
 * back to its start values.
 */
#include "shell/game_state.h"

#include "campaign/market.h"
#include "campaign/world_map.h"
#include "media/input.h"
#include "media/music_player.h"
#include "media/sound_bank.h"
#include "saves/save_screen.h"
#include "shell/developer_battle.h"
#include "shell/ending_screen.h"
#include "shell/title_screen.h"
#include "story/script_runner.h"

namespace kestrel {

GameState game;

GameState::GameState() = default;
GameState::~GameState() = default;

void GameState::reset() {
  worldMap.reset();
  market.reset();
  script.reset();
  developerBattle.reset();
  title.reset();
  saveScreen.reset();
  ending.reset();
  // Input, sounds and music go last, so they still exist while the screens and script are
  // destroyed.
  input.reset();
  sounds.reset();
  music.reset();
  state = stage = nextStage = 0;
  stagesEntered = 0;
  loadSlot = 0;
  active = cursorShown = false;
  lastTickMs = 0;
  frameDeltaMs = musicTrack = musicElapsedMs = 0;
  treasures.fill(0);
  resume = {};
  closeRequested = false;
}

// The stages between the two ranges do not count: 55 and 67 give true, 56 and 66 false.
bool isLateStory(int32_t stage) { return (stage >= 32 && stage <= 55) || stage >= 67; }

}  // namespace kestrel
