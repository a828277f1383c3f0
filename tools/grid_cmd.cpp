// kestrel-tool grid-dump FILE: prints a grid file (.map, .nfo, .tnt) as text,
// for modders and for checking a map by eye.
#include <cstdio>
#include <string>

#include "map/grid_file.h"
#include "map/grid_text.h"
#include "platform/command_line.h"
#include "platform/game_files.h"
#include "tool_command.h"
#include "tool_files.h"

namespace kestrel::tool {

namespace {

std::string file;

void declare(CLI::App& command) {
  command.add_option("FILE", file, "the grid file")->type_name("")->required();
}

int gridDump() {
  if (const auto end = refuseInput(file)) return *end;
  const auto bytes = readWholeFile(file);
  if (!bytes) {
    std::fprintf(stderr, "kestrel-tool: %s: %s\n", file.c_str(), bytes.error().reason.c_str());
    return 1;
  }
  const auto grid = parseGridFile<uint8_t>(*bytes);
  if (!grid) {
    std::fprintf(stderr, "kestrel-tool: %s: not a grid file: %s\n", file.c_str(), grid.error().reason.c_str());
    return 1;
  }
  const std::string text = gridAsText(*grid);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

const Registration reg{{"grid-dump", "prints a grid file (.map, .nfo, .tnt) as text", &declare, &gridDump}};

}  // namespace

}  // namespace kestrel::tool
