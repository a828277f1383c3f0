// pxr2png, png2pxr, pxr-info: moving pictures between the game's format and PNG.
#include <cstdio>
#include <string>

#include "media/pxr.h"
#include "platform/command_line.h"
#include "platform/png_image.h"
#include "tool_command.h"
#include "tool_files.h"

namespace kestrel::tool {

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "kestrel-tool: %s\n", message.c_str());
  return 1;
}

// The files a command reads and writes, as its arguments name them.
struct Files {
  std::string in;
  std::string out;
};
// One set of arguments per command: main() calls the declare function of each registered command
// before it parses, so all three bind their options in the same run and need storage of their own.
Files toPng, toPxr, info;

void declareToPng(CLI::App& command) {
  command.add_option("IN.pxr", toPng.in, "the PXR picture")->type_name("")->required();
  command.add_option("OUT.png", toPng.out, "the PNG to write")->type_name("")->required();
}

void declareToPxr(CLI::App& command) {
  command.add_option("IN.png", toPxr.in, "the PNG")->type_name("")->required();
  command.add_option("OUT.pxr", toPxr.out, "the PXR picture to write")->type_name("")->required();
}

void declareInfo(CLI::App& command) {
  command.add_option("FILE", info.in, "the PXR picture")->type_name("")->required();
}

int pxrToPng() {
  if (const auto end = refuseInput(toPng.in)) return *end;
  auto picture = loadPxrPicture(toPng.in);
  if (!picture) return fail(picture.error().reason);
  RgbImage image{picture->width, picture->height, {}};
  // The image starts with no bytes and grows by three per pixel, in the order the picture holds
  // them, so its rows come out in the same order.
  for (uint16_t p : picture->pixels) {
    const Rgb8 c = toRgb8(p, Layout::Rgb555);
    image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
  }
  if (const auto written = writePng(toPng.out, image); !written) return fail(written.error().reason);
  return 0;
}

int pngToPxr() {
  if (const auto end = refuseInput(toPxr.in)) return *end;
  auto image = readPng(toPxr.in);
  if (!image) return fail(image.error().reason);
  // Each side may be at most 65535, the largest 16-bit number: a width of 65535 passes, 65536 is
  // refused. The test stands before makePxrPicture so that no picture is made for a size that will
  // be turned down.
  if (image->width > 0xFFFF || image->height > 0xFFFF) return fail(toPxr.in + ": too large for a PXR picture");
  PxrPicture picture = makePxrPicture(image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const uint8_t* p = image->pixel(x, y);
      // Eight bits per channel become five, so 256 levels fall onto 32. A PNG taken to PXR and
      // back therefore need not return its exact colours.
      picture.at(x, y) = fromRgb8({p[0], p[1], p[2]}, Layout::Rgb555);
    }
  }
  if (const auto written = writePxr(toPxr.out, picture); !written) return fail(written.error().reason);
  return 0;
}

int pxrInfo() {
  if (const auto end = refuseInput(info.in)) return *end;
  auto size = readPxrSize(info.in);
  if (!size) return fail(info.in + ": not a PXR picture: " + size.error().reason);
  // Only the size is read from the file; the row bytes are computed from the width.
  std::printf("width %d\nheight %d\nrow bytes %d\n", size->width, size->height, pxrRowBytes(size->width));
  return 0;
}

const Registration reg1{{"pxr2png", "converts a PXR picture to PNG", &declareToPng, &pxrToPng}};
const Registration reg2{{"png2pxr", "converts a PNG to a PXR picture (5-5-5, padded rows)", &declareToPxr, &pngToPxr}};
const Registration reg3{{"pxr-info", "prints a PXR picture's width, height and row bytes", &declareInfo, &pxrInfo}};

}  // namespace

}  // namespace kestrel::tool
