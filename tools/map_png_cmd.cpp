// map-png: a stage map's background with its terrain codes written over
// each cell, to check a map's grid against what it shows.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "map/grid_file.h"
#include "map/stage_map_table.h"
#include "media/pxr.h"
#include "platform/command_line.h"
#include "platform/game_files.h"
#include "platform/pixel_format.h"
#include "platform/png_image.h"
#include "tool_command.h"
#include "tool_files.h"

namespace kestrel::tool {

namespace {
int fail(const std::string& message) {
  std::fprintf(stderr, "kestrel-tool: %s\n", message.c_str());
  return 1;
}

// Digits 0..9 in 3 x 5 cells, one row of three bits per line.
constexpr uint8_t kDigits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
                                    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

void put(RgbImage& img, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
  uint8_t* p = &img.rgb[static_cast<std::size_t>((y * img.width + x) * 3)];
  p[0] = r, p[1] = g, p[2] = b;
}

// A digit at twice its size with a dark outline, so it reads on any ground.
void digit(RgbImage& img, int x0, int y0, int d, bool blocked) {
  for (int pass = 0; pass < 2; ++pass)
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col) {
        if (!((kDigits[d][row] >> (2 - col)) & 1)) continue;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            const int x = x0 + col * 2 + dx, y = y0 + row * 2 + dy;
            if (pass == 0) {
              for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox) put(img, x + ox, y + oy, 0, 0, 0);
            } else if (blocked) {
              put(img, x, y, 255, 90, 70);
            } else {
              put(img, x, y, 255, 255, 255);
            }
          }
      }
}

std::filesystem::path defaultData() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "data";
  buf[n] = 0;
  return std::filesystem::path(buf).parent_path() / "data";
}

struct {
  std::filesystem::path data = defaultData();
  int map = 0;    // the map's own number, or 0 for --stage
  int stage = 0;  // the stage whose map is drawn, or 0
  std::string out;
} args;

void declare(CLI::App& command) {
  command.add_option("--data", args.data, "the game folder (default: the data set beside the tool)")
      ->type_name("DIR")
      ->check(cli::nonEmpty());
  // A word that is no map number is the picture to write: "--stage 47 out.png".
  command.validate_positionals();
  command.add_option("MM", args.map, "the map's number, 1 to 88 (or --stage N)")
      ->type_name("")
      ->transform(cli::wholeNumber(1, 88));
  command.add_option("--stage", args.stage, "draw the map stage N plays on, 1 to 88 (stage 47 plays on map 09)")
      ->type_name("N")
      ->transform(cli::wholeNumber(1, 88))
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            return StageMapTable[static_cast<std::size_t>(std::stoi(text))].isStage()
                       ? ""
                       : "stage " + text + " is no stage";
          },
          ""));
  command.add_option("OUT.png", args.out, "the picture to write")->type_name("")->required();
}

// A file of the map in the data folder, found as the game finds it (its
// folders and name in any case), or why it cannot be read.
Result<std::filesystem::path> mapFile(const GameFiles& files, const std::string& gameName) {
  const auto found = files.resolve(gameName);
  std::string shown = gameName.substr(2);
  std::replace(shown.begin(), shown.end(), '\\', '/');
  if (!found) return kestrel::fail((files.root() / shown).string() + ": no such file");
  if (const auto readable = checkInputFile(*found); !readable)
    return kestrel::fail(found->string() + ": " + readable.error().reason);
  return *found;
}

int mapPng() {
  if ((args.map == 0) == (args.stage == 0)) {
    std::fprintf(stderr, "kestrel-tool: map-png: give a map number or --stage N, one of them\n");
    return cli::kBadUsage;
  }
  if (const auto folder = checkInputFolder(args.data); !folder)
    return fail(args.data.string() + ": " + folder.error().reason);
  const int m = args.stage != 0 ? mapNumberOf(args.stage) : args.map;
  char base[32];
  std::snprintf(base, sizeof base, ".\\backgrd\\bstage%02d", m);
  const GameFiles files(args.data);
  const auto picturePath = mapFile(files, std::string(base) + ".pxr");
  if (!picturePath && args.map != 0 && StageMapTable[static_cast<std::size_t>(m)].isStage() && mapNumberOf(m) != m) {
    // A stage number given as a map number: that stage borrows another's map.
    char hint[96];
    std::snprintf(hint, sizeof hint, " (stage %d plays on map %02d: --stage %d draws it)", m, mapNumberOf(m), m);
    return fail(picturePath.error().reason + hint);
  }
  if (!picturePath) return fail(picturePath.error().reason);
  const auto gridPath = mapFile(files, std::string(base) + ".map");
  if (!gridPath) return fail(gridPath.error().reason);
  const auto picture = loadPxrPicture(*picturePath);
  if (!picture) return fail(picture.error().reason);
  const auto bytes = readWholeFile(*gridPath);
  if (!bytes) return fail(gridPath->string() + ": " + bytes.error().reason);
  const auto grid = parseGridFile<int8_t>(*bytes);
  if (!grid) return fail(gridPath->string() + ": " + grid.error().reason);
  RgbImage img{picture->width, picture->height, {}};
  img.rgb.reserve(picture->pixels.size() * 3);
  for (const uint16_t p : picture->pixels) {
    const Rgb8 c = toRgb8(p, Layout::Rgb555);
    img.rgb.insert(img.rgb.end(), {c.r, c.g, c.b});
  }
  for (int r = 0; r < grid->rows() && 48 * r < img.height; ++r)
    for (int c = 0; c < grid->rowLength() && 56 * c < img.width; ++c) {
      const int t = (*grid)[r][c];
      const bool blocked = t == 0;
      // The cell's outline, then its code in its top-left corner.
      for (int x = 0; x < 56; ++x) put(img, 56 * c + x, 48 * r, 40, 40, 40);
      for (int y = 0; y < 48; ++y) put(img, 56 * c, 48 * r + y, 40, 40, 40);
      if (t >= 10) digit(img, 56 * c + 4, 48 * r + 4, (t / 10) % 10, blocked);
      digit(img, 56 * c + (t >= 10 ? 12 : 4), 48 * r + 4, ((t % 10) + 10) % 10, blocked);
    }
  if (const auto written = writePng(args.out, img); !written) return fail(written.error().reason);
  return 0;
}

const Registration reg{
    {"map-png", "draws map MM (or stage N's map) of a data folder with its terrain codes over it", &declare, &mapPng}};
}  // namespace

}  // namespace kestrel::tool
