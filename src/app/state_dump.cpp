#include "app/state_dump.h"

#include <fstream>

#include "app/battle_dump.h"
#include "app/story_dump.h"
#include "battle/battle_shared.h"
#include "battle/script_link.h"
#include "campaign/market.h"
#include "campaign/world_map.h"
#include "campaign/world_position.h"
#include "shell/developer_battle.h"
#include "shell/game_state.h"
#include "shell/state_trail.h"
#include "story/script_runner.h"

namespace kestrel {

// An ordered object keeps the fields in the order they are set here, so every
// dump lists them alike and a diff of two runs lines up.
namespace {

// The camp as the player sees it: which camp, the mode and the choices.
nlohmann::ordered_json campDumpJson(const Market& m) {
  nlohmann::ordered_json j;
  j["campNumber"] = m.campNumber;
  j["mode"] = m.mode;
  j["sliding"] = m.sliding;
  j["selection"] = m.selection;
  j["character"] = m.characterIndex;
  j["partyCount"] = m.partyCount;
  j["gold"] = m.gold;
  return j;
}

// The journey on the world map: where the view and the figure are, how far
// along the route.
nlohmann::ordered_json worldMapDumpJson(const WorldMap& w) {
  nlohmann::ordered_json j;
  j["loaded"] = w.loaded;
  j["phase"] = w.phase;
  j["step"] = w.step;
  j["view"] = {w.viewX, w.viewY};
  j["figure"] = {w.figureX(), w.figureY()};
  j["pointIndex"] = w.pointIndex;
  j["figureSheet"] = w.figureSheet;
  j["labelGrow"] = w.labelGrow;
  return j;
}

}  // namespace

nlohmann::ordered_json stateDumpJson() {
  nlohmann::ordered_json j;
  j["state"] = game.state;
  j["statesVisited"] = stateTrail;
  j["stagesVisited"] = stageTrail;
  j["stage"] = game.stage;
  j["nextStage"] = game.nextStage;
  j["stageOverride"] = story.stageOverride;
  j["stagesEntered"] = game.stagesEntered;
  j["lateStory"] = story.lateStory;
  j["frameDeltaMs"] = game.frameDeltaMs;
  j["musicTrack"] = game.musicTrack;
  j["musicElapsedMs"] = game.musicElapsedMs;
  j["treasures"] = game.treasures;
  j["party"] = partyDumpJson();
  j["slots"] = slotsDumpJson();
  j["options"] = {{"music", battleSettings.music},
                  {"soundEffects", battleSettings.soundEffects},
                  {"fastScroll", battleSettings.fastScroll},
                  {"directDrawing", battleSettings.directDrawing}};
  j["worldPosition"] = {worldPosition.partyX, worldPosition.partyY};
  if (game.market) j["camp"] = campDumpJson(*game.market);
  if (game.worldMap) j["worldMap"] = worldMapDumpJson(*game.worldMap);
  if (game.developerBattle) j["battle"] = battleDumpJson(game.developerBattle->scene());
  if (game.script) {
    j["story"] = storyDumpJson(*game.script);
    j["battle"] = battleDumpJson(game.script->scene());
  }
  return j;
}

Result<> writeStateDump(const std::filesystem::path& file, const nlohmann::ordered_json& state,
                        const DumpExtras& extras) {
  // A state never taken is null; setting a field makes it an object, so such a
  // run still says how it ended.
  nlohmann::ordered_json j = state;
  j["frames"] = extras.frames;
  j["exitCode"] = extras.exitCode;
  j["exitReason"] = extras.exitReason;
  std::ofstream out(file);
  // Bytes that are not UTF-8 are written as U+FFFD, so the file stays JSON.
  out << j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  if (!out) return fail("cannot write " + file.string());
  return {};
}

}  // namespace kestrel
