#include "media/font_sheets.h"

#include <string>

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
      const auto& layout = font::layoutOf(sheet);
      const auto file = layout.files[static_cast<std::size_t>(colour)];
      // Whole picture, system memory, the top-left pixel's colour transparent.
      // The glyphs are cut at fixed cells: a sheet of another size would
      // draw nothing or the wrong glyphs, so it counts as damaged.
      auto sprite = std::make_unique<Sprite>(file, 0, 0, 0, 0, 0, 1);
      sprite->requireSize(layout.width(), layout.height());
      const bool loaded = sprite->sp_surface != nullptr;
      const std::string failure = sprite->failure;
      fonts.sheets[static_cast<std::size_t>(colour)][index(sheet)] = std::move(sprite);
      // The detail line names the picture and the cause, so a player knows
      // which file of the copied game folder is missing or damaged.
      if (!loaded) FatalError(sheet == font::Sheet::Ascii ? kNoAsciiFont : kNoHangulFont, failure);
    }
  }
}

void ReleaseFonts() {
  for (auto& colour : fonts.sheets)
    for (auto& sheet : colour) sheet.reset();
}

}  // namespace kestrel
