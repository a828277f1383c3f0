// The campaign on the real binary: with every stage's script ending as soon
// as it starts, a player who clicks the camp's leave button every few frames
// goes from New game through exactly the camps and world maps the tables
// give, in order, to the ending; the camp and the world map as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "rules/market_table.h"
#include "rules/route_table.h"
#include "rules/stage_table.h"
#include "support/dump_file.h"
#include "support/headless_rig.h"
#include "support/player_script.h"
#include "support/run_program.h"
#include "support/script_folder.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::Dump;
using testing::dumpOf;
using testing::runProgram;
using testing::Script;
using testing::TempFolder;

// The build's data set whose every stage script loads its map and ends.
class QuickStages : public testing::ScriptFolder {
 public:
  QuickStages() : ScriptFolder(false) {
    const std::regex name(R"(script(\d\d)\.sct)");
    std::smatch m;
    for (const auto& entry : std::filesystem::directory_iterator(testing::buildDataFolder() / "script")) {
      const std::string file = entry.path().filename().string();
      if (std::regex_match(file, m, name))
        script(entry.path().stem().string(), "map " + std::to_string(std::stoi(m[1])) + "\nend\n");
    }
  }
};

Dump run(const std::filesystem::path& data, std::vector<std::string> args, const Script& script, TempFolder& scratch) {
  std::ofstream(scratch / "input.txt") << script.text();
  std::vector<std::string> all = {"--headless",
                                  "--data",
                                  data.string(),
                                  "--seed",
                                  "2",
                                  "--tick",
                                  "50",
                                  "--frames",
                                  std::to_string(script.frames()),
                                  "--input",
                                  (scratch / "input.txt").string(),
                                  "--shot",
                                  scratch.path().string(),
                                  "--dump",
                                  (scratch / "dump.json").string()};
  all.insert(all.end(), args.begin(), args.end());
  const auto r = runProgram(builtProgram("kestrel"), all, scratch.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return dumpOf(scratch / "dump.json");
}

// A click at the leave button every few frames for `frames` frames: the
// camp's cursor, pushed into its bottom-right corner, rests on it; on the
// world map any click goes ahead.
Script leaveEveryFewFrames(int frames, Script s = {}) {
  while (s.frames() < frames) s.toCorner().click().wait(2);
  return s;
}

// The stages the game plays from `first` when no stage changes its way:
// each the next number the stage table has, up to the ending.
std::vector<int> stagesFrom(int first) {
  std::vector<int> stages;
  for (int s = first; s != 58 && s != 90; s = s + 1) {
    if (!isStageNumber(s)) continue;
    stages.push_back(s);
  }
  return stages;
}

// What the trail shows of a stage: its camp when it has one, its world map
// when its route has a journey, then the stage run.
std::vector<std::pair<int, int>> expectedTrail(const std::vector<int>& stages) {
  std::vector<std::pair<int, int>> trail;
  for (int s : stages) {
    if (campNumberOf(s) != kNoCamp) trail.emplace_back(s, 9);
    if (routeOf(s).pointCount != kRouteToggle && routeOf(s).pointCount != 0) trail.emplace_back(s, 5);
    trail.emplace_back(s, 6);
  }
  return trail;
}

std::vector<std::pair<int, int>> shownTrail(const Dump& d) {
  std::vector<std::pair<int, int>> trail;
  for (std::size_t i = 0; i < d["statesVisited"].size(); ++i) {
    const int state = d["statesVisited"][i];
    if (state == 9 || state == 5 || state == 6) trail.emplace_back(d["stagesVisited"][i].get<int>(), state);
  }
  return trail;
}

// The last real point of the last journey among `stages`: where the party
// stands once they are played.
Dump lastJourneyEnd(const std::vector<int>& stages) {
  Dump end = Dump::array({0, 0});
  for (int s : stages) {
    const RouteRecord& r = routeOf(s);
    if (r.pointCount == kRouteToggle || r.pointCount == 0) continue;
    for (int i = 0; i < r.pointCount; ++i)
      if (r.x[static_cast<std::size_t>(i)] != kRouteToggle)
        end = Dump::array({r.x[static_cast<std::size_t>(i)], r.y[static_cast<std::size_t>(i)]});
  }
  return end;
}

TEST(CampaignRun, NewGameGoesThroughEveryCampAndMapToTheEnding) {
  QuickStages data;
  TempFolder scratch;
  Script s;
  s.wait(1).to(320 - 200, 240 + 20).click().wait(3);
  const Dump d = run(data.path(), {"--skip-opening"}, leaveEveryFewFrames(20000, s), scratch);
  const Dump& states = d["statesVisited"];
  EXPECT_NE(std::find(states.begin(), states.end(), 11), states.end()) << "the ending: " << states;
  EXPECT_EQ(shownTrail(d), expectedTrail(stagesFrom(1)));
  EXPECT_EQ(d["worldPosition"], lastJourneyEnd(stagesFrom(1))) << "the party stands where its last journey ended";
}

TEST(CampaignRun, FromTheCampOfStageFiftyNineTheSecondStoryEnds) {
  QuickStages data;
  TempFolder scratch;
  const Dump d = run(data.path(), {"--camp", "59"}, leaveEveryFewFrames(12000), scratch);
  const Dump& states = d["statesVisited"];
  EXPECT_NE(std::find(states.begin(), states.end(), 11), states.end()) << "the ending: " << states;
  EXPECT_EQ(shownTrail(d), expectedTrail(stagesFrom(59)));
}

TEST(CampaignRun, TheCampAndTheWorldMapAsPictures) {
  TempFolder scratch;
  Script s;
  s.wait(60).shot("camp7.png");
  Dump d = run(testing::buildDataFolder(), {"--camp", "7"}, s, scratch);
  EXPECT_EQ(d["state"], 9) << d["statesVisited"];
  EXPECT_EQ(d["camp"]["campNumber"], 0);
  Script w;
  w.wait(60).shot("world36.png");
  d = run(testing::buildDataFolder(), {"--world", "36"}, w, scratch);
  EXPECT_EQ(d["state"], 5) << d["statesVisited"];
  for (const char* shot : {"camp7.png", "world36.png"}) EXPECT_GT(std::filesystem::file_size(scratch / shot), 1000u);
}

}  // namespace
}  // namespace kestrel
