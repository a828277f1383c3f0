#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kestrel {

class TitleScreen;
class EndingScreen;
class DeveloperBattle;
class ScriptRunner;
class SaveScreen;
class Market;
class WorldMap;
class Input;
class MusicPlayer;
class SoundBank;

// The top-level states of the game.
enum GameStateCode : int32_t {
  kStateOpening = 1,
  kStateTitle = 2,
  kStatePrepareStage = 3,
  kStateResumeSave = 4,
  kStateWorldMap = 5,
  kStateStageRun = 6,
  kStateStartStage = 7,
  kStateReturnToTitle = 8,
  kStateCamp = 9,
  kStateLeaveCamp = 10,
  kStateEnding = 11,
};

// The shell's record: the top-level state, the stage numbers, the frame and
// music clocks, the stage's hidden treasures and the screen-object slots.
struct GameState {
  int32_t state = 0;
  int32_t stage = 0;
  int32_t nextStage = 0;
  int32_t stagesEntered = 0;
  int8_t loadSlot = 0;
  bool active = false;
  bool cursorShown = false;
  uint32_t lastTickMs = 0;
  int32_t frameDeltaMs = 0;
  int32_t musicTrack = 0;
  int32_t musicElapsedMs = 0;
  std::array<int32_t, 16> treasures{};
  // What state 4 resumes: the summary of save slot `loadSlot`, or the
  // developer's --play N --turn T [--choice C] (no saved units).
  struct ResumePoint {
    bool fromSlot = true;
    int32_t stage = 0;
    int32_t turn = 0;
    int32_t choice = 0;
  };
  ResumePoint resume;

  std::unique_ptr<TitleScreen> title;
  std::unique_ptr<SaveScreen> saveScreen;  // made after the fonts, kept to the window's end
  std::unique_ptr<EndingScreen> ending;
  std::unique_ptr<Market> market;                    // the camp of the stage being prepared
  std::unique_ptr<WorldMap> worldMap;                // the journey to the next stage
  std::unique_ptr<ScriptRunner> script;              // the running stage's script, which owns its battle scene
  std::unique_ptr<DeveloperBattle> developerBattle;  // the developer entry --stage N
  std::unique_ptr<Input> input;
  std::unique_ptr<SoundBank> sounds;
  std::unique_ptr<MusicPlayer> music;

  // The title's Exit asked the window to close: the frame loop ends after
  // the frame that asked, and no frame runs after the input and sounds went.
  bool closeRequested = false;

  GameState();
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
  // Deletes every screen object and sets every field to its start value.
  void reset();
};

extern GameState game;

// Records that must be true while `stage` is in the later story.
bool isLateStory(int32_t stage);

}  // namespace kestrel
