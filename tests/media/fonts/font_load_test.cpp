// LoadFonts: the order of the twelve sheets, the two messages, and the
// colour key of each loaded sheet.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "marker_fonts.h"
#include "platform/fatal_error.h"

namespace kestrel::testing {
namespace {

struct LoadStep {
  font::Sheet sheet;
  int colour;
};

// The load order: colour by colour, initials, vowels, finals, ASCII.
std::vector<LoadStep> loadOrder() {
  std::vector<LoadStep> steps;
  for (int colour = 0; colour < 3; ++colour)
    for (font::Sheet sheet : font::kLoadOrder) steps.push_back({sheet, colour});
  return steps;
}

std::filesystem::path fileOf(const std::filesystem::path& root, const LoadStep& step) {
  const std::string name(font::layoutOf(step.sheet).files[static_cast<std::size_t>(step.colour)]);
  return root / "spr" / name.substr(name.rfind('\\') + 1);
}

class FontLoading : public ::testing::Test {
 protected:
  FontLoading() {
    testing::resetProcessState();
    gameFiles.setRoot(folder_.path());
    writeMarkerFonts(folder_.path());
  }
  ~FontLoading() override { testing::resetProcessState(); }

  // The text FatalError was given and the line after it, or "" when
  // LoadFonts returned.
  std::string loadFontsError() {
    try {
      LoadFonts();
    } catch (const FatalErrorExit& e) {
      return std::string(e.what()) + "\n" + e.detail();
    }
    return "";
  }

  TempFolder folder_;
};

TEST_F(FontLoading, LoadsAllTwelveColourKeyedByTheTopLeftPixel) {
  ASSERT_EQ(loadFontsError(), "");
  for (const auto& step : loadOrder()) {
    const Surface* s = fonts.surface(step.sheet, step.colour);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width(), font::layoutOf(step.sheet).width());
    EXPECT_EQ(s->height(), font::layoutOf(step.sheet).height());
    ASSERT_TRUE(s->colorKey().has_value());
    EXPECT_EQ(*s->colorKey(), s->at(0, 0));
  }
  ReleaseFonts();
  for (const auto& step : loadOrder()) EXPECT_EQ(fonts.surface(step.sheet, step.colour), nullptr);
}

// Each missing sheet in turn: the message of its kind naming the file, the
// sheets before it loaded, none after it.
TEST_F(FontLoading, AMissingSheetStopsTheLoadWithItsMessage) {
  const auto order = loadOrder();
  for (std::size_t k = 0; k < order.size(); ++k) {
    const auto file = fileOf(folder_.path(), order[k]);
    const auto moved = file.string() + ".away";
    std::filesystem::rename(file, moved);
    const std::string error = loadFontsError();
    std::filesystem::rename(moved, file);

    const bool ascii = order[k].sheet == font::Sheet::Ascii;
    const std::string expected = ascii ? "영어 폰트가 없습니다." : "한글 폰트가 없습니다.";
    EXPECT_EQ(error.rfind(expected, 0), 0u) << "missing " << file << " gave: " << error;
    EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
    for (std::size_t j = 0; j < order.size(); ++j)
      EXPECT_EQ(fonts.surface(order[j].sheet, order[j].colour) != nullptr, j < k)
          << "missing sheet " << k << ", sheet " << j;
    ReleaseFonts();
  }
}

// With two sheets missing, the first in the load order decides the message.
TEST_F(FontLoading, TheFirstFailureInLoadOrderIsReported) {
  std::filesystem::remove(fileOf(folder_.path(), {font::Sheet::Ascii, 0}));    // ef-1, fourth
  std::filesystem::remove(fileOf(folder_.path(), {font::Sheet::Initial, 1}));  // hf1-2, fifth
  EXPECT_EQ(loadFontsError().rfind("영어 폰트가 없습니다.", 0), 0u);
}

TEST_F(FontLoading, ADamagedSheetCountsAsMissing) {
  const auto file = fileOf(folder_.path(), {font::Sheet::Final, 2});  // hf3-3
  const auto size = std::filesystem::file_size(file);
  std::filesystem::resize_file(file, size / 2);
  const std::string error = loadFontsError();
  EXPECT_EQ(error.rfind("한글 폰트가 없습니다.", 0), 0u) << error;
  EXPECT_NE(error.find("hf3-3.pxr"), std::string::npos) << error;
}

// The glyphs are cut at fixed cells: a sheet of another size (a 1 x 1 sheet
// would draw invisible text) is a damaged file, with the message of its kind
// and a line naming its size and the size the game needs.
TEST_F(FontLoading, ASheetOfAnotherSizeIsDamaged) {
  for (font::Sheet sheet : font::kLoadOrder) {
    const auto& layout = font::layoutOf(sheet);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{layout.width() + 1, layout.height()}}) {
      const LoadStep step{sheet, 1};
      const auto file = fileOf(folder_.path(), step);
      writePicture(file, patternPicture(w, h));
      try {
        LoadFonts();
        ADD_FAILURE() << file << " of " << w << " x " << h << " was taken";
      } catch (const FatalErrorExit& e) {
        EXPECT_STREQ(e.what(), sheet == font::Sheet::Ascii ? "영어 폰트가 없습니다." : "한글 폰트가 없습니다.");
        EXPECT_EQ(e.detail(), file.string() + ": is " + std::to_string(w) + " x " + std::to_string(h) +
                                  ", the game needs " + std::to_string(layout.width()) + " x " +
                                  std::to_string(layout.height()));
      }
      ReleaseFonts();
      writeMarkerFonts(folder_.path());
    }
  }
}

}  // namespace
}  // namespace kestrel::testing
