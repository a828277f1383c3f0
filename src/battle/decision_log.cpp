// The AI log's lines: what each decision started, and who decided.
#include "battle/decision_log.h"

#include <string>

#include "battle/ally_list.h"
#include "battle/decision_parts.h"

namespace kestrel {

std::function<void(const std::string&)> decisionLog;
long decisionFillCount = 0;

namespace decisions {

namespace {

struct Started {
  const char* operation = nullptr;
  int column = 0, row = 0;
};
Started started;

// The enemy's place in the list, counted from 1 in the order they act.
int placeOf(const EnemyUnit& enemy) {
  int place = 0, found = 0;
  scene().enemies->forEach([&](EnemyUnit& e) {
    ++place;
    if (&e == &enemy) found = place;
  });
  return found;
}

// Who decides, as the decision found it.
std::string headOf(const EnemyUnit& enemy, const char* which) {
  return "turn " + std::to_string(scene().currentTurn()) + " enemy " + std::to_string(placeOf(enemy)) + " type " +
         std::to_string(enemy.type) + " at " + std::to_string(enemy.cellX) + "," + std::to_string(enemy.cellY) + " " +
         which + ": ";
}

// The allied unit's place in the allied list, counted from 1.
int placeOf(const Unit& ally) {
  int place = 0, found = 0;
  scene().allies->forEach([&](Unit& u) {
    ++place;
    if (&u == &ally) found = place;
  });
  return found;
}

std::string headOf(const Unit& ally, const char* which) {
  return "turn " + std::to_string(scene().currentTurn()) + " ally " + std::to_string(placeOf(ally)) + " type " +
         std::to_string(ally.character) + " at " + std::to_string(ally.col) + "," + std::to_string(ally.row) + " " +
         which + ": ";
}

std::string lineFor(std::string line, bool result) {
  if (!result || !started.operation) return line + "gives up";
  return line + started.operation + " " + std::to_string(started.column) + "," + std::to_string(started.row);
}

}  // namespace

void noteStarted(const char* operation, int column, int row) { started = {operation, column, row}; }

bool loggedDecision(EnemyUnit& enemy, const char* which, bool (*decide)(EnemyUnit&)) {
  started = {};
  const std::string head = decisionLog ? headOf(enemy, which) : std::string{};
  const bool result = decide(enemy);
  if (decisionLog) decisionLog(lineFor(head, result));
  return result;
}

bool loggedDecision(Unit& ally, const char* which, bool (*decide)(Unit&)) {
  started = {};
  const std::string head = decisionLog ? headOf(ally, which) : std::string{};
  const bool result = decide(ally);
  if (decisionLog) decisionLog(lineFor(head, result));
  return result;
}

}  // namespace decisions

}  // namespace kestrel
