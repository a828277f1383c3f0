// What the shell answers the battle and the story while a stage runs.
#include "shell/stage_hosts.h"

#include "battle/battle_shared.h"
#include "battle/stage_end.h"
#include "campaign/market.h"
#include "campaign/world_map.h"
#include "media/input.h"
#include "media/sound_bank.h"
#include "rules/party.h"
#include "saves/save_files.h"
#include "saves/save_screen.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "story/story_globals.h"

namespace kestrel {

namespace {

// The game-over screen's quit: as the title's Exit, the music stops, the
// sound bank and the input go, and the frame loop ends after this frame.
void quitGame() {
  StopMusic();
  game.musicTrack = 0;
  game.sounds.reset();
  game.input.reset();
  battleHost.input = nullptr;
  game.closeRequested = true;
}

void connectBattleHost(int stage) {
  battleHost.input = game.input.get();
  battleHost.stage = stage;
  battleHost.treasures = &game.treasures;
  battleHost.quitToTitle = [] { game.state = kStateReturnToTitle; };
  battleHost.setMusic = [](bool on) {
    if (!on) {
      StopMusic();
    } else if (game.musicTrack != 0) {
      StartMusic(game.musicTrack);
    }
  };
  battleHost.startMusic = [](int track) { StartMusic(track); };
  battleHost.stopMusic = [] {
    StopMusic();
    game.musicTrack = 0;
  };
  battleHost.newGame = [] { StartNewGame(); };
  // The system menu's save and load, and the game-over screen's load, run
  // the game's one save screen with the battle's cursor.
  battleHost.openSaveScreen = [](int mode) {
    if (!game.saveScreen) return false;
    game.saveScreen->open(static_cast<int8_t>(mode));
    return true;
  };
  battleHost.saveScreenFrame = [](int x, int y) {
    return game.saveScreen && game.input && game.saveScreen->hostFrame(*game.input, *display.drawTarget, x, y);
  };
  battleHost.quitGame = &quitGame;
  battleHost.changeStage = [](int s) { game.stage = s; };
}

void connectStoryHost() {
  storyHost.stageFinished = [] { game.state = kStatePrepareStage; };
  storyHost.advanceStage = [] { game.stage = game.nextStage; };
  storyHost.changeStage = [](int s, int next) {
    game.stage = s;
    game.nextStage = next;
  };
}

}  // namespace

void connectStageHosts(int stage) {
  connectBattleHost(stage);
  connectStoryHost();
}

void connectCampHost() {
  marketHost.input = game.input.get();
  marketHost.startMusic = [](int track) { StartMusic(track); };
  marketHost.openWorldMap = [] { game.state = kStateLeaveCamp; };
}

void connectWorldMapHost() {
  worldMapHost.input = game.input.get();
  worldMapHost.setGameState = [](int state) { game.state = state; };
  worldMapHost.stopMusic = [](bool forgetTrack) {
    StopMusic();
    if (forgetTrack) game.musicTrack = 0;
  };
}

void connectSaveScreen() {
  // What a save holds of the shell's record, and what a load gives back.
  saveHost = {&game.stage, &game.stagesEntered, &game.treasures};
  saveScreenHost.load = [](int slotIndex) {
    game.loadSlot = static_cast<int8_t>(slotIndex);
    game.resume.fromSlot = true;
    game.state = kStateResumeSave;
  };
}

void StartNewGame() {
  newGameParty();
  game.stage = 1;
  game.state = kStatePrepareStage;
  game.stagesEntered = 0;
  party.partyGold = 0;
  resetStageRules();
}

}  // namespace kestrel
