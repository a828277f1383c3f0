// kestrel-tool: the modder's knife. Each subcommand is a file of this folder.
#include <map>
#include <string>

#include "platform/command_line.h"
#include "tool_command.h"

namespace kestrel::tool {

namespace {
std::map<std::string_view, Command>& commands() {
  // Built on the first call, because registrations in other source files run during static
  // initialisation, in no fixed order between files; a plain namespace-scope map might not be
  // constructed when the first of them arrives.
  static std::map<std::string_view, Command> all;
  return all;
}
}  // namespace

Registration::Registration(const Command& command) { commands().emplace(command.name, command); }

}  // namespace kestrel::tool

int main(int argc, char** argv) {
  using namespace kestrel::tool;
  CLI::App app("The modder's knife: pictures, grids, modules, rule tables and texts of a game folder.", "kestrel-tool");
  kestrel::cli::setUp(app, "-h,--help");
  app.require_subcommand(1);
  std::map<const CLI::App*, const Command*> chosen;
  for (const auto& [name, command] : commands()) {
    CLI::App* sub = app.add_subcommand(std::string(name), std::string(command.summary));
    command.declare(*sub);
    chosen[sub] = &command;
  }
  if (const auto end = kestrel::cli::parseCommandLine(app, argc, argv)) return *end;
  // require_subcommand(1) lets no parse succeed without a subcommand, so front() has an element
  // here, and the loop above entered it in the map.
  return chosen.at(app.get_subcommands().front())->run();
}
