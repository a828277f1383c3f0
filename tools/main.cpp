// kestrel-tool: the modder's knife. Each subcommand is a file of this folder.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "tool_command.h"

namespace kestrel::tool {

namespace {
std::map<std::string_view, Command>& commands() {
  static std::map<std::string_view, Command> all;
  return all;
}

void printUsage(FILE* out) {
  std::fprintf(out, "usage: kestrel-tool COMMAND ARGS...\n\ncommands:\n");
  for (const auto& [name, c] : commands()) {
    std::fprintf(out, "  %.*s %.*s\n      %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(c.usage.size()), c.usage.data(), static_cast<int>(c.summary.size()),
                 c.summary.data());
  }
}
}  // namespace

Registration::Registration(const Command& command) { commands().emplace(command.name, command); }

}  // namespace kestrel::tool

int main(int argc, char** argv) {
  using namespace kestrel::tool;
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    printUsage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  auto it = commands().find(argv[1]);
  if (it == commands().end()) {
    std::fprintf(stderr, "kestrel-tool: unknown command '%s'\n", argv[1]);
    printUsage(stderr);
    return 2;
  }
  return it->second.run(argc - 2, argv + 2);
}
