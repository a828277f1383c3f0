#pragma once

#include <string_view>

namespace CLI {
class App;
}

namespace kestrel::tool {

// One subcommand of kestrel-tool. Each command lives in its own file and
// registers itself with a static `Registration`; main() gives it a CLI11
// subcommand, on which `declare` names its arguments and options (bound to
// where `run` reads them), and calls `run` once they are read. `run` returns
// the exit code: 1 with a message on standard error for a bad file; a bad
// argument ends the program with 2 before it runs.
struct Command {
  std::string_view name;
  std::string_view summary;
  void (*declare)(CLI::App& command);
  int (*run)();
};

struct Registration {
  explicit Registration(const Command& command);
};

}  // namespace kestrel::tool
