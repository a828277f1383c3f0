/*
 * Turns surfaces into 8-bit RGB pictures, writes those as PNG files and reads PNG files back.
 * Writing uses libpng's row interface, whose errors jump back to a setjmp point; reading uses its
 * simplified png_image interface, whose errors come as return values. Both report a failed file as
 * a Result that names it.
 */
#include "platform/png_image.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/file_reader.h"
#include "platform/picture_limits.h"

namespace kestrel {

namespace {
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;
}  // namespace

RgbImage imageOf(const Surface& surface) {
  RgbImage image{surface.width(), surface.height(), {}};
  image.rgb.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
  for (int y = 0; y < surface.height(); ++y) {
    const uint16_t* row = surface.rowPtr(y);
    for (int x = 0; x < surface.width(); ++x) {
      const Rgb8 c = toRgb8(row[x], surface.layout());
      image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
    }
  }
  return image;
}

Result<void> writePng(const std::filesystem::path& file, const RgbImage& image) {
  File f(std::fopen(file.c_str(), "wb"));
  if (!f) return fail("cannot write " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return fail("out of memory");
  }
  // An error in a later libpng call jumps back here, and setjmp then returns nonzero. The file and
  // both structs are made before this point, so the branch can free the structs and the return
  // closes the file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return fail("cannot write " + file.string());
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) png_write_row(png, image.pixel(0, y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return {};
}

Result<void> writePng(const std::filesystem::path& file, const Surface& surface) {
  return writePng(file, imageOf(surface));
}

Result<RgbImage> readPng(const std::filesystem::path& file) {
  // Read through the file reader, so a FIFO or a huge file is refused, and
  // decoded only when the size it announces is a picture's.
  const auto bytes = readWholeFile(file, file_limit::kPicture);
  if (!bytes) return fail(bytes.error().within(file.string()));
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes->data(), bytes->size())) {
    return fail(file.string() + ": " + img.message);
  }
  if (const auto size = checkPictureSize(img.width, img.height); !size) {
    png_image_free(&img);
    return fail(size.error().within(file.string()));
  }
  img.format = PNG_FORMAT_RGB;
  RgbImage out{static_cast<int>(img.width), static_cast<int>(img.height), {}};
  // PNG_IMAGE_SIZE depends on the format, so that is set first: 4 by 2 pixels in RGB need 4 x 3 x
  // 2 = 24 bytes. resize fills them with zeros, and with no background given libpng blends
  // transparent pixels onto that black.
  out.rgb.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, out.rgb.data(), 0, nullptr)) {
    Error error{file.string() + ": " + img.message};
    png_image_free(&img);
    return fail(std::move(error));
  }
  return out;
}

}  // namespace kestrel
