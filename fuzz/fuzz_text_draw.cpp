// Text drawing over font sheets of arbitrary sizes and pixels. The input
// gives, for each of the twelve sheets, whether it is there and its size (its
// layout's or any other), the stored 5-5-5 pixels it repeats, then a target
// surface, a pen position, a colour, a number, one syllable, one ASCII glyph
// and the text to draw; each is drawn as the game draws it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "media/font_layout.h"
#include "media/font_sheets.h"
#include "media/pxr.h"
#include "media/sprite.h"
#include "media/text_draw.h"
#include "platform/game_files.h"

namespace {

using namespace kestrel;

// Takes the input from the front; past its end every read is 0.
class Input {
 public:
  explicit Input(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint8_t u8() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
  uint16_t u16() {
    const uint8_t low = u8();
    return static_cast<uint16_t>(low | u8() << 8);
  }
  uint32_t u32() {
    const uint16_t low = u16();
    return low | uint32_t{u16()} << 16;
  }
  std::span<const uint8_t> take(size_t n) {
    n = std::min(n, bytes_.size() - at_);
    const auto part = bytes_.subspan(at_, n);
    at_ += n;
    return part;
  }
  std::span<const uint8_t> rest() { return take(bytes_.size() - at_); }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// A sheet as a picture: its stored pixels repeat `pattern` (two bytes a
// pixel, the pattern read round), converted to the layout as the picture
// loader converts them. The pixels repeat every `pattern.size()` pixels, so
// one run of a row's width from the right place in the cycle makes each row.
std::unique_ptr<Surface> sheetPicture(int width, int height, Layout layout, std::span<const uint8_t> pattern) {
  const PxrConversion conversion = *conversionFor(formatOf(layout));
  const size_t n = std::max<size_t>(pattern.size(), 1);
  const auto w = static_cast<size_t>(width);
  std::vector<uint16_t> run(n + w);
  for (size_t i = 0; i < n; ++i) {
    const uint16_t stored =
        pattern.empty() ? 0 : static_cast<uint16_t>(pattern[2 * i % n] | pattern[(2 * i + 1) % n] << 8);
    run[i] = convertPxrPixel(stored, conversion);
  }
  for (size_t done = n; done < run.size(); done *= 2)
    std::memcpy(&run[done], run.data(), std::min(done, run.size() - done) * sizeof(uint16_t));
  auto surface = std::make_unique<Surface>(width, height, layout);
  for (int y = 0; y < height; ++y)
    std::memcpy(surface->rowPtr(y), &run[static_cast<size_t>(y) * w % n], w * sizeof(uint16_t));
  return surface;
}

// The sprite of one sheet, as the font loader makes it: whole picture, the
// top-left pixel's colour transparent. None (0), the layout's size (1 and 3)
// or a size of the input's (2, a side of 0 leaving the sheet out).
std::unique_ptr<Sprite> sheetSprite(Input& in, const font::SheetLayout& sheet, Layout layout) {
  int width = sheet.width(), height = sheet.height();
  switch (in.u8() % 4) {
    case 0: return nullptr;
    case 2:
      width = in.u16() % 700;
      height = in.u8() % 128;
      break;
    default: break;
  }
  const auto pattern = in.take(in.u8() % 32);
  // The game folder is empty: the sprite loads nothing and takes the picture.
  auto sprite = std::make_unique<Sprite>(".\\spr\\fuzz.pxr", 0, 0, 0, 0, 0, 1);
  if (width == 0 || height == 0) return sprite;
  sprite->sp_surface = sheetPicture(width, height, layout, pattern);
  sprite->width = width;
  sprite->height = height;
  sprite->colorKeyed = 1;
  setColorKeyFromFirstPixel(*sprite->sp_surface);
  return sprite;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool folderSet = [] {
    const auto folder = fuzz::scratch().path() / "game";
    std::filesystem::create_directories(folder);
    gameFiles.setRoot(folder);
    return true;
  }();
  (void)folderSet;

  Input in({data, size});
  constexpr Layout kLayouts[] = {Layout::Rgb565, Layout::Rgb555, Layout::Bgr565};
  const Layout layout = kLayouts[in.u8() % 3];
  for (size_t colour = 0; colour < font::kColourCount; ++colour)
    for (font::Sheet sheet : font::kLoadOrder)
      fonts.sheets[colour][static_cast<size_t>(sheet)] = sheetSprite(in, font::layoutOf(sheet), layout);

  // As wide as the screen and a few lines high at most: what lies beyond is
  // the same edge test, and a smaller target keeps runs quick.
  const int targetWidth = 1 + in.u16() % 640;
  Surface target(targetWidth, 1 + in.u16() % 128, layout);
  const int x = static_cast<int16_t>(in.u16());
  const int y = static_cast<int16_t>(in.u16());
  const int colour = in.u8() % 5 - 1;  // -1 and 3 draw nothing
  const auto value = static_cast<int32_t>(in.u32());
  DrawNumber(target, x, y, value, colour);
  const uint8_t lead = in.u8();
  DrawHangul(target, x, y, colour, lead, in.u8());
  DrawAscii(target, x, y, colour, in.u8());
  const auto text = in.rest();
  const std::string zeroEnded(text.begin(), text.end());
  DrawString(target, x, y, zeroEnded.c_str(), colour);

  fonts.reset();
  return 0;
}
