// The story on the real binary: stages played from their scripts, by New
// game or by --play, through dialogue, the title card, the battle, the
// victory and game-over screens, into the next stage. Fixture scripts sit in
// a folder that is the build's data set with a script folder of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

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
using testing::endTurn;
using testing::ProgramResult;
using testing::runProgram;
using testing::Script;
using testing::ScriptFolder;
using testing::TempFolder;

// Frames of 50 ms: ten frames are half a second.
constexpr int kTick = 50;
// Turns seconds into a count of frames, which is what Script's waits take: 0.5 s is 500 / 50 = 10
// frames. The cast drops a part frame, so 0.51 s is 10 frames too.
int seconds(double s) { return static_cast<int>(s * 1000 / kTick); }

// What a test inspects after a run. The folder travels with the result so that the shots in it can
// still be opened, and `dump` keeps its default value when the run wrote none, so check the exit
// code before reading fields.
struct StoryRunResult {
  ProgramResult result;
  Dump dump;
  TempFolder folder;
};

// Writes the script out as the input file and runs the game for exactly the script's length, so a
// wait at the end of a script is what gives the game time to react to the last click. The seed and
// the tick are fixed, which keeps waits counted in seconds tied to the same frames in each run.
std::unique_ptr<StoryRunResult> play(std::vector<std::string> args, const Script& script,
                                     const std::filesystem::path& data = testing::buildDataFolder()) {
  auto run = std::make_unique<StoryRunResult>();
  std::ofstream(run->folder / "input.txt") << script.text();
  std::vector<std::string> all = {"--headless",
                                  "--data",
                                  data.string(),
                                  "--seed",
                                  "3",
                                  "--tick",
                                  std::to_string(kTick),
                                  "--frames",
                                  std::to_string(script.frames()),
                                  "--input",
                                  (run->folder / "input.txt").string(),
                                  "--shot",
                                  run->folder.path().string(),
                                  "--dump",
                                  (run->folder / "dump.json").string()};
  all.insert(all.end(), args.begin(), args.end());
  run->result = runProgram(builtProgram("kestrel"), all, run->folder.path());
  // A run that fails early may leave no dump; skipping the read lets the test report the exit code
  // and the error output instead.
  if (std::filesystem::exists(run->folder / "dump.json")) run->dump = dumpOf(run->folder / "dump.json");
  return run;
}

// A player who clicks every half second at a quiet corner of the screen for
// `duration` seconds: every box is read, the title card and the banner go.
Script clickThrough(double duration, Script s = {}) {
  // `s` is a copy of what the caller has scripted so far, so the clicks follow those steps. With a
  // duration of 8 this asks for a click every 10 frames over 160 frames.
  s.to(600, 30);
  s.clickEvery(seconds(0.5), seconds(duration));
  return s;
}

// Stage 9's forged map is free ground on rows 0, 1, 4 and 9.
constexpr const char* kOneHero =
    "map 9\n"
    "party col=3 row=4 char=0 face=right\n"
    "music 6\n";
// The tail shared by the fixture scripts, put after the lines that place the units. The two
// sections lead to different rewards, and the tests tell by the gold which one was played.
constexpr const char* kBattleAndVictory =
    "title\n"
    "battle 0\n"
    "victory:\n"
    "victory\n"
    "music 7\n"
    "run\n"
    "end\n"
    "alt-victory:\n"
    "alt-victory\n"
    "music 8\n"
    "run\n"
    "end\n";

// Through the title card (its strips, its panels) into the player phase.
Script& intoBattle(Script& s) { return s.wait(seconds(5)).click().wait(seconds(3)).click().wait(seconds(1)); }
// Past the victory screen: the delay, the strips, the banner, the reward
// message's two seconds; then the fades into the next stage.
Script& pastVictory(Script& s) { return s.wait(seconds(9)).click().wait(seconds(6)); }

// Finds the first visit to `state` at or after `from`, or -1. Check for -1 before passing a result
// back as `from`: cast to size_t it becomes a huge index and the search finds nothing.
int indexOf(const Dump& trail, int state, size_t from = 0) {
  for (size_t i = from; i < trail.size(); ++i)
    if (trail[i] == state) return static_cast<int>(i);
  return -1;
}

TEST(StoryRun, NewGamePlaysStageOneIntoItsBattle) {
  Script s;
  // (120, 260) is New game: the other title scripts get there from (320, 240) with a mouse move of
  // (-100, 10), which counts double. The clicks of clickThrough come after this, for 120 s or 2400
  // frames.
  s.wait(1).to(320 - 200, 240 + 20).click().wait(5);
  auto r = play({"--skip-opening"}, clickThrough(120, s));
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& d = r->dump;
  EXPECT_EQ(d["stage"], 1) << d["statesVisited"];
  // Runner state 23 is what these tests look for once a script has come to its battle.
  EXPECT_EQ(d["story"]["runner"]["state"], 23) << d["story"];
  EXPECT_FALSE(d["battle"]["party"].empty());
  EXPECT_FALSE(d["battle"]["enemies"].empty());
  EXPECT_EQ(d["battle"]["allies"].size(), 4u) << "the four villagers";
}

TEST(StoryRun, TheTitleCardShowsAndAClickStartsTheBattle) {
  ScriptFolder data;
  data.script("script01", std::string(kOneHero) + kBattleAndVictory);
  Script s;
  // The shots fall about 1 s, 5 s and 8 s into the run, which is frames 20, 100 and 160 before
  // counting the click. Slower strips or panels would need longer waits here.
  s.wait(seconds(1)).shot("strips.png").wait(seconds(4)).shot("card.png").click().wait(seconds(3)).shot("battle.png");
  auto r = play({"--play", "1"}, s, data.path());
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  EXPECT_EQ(r->dump["story"]["runner"]["state"], 23);
  EXPECT_EQ(r->dump["battle"]["menuState"], 8) << "the player's banner waits";
  for (const char* shot : {"strips.png", "card.png", "battle.png"})
    EXPECT_TRUE(std::filesystem::exists(r->folder / shot)) << shot;
  EXPECT_NE(testing::slurp(r->folder / "card.png"), testing::slurp(r->folder / "battle.png"));
}

// The fixture places a hero and no enemy, so ending the first turn is enough to win.
TEST(StoryRun, AWonBattleGoesToItsVictorySectionAndTheNextStage) {
  ScriptFolder data;
  data.script("script01", std::string(kOneHero) + kBattleAndVictory);
  Script s;
  // The helpers append to the same script, so their order is the order of play: 9 s to reach the
  // player phase, the end of the turn, then 15 s for the victory screen and the fades.
  intoBattle(s);
  endTurn(s);
  pastVictory(s);
  // The world map's journey to stage 2 goes ahead on clicks.
  auto r = play({"--play", "1"}, clickThrough(8, s), data.path());
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& d = r->dump;
  EXPECT_EQ(d["party"]["gold"], 700) << "the ordinary reward";
  EXPECT_EQ(d["stage"], 2) << d["statesVisited"];
  const Dump& trail = d["statesVisited"];
  const int finished = indexOf(trail, 3);
  ASSERT_GE(finished, 0) << trail;
  // The search starts at the first 3 in the trail, so a 7 from the start of stage 1 before it is
  // not taken for the start of stage 2.
  EXPECT_GE(indexOf(trail, 7, static_cast<size_t>(finished)), 0) << "stage 2 starts: " << trail;
}

TEST(StoryRun, VillagersWhoEscapeWinTheOtherSectionWithTheBonus) {
  ScriptFolder data;
  // Four villagers a step from their exits; the enemy stands far off.
  std::string text = kOneHero;
  // Puts villagers at columns 6, 8, 10 and 12 of row 1, with characters 65 and 66 in turn, each
  // with its exit straight above. The last one, i = 3, reads col=12, char=66 and exit=12,0.
  for (int i = 0; i < 4; ++i) {
    text += "ally col=" + std::to_string(6 + 2 * i) + " row=1 char=" + std::to_string(65 + i % 2) +
            " face=up level=1 hp=20 move=4 atk=1 def=1 agi=1 exit=" + std::to_string(6 + 2 * i) + ",0 mode=0\n";
  }
  // With an enemy on the field the battle is not won merely by ending the turn, as it is in the
  // test above. At eight rows from the nearest villager and with a move of 1, it cannot get in the
  // way of the escape.
  text += "enemy col=12 row=9 char=60 face=left level=1 hp=50 move=1 atk=1 def=1 agi=1 mode=1\n";
  data.script("script01", text + kBattleAndVictory);
  Script s;
  intoBattle(s);
  endTurn(s);
  // Time for the villagers to walk out before the waits for the victory screen begin.
  s.wait(seconds(4));
  pastVictory(s);
  auto r = play({"--play", "1"}, s, data.path());
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  // The total of 1200 tells this ending from the ordinary one, which gives 700.
  EXPECT_EQ(r->dump["party"]["gold"], 400 + 800) << "the other reward and the bonus";
  EXPECT_EQ(r->dump["stage"], 2) << r->dump["statesVisited"];
}

// A stage without a party is lost at its first phase change.
class LostBattle : public ::testing::Test {
 protected:
  // Leaves out the `party` line that kOneHero has, so there is an enemy but nobody to fight it.
  void SetUp() override {
    data_.script("script01",
                 std::string("map 9\n") +
                     "enemy col=12 row=9 char=60 face=left level=1 hp=50 move=1 atk=1 def=1 agi=1 mode=1\n" +
                     kBattleAndVictory);
  }
  // Loses the battle, gives the game-over screen 8 s to come up, clicks once at (x, y) and leaves
  // 2 s for the choice to act. The tests differ only in the point: (100, 60) is New game, (190,
  // 150) is Quit and (400, 300) is neither.
  std::unique_ptr<StoryRunResult> chooseAt(int x, int y) {
    Script s;
    intoBattle(s);
    endTurn(s);
    s.wait(seconds(8)).shot("gameover.png").clickAt(x, y).wait(seconds(2));
    return play({"--play", "1"}, s, data_.path());
  }
  ScriptFolder data_;
};

TEST_F(LostBattle, NewGameStartsStageOneAgain) {
  auto r = chooseAt(100, 60);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& trail = r->dump["statesVisited"];
  const int run = indexOf(trail, 6);
  ASSERT_GE(run, 0);
  // State 3 has to come after the battle's state 6; an earlier visit would not show that the game
  // began again.
  EXPECT_GE(indexOf(trail, 3, static_cast<size_t>(run)), 0) << trail;
  EXPECT_EQ(r->dump["stage"], 1);
  EXPECT_EQ(r->dump["stagesEntered"], 1);
  EXPECT_EQ(r->dump["party"]["gold"], 0);
}

TEST_F(LostBattle, QuitEndsTheGameAndAClickBesideTheChoicesDoesNothing) {
  auto r = chooseAt(190, 150);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  EXPECT_EQ(r->dump["exitReason"], "exit") << r->dump["statesVisited"];
  r = chooseAt(400, 300);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  // The run used up its frames, so the click did not end the game as Quit does.
  EXPECT_EQ(r->dump["exitReason"], "frames");
  EXPECT_EQ(r->dump["story"]["transition"]["mode"], 9) << "still on the game-over screen";
}

TEST(StoryRun, TheChoicesSecondAnswerSendsStageTwentyThreeDownItsSecondBranch) {
  ScriptFolder data;
  data.script("script23", std::string(kOneHero) + "run\n" +
                              "say choice speaker=0 expr=0 \"\xea\xb0\x80\xec\x9e\x90^?^\xeb\x82\xa8\xec\x9e\x90\"\n" +
                              kBattleAndVictory);
  Script s;
  // The first second brings up the choice; the click at (200, 416) lands on its second answer.
  s.wait(seconds(1)).clickAt(200, 416).wait(seconds(2));
  auto r = play({"--play", "23"}, s, data.path());
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& d = r->dump;
  EXPECT_EQ(d["story"]["scriptChoice"], 2);
  EXPECT_EQ(d["stage"], 59);
  EXPECT_EQ(d["nextStage"], 61);
  // The file name shows that the runner left script23 for the script of the second branch.
  EXPECT_NE(d["story"]["runner"]["file"].get<std::string>().find("script23-2.sct"), std::string::npos) << d["story"];
}

TEST(StoryRun, StageThirtyOneTurnsToTheLateStory) {
  auto r = play({"--play", "31"}, clickThrough(150));
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& story = r->dump["story"];
  EXPECT_EQ(story["lateStory"], true) << story;
  EXPECT_EQ(story["runner"]["state"], 23) << story;
  bool late = false;
  // One of these three portraits is enough, since which of them appear depends on the lines read
  // by then.
  for (const Dump& n : story["dialogue"]["portraitsLoaded"]) late = late || n == 3 || n == 9 || n == 15;
  EXPECT_TRUE(late) << "a late portrait was shown: " << story["dialogue"];
}

// The music the script asks for before its first marker above `turn`.
int musicBeforeMarker(const std::filesystem::path& source, int turn) {
  // Keeps the latest track seen while reading down to the marker. For turn 2 it reads past `battle
  // 1` and `battle 2` and stops at `battle 3`, or at any `battle 0`. A `music 0` line does not
  // replace the track already found, and a file that cannot be opened gives 0.
  std::ifstream in(source);
  std::string line;
  int music = 0;
  const std::regex musicLine(R"(^\s*music\s+(\d+))"), battleLine(R"(^\s*battle\s+(\d+))");
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, musicLine) && std::stoi(m[1]) != 0) music = std::stoi(m[1]);
    if (std::regex_search(line, m, battleLine) && (std::stoi(m[1]) == 0 || std::stoi(m[1]) > turn)) break;
  }
  return music;
}

TEST(StoryRun, AResumedStageTwentyThreeWaitsAtItsMarkerWithItsMusic) {
  // Nothing is clicked: within two seconds the resumed script must already stand at its battle,
  // with no dialogue to read through.
  auto r = play({"--play", "23", "--turn", "12", "--choice", "1"}, Script().wait(seconds(2)));
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& story = r->dump["story"];
  EXPECT_NE(story["runner"]["file"].get<std::string>().find("script23-1.sct"), std::string::npos) << story;
  EXPECT_EQ(story["runner"]["state"], 23);
  EXPECT_EQ(r->dump["battle"]["turn"], 12);
  // The expected track is read from the script's source text, so a change of music there needs no
  // change here.
  const int music = musicBeforeMarker(std::filesystem::path(KESTREL_SOURCE_DIR) / "data/scripts/script23-1.txt", 2);
  EXPECT_EQ(r->dump["musicTrack"], music);
}

// Every forged script reaches its battle when the player clicks through it.
class EveryScript : public ::testing::TestWithParam<int> {};

// A script gets 100 s of clicks, or 2000 frames; one with more to read than that fails here
// although nothing is wrong with it.
TEST_P(EveryScript, ReachesItsBattle) {
  auto r = play({"--play", std::to_string(GetParam())}, clickThrough(100));
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  EXPECT_EQ(r->dump["story"]["runner"]["state"], 23) << r->dump["story"];
}

// GoogleTest calls this while it registers the tests, before the first one runs, so the build's
// script folder must exist by then: directory_iterator throws if it does not.
std::vector<int> forgedStages() {
  std::vector<int> stages;
  const std::regex name(R"(script(\d\d)\.sct)");
  std::smatch m;
  for (const auto& entry : std::filesystem::directory_iterator(testing::buildDataFolder() / "script")) {
    const std::string file = entry.path().filename().string();
    // The whole name has to match, so script09.sct gives 9 while a branch such as script23-1.sct
    // is passed over.
    if (std::regex_match(file, m, name)) stages.push_back(std::stoi(m[1]));
  }
  // A directory is listed in no fixed order; sorting keeps the numbering of the tests the same
  // from run to run.
  std::sort(stages.begin(), stages.end());
  return stages;
}

// The tests are numbered by place in the sorted list and not by stage, so a new script shifts the
// numbers after it. The stage is the parameter printed with a failure.
INSTANTIATE_TEST_SUITE_P(Forged, EveryScript, ::testing::ValuesIn(forgedStages()));

}  // namespace
}  // namespace kestrel
