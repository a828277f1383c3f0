// The rules of single operands: each value in its table, each text in its
// box.
#include "map/stage_map_table.h"
#include "script/lint_rules.h"
#include "script/operand_limits.h"
#include "script/text_width.h"
#include "story/script_codes.h"

namespace kestrel::script {

namespace {

namespace sc = script_code;

// Single values print bare, so a limit row of 0..0 and 2..22 reads "0 or 2..22" in the message.
std::string rangeText(uint16_t low, uint16_t high) {
  return low == high ? std::to_string(low) : std::to_string(low) + ".." + std::to_string(high);
}

// Both ends of a range count as inside. A row with one range repeats it as the second, so the
// second test then changes nothing.
bool within(const OperandLimit& limit, uint16_t v) {
  return (v >= limit.low1 && v <= limit.high1) || (v >= limit.low2 && v <= limit.high2);
}

bool isMarkOperand(const OperandLimit& limit) { return limit.code == sc::kActorAction && limit.field == "value"; }

// Box limits: three lines of 300 pixels, the top box's third clear of the
// click mark; a choice box's two answers inside their zones.
constexpr std::size_t kBoxLines = 3;
constexpr int kLineWidth = 300;
constexpr int kTopThirdLineWidth = 276;
constexpr int kAnswerWidth = 305;
// With its NUL such a text takes 255 bytes, the most the one length byte in the file can count.
constexpr std::size_t kMaxTextBytes = 254;  // before the NUL
constexpr uint16_t kTopBox = 1;
// Box 40 itself is still an ordinary box; 41 is the first choice box.
constexpr uint16_t kChoiceBoxAbove = 40;  // a box operand above it is a choice box

// `line` counts from 0 and the message from 1. A width equal to the limit passes.
void checkWidth(LintContext& lint, const ScriptItem& item, std::size_t line, int width, int limit) {
  if (width > limit)
    lint.error(item, "text line " + std::to_string(line + 1) + " is " + std::to_string(width) +
                         " pixels wide (at most " + std::to_string(limit) + ")");
}

// Lines past the third are reported once by their number and not measured. The box must be the
// first operand.
void checkOrdinaryBox(LintContext& lint, const ScriptItem& item, const std::vector<std::span<const uint8_t>>& lines) {
  if (lines.size() > kBoxLines) lint.error(item, "text of " + std::to_string(lines.size()) + " lines: a box shows 3");
  const bool top = item.operands[0] == kTopBox;
  for (std::size_t i = 0; i < lines.size() && i < kBoxLines; ++i)
    checkWidth(lint, item, i, penAdvance(lines[i]), top && i == 2 ? kTopThirdLineWidth : kLineWidth);
}

void checkChoiceBox(LintContext& lint, const ScriptItem& item, const std::vector<std::span<const uint8_t>>& lines) {
  // With another number of lines it is unclear which ones are the answers, so no width is
  // measured.
  if (lines.size() != kBoxLines) {
    lint.error(item, "a choice box has three lines (the answers first and last), not " + std::to_string(lines.size()));
    return;
  }
  checkWidth(lint, item, 0, penAdvance(lines[0]), kAnswerWidth);
  checkWidth(lint, item, 1, penAdvance(lines[1]), kLineWidth);
  checkWidth(lint, item, 2, penAdvance(lines[2]), kAnswerWidth);
}

}  // namespace

// Several rows can share one code, so the inner loop goes on after a match and one item can draw
// several errors.
void checkOperandTables(LintContext& lint) {
  for (const ScriptItem* item : lint.codes()) {
    for (const OperandLimit& limit : kOperandLimits) {
      if (limit.code != item->code) continue;
      // A standing actor's value is its mark; an animation's is its parameter.
      if (isMarkOperand(limit) && operandOf(*item, "action") > kLastFacingAction) continue;
      // An operand the item lacks reads as 0 here and is judged as that value.
      const uint16_t v = operandOf(*item, limit.field);
      if (within(limit, v)) continue;
      std::string ranges = rangeText(limit.low1, limit.high1);
      // Equal low ends mark a row with one range, which is then printed once.
      if (limit.low2 != limit.low1) ranges += " or " + rangeText(limit.low2, limit.high2);
      lint.error(*item, std::string(limit.what) + " " + std::to_string(v) + " is not in its table (" + ranges + ")");
    }
    if (item->code == sc::kLoadMap) {
      const uint16_t map = operandOf(*item, "");
      // The size test must come first, as it keeps the row lookup inside the table.
      if (map >= StageMapTable.size() || !StageMapTable[map].isStage())
        lint.error(*item, "map " + std::to_string(map) + " has no row in the stage map table");
    }
  }
}

void checkTexts(LintContext& lint) {
  for (const ScriptItem* item : lint.codes()) {
    if (item->code != sc::kDialogue || !item->text) continue;
    const std::vector<uint8_t>& text = *item->text;
    // Counts up to the first NUL, so bytes after it don't add to the length. A 255-byte text
    // without a NUL gets both errors below: no NUL, and one byte over 254.
    std::size_t length = 0;
    while (length < text.size() && text[length] != 0) ++length;
    if (length == text.size()) lint.error(*item, "text without its closing NUL");
    if (length > kMaxTextBytes)
      lint.error(*item, "text of " + std::to_string(length) + " bytes (at most " + std::to_string(kMaxTextBytes) + ")");
    const auto lines = dialogueLines(text);
    // The box picks one of two sets of rules; the byte checks above hold for both.
    if (item->operands[0] > kChoiceBoxAbove) {
      checkChoiceBox(lint, *item, lines);
    } else {
      checkOrdinaryBox(lint, *item, lines);
    }
  }
}

}  // namespace kestrel::script
