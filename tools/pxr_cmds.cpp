// pxr2png, png2pxr, pxr-info: moving pictures between the game's format and PNG.
#include <cstdio>
#include <string>

#include "media/pxr.h"
#include "platform/png_image.h"
#include "tool_command.h"

namespace kestrel::tool {

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "kestrel-tool: %s\n", message.c_str());
  return 1;
}

int pxrToPng(int argc, char** argv) {
  if (argc != 2) return fail("usage: pxr2png IN.pxr OUT.png");
  auto picture = loadPxrPicture(argv[0]);
  if (!picture) return fail(picture.error().reason);
  RgbImage image{picture->width, picture->height, {}};
  for (uint16_t p : picture->pixels) {
    const Rgb8 c = toRgb8(p, Layout::Rgb555);
    image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
  }
  if (const auto written = writePng(argv[1], image); !written) return fail(written.error().reason);
  return 0;
}

int pngToPxr(int argc, char** argv) {
  if (argc != 2) return fail("usage: png2pxr IN.png OUT.pxr");
  auto image = readPng(argv[0]);
  if (!image) return fail(image.error().reason);
  if (image->width > 0xFFFF || image->height > 0xFFFF) return fail(std::string(argv[0]) + ": too large for a PXR picture");
  PxrPicture picture = makePxrPicture(image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const uint8_t* p = image->pixel(x, y);
      picture.at(x, y) = fromRgb8({p[0], p[1], p[2]}, Layout::Rgb555);
    }
  }
  if (const auto written = writePxr(argv[1], picture); !written) return fail(written.error().reason);
  return 0;
}

int pxrInfo(int argc, char** argv) {
  if (argc != 1) return fail("usage: pxr-info FILE");
  auto size = readPxrSize(argv[0]);
  if (!size) return fail(std::string(argv[0]) + ": not a PXR picture, or truncated");
  std::printf("width %d\nheight %d\nrow bytes %d\n", size->width, size->height, pxrRowBytes(size->width));
  return 0;
}

const Registration reg1{{"pxr2png", "IN.pxr OUT.png", "converts a PXR picture to PNG", &pxrToPng}};
const Registration reg2{{"png2pxr", "IN.png OUT.pxr", "converts a PNG to a PXR picture (5-5-5, padded rows)", &pngToPxr}};
const Registration reg3{{"pxr-info", "FILE", "prints a PXR picture's width, height and row bytes", &pxrInfo}};

}  // namespace

}  // namespace kestrel::tool
