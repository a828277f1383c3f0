// What the dialogue box writes: its text cut into lines at '^' and '#', the
// second line deciding whether an ordinary box shows more than the first,
// the text held to its length, the speaker's name on the name bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "battle/dialogue/dialogue_rig.h"
#include "rules/unit_type_table.h"

namespace kestrel::testing {
namespace {

struct LinesCase {
  const char* name;
  std::string text;
  int length;  // -1: the whole string
  uint8_t choice;
  std::map<int, DrawnLine> lines;  // by y, in the bottom box at (65, 370)
};

const LinesCase kLinesCases[] = {
    {"TwoLinesThenTheGroupsEnd", "AB^CD#", -1, 0, {{370, {65, "AB"}}, {390, {65, "CD"}}}},
    {"OneLineEndingTheGroup", "AB#", -1, 0, {{370, {65, "AB"}}}},
    {"LeadingSeparatorLeavesLineZeroEmpty", "#ABC", -1, 0, {{390, {65, "ABC"}}}},
    {"AnEmptySecondLineHidesTheThird", "AB^^CD", -1, 0, {{370, {65, "AB"}}}},
    {"AChoiceBoxShowsAllThree", "AB^^CD", -1, DialogueBox::kChoiceBox, {{370, {65, "AB"}}, {410, {65, "CD"}}}},
    {"NoMoreThanThreeLines", "AB#CD^EF^GH", -1, 0, {{370, {65, "AB"}}, {390, {65, "CD"}}, {410, {65, "EF"}}}},
    {"TheLengthEndsTheTextWithoutAZero", "AB^CD", 4, 0, {{370, {65, "AB"}}, {390, {65, "C"}}}},
    {"AZeroByteEndsItSooner", std::string("AB\0^CD", 6), -1, 0, {{370, {65, "AB"}}}},
    {"NoBytesNoText", "AB", 0, 0, {}},
    // A syllable whose second byte is '^' stays whole on its line.
    {"ASyllableIsNeverCut", "\x88^A^B", -1, 0, {{370, {77, "A"}}, {390, {65, "B"}}}},
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class DialogueLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(DialogueLines, AreDrawnWhereTheBoxPutsThem) {
  const LinesCase& c = GetParam();
  DialogueRig d;
  // The script's buffer goes on past the operand: the box must stop at the
  // length it was given.
  std::string buffer = c.text + "^XY";
  d.box->choice = c.choice;
  d.box->openBox(DL::kBottomBox, 0, 0, reinterpret_cast<const uint8_t*>(buffer.data()),
                 c.length < 0 ? static_cast<int>(c.text.size()) : c.length);
  d.drawAlone();
  EXPECT_EQ(d.drawnLines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogueLines, ::testing::ValuesIn(kLinesCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DialogueText, TheTopBoxWritesFromItsOwnOrigin) {
  DialogueRig d;
  d.open(DL::kTopBox, "AB^CD");
  d.drawAlone();
  const std::map<int, DrawnLine> expected{{70, {247, "AB"}}, {90, {247, "CD"}}};
  EXPECT_EQ(d.drawnLines(), expected);
}

// The work buffer holds 255 bytes: a line break at byte 255 is not part of
// the text.
TEST(DialogueText, OnlyTheFirst255BytesCount) {
  DialogueRig d;
  for (const int firstLineBytes : {253, 254}) {
    SCOPED_TRACE(firstLineBytes);
    d.open(DL::kBottomBox, std::string(static_cast<std::size_t>(firstLineBytes), 'A') + "^BC");
    d.drawAlone();
    const auto lines = d.drawnLines();
    ASSERT_TRUE(lines.contains(370));
    if (firstLineBytes == 253) EXPECT_EQ(lines.at(390).text, "B") << "the second line is cut after its first byte";
    else EXPECT_FALSE(lines.contains(390)) << "the break lies past the buffer: no second line";
  }
}

// The script frees the buffer that holds the text: the box keeps no pointer
// into it, and one in another buffer is kept.
TEST(DialogueText, AFreedScriptBufferTakesTheTextWithIt) {
  DialogueRig d;
  const std::string buffer = "AB^CD";
  const auto* begin = reinterpret_cast<const uint8_t*>(buffer.data());
  d.box->openBox(DL::kBottomBox, 0, 0, begin + 3, 2);
  d.box->forgetText(begin + 4, begin + 5);
  d.box->forgetText(begin, begin + 3);
  EXPECT_EQ(d.box->text, begin + 3) << "freed buffers elsewhere leave the text";
  d.box->forgetText(begin, begin + buffer.size());
  EXPECT_EQ(d.box->text, nullptr);
  d.drawAlone();
  EXPECT_TRUE(d.drawnLines().empty());
  EXPECT_EQ(d.box->open, 1) << "the box still waits for its click";
}

struct NameCase {
  int speaker;
  bool named;
};

// The name stands 110 right of and 30 above the text origin; the speakers
// past the unit types have none.
TEST(DialogueText, TheSpeakersNameOnTheNameBar) {
  for (const NameCase c : {NameCase{0, true}, NameCase{90, true}, NameCase{91, false}, NameCase{99, false}}) {
    SCOPED_TRACE(c.speaker);
    DialogueRig d;
    d.open(DL::kBottomBox, "AB", c.speaker);
    d.drawAlone();
    const auto pieces = d.hangulPieces();
    if (!c.named) {
      EXPECT_TRUE(pieces.empty());
      EXPECT_EQ(dialogueShared.speakerName, nullptr);
      continue;
    }
    EXPECT_EQ(dialogueShared.speakerName, UnitTypeTable[static_cast<std::size_t>(c.speaker)].name);
    ASSERT_FALSE(pieces.empty());
    int left = pieces.front().x;
    for (const Placed& p : pieces) {
      left = std::min(left, p.x);
      EXPECT_TRUE(p.y == 340 || p.y == 341) << describe(p);  // finals sit a pixel lower
    }
    EXPECT_EQ(left, 65 + 110);
  }
}

}  // namespace
}  // namespace kestrel::testing
