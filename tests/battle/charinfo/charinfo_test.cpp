// The character screen: its hit tests, its panel numbers, what it copies
// when it opens, the portraits by stage, and the outfit page's item moves,
// the tool page's scrolling and the way back to the battle, driven by
// clicks through the scene's frames.
#include <gtest/gtest.h>

#include <filesystem>

#include "../menu/menu_rig.h"
#include "battle/character_screen.h"
#include "battle/scene_states.h"
#include "battle/script_link.h"
#include "platform/fatal_error.h"
#include "rules/party.h"
#include "rules/stat_block.h"

namespace kestrel {
namespace {

using testing::MenuRig;
using testing::SceneRig;
using testing::SoundLog;
namespace L = charinfo_layout;

TEST(CharInfoHitTest, LeftButtonsAndExit) {
  struct Case {
    int x, y, button;
  };
  // Points sit on both sides of each edge. The page buttons start at y 276 and repeat every 39
  // pixels, 29 rows tall: button 5 runs from 276 + 4 * 39 = 432 to 460, and y 471, where a sixth
  // would start, gives 0. The exit answers 6 from (335, 418) on.
  const Case cases[] = {
      {10, 304, 1}, {10, 305, 0}, {10, 315, 2}, {10, 276, 1}, {10, 275, 0},  {83, 280, 1},  {84, 280, 0},
      {10, 432, 5}, {10, 460, 5}, {10, 461, 0}, {10, 471, 0}, {335, 418, 6}, {334, 418, 0}, {335, 417, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(pageButtonAt(c.x, c.y), c.button) << c.x << ", " << c.y;
}

// A glyph sheet whose every glyph is one colour of its own.
constexpr uint16_t digitColour(int d) { return static_cast<uint16_t>(0x100 + d); }
// Digits take 0x100 to 0x109 and marks 0x201 to 0x204, so a single pixel tells which glyph was
// drawn.
constexpr uint16_t markColour(int m) { return static_cast<uint16_t>(0x200 + m); }

// Draws each number from a sheet of flat coloured glyphs and samples five places 8 pixels apart,
// which shows both the glyph chosen and where it landed.
TEST(CharInfoNumbers, DigitsEndFlushAfterTheirMark) {
  SceneRig rig;
  PxrPicture glyphs = makePxrPicture(L::kButtons.width, L::kButtons.height);
  auto paint = [&](const Rect& r, uint16_t c) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) glyphs.at(x, y) = c;
  };
  for (int d = 0; d <= 9; ++d) paint(L::digitRect(d), digitColour(d));
  for (int m = 1; m <= 4; ++m) paint(L::markRect(m), markColour(m));
  testing::writePicture(rig.files.path("glyphs.pxr"), glyphs);
  Sprite sheet(".\\glyphs.pxr", 0, 0, 0, 0, 0, 1);
  ASSERT_NE(sheet.sp_surface, nullptr);
  // The colour a glyph drawn at x shows 2 pixels in (its next neighbour
  // overlaps its last two columns).
  auto convert = [&](uint16_t c) {
    // The colour goes through a file and a Sprite just as the sheet did, so the expected value is
    // in the loaded surface's form and not the file's.
    PxrPicture p = makePxrPicture(1, 1, c);
    testing::writePicture(rig.files.path("one.pxr"), p);
    Sprite s(".\\one.pxr");
    return s.sp_surface->at(0, 0);
  };
  struct Case {
    int value, mark;
    // What lies at x + 2, x + 10, x + 18, x + 26, x + 34 (-1 nothing).
    int at[5];
  };
  const int kNone = -1;
  // Without a mark the last digit stands at place 2; with one the mark takes place 0 and the last
  // digit moves to place 4. A negative number brings mark 4 by itself, so -5 is that mark and a 5.
  // Only three digits fit: 1005 shows as 005, zeros kept.
  const Case cases[] = {
      {7, 0, {kNone, kNone, digitColour(7), kNone, kNone}},
      {45, 0, {kNone, digitColour(4), digitColour(5), kNone, kNone}},
      {1005, 0, {digitColour(0), digitColour(0), digitColour(5), kNone, kNone}},
      {100, 0, {digitColour(1), digitColour(0), digitColour(0), kNone, kNone}},
      {-5, 0, {markColour(4), kNone, kNone, kNone, digitColour(5)}},
      {12, L::mark::kSlash, {markColour(1), kNone, kNone, digitColour(1), digitColour(2)}},
      {0, L::mark::kPlus, {markColour(2), kNone, kNone, kNone, digitColour(0)}},
  };
  for (const Case& c : cases) {
    // A new surface for each case, so a place left undrawn reads 0 and not the glyph of the number
    // before.
    Surface target(100, 20, sheet.sp_surface->layout());
    drawPanelNumber(target, sheet, 10, 4, c.value, c.mark);
    for (int i = 0; i < 5; ++i) {
      const uint16_t want = c.at[i] == kNone ? 0 : convert(static_cast<uint16_t>(c.at[i]));
      EXPECT_EQ(target.at(10 + 2 + 8 * i, 8), want) << c.value << " place " << i;
    }
  }
}

// A screen on a battle of `stage` with party units the test places.
class CharInfo : public ::testing::Test {
 protected:
  // The screen belongs to the scene inside m; this pointer only borrows it and is good no longer
  // than m.
  explicit CharInfo(int stage = 1) : m(stage) { screen = m.scene->charInfo.get(); }

  Unit& unit(int character, int col) {
    Unit& u = m.partyUnit(character, col, 2);
    u.name = "Name";
    // 58 is the end mark, so the unit knows no spells until a test writes some.
    u.stats[stat::kSpells] = 58;
    return u;
  }
  // Call this after the units and the stock are set up: the screen takes its copies on opening.
  void open() {
    ASSERT_TRUE(screen->openCharInfo());
    ASSERT_EQ(m.scene->state, kSceneCharacterScreen);
  }
  // A left (or right) click with the screen's cursor at (x, y).
  void clickAt(int x, int y, bool left = true) {
    screen->cursorX = x;
    screen->cursorY = y;
    // No motion is passed, so the cursor stays where it was put. The second frame lets the button
    // go; without it two clicks in a row would be one button held down.
    m.frame(10, 0, 0, left, !left);
    m.frame();
  }
  void page(int p) { clickAt(10, 276 + 39 * (p - 1) + 5); }
  // The screen point inside slot 1..10 of the outfit page.
  static int slotX(int slot) { return slot < 5 ? 331 + 5 : 503 + 5; }
  // Slot 1 is the weapon and slot 5 the first of the bag. Slots 1 to 4 stand 50 apart, 5 to 10
  // only 28: slot 6 is clicked at y 78 + 28 + 5 = 111. Slots count from 1 here but from 0 in the
  // screen's copy, so slot 5 is slots[4].
  static int slotY(int slot) { return slot < 5 ? 68 + 50 * (slot - 1) + 5 : 78 + 28 * (slot - 5) + 5; }
  void clickSlot(int slot) { clickAt(slotX(slot), slotY(slot)); }
  // k counts from 0: 0 puts the picked item on, 2 gives it and 3 throws it away.
  void action(int k) { clickAt(433 + 50 * k + 5, 270); }

  MenuRig m;
  CharacterScreen* screen = nullptr;
};

TEST_F(CharInfo, OpeningCopiesThePartyPresent) {
  Unit& a = unit(3, 2);
  unit(6, 3);
  // Fills indexes 0 to 11 with 10 to 21, none of them the end mark, so only the limit of ten can
  // stop the copy; the tenth spell is 10 + 9 = 19.
  for (int i = 0; i < 12; ++i) a.stats[static_cast<std::size_t>(i)] = 10 + i;  // eleven spells, no end mark in ten
  // 15 of 60 HP makes the 25 percent expected below.
  a.stats[stat::kHp] = 15;
  a.stats[stat::kMaxHp] = 60;
  m.scene->party->stock = {};
  // The stock is indexed by item and holds how many there are. Three of one and one of another
  // make a toolCount of 2: kinds are counted, not pieces.
  m.scene->party->stock[0] = 3;
  m.scene->party->stock[7] = 1;
  m.cursorAt(123, 234);
  open();
  EXPECT_EQ(screen->presentCount, 2);
  EXPECT_EQ(screen->current, 3);
  EXPECT_EQ(screen->page, 1);
  EXPECT_TRUE(screen->characters[6].present);
  EXPECT_FALSE(screen->characters[0].present);
  EXPECT_EQ(screen->characters[3].spellCount, 10) << "the copy stops after ten";
  EXPECT_EQ(screen->characters[3].spells[9], 19);
  EXPECT_EQ(screen->characters[6].spellCount, 0) << "and at the end mark";
  EXPECT_EQ(screen->characters[3].hpPercent, 25);
  EXPECT_EQ(screen->toolCount, 2);
  EXPECT_EQ(screen->battleCursorX, 123);
  EXPECT_EQ(screen->battleCursorY, 234);
}

TEST_F(CharInfo, NoOnePresentOpensNothing) {
  // Set beforehand, so that the check below shows the refused opening itself putting the state
  // back to play.
  m.scene->state = kSceneCharacterScreen;
  EXPECT_FALSE(screen->openCharInfo());
  EXPECT_EQ(m.scene->state, kScenePlay);
}

TEST_F(CharInfo, ButtonsChangePagesWithTheirSounds) {
  unit(0, 2);
  open();
  SoundLog sounds(m.rig);
  screen->cursorX = 10, screen->cursorY = 100;
  // Lets the screen settle with the cursor off the buttons; the log is cleared after it, so the
  // sound heard next comes from the move alone.
  m.frame();
  sounds.clear();
  m.frame(10, 0, 102);  // twice the motion: onto button 2 (y 304 + ...)
  // 100 + 2 * 102 = 304, the last row of button 1.
  EXPECT_EQ(screen->cursorY, 304);
  EXPECT_EQ(screen->hoverButton, 1);
  EXPECT_TRUE(sounds.heard(menu_sound::kMoveOnto));
  sounds.clear();
  page(3);
  EXPECT_EQ(screen->page, 3);
  EXPECT_TRUE(sounds.heard(menu_sound::kChoose));
  // Doubled, the motion would carry the cursor 800 pixels each way, far past the edge, so it stops
  // at the limits 635 and 475.
  m.frame(10, 400, 400);
  EXPECT_EQ(screen->cursorX, 635);
  EXPECT_EQ(screen->cursorY, 475);
}

TEST_F(CharInfo, ThePortraitAreaStepsRoundThePresentCharacters) {
  unit(1, 2);
  unit(8, 3);
  open();
  page(2);
  ASSERT_EQ(screen->current, 1);
  // The step passes over absent characters: from 1 past 2 to 7 to reach 8, then past 9 and 0 back
  // to 1.
  clickAt(150, 200);
  EXPECT_EQ(screen->current, 8);
  clickAt(150, 200);
  EXPECT_EQ(screen->current, 1) << "round past 9";
  clickAt(150, 200, false);
  EXPECT_EQ(screen->current, 8) << "the right button goes back";
}

// With one character present the search for the next has to come round to its start in either
// direction and stop there.
TEST_F(CharInfo, OneCharacterKeepsShowingItself) {
  unit(4, 2);
  open();
  page(4);
  clickAt(100, 400);
  EXPECT_EQ(screen->current, 4);
  clickAt(100, 400, false);
  EXPECT_EQ(screen->current, 4);
}

TEST_F(CharInfo, OverviewClickShowsThatCharacter) {
  unit(2, 2);
  unit(5, 3);
  open();
  // Opening shows page 1, the overview, so no page click is needed. The second box holds the
  // second character present, here 5.
  clickAt(130 + 20, 92 + 90 + 20);  // the second box of the left column
  EXPECT_EQ(screen->page, 2);
  EXPECT_EQ(screen->current, 5);
}

TEST_F(CharInfo, DoubleClickMovesTheWeaponIntoTheBagAndTakesItsBonuses) {
  Unit& u = unit(0, 2);
  u.stats[stat::kWeapon] = 45;
  // Writing the weapon into the stats adds no bonuses, so they are put on by hand; taking the
  // weapon off must bring the sum back to exactly 0.
  applyItemBonuses(u, 45, 1);
  ASSERT_GT(u.stats[stat::kAttackBonus], 0);
  open();
  page(3);
  clickSlot(1);
  EXPECT_EQ(screen->selectedSlot, 1);
  // The same slot again, with only the first click's release frame between: this makes the pair a
  // double click.
  clickSlot(1);
  EXPECT_EQ(u.stats[stat::kWeapon], 0);
  EXPECT_EQ(u.stats[stat::kBag], 45);
  EXPECT_EQ(u.stats[stat::kAttackBonus], 0);
  EXPECT_EQ(screen->characters[0].slots[0], 0) << "the copy follows";
  EXPECT_EQ(screen->characters[0].slots[4], 45);
  EXPECT_EQ(screen->characters[0].attackBonus, 0);
}

TEST_F(CharInfo, ClicksFurtherApartThan300MsOnlySelect) {
  Unit& u = unit(0, 2);
  u.stats[stat::kWeapon] = 45;
  open();
  page(3);
  clickSlot(1);
  // At 10 ms a frame these thirty alone use up the 300 ms, so the next click starts afresh.
  m.frames(30);
  clickSlot(1);
  EXPECT_EQ(u.stats[stat::kWeapon], 45);
  EXPECT_EQ(screen->selectedSlot, 1);
  clickSlot(5);
  EXPECT_EQ(screen->selectedSlot, 1) << "an empty slot is not picked";
}

TEST_F(CharInfo, AnItemTheTypeCannotWearIsRefusedForASecondAndAHalf) {
  Unit& u = unit(0, 2);
  u.stats[stat::kBag] = 171;  // a weapon of character 1's range
  open();
  page(3);
  clickSlot(5);
  action(0);
  EXPECT_EQ(screen->dialog, 3);
  EXPECT_EQ(u.stats[stat::kBag], 171);
  EXPECT_EQ(u.stats[stat::kWeapon], 0);
  // Counting the release frame of the click, 148 frames leave the refusal up and 150 take it down:
  // a second and a half at 10 ms a frame.
  m.frames(147);
  EXPECT_EQ(screen->dialog, 3);
  m.frames(2);
  EXPECT_EQ(screen->dialog, 0);
  // A wearable one goes on.
  u.stats[stat::kBag + 1] = 45;
  // The screen copied the bag when it opened, so an item added later is written to both the unit
  // and the copy.
  screen->characters[0].slots[5] = 45;
  clickSlot(6);
  action(0);
  EXPECT_EQ(u.stats[stat::kWeapon], 45);
}

TEST_F(CharInfo, GivingNeedsRoomInTheReceiversBag) {
  Unit& giver = unit(0, 2);
  Unit& full = unit(1, 3);
  Unit& roomy = unit(2, 4);
  giver.stats[stat::kBag] = 45;
  // Every bag slot gets an id from 1 up, because 0 means an empty slot.
  for (int i = 0; i < stat::kBagSlots; ++i) full.stats[static_cast<std::size_t>(stat::kBag + i)] = 1 + i;
  open();
  page(3);
  clickSlot(5);
  action(2);
  ASSERT_EQ(screen->dialog, 1);
  clickAt(317 + 5, 330);  // the first other character: 1, whose bag is full
  EXPECT_EQ(giver.stats[stat::kBag], 45);
  EXPECT_EQ(screen->current, 0);
  // The refusal left the choice of receiver open, so no second action(2) is needed. Receivers
  // stand 38 apart with the giver left out, which puts character 1 first and 2 second.
  clickAt(317 + 38 + 5, 330);  // character 2
  EXPECT_EQ(giver.stats[stat::kBag], 0);
  EXPECT_EQ(roomy.stats[stat::kBag], 45);
  EXPECT_EQ(screen->current, 2);
  EXPECT_EQ(screen->characters[2].slots[4], 45);
}

TEST_F(CharInfo, ThrowingAwayAsksFirst) {
  Unit& u = unit(0, 2);
  u.stats[stat::kBag] = 45;
  open();
  page(3);
  clickSlot(5);
  action(3);
  ASSERT_EQ(screen->dialog, 2);
  clickAt(512 + 54 + 5, 390);  // "no"
  EXPECT_EQ(screen->dialog, 0);
  EXPECT_EQ(u.stats[stat::kBag], 45);
  // Saying no keeps slot 5 picked, so the question can be asked again without another click on the
  // slot.
  action(3);
  clickAt(512 + 5, 390);  // "yes"
  EXPECT_EQ(u.stats[stat::kBag], 0);
  EXPECT_EQ(screen->characters[0].slots[4], 0);
}

TEST_F(CharInfo, ToolsScrollWithinTheirList) {
  unit(0, 2);
  m.scene->party->stock = {};
  for (int id = 0; id < 6; ++id) m.scene->party->stock[static_cast<std::size_t>(id)] = 2;
  open();
  page(5);
  // Six kinds in four rows allow a first row of at most 6 - 4 = 2, so the last three clicks on the
  // down arrow change nothing.
  for (int i = 0; i < 5; ++i) clickAt(600, 225);
  EXPECT_EQ(screen->toolFirst, 2) << "four rows still show items";
  clickAt(600, 185);
  EXPECT_EQ(screen->toolFirst, 1);
  // Held on the down arrow: one row on the click, then one every 150 ms.
  m.scene->party->stock[10] = m.scene->party->stock[11] = m.scene->party->stock[12] = 1;
  // The count was taken on opening, so it is raised by hand along with the stock: 6 + 3 = 9 kinds,
  // and the first row may now reach 9 - 4 = 5.
  screen->toolCount = 9;
  screen->cursorX = 600, screen->cursorY = 225;
  m.frame(10, 0, 0, true);
  EXPECT_EQ(screen->toolFirst, 2);
  // The button stays down from frame to frame, with no release between. 31 frames of 10 ms are 310
  // ms, enough for two repeats of 150 ms: row 2 becomes 4.
  for (int i = 0; i < 31; ++i) m.frame(10, 0, 0, true);
  EXPECT_EQ(screen->toolFirst, 4);
  // Another second would give six more repeats, but the list stops at row 5.
  for (int i = 0; i < 100; ++i) m.frame(10, 0, 0, true);
  EXPECT_EQ(screen->toolFirst, 5);
}

TEST_F(CharInfo, LeavingPutsTheBattleCursorWhereTheScreensWas) {
  unit(0, 2);
  open();
  // The click falls on the exit button. The battle's cursor comes back 21 less on both axes: 630 -
  // 21 = 609 and 470 - 21 = 449.
  clickAt(630, 470);
  EXPECT_EQ(screen->page, 6);
  EXPECT_EQ(m.scene->state, kScenePlay);
  EXPECT_EQ(m.menu->cursorX, 609);
  EXPECT_EQ(m.menu->cursorY, 449);
}

// Drawn into the draw target, whichever it is, the screen is what is shown.
TEST_F(CharInfo, DrawsIntoTheDrawTarget) {
  unit(0, 2);
  open();
  Screen& s = m.scene->screen();
  for (Surface* target : {s.backBuffer.get(), s.workSurface.get()}) {
    s.drawTarget = target;
    // Both surfaces are wiped on each pass, so a picture left by the pass before cannot stand in
    // for one drawn now.
    s.backBuffer->fill(nullptr, 0);
    s.workSurface->fill(nullptr, 0);
    m.frame();
    const Surface& back = *screen->backPicture.sp_surface;
    EXPECT_EQ(s.primary->at(300, 5), back.at(300, 5))
        << (target == s.workSurface.get() ? "work surface" : "back buffer");
    EXPECT_EQ(s.primary->at(620, 20), back.at(620, 20));
  }
}

// The portraits: character 2's later look from stage 61 on, every later
// look in the late story.
TEST(CharInfoPortraits, LaterLooksByStageAndStory) {
  // Characters 1 and 2 as each case's portraits hold them.
  struct Seen {
    uint16_t first, second;
  };
  // Builds a whole scene for one stage and story and reads the portraits' colours out before the
  // scene goes away.
  auto portraitsOf = [](int stage, bool late) {
    SceneRig rig;
    // Each sheet is one flat colour, so any pixel tells which of the two a portrait came from.
    testing::writePicture(rig.files.path("hinfo/h-human.pxr"), makePxrPicture(1970, 402, 0x1111));
    testing::writePicture(rig.files.path("hinfo/h-human1.pxr"), makePxrPicture(1970, 402, 0x2222));
    // Set before the scene is built, because the portraits are loaded along with it.
    battleHost.stage = stage;
    story.lateStory = late;
    auto scene = rig.scene(stage);
    const Surface& p = *scene->charInfo->portraits->sp_surface;
    // Bands are 197 wide, so character 2's runs from 2 * 197 = 394 to 590; its opposite corners
    // are compared.
    EXPECT_EQ(p.at(394, 0), p.at(590, 401)) << "character 2's whole band is one sheet's";
    const Seen seen{p.at(197 + 100, 200), p.at(394 + 100, 200)};
    battleHost.reset();
    return seen;
  };
  const Seen stage60 = portraitsOf(60, false);
  const Seen stage61 = portraitsOf(61, false);
  const Seen late = portraitsOf(60, true);
  EXPECT_EQ(stage60.first, stage60.second) << "below 61 every portrait is early";
  EXPECT_EQ(stage61.first, stage60.first);
  EXPECT_NE(stage61.second, stage60.second) << "from 61 character 2 wears the later look";
  EXPECT_EQ(late.first, stage61.second) << "the late story's sheet is all later looks";
  EXPECT_EQ(late.second, stage61.second);
}

TEST(CharInfoPortraits, MissingPicturesAreFatalWithTheirMessages) {
  struct Case {
    const char* remove;
    int stage;
    bool late;
    const char* message;
  };
  // One missing file can give two messages: h-human1 is the main sheet in the late story, but at
  // stage 61 it is loaded besides h-human. The texts are compared whole, spelling included.
  const Case cases[] = {
      {"hinfo/h-human.pxr", 1, false, "Human Surface creat faild."},
      {"hinfo/h-human1.pxr", 1, true, "Human Surface creat faild."},
      {"hinfo/h-human1.pxr", 61, false, "Temp Surface creat faild."},
      {"hinfo/h-back.pxr", 1, false, "h-back Surface creat faild."},
      {"hinfo/h-button.pxr", 1, false, "h-button Surface creat faild."},
  };
  for (const Case& c : cases) {
    SceneRig rig;
    battleHost.stage = c.stage;
    story.lateStory = c.late;
    // Taken out once the rig stands and before the scene loads its pictures, so just this one is
    // missing.
    std::filesystem::remove(rig.files.path(c.remove));
    // Both stay empty if nothing is thrown, so a scene that loads without the picture fails the
    // checks below.
    std::string message, detail;
    try {
      auto scene = rig.scene(c.stage);
    } catch (const FatalErrorExit& e) {
      message = e.what();
      detail = e.detail();
    }
    EXPECT_EQ(message, c.message) << c.remove;
    EXPECT_NE(detail.find(std::filesystem::path(c.remove).filename().string()), std::string::npos) << detail;
    battleHost.reset();
  }
}

}  // namespace
}  // namespace kestrel
