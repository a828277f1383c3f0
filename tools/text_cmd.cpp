// text: a UTF-8 text drawn as the game draws it, with the font sheets of a
// game folder, to a PNG.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "media/font_layout.h"
#include "media/font_sheets.h"
#include "media/text_draw.h"
#include "media/text_encoding.h"
#include "platform/game_files.h"
#include "platform/png_image.h"
#include "shell/display.h"
#include "shell/fatal_error.h"
#include "tool_command.h"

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
      const uint8_t* p = image.pixel(x / scale, y / scale);
      out.rgb.insert(out.rgb.end(), p, p + 3);
    }
  return out;
}

int drawText(int argc, char** argv) {
  constexpr const char* kUsage = "usage: text \"UTF-8 TEXT\" OUT.png [--colour N] [--data DIR] [--scale N]";
  if (argc < 2) return fail(kUsage);
  int colour = 0;
  int scale = 1;
  std::filesystem::path data = defaultData();
  for (int i = 2; i < argc; ++i) {
    if (i + 1 >= argc) return fail(kUsage);
    if (std::strcmp(argv[i], "--colour") == 0) {
      colour = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--data") == 0) {
      data = argv[++i];
    } else if (std::strcmp(argv[i], "--scale") == 0) {
      scale = std::atoi(argv[++i]);
    } else {
      return fail(kUsage);
    }
  }
  if (colour < 0 || colour >= font::kColourCount) return fail("the colour is 0, 1 or 2");
  if (scale < 1 || scale > 16) return fail("the scale is 1 to 16");
  const auto johab = utf8ToJohab(argv[0]);
  if (!johab) return fail("the text holds a character Johab cannot write");

  gameFiles.setRoot(data);
  try {
    LoadFonts();
  } catch (const FatalErrorExit&) {
    return fail("no font sheets in " + data.string() + " (kestrel-forge DIR --only fonts writes them)");
  }
  const Extent extent = measure(*johab);
  Surface canvas(extent.width + 2 * kMargin + 1, extent.lines * font::kLineHeight + 2 * kMargin, display.layout);
  canvas.fill(nullptr, fromRgb8(kBackground, display.layout));
  DrawString(canvas, kMargin, kMargin, johab->c_str(), colour);
  ReleaseFonts();

  if (const auto written = writePng(argv[1], scaled(imageOf(canvas), scale)); !written) {
    return fail(written.error().reason);
  }
  return 0;
}

const Registration reg{{"text", "\"UTF-8 TEXT\" OUT.png [--colour N] [--data DIR] [--scale N]",
                        "draws a text with the game's font sheets (\"^\" breaks the line) to a PNG", &drawText}};

}  // namespace

}  // namespace kestrel::tool
