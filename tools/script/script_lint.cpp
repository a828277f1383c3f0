// sct-lint's driver: the options a file name gives, the rules run in turn,
// the messages in line order.
#include "script/script_lint.h"

#include <algorithm>
#include <regex>

#include "script/lint_rules.h"
#include "script/script_words.h"
#include "story/script_codes.h"

namespace kestrel::script {

// The item's line and label are copied into the message, so it can be sorted and printed without
// the listing.
void LintContext::add(const ScriptItem& at, bool isError, std::string text) {
  messages.push_back({at.line, at.label, isError, std::move(text)});
}

void LintContext::errorAtEnd(std::string text) {
  if (listing.items.empty()) {
    messages.push_back({1, "", true, std::move(text)});
    return;
  }
  error(listing.items.back(), std::move(text));
}

// The pointers lead into the listing's own items, so they hold only while the listing lives
// unchanged.
std::vector<const ScriptItem*> LintContext::codes() const {
  std::vector<const ScriptItem*> out;
  for (const ScriptItem& item : listing.items)
    if (item.kind == ScriptItem::Kind::code) out.push_back(&item);
  return out;
}

// Finds the operand by walking the code's fields and adding up their widths. A pair takes two
// places and gives its first value: after a pair at 0, the next field stands at 2. An unknown
// field or a missing operand gives 0, the same as a real 0.
uint16_t operandOf(const ScriptItem& item, std::string_view field) {
  if (item.code >= kCodeWords.size() || item.operands.empty()) return 0;
  const CodeWords& w = kCodeWords[item.code];
  if (field.empty()) return item.operands[0];
  // The dialogue's box comes first and has no field of its own, so its fields start at operand 1.
  std::size_t at = w.layout == Layout::dialogue ? 1 : 0;
  for (int f = 0; f < w.fieldCount; ++f) {
    const Field& entry = w.fields[static_cast<std::size_t>(f)];
    if (entry.name == field) return at < item.operands.size() ? item.operands[at] : 0;
    at += entry.kind == FieldKind::pair ? 2 : 1;
  }
  return 0;
}

std::string wordOf(uint16_t code) {
  if (code < kScriptCodes.size() && !kScriptCodes[code].name.empty())
    return "`" + std::string(kScriptCodes[code].name) + "`";
  return "`code " + std::to_string(code) + "`";
}

std::string lineRef(const ScriptItem& item) { return "line " + std::to_string(item.line); }

LintOptions lintOptionsFromName(std::string_view fileName) {
  LintOptions options;
  // Only the last part of the path is searched, so a folder called "stage07" does not count.
  const std::string base = std::filesystem::path(fileName).filename().string();
  // Exactly two digits are taken: "script123" gives no stage. "script23-3" gives stage 23 with
  // choice 0, because the suffix matches only 1 or 2.
  static const std::regex pattern("(?:script|stage)([0-9]{2})(?:-([12]))?(?:[^0-9]|$)");
  std::smatch match;
  if (std::regex_search(base, match, pattern)) {
    options.stage = std::stoi(match[1].str());
    if (match[2].matched) options.choice = std::stoi(match[2].str());
  }
  return options;
}

std::vector<LintMessage> lintScript(const ScriptListing& listing, const LintOptions& options) {
  LintContext lint(listing, options);
  checkCodesKnown(lint);
  checkMapFirst(lint);
  checkTitle(lint);
  checkVictorySections(lint);
  checkSectionsRunAtOnce(lint);
  checkMapAfterNextMap(lint);
  checkSeek(lint);
  checkMarkerOrder(lint);
  checkAwaitActors(lint);
  checkOperandTables(lint);
  checkTexts(lint);
  checkPlacements(lint);
  // The rules add messages rule by rule. The stable sort puts them in line order and keeps the
  // order of the calls above among messages of one line.
  std::stable_sort(lint.messages.begin(), lint.messages.end(),
                   [](const LintMessage& a, const LintMessage& b) { return a.line < b.line; });
  return std::move(lint.messages);
}

std::string formatLintMessage(std::string_view file, const LintMessage& message) {
  std::string out = std::string(file) + ":" + std::to_string(message.line) + ": ";
  // For example "script07.txt:12: [intro] error: ...".
  if (!message.label.empty()) out += "[" + message.label + "] ";
  out += message.error ? "error: " : "warning: ";
  return out + message.text;
}

}  // namespace kestrel::script
