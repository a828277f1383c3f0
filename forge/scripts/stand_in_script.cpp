#include "forge/scripts/stand_in_script.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "forge/common/authored_text.h"
#include "forge/scripts/stage_cast.h"
#include "forge/scripts/stage_cells.h"
#include "rules/stage_title_table.h"

namespace kestrel::forge::scripts {

namespace {
using Cell = std::pair<int, int>;

// The ashen army's rank and file, by the stretch of the campaign: soldiers
// and archers first, then knights, then the risen dead.
constexpr std::array<std::array<int, 4>, 3> kFootSoldiers = {{
    {60, 61, 47, 64},
    {62, 55, 48, 58},
    {73, 74, 72, 70},
}};

int footSoldier(int stage, int i) {
  const auto& band = kFootSoldiers[static_cast<std::size_t>(stage <= 20 ? 0 : stage <= 50 ? 1 : 2)];
  return band[static_cast<std::size_t>(i) % band.size()];
}

// Unit types that never strike with a weapon: they hold their ground.
bool unarmed(int type) {
  return type == 14 || type == 16 || type == 22 || type == 25 || type == 28 || type == 38 ||
         (type >= 49 && type <= 52) || type == 65 || type == 66 || (type >= 75 && type <= 77);
}

// Statistics of a unit of the stage: they grow with the stage so that the
// party, which grows too, meets a fair fight; a leader is a little stronger.
struct Stats {
  int level, hp, mp, move, atk, def, intel, res, agi;
};

Stats stageStats(int stage, bool leader) {
  const int level = std::max(1, stage / 2) + (leader ? 2 : 0);
  const int grown = level - 1;
  Stats s{level,          28 + 7 * grown, 10 + 3 * grown, 5, 28 + 4 * grown, 18 + 3 * grown,
          12 + 3 * grown, 15 + 3 * grown, 18 + 2 * grown};
  if (leader) s.hp = s.hp * 3 / 2;
  return s;
}

void statsText(std::ostringstream& out, const Stats& s) {
  out << " level=" << s.level << " hp=" << s.hp << " mp=" << s.mp << " move=" << s.move << " atk=" << s.atk
      << " def=" << s.def << " int=" << s.intel << " res=" << s.res << " agi=" << s.agi;
}

void enemyLine(std::ostringstream& out, const Cell& at, int type, const Stats& s, int mode) {
  out << "enemy col=" << at.first << " row=" << at.second << " char=" << type << " face=left";
  statsText(out, s);
  out << " mode=" << mode << "\n";
}

void allyLine(std::ostringstream& out, const Cell& at, int type, const Stats& s, const Cell& exit, int mode) {
  out << "ally col=" << at.first << " row=" << at.second << " char=" << type << " face=right";
  statsText(out, s);
  out << " exit=" << exit.first << "," << exit.second << " mode=" << mode << "\n";
}

// Up to `count` cells, at least `needed` of them: a unit the rules look for
// must find room, the others are set down as far as there is.
std::vector<Cell> take(StageCells& cells, bool left, int count, int needed, int stage, const char* who) {
  std::vector<Cell> got = takeCells(cells, left, count);
  if (static_cast<int>(got.size()) < needed)
    throw std::runtime_error("stage " + std::to_string(stage) + ": no room for the " + who);
  return got;
}

std::string stageTitle(int stage) {
  const AuthoredText titles = AuthoredText::load("stage_titles.txt");
  return titles.text("number.before") + " " + std::to_string(stage) + " " + titles.text("number.after") + " " +
         std::string(StageTitleTable.at(static_cast<std::size_t>(stage)).utf8);
}

// Disc tracks: the battle pieces take turns, the last stages have their own;
// a victory plays the heroes' theme, the other ending the journey's.
constexpr std::array<int, 4> kBattleTracks = {6, 12, 19, 9};
constexpr int kLastBattleTrack = 22;
constexpr int kVictoryTrack = 17;
constexpr int kAltVictoryTrack = 15;

int battleTrack(int stage) {
  return stage >= 80 ? kLastBattleTrack : kBattleTracks[static_cast<std::size_t>(stage) % kBattleTracks.size()];
}
}  // namespace

std::string standInScript(int stage) {
  const StageCast cast = stageCast(stage);
  StageCells cells = stageCells(stage);
  std::ostringstream out;
  out << "# Stand-in script of stage " << stage << ", made by the forge: the map, the party, the cast the\n"
      << "# stage's rules look for and a few enemies, a short opening and the victory.\n";
  out << "start:\nmap " << stage << "\n";

  // The party near the left edge: the hero, a character the rules look
  // for, then the others from character 1 up, as many as there is room for.
  std::vector<int> party = {0};
  if (cast.partyExtra > 0) party.push_back(cast.partyExtra);
  for (int c = 1; static_cast<int>(party.size()) < cast.partyCount; ++c)
    if (c != cast.partyExtra) party.push_back(c);
  const int needed = cast.partyExtra > 0 ? 2 : 1;
  const std::vector<Cell> partyCells = take(cells, true, static_cast<int>(party.size()), needed, stage, "party");
  for (std::size_t i = 0; i < partyCells.size(); ++i)
    out << "party col=" << partyCells[i].first << " row=" << partyCells[i].second << " char=" << party[i]
        << " face=right\n";

  // The allied units the rules name stand behind the party and keep their
  // ground: the stage is lost when they fall.
  for (const AllyNeed& need : cast.allies) {
    if (need.type < 0) continue;
    const std::vector<Cell> at = take(cells, true, need.count, need.count, stage, "allied units");
    for (const Cell& c : at) allyLine(out, c, need.type, stageStats(stage, false), c, unarmed(need.type) ? 4 : 6);
  }
  // Villagers walk to an exit a little further along the edge and leave.
  if (cast.villagers > 0) {
    const std::vector<Cell> at = take(cells, true, cast.villagers, cast.villagers, stage, "villagers");
    const std::vector<Cell> exits = take(cells, true, cast.villagers, cast.villagers, stage, "villagers' exits");
    for (std::size_t i = 0; i < at.size(); ++i) {
      Stats s = stageStats(stage, false);
      s.atk = 0;
      allyLine(out, at[i], i % 2 == 0 ? 65 : 66, s, exits[i], 0);
    }
  }

  // The enemies near the right edge: the leader whose fall wins, then the
  // foot soldiers, who charge.
  if (cast.boss >= 0) {
    const std::vector<Cell> at = take(cells, false, 1, 1, stage, "enemy leader");
    const bool demon = cast.boss == 40 || cast.boss == 41;
    enemyLine(out, at[0], cast.boss, stageStats(stage, true), demon ? 10 : 6);
  }
  const int soldiers = std::clamp(cells.width * cells.height / 60, 3, 5);
  const std::vector<Cell> soldierCells = take(cells, false, soldiers, 1, stage, "enemies");
  for (std::size_t i = 0; i < soldierCells.size(); ++i)
    enemyLine(out, soldierCells[i], footSoldier(stage, static_cast<int>(i)), stageStats(stage, false), 1);

  // The opening: the camera on the party, the stage's name, the title card.
  const Cell lead = partyCells.front();
  out << "music " << battleTrack(stage) << "\n";
  // A jump needs both cells above 0 (the camera takes a 0 for a pan); the
  // camera keeps inside the map whatever cell it is given.
  out << "camera jump col=" << std::max(1, lead.first) << " row=" << std::max(1, lead.second) << " speed=2\n";
  out << "run\n";
  out << "say bottom speaker=0 expr=0 \"" << stageTitle(stage)
      << "^잿빛 군대가 이곳까지 왔다.^모두 싸울 준비를 하자!\"\n";
  out << "title\n";
  out << "battle 0\n";

  out << "victory:\nvictory\nmusic " << kVictoryTrack << "\nrun\n";
  out << "say bottom speaker=0 expr=1 \"해냈다! 이곳은 지켜냈어.^다음 길을 서두르자.\"\n";
  out << "end\n";
  if (cast.altVictory) {
    out << "alt-victory:\nalt-victory\nmusic " << kAltVictoryTrack << "\nrun\n";
    out << "say bottom speaker=0 expr=2 \"싸움은 끝났다. 하지만 우리 길은^생각과 다른 곳으로 이어지는구나.\"\n";
    out << "end\n";
  }
  return out.str();
}

}  // namespace kestrel::forge::scripts
