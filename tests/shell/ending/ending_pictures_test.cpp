// Which pictures the ending opens, for each variant, and what a missing one
// does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ending_fixture.h"
#include "platform/fatal_error.h"

namespace kestrel {
namespace {

using namespace testing;
using namespace ending;
using ::testing::AllOf;
using ::testing::HasSubstr;

bool samePixels(const Surface& a, const Surface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

bool isFile(const Sprite& sprite, std::string_view file) { return samePixels(*sprite.sp_surface, *Sprite(file).sp_surface); }

TEST(EndingVariants, DifferOnlyByTheScrollingText) {
  EndingRig rig;
  rig.writeEndingPictures();
  const EndingScreen one(1), two(2);
  EXPECT_TRUE(isFile(*one.scrollText, kScrollText[0].file));
  EXPECT_TRUE(isFile(*two.scrollText, kScrollText[1].file));
  EXPECT_FALSE(samePixels(*one.scrollText->sp_surface, *two.scrollText->sp_surface));
  for (const auto* s : {&one, &two}) {
    EXPECT_TRUE(isFile(*s->background, kBackground.file));
    EXPECT_TRUE(isFile(*s->photo, photoFile(1)));
    EXPECT_TRUE(isFile(*s->lines, kLines.file));
    EXPECT_TRUE(isFile(*s->closingBack, kClosingBack.file));
    EXPECT_TRUE(isFile(*s->closingMark, kClosingMark.file));
    EXPECT_TRUE(isFile(*s->credit, creditFile(1)));
    // None is colour-keyed: a pixel of value 0 is drawn too.
    EXPECT_FALSE(s->background->sp_surface->colorKey().has_value());
    EXPECT_EQ(s->phase, kEndingStory);
    EXPECT_EQ(s->phaseStart, 1);
  }
}

// The box shows the game's own words; the line after them names the
// picture's real path and why it failed.
void expectEndingFailure(const FatalErrorExit& e, std::string_view file) {
  EXPECT_STREQ(e.what(), kEndingPictureFailed);
  const std::string name(file.substr(file.rfind('\\') + 1));
  EXPECT_THAT(e.detail(), AllOf(HasSubstr("menu/" + name), HasSubstr("no such file")));
}

TEST(EndingMissingPicture, TheConstructorStopsTheGameNamingThePicture) {
  struct Case {
    std::string file;
    int variant;
  };
  const Case cases[] = {
      {std::string(kBackground.file), 1}, {photoFile(1), 1},   {std::string(kScrollText[0].file), 1},
      {std::string(kScrollText[1].file), 2}, {std::string(kLines.file), 2}, {std::string(kClosingBack.file), 1},
      {std::string(kClosingMark.file), 2}, {creditFile(1), 1},
  };
  for (const auto& c : cases) {
    EndingRig rig;
    rig.writeEndingPictures();
    rig.removePicture(c.file);
    try {
      EndingScreen screen(c.variant);
      ADD_FAILURE() << c.file << " is missing, yet the ending started";
    } catch (const FatalErrorExit& e) {
      expectEndingFailure(e, c.file);
      EXPECT_EQ(display.primary, nullptr) << "the display is released";
    }
  }
}

// Every picture of the ending has the size the ending gives it: one of
// another size is a damaged file, when it is loaded at the start or in its
// turn.
TEST(EndingPictureSizes, APictureOfAnotherSizeIsFatalNamingItsSize) {
  for (const PictureFile& p : {kBackground, kScrollText[0], kLines, kClosingBack, kClosingMark}) {
    EndingRig rig;
    rig.writeEndingPictures();
    const auto file = fileOf(rig.rig.folder(), p.file);
    writePicture(file, makePxrPicture(p.width, p.height - 1));
    try {
      EndingScreen screen(1);
      ADD_FAILURE() << p.file << " of the wrong size was taken";
    } catch (const FatalErrorExit& e) {
      EXPECT_STREQ(e.what(), kEndingPictureFailed);
      EXPECT_EQ(e.detail(), file.string() + ": is " + std::to_string(p.width) + " x " + std::to_string(p.height - 1) +
                                ", the game needs " + std::to_string(p.width) + " x " + std::to_string(p.height));
    }
  }
  EndingRig rig;
  rig.writeEndingPictures();
  writePicture(fileOf(rig.rig.folder(), photoFile(2)), makePxrPicture(1, 1));
  EndingScreen screen(1);
  try {
    for (int i = 0; i < 100000; ++i) rig.frame(screen, 100);
    ADD_FAILURE() << "a 1 x 1 second photograph was taken";
  } catch (const FatalErrorExit& e) {
    EXPECT_THAT(e.detail(), HasSubstr("photo2.pxr: is 1 x 1, the game needs 177 x 245"));
    EXPECT_EQ(screen.counter, 2);
  }
}

TEST(EndingMissingPicture, TheOtherVariantsTextIsNotNeeded) {
  EndingRig rig;
  rig.writeEndingPictures();
  rig.removePicture(kScrollText[1].file);
  EXPECT_NO_THROW(EndingScreen(1));
}

// Photographs and credits after the first are loaded when their turn comes:
// the one before is shown whole and faded out, then the game stops.
TEST(EndingMissingPicture, ALaterPhotographOrCreditStopsTheGameWhenItsTurnComes) {
  struct Case {
    std::string file;
    int32_t phase;
    int32_t counterBefore;
  };
  const Case cases[] = {{photoFile(3), kEndingStory, 2}, {photoFile(6), kEndingStory, 5}, {creditFile(5), kEndingCredits, 4},
                        {creditFile(32), kEndingCredits, 31}};
  for (const auto& c : cases) {
    EndingRig rig;
    rig.writeEndingPictures();
    rig.removePicture(c.file);
    EndingScreen screen(1);
    int32_t phase = 0, counter = 0;
    try {
      for (int i = 0; i < 100000; ++i) {
        phase = screen.phase;
        counter = screen.counter;
        rig.frame(screen, 100);
      }
      ADD_FAILURE() << c.file << " is missing, yet the ending went on";
    } catch (const FatalErrorExit& e) {
      expectEndingFailure(e, c.file);
      EXPECT_EQ(phase, c.phase) << c.file;
      EXPECT_EQ(counter, c.counterBefore) << c.file;
      const double level = phase == kEndingStory ? screen.clockA.level : fadeClocks.FadeLevel;
      EXPECT_EQ(level, 0) << c.file << ": the picture before has faded out";
    }
  }
}

}  // namespace
}  // namespace kestrel
