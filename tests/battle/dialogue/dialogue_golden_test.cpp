// The whole dialogue box against pictures kept in golden/: the top box,
// the bottom box and a choice box with its second answer lit, each drawn
// alone from the rig's flat pictures, its glyphs the marker fonts' dots.
// KESTREL_UPDATE_GOLDEN=1 rewrites them after a deliberate change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/dialogue/dialogue_rig.h"
#include "platform/png_image.h"
#include "support/golden_png.h"

namespace kestrel::testing {
namespace {

struct GoldenCase {
  const char* name;
  int position;
  const char* text;
  int speaker;
  int expression;
  uint8_t choice;
  int cursorY;
};

const GoldenCase kGoldenCases[] = {
    {"top_box", DL::kTopBox, "ABC^DEF#", 0, 1, 0, 0},
    {"bottom_box", DL::kBottomBox, "HIJ^KLM^NOP", 11, 2, 0, 0},
    {"choice_box", DL::kBottomBox, "YES^OR^NO", 2, 0, DialogueBox::kChoiceBox, 416},
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class DialogueGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(DialogueGolden, MatchesItsPicture) {
  const GoldenCase& c = GetParam();
  DialogueRig d;
  d.menu.cursorAt(200, c.cursorY);
  d.open(c.position, c.text, c.speaker, c.expression, c.choice);
  d.menu.scene->frameDeltaMs = 340;  // the click mark's fourth frame
  const RgbImage drawn = imageOf(d.drawAlone());

  testing::expectGoldenPng(drawn, std::filesystem::path(KESTREL_SOURCE_DIR) / "tests/battle/dialogue/golden" /
                                      (std::string(c.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Boxes, DialogueGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kestrel::testing
