#pragma once

#include <string_view>

namespace kestrel::tool {

// One subcommand of kestrel-tool. Each command lives in its own file and
// registers itself with a static `Registration`; main() looks commands up by
// name. `run` gets the arguments after the command's name and returns the
// exit code (1 with a message on standard error for a bad file).
struct Command {
  std::string_view name;
  std::string_view usage;  // "IN.pxr OUT.png"
  std::string_view summary;
  int (*run)(int argc, char** argv);
};

struct Registration {
  explicit Registration(const Command& command);
};

}  // namespace kestrel::tool
