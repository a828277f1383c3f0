// kestrel-tool sct-asm IN.txt OUT.sct: assembles a stage script's text form
// into the file the game reads.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/command_line.h"
#include "platform/file_reader.h"
#include "script/script_text.h"
#include "tool_command.h"
#include "tool_files.h"

namespace kestrel::tool {

namespace {

// CLI11 keeps references to these and fills them while parsing, so they must outlive declare.
std::string in;
std::string out;

void declare(CLI::App& command) {
  command.add_option("IN.txt", in, "the script's text form")->type_name("")->required();
  command.add_option("OUT.sct", out, "the script file to write")->type_name("")->required();
}

int sctAsm() {
  if (const auto end = refuseInput(in)) return *end;
  const auto text = readWholeFile(in);
  if (!text) {
    std::fprintf(stderr, "kestrel-tool: %s: %s\n", in.c_str(), text.error().reason.c_str());
    return 1;
  }
  // The text is assembled before the output is opened, so a script with an error leaves an
  // existing output file as it was.
  const auto file =
      script::assembleScript(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), in);
  if (!file) {
    // No tool prefix here: the message already starts with the file name passed in.
    std::fprintf(stderr, "%s\n", file.error().reason.c_str());
    return 1;
  }
  std::ofstream stream(out, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
  // Closing flushes the buffered bytes, so the test that follows also catches a write that fails
  // only at the end.
  stream.close();
  if (!stream) {
    std::fprintf(stderr, "kestrel-tool: %s: cannot be written\n", out.c_str());
    return 1;
  }
  return 0;
}

const Registration reg{{"sct-asm", "assembles a stage script's text form into a .sct file", &declare, &sctAsm}};

}  // namespace

}  // namespace kestrel::tool
