#pragma once

// The rules sct-lint checks, one function each, and what they share.

#include <string>
#include <string_view>
#include <vector>

#include "script/script_lint.h"

namespace kestrel::script {

class LintContext {
 public:
  LintContext(const ScriptListing& script, const LintOptions& given) : listing(script), options(given) {}

  void error(const ScriptItem& at, std::string text) { add(at, true, std::move(text)); }
  void warning(const ScriptItem& at, std::string text) { add(at, false, std::move(text)); }
  // A fault of the whole script, told at its last line.
  void errorAtEnd(std::string text);

  // The stage-23 side scripts go on with a battle already running.
  bool sideScript() const { return options.choice != 0; }
  // The coded lines, in order (the raw `bytes` left out).
  std::vector<const ScriptItem*> codes() const;

  const ScriptListing& listing;
  const LintOptions& options;
  std::vector<LintMessage> messages;

 private:
  void add(const ScriptItem& at, bool isError, std::string text);
};

// The value of a code's operand by its word in the text form ("" for the one
// number of "map 5").
uint16_t operandOf(const ScriptItem& item, std::string_view field);
// "`map`" for messages.
std::string wordOf(uint16_t code);
std::string lineRef(const ScriptItem& item);

void checkCodesKnown(LintContext& lint);
void checkMapFirst(LintContext& lint);
void checkTitle(LintContext& lint);
void checkVictorySections(LintContext& lint);
void checkSectionsRunAtOnce(LintContext& lint);
void checkMapAfterNextMap(LintContext& lint);
void checkSeek(LintContext& lint);
void checkMarkerOrder(LintContext& lint);
void checkAwaitActors(LintContext& lint);
void checkOperandTables(LintContext& lint);
void checkTexts(LintContext& lint);
void checkPlacements(LintContext& lint);

}  // namespace kestrel::script
