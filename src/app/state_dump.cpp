#include "app/state_dump.h"

#include <fstream>
#include <sstream>

#include "shell/game_state.h"
#include "shell/state_trail.h"

namespace kestrel {

namespace {
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) continue;
    out += c;
  }
  return out + "\"";
}
}  // namespace

std::string stateDumpJson() {
  std::ostringstream j;
  j << "  \"state\": " << game.state << ",\n";
  j << "  \"statesVisited\": [";
  for (size_t i = 0; i < stateTrail.size(); ++i) j << (i ? ", " : "") << stateTrail[i];
  j << "],\n";
  j << "  \"stage\": " << game.stage << ",\n";
  j << "  \"nextStage\": " << game.nextStage << ",\n";
  j << "  \"stageOverride\": " << game.stageOverride << ",\n";
  j << "  \"stagesEntered\": " << game.stagesEntered << ",\n";
  j << "  \"lateStory\": " << (game.lateStory ? "true" : "false") << ",\n";
  j << "  \"frameDeltaMs\": " << game.frameDeltaMs << ",\n";
  j << "  \"musicTrack\": " << game.musicTrack << ",\n";
  j << "  \"musicElapsedMs\": " << game.musicElapsedMs << ",\n";
  j << "  \"treasures\": [";
  for (size_t i = 0; i < game.treasures.size(); ++i) j << (i ? ", " : "") << game.treasures[i];
  j << "],\n";
  return j.str();
}

namespace {
std::string endJson(const DumpExtras& x) {
  std::ostringstream j;
  j << "  \"frames\": " << x.frames << ",\n";
  j << "  \"exitCode\": " << x.exitCode << ",\n";
  j << "  \"exitReason\": " << quoted(x.exitReason) << "\n";
  return j.str();
}
}  // namespace

bool writeStateDump(const std::filesystem::path& file, const std::string& state, const DumpExtras& extras,
                    std::string& error) {
  std::ofstream out(file);
  out << "{\n" << state << endJson(extras) << "}\n";
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace kestrel
