// The rules of the turn markers: a saved game resumes at every turn, the
// markers rise, and a wait for the actors can end.
#include <map>
#include <optional>

#include "script/lint_rules.h"
#include "story/script_codes.h"

namespace kestrel::script {

namespace {

namespace sc = script_code;

constexpr int kLastSavedTurn = 255;
// A stage-23 game saved after turn 10 resumes in its side script, at the
// turn less 10; stage 59 is the second side of stage 23.
constexpr int kChoiceTurn = 10;
constexpr int kFirstMarker = 2;  // the battle starts at turn 1: a marker 1 never comes

std::vector<const ScriptItem*> markers(const LintContext& lint) {
  std::vector<const ScriptItem*> out;
  for (const ScriptItem* item : lint.codes())
    if (item->code == sc::kBattle) out.push_back(item);
  return out;
}

uint16_t turnOf(const ScriptItem* marker) { return marker->operands[0]; }

// The marker a resume at `turn` waits at: the first one that is 0 or above
// the turn; none past the last.
std::optional<std::size_t> seekMarker(const std::vector<const ScriptItem*>& marks, int turn) {
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (turnOf(marks[i]) == 0 || turnOf(marks[i]) > turn) return i;
  return std::nullopt;
}

// The marker the live battle waits at in `turn`: each marker is passed at
// the start of its turn, and only when it lies above the one before.
std::size_t liveMarker(const std::vector<const ScriptItem*>& marks, int turn) {
  std::size_t i = 0;
  int passed = 1;
  while (i < marks.size() && turnOf(marks[i]) != 0 && turnOf(marks[i]) > passed && turnOf(marks[i]) <= turn) {
    passed = turnOf(marks[i]);
    ++i;
  }
  return i;
}

struct TurnRange {
  int first;
  int last;
  int seekOffset;  // subtracted from the saved turn before the seek
};

TurnRange savedTurns(const LintOptions& options) {
  if (options.choice != 0) return {kChoiceTurn + 1, kLastSavedTurn, kChoiceTurn};
  if (options.stage == 23 || options.stage == 59) return {1, kChoiceTurn, 0};
  return {1, kLastSavedTurn, 0};
}

}  // namespace

// For every turn a game can be saved at, the seek of a resume finds a
// marker before the body's end; a warning where it resumes elsewhere than
// the live battle would stand.
void checkSeek(LintContext& lint) {
  const auto marks = markers(lint);
  const TurnRange turns = savedTurns(lint.options);
  bool warned = false;
  for (int turn = turns.first; turn <= turns.last; ++turn) {
    const auto seek = seekMarker(marks, turn - turns.seekOffset);
    if (!seek) {
      const std::string text = "a game saved at turn " + std::to_string(turn) +
                               " finds no turn marker to resume at (none above " +
                               std::to_string(turn - turns.seekOffset) + " and no `battle 0`)";
      if (marks.empty()) {
        lint.errorAtEnd(text);
      } else {
        lint.error(*marks.back(), text);
      }
      return;
    }
    const std::size_t live = liveMarker(marks, turn);
    if (!warned && live != *seek) {
      warned = true;
      std::string text = "a game saved at turn " + std::to_string(turn) + " resumes at `battle " +
                         std::to_string(turnOf(marks[*seek])) + "` but the live battle ";
      text += live < marks.size()
                  ? "waits at `battle " + std::to_string(turnOf(marks[live])) + "` (" + lineRef(*marks[live]) + ")"
                  : "has passed every marker";
      lint.warning(*marks[*seek], text);
    }
  }
}

// The markers of one battle rise from 2; `battle 0` ends the battle's run
// of them.
void checkMarkerOrder(LintContext& lint) {
  int previous = 0;
  for (const ScriptItem* marker : markers(lint)) {
    const int turn = turnOf(marker);
    if (turn == 0) {
      previous = 0;
    } else if (turn < kFirstMarker) {
      lint.error(*marker, "turn marker " + std::to_string(turn) + ": the markers start at 2");
    } else if (turn <= previous) {
      lint.error(*marker, "turn marker " + std::to_string(turn) + " is not above the one before (" +
                              std::to_string(previous) + ")");
    } else {
      previous = turn;
    }
  }
}

// An actor holding its animation's last frame (value 110) is never idle, so
// `await-actors` behind it waits for ever, until another command moves it.
void checkAwaitActors(LintContext& lint) {
  std::map<uint16_t, const ScriptItem*> holding;  // by character
  for (const ScriptItem* item : lint.codes()) {
    const uint16_t who = operandOf(*item, "char");
    const bool atCell = operandOf(*item, "col") != 0 || operandOf(*item, "row") != 0;
    switch (item->code) {
      case sc::kActorAction: {
        const uint16_t action = operandOf(*item, "action");
        if (action >= 10 && operandOf(*item, "value") == 110) {
          holding[who] = item;
        } else if ((action >= 1 && action <= 4) || (action >= 10 && atCell)) {
          holding.erase(who);  // a new action for the same actor
        }
        break;
      }
      case sc::kMoveActor:
        if (atCell) holding.erase(who);  // an idle-only search would pass it over
        break;
      case sc::kTitleCard:
      case sc::kNextMap:
        holding.clear();  // both delete every actor
        break;
      case sc::kAwaitActors:
        if (!holding.empty()) {
          const ScriptItem* act = holding.begin()->second;
          lint.error(*item, "`await-actors` waits for ever: actor " + std::to_string(holding.begin()->first) +
                                " holds its last frame (value 110, " + lineRef(*act) + ")");
        }
        break;
      default: break;
    }
  }
}

}  // namespace kestrel::script
