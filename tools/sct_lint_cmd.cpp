// kestrel-tool sct-lint FILE [--stage N] [--data DIR]: checks a stage
// script's text form against the game's rules; the messages go to standard
// error, and any error makes the exit code 1.
#include <cstdio>
#include <string>

#include "platform/command_line.h"
#include "platform/file_reader.h"
#include "script/script_lint.h"
#include "script/script_text.h"
#include "tool_command.h"
#include "tool_files.h"

namespace kestrel::tool {

namespace {

std::string file;
// 0 means the option was not given; the range check on --stage keeps a user from entering it.
int stage = 0;
std::string data;

void declare(CLI::App& command) {
  command.add_option("FILE", file, "the script's text form")->type_name("")->required();
  command.add_option("--stage", stage, "the stage it drives (by default from a name scriptNN or stageNN)")
      ->type_name("N")
      ->check(CLI::Range(1, 99));
  command.add_option("--data", data, "a game folder whose maps give the free cells")->type_name("DIR");
}

// Checks the inputs first, then parses, then lints, so the rules are applied only to a text that
// parsed. A bad input or a parse error returns 1 at once.
int sctLint() {
  if (const auto end = refuseInput(file)) return *end;
  // The folder is optional, and an empty string stands for none; one that is refused stops the
  // command before the script is read.
  if (!data.empty()) {
    if (const auto folder = checkInputFolder(data); !folder) {
      std::fprintf(stderr, "kestrel-tool: %s: %s\n", data.c_str(), folder.error().reason.c_str());
      return 1;
    }
  }
  const auto text = readWholeFile(file);
  if (!text) {
    std::fprintf(stderr, "kestrel-tool: %s: %s\n", file.c_str(), text.error().reason.c_str());
    return 1;
  }
  const auto listing =
      script::parseScript(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), file);
  if (!listing) {
    std::fprintf(stderr, "%s\n", listing.error().reason.c_str());
    return 1;
  }
  // The options taken from the file name come first, so that a --stage or --data given on the
  // command line replaces them.
  script::LintOptions options = script::lintOptionsFromName(file);
  if (stage != 0) options.stage = stage;
  if (!data.empty()) options.data = data;
  bool anyError = false;
  for (const script::LintMessage& message : script::lintScript(*listing, options)) {
    std::fprintf(stderr, "%s\n", script::formatLintMessage(file, message).c_str());
    // The loop goes on after an error so that all messages are printed. Messages not marked as
    // errors leave the exit code 0.
    anyError = anyError || message.error;
  }
  return anyError ? 1 : 0;
}

const Registration reg{{"sct-lint", "checks a stage script's text form against the game's rules", &declare, &sctLint}};

}  // namespace

}  // namespace kestrel::tool
