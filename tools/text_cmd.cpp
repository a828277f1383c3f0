// text: a UTF-8 text drawn as the game draws it, with the font sheets of a
// game folder, to a PNG.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "media/font_layout.h"
#include "media/font_sheets.h"
#include "media/text_draw.h"
#include "text/text_encoding.h"
#include "platform/command_line.h"
#include "platform/game_files.h"
#include "platform/png_image.h"
#include "media/sprite.h"
#include "platform/fatal_error.h"
#include "tool_command.h"
#include "tool_files.h"

namespace kestrel::tool {

namespace {

constexpr int kMargin = 4;
constexpr Rgb8 kBackground{28, 32, 44};

int fail(const std::string& message) {
  std::fprintf(stderr, "kestrel-tool: %s\n", message.c_str());
  return 1;
}

// The build's own data set lies beside the tool.
std::filesystem::path defaultData() {
  // With an error code passed, a link that cannot be read does not throw; the result is then
  // "data" relative to the working folder.
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("data") : self.parent_path() / "data";
}

// The pen's reach: widest line and number of lines, counted as the game
// counts (12 per syllable, 6 per ASCII byte, "^" a new line).
struct Extent {
  int width = 0;
  int lines = 1;
};

// Takes Johab bytes, not UTF-8. A syllable, "A", "^" and "B" give a width of 12 + 6 = 18 and two
// lines. An empty text still counts as one line, and a closing "^" adds an empty one.
Extent measure(const std::string& johab) {
  Extent e;
  int pen = 0;
  for (std::size_t i = 0; i < johab.size(); ++i) {
    const auto b = static_cast<unsigned char>(johab[i]);
    if (b == '^') {
      pen = 0;
      ++e.lines;
    } else if (b >= 0x80) {
      pen += font::kHangulAdvance;
      // Skips the syllable's second byte. In Johab that byte can lie in the ASCII range and even
      // equal "^", so reading it as a character would add a false line or advance.
      ++i;
    } else {
      pen += font::kAsciiAdvance;
    }
    e.width = std::max(e.width, pen);
  }
  return e;
}

RgbImage scaled(const RgbImage& image, int scale) {
  RgbImage out{image.width * scale, image.height * scale, {}};
  out.rgb.reserve(static_cast<std::size_t>(out.width * out.height * 3));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Whole-number division repeats the source pixels: at scale 3, columns 0 to 2 read source
      // column 0 and columns 3 to 5 read column 1.
      const uint8_t* p = image.pixel(x / scale, y / scale);
      out.rgb.insert(out.rgb.end(), p, p + 3);
    }
  return out;
}

struct {
  std::string text;
  std::string out;
  int colour = 0;
  int scale = 1;
  std::filesystem::path data = defaultData();
} args;

void declare(CLI::App& command) {
  command.add_option("TEXT", args.text, "the words, in UTF-8")->type_name("")->required();
  command.add_option("OUT.png", args.out, "the picture to write")->type_name("")->required();
  command.add_option("--colour", args.colour, "the pen: 0, 1 or 2 (default 0)")
      ->type_name("N")
      ->transform(cli::wholeNumber(0, font::kColourCount - 1));
  command.add_option("--data", args.data, "the game folder of the font sheets (default: the data set beside the tool)")
      ->type_name("DIR")
      ->check(cli::nonEmpty());
  command.add_option("--scale", args.scale, "each pixel drawn N x N (1 to 16, default 1)")
      ->type_name("N")
      ->transform(cli::wholeNumber(1, 16));
}

int drawText() {
  const int colour = args.colour;
  const std::filesystem::path& data = args.data;
  const auto johab = utf8ToJohab(args.text);
  if (!johab) return fail("the text holds a character Johab cannot write");

  if (const auto folder = checkInputFolder(data); !folder) return fail(data.string() + ": " + folder.error().reason);
  // The root has to be set before LoadFonts, which looks for the sheets there, and the fonts must
  // stay loaded until DrawString is done.
  gameFiles.setRoot(data);
  try {
    LoadFonts();
  } catch (const FatalErrorExit&) {
    return fail("no font sheets in " + data.string() + " (kestrel-forge DIR --only fonts writes them)");
  }
  const Extent extent = measure(*johab);
  // A margin on both sides plus one spare column: a width of 18 gives 18 + 8 + 1 = 27 pixels. An
  // empty text still gets a canvas, 9 wide and one line high.
  Surface canvas(extent.width + 2 * kMargin + 1, extent.lines * font::kLineHeight + 2 * kMargin, pictureDefaults.layout);
  // The colour is packed in the layout the canvas was made with; the two must match for the
  // background to come out right.
  canvas.fill(nullptr, fromRgb8(kBackground, pictureDefaults.layout));
  DrawString(canvas, kMargin, kMargin, johab->c_str(), colour);
  ReleaseFonts();

  if (const auto written = writePng(args.out, scaled(imageOf(canvas), args.scale)); !written) {
    return fail(written.error().reason);
  }
  return 0;
}

const Registration reg{
    {"text", "draws a text with the game's font sheets (\"^\" breaks the line) to a PNG", &declare, &drawText}};

}  // namespace

}  // namespace kestrel::tool
