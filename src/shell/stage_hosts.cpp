// What the shell answers the battle and the story while a stage runs.
#include "shell/stage_hosts.h"

#include "battle/battle_shared.h"
#include "battle/stage_end.h"
#include "media/input.h"
#include "media/sound_bank.h"
#include "rules/party.h"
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
  // The load screen comes with saved games.
  battleHost.openSaveScreen = nullptr;
  battleHost.saveScreenFrame = nullptr;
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

void StartNewGame() {
  newGameParty();
  game.stage = 1;
  game.state = kStatePrepareStage;
  game.stagesEntered = 0;
  party.partyGold = 0;
  resetStageRules();
}

}  // namespace kestrel
