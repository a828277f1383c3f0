#include "shell/shell.h"

#include <cstdio>
#include <filesystem>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/script_link.h"
#include "battle/stage_end.h"
#include "campaign/market.h"
#include "campaign/world_map.h"
#include "media/font_sheets.h"
#include "media/input.h"
#include "media/movie_player.h"
#include "media/music_player.h"
#include "media/sound_bank.h"
#include "platform/command_line.h"
#include "platform/diagnostics.h"
#include "platform/fatal_error.h"
#include "platform/platform.h"
#include "rules/party.h"
#include "rules/random.h"
#include "rules/stage_table.h"
#include "rules/stage_treasures.h"
#include "saves/save_files.h"
#include "saves/save_screen.h"
#include "shell/data_folder.h"
#include "shell/developer_battle.h"
#include "shell/display.h"
#include "shell/ending_screen.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/stage_hosts.h"
#include "shell/state_trail.h"
#include "shell/title_screen.h"
#include "story/script_runner.h"

namespace kestrel {

namespace {

// The game window's share of the messages: activation and closing. Returns
// true when the window is to be destroyed.
bool windowProc(const WindowMessage& m) {
  switch (m.kind) {
    case WindowMessage::Kind::Activate:
      // No frame ran while the window was in the background: the time away
      // is no frame's time, as after the movie.
      if (m.active && !game.active) game.lastTickMs = platform.clock->ticks();
      game.active = m.active;
      game.cursorShown = !m.active;
      platform.window->showCursor(game.cursorShown);
      return false;
    case WindowMessage::Kind::Close:
      // Closing destroys the window; RunGame tears down after the loop.
      return true;
    default: return false;
  }
}

// State 1: the opening movie, played to its end or until skipped.
void stepOpening() {
  game.ending.reset();
  PlayOpeningMovie();
  game.state = kStateTitle;
  StartMusic(2);
}

void stepTitle() {
  ClearBackBuffer();
  if (game.title) game.title->Frame();
  PresentFrame();
}

void stepPrepareStage() {
  game.title.reset();
  game.script.reset();
  if (game.stage == 58 || game.stage == 90) {
    StartMusic(4);
    // Stage 58 ends the first story with the first epilogue, 90 the second.
    game.ending = std::make_unique<EndingScreen>(game.stage == 58 ? 1 : 2);
    ClearBackBuffer();
    game.state = kStateEnding;
    return;
  }
  if (story.stageOverride != 0) game.stage = story.stageOverride;
  game.nextStage = NextStageAfter(game.stage);
  game.stagesEntered += 1;
  story.lateStory = isLateStory(game.stage);
  connectCampHost();
  game.market = std::make_unique<Market>(game.stage, display);
  if (game.market->campNumber == kNoCamp) {
    game.state = kStateLeaveCamp;
    return;
  }
  // The camp starts its own music (track 3) as it opens.
  game.state = kStateCamp;
  ClearBackBuffer();
}

// State 4: the stage of the resume point, continued at its turn: the
// script passes over every section up to that turn and the battle waits for
// the next turn marker.
void stepResumeSave() {
  game.script.reset();
  StopMusic();
  if (game.resume.fromSlot) {
    // The slot's file is read again: one gone since the list was read is
    // the damaged message when its full load comes.
    ReadSave(game.loadSlot, SaveRead::Summary);
    const SlotSummary& slot = slotSummaries[static_cast<std::size_t>(game.loadSlot)];
    game.resume = {true, slot.stage, slot.turn, slot.choice};
  }
  game.stage = game.resume.stage;
  story.scriptChoice = game.resume.choice;
  game.nextStage = NextStageAfter(game.stage);
  story.stageOverride = 0;
  story.lateStory = isLateStory(game.stage);
  resetStageRules();
  connectStageHosts(game.stage);
  game.script = std::make_unique<ScriptRunner>(game.stage, game.resume.turn, display);
  BattleScene& scene = game.script->scene();
  scene.menu->turn = game.resume.turn;
  if (game.resume.fromSlot) ReadSave(game.loadSlot, SaveRead::Full);
  scene.state = 0;
  game.state = kStateStageRun;
}

// State 5: the journey to the stage, presented by a flip alone.
void stepWorldMap() {
  ClearBackBuffer();
  if (game.worldMap) {
    worldMapHost.input = game.input.get();
    game.worldMap->frame();
  }
  FlipFrame();
}

void stepStageRun() {
  if (game.developerBattle) {
    game.developerBattle->Frame();
    return;
  }
  if (game.script) {
    battleHost.input = game.input.get();
    game.script->frame(game.frameDeltaMs);
    return;
  }
  ClearBackBuffer();
  PresentFrame();
}

// The stage's hidden treasures, as a stage start copies them.
void copyStageTreasures() {
  if (const auto* t = stageTreasures(game.stage)) {
    game.treasures = *t;
  } else {
    game.treasures.fill(0);
  }
}

// State 7: the stage begins from its script's first byte.
void stepStartStage() {
  game.worldMap.reset();
  story.stageBonus = 0;
  story.stageOverride = 0;
  copyStageTreasures();
  story.outcomeCode = 30;
  resetStageRules();
  connectStageHosts(game.stage);
  game.script = std::make_unique<ScriptRunner>(game.stage, 0, display);
  game.state = kStateStageRun;
}

void stepReturnToTitle() {
  game.developerBattle.reset();
  game.script.reset();
  ClearBackBuffer();
  FlipFrame();
  game.title = std::make_unique<TitleScreen>();
  StopMusic();
  StartMusic(2);
  game.state = kStateTitle;
  game.stage = 1;
}

// State 9: the camp takes the mouse and draws itself.
void stepCamp() {
  if (game.market) {
    marketHost.input = game.input.get();
    game.market->input(game.frameDeltaMs);
    game.market->draw(game.frameDeltaMs);
  }
  PresentFrame();
}

// State 10: the camp's purchases and changes go back to the party as it
// closes; the world map of the stage opens (state 5), or the stage starts at
// once when its record has no journey (state 7).
void stepLeaveCamp() {
  game.market.reset();
  connectWorldMapHost();
  game.worldMap = std::make_unique<WorldMap>(game.stage, display);
}

// The ending hands over to the title itself when it finishes.
void stepEnding() {
  if (game.ending) game.ending->Frame();
  PresentFrame();
}

void runState() {
  switch (game.state) {
    case kStateOpening: stepOpening(); break;
    case kStateTitle: stepTitle(); break;
    case kStatePrepareStage: stepPrepareStage(); break;
    case kStateResumeSave: stepResumeSave(); break;
    case kStateWorldMap: stepWorldMap(); break;
    case kStateStageRun: stepStageRun(); break;
    case kStateStartStage: stepStartStage(); break;
    case kStateReturnToTitle: stepReturnToTitle(); break;
    case kStateCamp: stepCamp(); break;
    case kStateLeaveCamp: stepLeaveCamp(); break;
    case kStateEnding: stepEnding(); break;
    default: break;
  }
}

bool altTabHeld() { return game.input && game.input->IsKeyDown(kScanLeftAlt) && game.input->IsKeyDown(kScanTab); }

// Handles every waiting window message, as the message pump does.
void pumpMessages() {
  WindowMessage m;
  while (platform.window->peekMessage(m)) {
    if (windowProc(m)) game.closeRequested = true;
  }
}

// Runs frames back to back; returns to the message pump when the window
// closes or goes to the background, or when left Alt and Tab are held
// during a stage.
void RunFrames() {
  for (;;) {
    platform.window->beginFrame();
    pumpMessages();
    if (game.closeRequested || !game.active) return;
    RunOneFrame();
    if (game.closeRequested) return;
    if (game.state == kStateStageRun && altTabHeld()) return;
  }
}

// The developer's --play N: stage N with a new game's party, from its
// script's start as after the world map, or resumed at --turn T as a saved
// game is.
void startPlaying(const DeveloperStart& start) {
  game.title.reset();
  newGameParty();
  party.partyGold = 0;
  game.stage = start.playStage;
  game.nextStage = NextStageAfter(game.stage);
  game.stagesEntered = 1;
  story.lateStory = isLateStory(game.stage);
  story.scriptChoice = start.playChoice;
  if (start.playTurn == 0) {
    game.state = kStateStartStage;
    return;
  }
  game.resume = {false, start.playStage, start.playTurn, start.playChoice};
  game.state = kStateResumeSave;
}

// The developer's --camp N: stage N prepared as after the stage before it,
// for a new game's party with the gold given.
void startAtCamp(const DeveloperStart& start) {
  game.title.reset();
  newGameParty();
  party.partyGold = start.campGold;
  game.stage = start.campStage;
  game.stagesEntered = 0;
  game.state = kStatePrepareStage;
}

// The developer's --world N: stage N's journey on the world map, for a new
// game's party.
void startAtWorldMap(const DeveloperStart& start) {
  game.title.reset();
  newGameParty();
  game.stage = start.worldStage;
  game.nextStage = NextStageAfter(game.stage);
  story.lateStory = isLateStory(game.stage);
  game.state = kStateLeaveCamp;
}

}  // namespace

bool ShellWindowProc(const WindowMessage& m) {
  if (windowProc(m)) game.closeRequested = true;
  return game.closeRequested;
}

void PlayOpeningMovie() {
  PlayMovie(display, (std::filesystem::path(display.mediaRoot) / "opening.avi").string(), platform.sound,
            MovieFlip::PageFlip, &ShellWindowProc, game.cursorShown);
  // The movie's whole length is no frame's time.
  game.lastTickMs = platform.clock->ticks();
}

int32_t NextStageAfter(int32_t stage) {
  int32_t n = stage + 1;
  if (!isStageNumber(n)) ++n;
  if (!isStageNumber(n)) ++n;
  return n;
}

void RunOneFrame() {
  if (game.input) game.input->Update();
  const uint32_t t = platform.clock->ticks();
  game.frameDeltaMs = static_cast<int32_t>(t - game.lastTickMs);
  game.lastTickMs = t;
  RepeatMusic(game.frameDeltaMs);
  if (platform.cdAudio) platform.cdAudio->poll();
  noteState(game.state, game.stage);
  runState();
}

ShellExit RunGame(uint32_t seed, DeveloperStart start, const std::function<void()>& beforeTeardown) {
  // A missing or empty game folder is said in words before the display
  // takes the screen.
  if (const auto folder = checkDataFolder(gameFiles); !folder) FatalError(kNoTitlePicture, folder.error().reason);
  if (!StartDisplay(640, 480, 16)) return {1, ExitReason::Startup};
  seedRandom(seed);
  LoadFonts();
  // The save screen reads the slots' summaries once, for the whole run.
  connectSaveScreen();
  game.saveScreen = std::make_unique<SaveScreen>();
  if (start.skipOpening && game.state == kStateOpening) {
    game.state = kStateTitle;
    StartMusic(2);
  }
  if (start.endingVariant != 0) {
    game.stage = start.endingVariant == 1 ? 58 : 90;
    game.state = kStatePrepareStage;
  }
  if (start.playStage != 0) startPlaying(start);
  if (start.campStage != 0) startAtCamp(start);
  if (start.worldStage != 0) startAtWorldMap(start);
  int refused = 0;
  if (start.viewStage != 0) {
    game.title.reset();
    game.stage = start.viewStage;
    // A new game's party, and the stage's hidden treasures as a stage start
    // copies them.
    newGameParty();
    copyStageTreasures();
    auto battle = DeveloperBattle::start(start.viewStage, start.placements);
    if (battle) {
      game.developerBattle = std::move(*battle);
    } else {
      std::fprintf(stderr, "kestrel: %s\n", printable(battle.error().reason).c_str());
      refused = cli::kBadUsage;
      game.closeRequested = true;
    }
    game.state = kStateStageRun;
  }
  for (;;) {
    pumpMessages();
    if (game.closeRequested) break;
    if (game.active) {
      RunFrames();
    } else {
      platform.window->waitMessage();
    }
    if (game.closeRequested) break;
  }
  if (beforeTeardown) beforeTeardown();
  // The window is destroyed: music and media go, then the display.
  StopMusic();
  game.musicTrack = 0;
  game.developerBattle.reset();
  game.script.reset();
  game.market.reset();
  game.worldMap.reset();
  game.title.reset();
  game.saveScreen.reset();
  game.sounds.reset();
  game.input.reset();
  game.music.reset();
  ReleaseFonts();
  ReleaseDisplay();
  if (refused != 0) return {refused, ExitReason::Usage};
  return {0, ExitReason::Close};
}

}  // namespace kestrel
