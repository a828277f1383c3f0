#include "media/font_sheets.h"

#include "platform/fatal_error.h"

namespace kestrel {

FontSheets fonts;

namespace {

constexpr std::string_view kNoHangulFont = "한글 폰트가 없습니다.";
constexpr std::string_view kNoAsciiFont = "영어 폰트가 없습니다.";

constexpr std::size_t index(font::Sheet sheet) { return static_cast<std::size_t>(sheet); }

}  // namespace

const Surface* FontSheets::surface(font::Sheet sheet, int colour) const {
  if (colour < 0 || colour >= font::kColourCount) return nullptr;
  const auto& sprite = sheets[static_cast<std::size_t>(colour)][index(sheet)];
  return sprite ? sprite->sp_surface.get() : nullptr;
}

void FontSheets::reset() { *this = FontSheets{}; }

void LoadFonts() {
  for (int colour = 0; colour < font::kColourCount; ++colour) {
    for (font::Sheet sheet : font::kLoadOrder) {
      const auto file = font::layoutOf(sheet).files[static_cast<std::size_t>(colour)];
      // Whole picture, system memory, the top-left pixel's colour transparent.
      auto sprite = std::make_unique<Sprite>(file, 0, 0, 0, 0, 0, 1);
      const bool loaded = sprite->sp_surface != nullptr;
      fonts.sheets[static_cast<std::size_t>(colour)][index(sheet)] = std::move(sprite);
      // The second message names the picture, so a player knows which file
      // of the copied game folder is missing or damaged.
      if (!loaded) FatalError({sheet == font::Sheet::Ascii ? kNoAsciiFont : kNoHangulFont, file});
    }
  }
}

void ReleaseFonts() {
  for (auto& colour : fonts.sheets)
    for (auto& sheet : colour) sheet.reset();
}

}  // namespace kestrel
