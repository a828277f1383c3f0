// kestrel-tool grid-dump FILE: prints a grid file (.map, .nfo, .tnt) as text,
// for modders and for checking a map by eye.
#include <cstdio>
#include <string>

#include "map/grid_file.h"
#include "map/grid_text.h"
#include "platform/game_files.h"
#include "tool_command.h"

namespace kestrel::tool {

namespace {

int gridDump(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "kestrel-tool: usage: grid-dump FILE\n");
    return 1;
  }
  const auto bytes = readWholeFile(argv[0]);
  if (!bytes) {
    std::fprintf(stderr, "kestrel-tool: %s: cannot be read\n", argv[0]);
    return 1;
  }
  const auto grid = parseGridFile<uint8_t>(*bytes);
  if (!grid) {
    std::fprintf(stderr, "kestrel-tool: %s: not a grid file: %s\n", argv[0], grid.error().reason.c_str());
    return 1;
  }
  const std::string text = gridAsText(*grid);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

const Registration reg{{"grid-dump", "FILE", "prints a grid file (.map, .nfo, .tnt) as text", &gridDump}};

}  // namespace

}  // namespace kestrel::tool
