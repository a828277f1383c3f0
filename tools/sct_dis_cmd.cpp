// kestrel-tool sct-dis IN.sct: writes a stage script file's text form to
// standard output; sct-asm turns it back into the same bytes.
#include <cstdio>
#include <string>

#include "platform/command_line.h"
#include "platform/file_reader.h"
#include "script/script_text.h"
#include "tool_command.h"
#include "tool_files.h"

namespace kestrel::tool {

namespace {

std::string in;

void declare(CLI::App& command) { command.add_option("IN.sct", in, "the script file")->type_name("")->required(); }

int sctDis() {
  if (const auto end = refuseInput(in)) return *end;
  const auto file = readWholeFile(in);
  if (!file) {
    std::fprintf(stderr, "kestrel-tool: %s: %s\n", in.c_str(), file.error().reason.c_str());
    return 1;
  }
  const std::string text = script::disassembleScript(*file);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

const Registration reg{{"sct-dis", "writes a stage script file as its text form", &declare, &sctDis}};

}  // namespace

}  // namespace kestrel::tool
