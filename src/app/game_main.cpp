// kestrel: the game. Options, settings, the choice of backend; nothing else.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "app/game_options.h"
#include "app/settings.h"
#include "app/state_dump.h"
#include "battle/decision_log.h"
#include "platform/command_line.h"
#include "saves/save_folder.h"
#include "platform/diagnostics.h"
#include "platform/fatal_error.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "shell/shell_state.h"

using namespace kestrel;

namespace {

std::string mediaRootOf(const std::filesystem::path& media) {
  std::string root = media.string();
  if (!root.empty() && root.back() != '/') root += '/';
  return root;
}

// An enemy of the long form: the stage script's placement values in their
// order after the type, cell and facing.
EnemyPlacement longEnemy(const std::vector<int>& v) {
  EnemyPlacement e;
  e.type = v[0];
  e.column = v[1];
  e.row = v[2];
  e.facing = v[3];
  e.level = v[4];
  e.maxHp = v[5];
  e.maxMp = v[6];
  e.move = v[7];
  e.attack = v[8];
  e.defence = v[9];
  e.intellect = v[10];
  e.resistance = v[11];
  e.agility = v[12];
  e.drop = v[13];
  e.goalColumn = v[14];
  e.goalRow = v[15];
  e.mode = v[16];
  e.firstSpell = v[17];
  e.secondSpell = v[18];
  return e;
}

// An enemy of the short form: MP 0, move 4, intellect and resistance 10, no
// drop and the first decision mode.
EnemyPlacement shortEnemy(const std::vector<int>& v) {
  return longEnemy({v[0], v[1], v[2], v[3], v[4], v[5], 0, 4, v[6], v[7], 10, 10, v[8], 0, 0, 0, 1, 0, 0});
}

// The units of --party, --enemy, --ally and --battle as the developer battle places them.
BattlePlacements placementsOf(const GameOptions& o) {
  BattlePlacements p;
  for (const UnitOption& u : o.units.party) {
    const auto& v = u.values;
    p.party.push_back({v[0], v[1], v[2], v[3], v.size() > 4 ? v[4] : 0, v.size() > 5 ? v[5] : 0, u.text});
  }
  for (const UnitOption& u : o.units.enemies) {
    p.enemies.push_back({u.values.size() == kLongEnemyValues ? longEnemy(u.values) : shortEnemy(u.values), u.text});
  }
  for (const UnitOption& u : o.units.allies) p.allies.push_back({longEnemy(u.values), u.text});
  return p;
}

// Runs the game; a fatal error ends it with exit code 1 after its message.
// Whatever a fatal error left behind goes before the backend does, so no
// sound buffer outlives its mixer.
ShellExit runGuarded(uint32_t seed, const GameOptions& o, const std::function<void()>& beforeTeardown = {}) {
  ShellExit result;
  setSaveFolder(o.saves);
  try {
    result = RunGame(
        seed, {o.ending, o.stage, placementsOf(o), o.skipOpening, o.play, o.turn, o.choice, o.camp, o.gold, o.world},
        beforeTeardown);
  } catch (const FatalErrorExit&) {
    result = {1, ExitReason::Fatal};
  }
  if (beforeTeardown && result.reason == ExitReason::Fatal) beforeTeardown();
  game.reset();
  return result;
}

// The state the headless dump shows: the game as it was when it ended.
nlohmann::ordered_json finalState;

void takeFinalState() { finalState = stateDumpJson(); }

int runHeadless(const GameOptions& o, uint32_t seed) {
  HeadlessOptions h;
  h.layout = o.layout;
  h.tickMs = o.tickMs;
  h.frames = o.frames;
  h.shotDir = o.shotDir;
  if (!o.input.empty()) {
    auto script = readInputScript(o.input);
    if (!script) {
      std::fprintf(stderr, "kestrel: %s\n", printable(script.error().reason).c_str());
      return 2;
    }
    h.script = std::move(*script);
  }
  HeadlessBackend backend(h);
  platform = backend.platform();
  ShellExit result = runGuarded(seed, o, &takeFinalState);
  // A shot the run was asked for and could not write is a failed run.
  if (const auto shots = backend.finish(); !shots) {
    for (const std::string& error : backend.shotErrors()) {
      std::fprintf(stderr, "kestrel: %s\n", printable(error).c_str());
    }
    if (result.code == 0) result.code = 1;
  }
  result.reason = refineClose(result.reason, backend.endReason());
  if (result.reason == ExitReason::Close) result.reason = ExitReason::Exit;
  const DumpExtras extras{std::string(exitReasonName(result.reason)), result.code, backend.frame()};
  if (o.dump.empty()) return result.code;
  if (const auto written = writeStateDump(o.dump, finalState, extras); !written) {
    std::fprintf(stderr, "kestrel: %s\n", printable(written.error().reason).c_str());
    return 2;
  }
  return result.code;
}

int runWindowed(const GameOptions& o, uint32_t seed) {
  SdlOptions s;
  s.fullscreen = o.fullscreen;
  s.scale = o.scale;
  s.integerScale = o.integerScale;
  s.vsync = o.vsync;
  s.mouseSpeed = o.mouseSpeed;
  s.layout = o.layout;
  s.recordFile = o.record;
  s.frames = o.frames;
  s.mediaRoot = o.media;
  SdlBackend backend(s);
  platform = backend.platform();
  return runGuarded(seed, o).code;
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions o;
  if (const auto end = readGameOptions(argc, argv, defaultSettingsFile(), o)) return *end;
  gameFiles.setRoot(o.data);
  display.mediaRoot = mediaRootOf(o.media);
  const uint32_t seed = o.seed ? *o.seed : static_cast<uint32_t>(std::time(nullptr));
  // The enemies' decisions, a line each, for the developer.
  std::ofstream aiLog;
  if (!o.aiLog.empty()) {
    aiLog.open(o.aiLog);
    if (!aiLog) {
      std::fprintf(stderr, "kestrel: cannot write the AI log %s\n", printable(o.aiLog.string()).c_str());
      return 2;
    }
    decisionLog = [&aiLog](const std::string& line) { aiLog << line << '\n'; };
  }
  const int code = o.headless ? runHeadless(o, seed) : runWindowed(o, seed);
  decisionLog = nullptr;
  return code;
}
