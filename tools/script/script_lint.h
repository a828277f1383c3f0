#pragma once

// sct-lint: the checks of a stage script against the game's rules, on the
// listing the assembler reads (script_text.h).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_text.h"

namespace kestrel::script {

struct LintOptions {
  int stage = 0;   // the stage the script drives (1..99); 0 when unknown
  int choice = 0;  // 1 or 2 for the stage-23 side scripts "script23-1" and "script23-2"
  // A game folder (forged or real) whose stage maps give the free cells; the
  // cells are not checked without it.
  std::optional<std::filesystem::path> data;
};

struct LintMessage {
  int line = 0;
  std::string label;  // the section the line stands in
  bool error = true;  // else a warning
  std::string text;
};

// The stage and the choice a file name gives: "script07.txt" or "stage07"
// is stage 7, "script23-2.txt" stage 23's second side script.
LintOptions lintOptionsFromName(std::string_view fileName);

// Every rule broken, in line order.
std::vector<LintMessage> lintScript(const ScriptListing& listing, const LintOptions& options);

// "FILE:LINE: [label] error: text" (no brackets before the first label).
std::string formatLintMessage(std::string_view file, const LintMessage& message);

}  // namespace kestrel::script
