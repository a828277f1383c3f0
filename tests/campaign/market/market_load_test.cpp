// Making a camp: a stage without one loads nothing and changes nothing, a
// missing or damaged picture ends the game with its own message, the
// portraits follow the story, and the party is the camp's own.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/script_link.h"
#include "market_rig.h"
#include "platform/fatal_error.h"

namespace kestrel::testing {
namespace {

namespace L = market_layout;
using MarketLoad = MarketRig;

TEST_F(MarketLoad, AStageWithoutACampLoadsNothingAndWritesNothingBack) {
  std::filesystem::remove_all(rig.folder().path() / "market");  // nothing there to load
  // A copy, because the party outlives each camp and is compared after every one of them.
  const PartyData before = party;
  for (int stage : {1, 8, 60, 85, 0}) {
    SCOPED_TRACE(stage);
    {
      Market m(stage, screen);
      EXPECT_EQ(m.campNumber, kNoCamp);
      EXPECT_FALSE(m.mBack);
      EXPECT_FALSE(m.mRes);
      EXPECT_FALSE(m.mPlayer);
      // If the camp wrote its gold back, partyGold would become 5 instead of the rig's 100000. The
      // inner block ends the camp before that is compared.
      m.gold = 5;
      // The input and the drawing must both get through with no surface loaded.
      m.input(16);
      m.draw(16);
    }
    EXPECT_EQ(party.partyGold, before.partyGold);
    EXPECT_EQ(party.CharacterItems, before.CharacterItems);
  }
}

TEST_F(MarketLoad, AMissingOrDamagedPictureEndsWithItsMessage) {
  struct Case {
    L::CampPicture picture;
    bool damaged;  // else missing
    const char* message;
  } cases[] = {
      {L::kBack, false, "Market->>mBack"},  {L::kCursor, true, "Market->>mPt"},
      {L::kRes, true, "Market->>mRes"},     {L::kPlayer, false, "mPlayer Surface creat faild."},
      {L::kText, false, "Market->>mGtext"}, {L::kItems, true, "Market->>mItem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto file = inFolder(rig.folder().path(), c.picture.name);
    // Damaged here means a picture one column too narrow, not unreadable bytes; it must end with
    // the same kind of message as a missing one.
    if (c.damaged) writePicture(file, seededPicture(c.picture.width - 1, c.picture.height, 3));
    else std::filesystem::remove(file);
    try {
      Market m(kCampStage, screen);
      // Reached only if the constructor returns, so a camp that opens cannot pass unnoticed.
      ADD_FAILURE() << "the camp opened";
    } catch (const FatalErrorExit& e) {
      EXPECT_STREQ(e.what(), c.message);
      // The message names the picture's role, while the detail must hold the name of the file on
      // disk.
      EXPECT_NE(e.detail().find(file.filename().string()), std::string::npos) << e.detail();
    }
    // A picture of the right size goes back so that the next case fails on its own picture alone.
    // Its pattern does not matter, since only messages are checked.
    writePicture(file, seededPicture(c.picture.width, c.picture.height, 9));
  }
  // The later looks are read only from stage 61, with their own message.
  std::filesystem::remove(inFolder(rig.folder().path(), L::kLatePlayer.name));
  // The late picture stays deleted for both camps: stage 7 opens without it, stage 61 cannot.
  EXPECT_NO_THROW(Market(kCampStage, screen));
  try {
    Market m(61, screen);
    ADD_FAILURE() << "the camp opened";
  } catch (const FatalErrorExit& e) {
    EXPECT_STREQ(e.what(), "Temp Surface creat faild.");
  }
}

TEST_F(MarketLoad, PortraitsFollowTheStoryAndTheStage) {
  struct Case {
    int stage;
    bool lateStory;
    const char* what;
  } cases[] = {
      {51, false, "before stage 61: the early looks"},
      {61, false, "from stage 61: character 2's later look, plain and lit"},
      {51, true, "the late story: every later look"},
  };
  // Seeds 4 and 5 are the places of these two pictures in the rig's list, which counts from 1.
  // Reordering that list means changing the seeds here.
  const PxrPicture early = seededPicture(L::kPlayer.width, L::kPlayer.height, 4);
  const PxrPicture late = seededPicture(L::kLatePlayer.width, L::kLatePlayer.height, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    story.lateStory = c.lateStory;
    Market m(c.stage, screen);
    const Surface& s = *m.mPlayer->sp_surface;
    for (int x = 0; x < L::kPlayer.width; ++x) {
      // Two strips of 37 columns, 74..110 and 445..481, hold character 2's plain and lit looks.
      const bool second = (x >= 74 && x < 111) || (x >= 445 && x < 482);
      // The late story takes every column from the late picture even at stage 51; without it, only
      // character 2's strips change, and only from stage 61.
      const bool fromLate = c.lateStory || (c.stage >= 61 && second);
      const PxrPicture& want = fromLate ? late : early;
      ASSERT_EQ(s.at(x, 30), want.at(x, 30)) << "column " << x;  // 5-5-5 loads as it is
    }
  }
  story.lateStory = false;
}

TEST_F(MarketLoad, TheCampsTableChoosesTheParty) {
  struct Case {
    int stage;
    std::vector<int> members;
  } cases[] = {
      {7, {0, 1, 2, 3}},
      {30, {0, 1, 3, 4, 5, 6, 7, 8}},
      {61, {0, 2, 3, 6, 9}},
      {84, {0, 2, 3, 6, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Market m(c.stage, screen);
    std::vector<int> got;
    // The places are read until partyMember gives a negative number, so this checks the order and
    // the end of the list as well as its members.
    for (int n = 0; m.partyMember(n) >= 0; ++n) got.push_back(m.partyMember(n));
    EXPECT_EQ(got, c.members);
    EXPECT_EQ(m.partyCount, static_cast<int>(c.members.size()));
  }
}

}  // namespace
}  // namespace kestrel::testing
