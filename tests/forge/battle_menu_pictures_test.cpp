// The "battle_menu" generator's pictures, read back as the game reads them:
// their sizes and keys, the words in every entry and where they lie, the
// lit copies the game cuts its highlights from, and the places the game
// draws into left plain.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "battle/battle_picture_layout.h"
#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/common/authored_text.h"
#include "forge/common/utf8.h"
#include "forge/forge.h"
#include "media/pxr.h"
#include "rules/item_table.h"
#include "rules/spell_table.h"
#include "support/headless_rig.h"
#include "text/johab.h"

namespace kestrel::forge {
namespace {

namespace L = battle_layout;

void runKind(Output& out, std::string_view kind) {
  const auto& all = generators();
  const auto it = std::find_if(all.begin(), all.end(), [&](const Generator& g) { return g.name == kind; });
  ASSERT_NE(it, all.end()) << kind;
  it->run(out);
}

// Brightness 0..255 of a 5-5-5 pixel.
int luma(uint16_t p) {
  const int r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
  return (2 * r + 5 * g + b) * 255 / (31 * 8);
}

int countIn(const PxrPicture& p, const Rect& r, const std::function<bool(uint16_t)>& test) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += test(p.at(x, y)) ? 1 : 0;
  return n;
}

// Letters on the navy face are cream; on a lit gold plate they are dark.
int lightInk(const PxrPicture& p, const Rect& r) {
  return countIn(p, r, [](uint16_t v) { return v != 0 && luma(v) > 150; });
}
int darkInk(const PxrPicture& p, const Rect& r) {
  return countIn(p, r, [](uint16_t v) { return v != 0 && luma(v) < 70; });
}
int opaque(const PxrPicture& p, const Rect& r) {
  return countIn(p, r, [](uint16_t v) { return v != 0; });
}

// How many pixels of `r` differ from those of `r` moved by (dx, dy), in
// the same picture or another.
int differing(const PxrPicture& a, const Rect& r, const PxrPicture& b, int dx = 0, int dy = 0) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += a.at(x, y) != b.at(x + dx, y + dy) ? 1 : 0;
  return n;
}

Rect shrunk(const Rect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }
Rect moved(const Rect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

class BattleMenuPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    runKind(out, "battle_menu");
    pictures = new std::map<std::string, PxrPicture>;
    for (const auto& entry : std::filesystem::directory_iterator(folder->path() / "spr")) {
      auto p = loadPxrPicture(entry.path());
      ASSERT_TRUE(p.has_value()) << p.error().reason;
      (*pictures)[entry.path().filename().string()] = std::move(*p);
    }
  }
  static void TearDownTestSuite() {
    delete pictures;
    delete folder;
  }
  static const PxrPicture& picture(const std::string& name) {
    const auto it = pictures->find(name);
    EXPECT_NE(it, pictures->end()) << name;
    static const PxrPicture none = makePxrPicture(1, 1);
    return it == pictures->end() ? none : it->second;
  }

  static inline testing::TempFolder* folder = nullptr;
  static inline std::map<std::string, PxrPicture>* pictures = nullptr;
};

// The battle's menu words with every text emptied: what the pictures are
// without their lettering.
class BlankWords {
 public:
  BlankWords() : saved_(textsRoot()) {
    std::ifstream in(saved_ / "battle_menu.txt");
    std::stringstream all;
    all << in.rdbuf();
    std::ofstream(folder_ / "battle_menu.txt") << std::regex_replace(all.str(), std::regex("=.*"), "=");
    setTextsRoot(folder_.path());
  }
  ~BlankWords() { setTextsRoot(saved_); }
  BlankWords(const BlankWords&) = delete;
  BlankWords& operator=(const BlankWords&) = delete;

 private:
  testing::TempFolder folder_;
  std::filesystem::path saved_;
};

TEST_F(BattleMenuPictures, SizesAndKeysAreTheOnesTheGameLoads) {
  struct Case {
    const char* name;
    int width, height;
  };
  const Case cases[] = {{"cursor.pxr", 288, 36},    {"popup.pxr", 132, 359},    {"popup2.pxr", 350, 38},
                        {"mmenu.pxr", 228, 1239},   {"tmenu.pxr", 228, 462},    {"cinfobox.pxr", 380, 89},
                        {"ceinfobox.pxr", 268, 253}, {"msgbox.pxr", 224, 243},  {"quit.pxr", 237, 88},
                        {"envi.pxr", 250, 139},     {"condition.pxr", 264, 189}};
  EXPECT_EQ(pictures->size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PxrPicture& p = picture(c.name);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    // The key is the top-left pixel: 0, which every painted pixel avoids,
    // so the key takes nothing but the transparent parts.
    EXPECT_EQ(p.at(0, 0), 0);
    EXPECT_GT(opaque(p, {0, 0, p.width, p.height}), p.width * p.height / 20);
  }
}

TEST_F(BattleMenuPictures, CursorFramesAreDistinctShapesWithTheirHotSpots) {
  const PxrPicture& c = picture("cursor.pxr");
  auto frame = [](int f) { return Rect{L::kCursorWidth * f, 0, L::kCursorWidth * (f + 1), L::kCursorHeight}; };
  for (int f = 0; f < L::kCursorFrames; ++f) {
    EXPECT_GT(opaque(c, frame(f)), 80) << "frame " << f;
    EXPECT_LT(opaque(c, frame(f)), L::kCursorWidth * L::kCursorHeight * 3 / 4) << "frame " << f << " has no transparency";
    for (int g = 0; g < f && f < 8; ++g) EXPECT_GT(differing(c, frame(f), c, L::kCursorWidth * (g - f)), 60) << f << " vs " << g;
  }
  EXPECT_EQ(differing(c, frame(8), c, -8 * L::kCursorWidth), 0) << "the spare frame is the arrow";
  // The pointing shapes point at the frame's top-left corner.
  for (int f = 0; f < 3; ++f) EXPECT_GT(opaque(c, moved({0, 0, 4, 4}, L::kCursorWidth * f, 0)), 2) << "frame " << f;
  // The scroll arrows reach the screen edge: the top row (up), the row and
  // column that land on the last screen row and column when drawn 30 back
  // (down, right), the left column (left) - at their tips only.
  struct Tip {
    int frame;
    Rect edge;
  };
  for (const Tip& t : {Tip{3, {8, 0, 24, 1}}, Tip{4, {8, L::kCursorEdgeShift, 24, L::kCursorEdgeShift + 1}},
                       Tip{5, {0, 10, 1, 26}}, Tip{6, {L::kCursorEdgeShift, 10, L::kCursorEdgeShift + 1, 26}}}) {
    const Rect edge = moved(t.edge, L::kCursorWidth * t.frame, 0);
    EXPECT_GE(opaque(c, edge), 1) << "frame " << t.frame << " does not touch its edge";
    EXPECT_LE(opaque(c, edge), 5) << "frame " << t.frame << " meets its edge with more than its tip";
  }
  // Nothing of the down arrow lies in the rows below the screen's edge.
  EXPECT_EQ(opaque(c, moved({0, L::kCursorEdgeShift + 2, L::kCursorWidth, L::kCursorHeight}, 4 * L::kCursorWidth, 0)), 0);
}

struct MenuBlock {
  int top, entryX, entryY, entries;
};
constexpr MenuBlock kPopupMenus[] = {
    {L::kMainMenuTop, L::kMainMenuEntryX, L::kMainMenuEntryY, L::kMainMenuEntries},
    {L::kCommandMenuTop, L::kCommandMenuEntryX, L::kCommandMenuEntryY, L::kCommandMenuEntries},
    {L::kSubmenuTop, L::kSubmenuEntryX, L::kSubmenuEntryY, L::kSubmenuEntries},
};

TEST_F(BattleMenuPictures, PopupEntriesHaveTheirWordsInTheirCellsAndLitCopies) {
  const PxrPicture& p = picture("popup.pxr");
  PxrPicture blank;
  {
    const BlankWords words;
    blank = battle_menu::popupPicture();
  }
  std::vector<Rect> cells;
  for (const MenuBlock& m : kPopupMenus)
    for (int e = 0; e < m.entries; ++e) {
      const int top = m.top + m.entryY + L::kEntryHeight * e;
      cells.push_back({m.entryX, top, m.entryX + L::kEntryWidth, top + L::kEntryHeight});
    }
  for (const Rect& cell : cells) {
    SCOPED_TRACE("entry at y " + std::to_string(cell.top));
    const Rect lit = moved(cell, L::kPopupLitOffset, 0);
    EXPECT_GT(lightInk(p, cell), 25);
    EXPECT_GT(darkInk(p, shrunk(lit, 2)), 25);
    EXPECT_GT(differing(p, cell, blank), 40) << "no word in the entry";
    EXPECT_GT(differing(p, lit, blank), 40) << "no word in the lit entry";
    EXPECT_GT(differing(p, cell, p, L::kPopupLitOffset), cell.width() * cell.height() / 2) << "the lit entry looks the same";
  }
  // Outside the cells the words change nothing, and the lit column is the
  // menu itself: a highlight copied over the menu leaves no seam.
  for (int y = 0; y < L::kPopupHeight; ++y)
    for (int x = 0; x < L::kMenuWidth; ++x) {
      if (std::any_of(cells.begin(), cells.end(), [&](const Rect& c) { return c.contains(x, y); })) continue;
      ASSERT_EQ(p.at(x, y), blank.at(x, y)) << x << "," << y;
      ASSERT_EQ(p.at(x + L::kPopupLitOffset, y), blank.at(x + L::kPopupLitOffset, y)) << x << "," << y;
      ASSERT_EQ(p.at(x, y), p.at(x + L::kPopupLitOffset, y)) << x << "," << y;
    }
}

TEST_F(BattleMenuPictures, BannersHaveTheirWordsAndTheTurnsDigitSlotStaysPlain) {
  const PxrPicture& p = picture("popup2.pxr");
  PxrPicture blank;
  {
    const BlankWords words;
    blank = battle_menu::bannerPicture();
  }
  const int slotLeft = L::kBannerTurnDigitsX - L::kBannerX;
  const Rect slot{slotLeft, 0, slotLeft + 2 * L::kBannerDigitWidth, L::kBannerHeight};
  EXPECT_GT(differing(p, {slot.right, 0, L::kPlayerBanner.right, L::kBannerHeight}, blank), 80) << "player's banner";
  EXPECT_GT(differing(p, L::kEnemyBanner, blank), 80) << "enemy's banner";
  EXPECT_EQ(differing(p, slot, blank), 0);
  EXPECT_EQ(lightInk(p, shrunk(slot, 4)), 0) << "the digits' slot has lettering the digits would cross";
  // Ten digits, each alone in its 10-pixel cell, light on transparency.
  for (int d = 0; d < 10; ++d) {
    const Rect cell{L::kBannerDigitsLeft + L::kBannerDigitWidth * d, 0, L::kBannerDigitsLeft + L::kBannerDigitWidth * (d + 1),
                    L::kBannerHeight};
    EXPECT_GT(lightInk(p, cell), 12) << "digit " << d;
    EXPECT_LT(opaque(p, cell), cell.width() * cell.height() / 2) << "digit " << d;
    for (int e = 0; e < d; ++e)
      EXPECT_GT(differing(p, cell, p, L::kBannerDigitWidth * (e - d)), 10) << "digits " << d << " and " << e << " alike";
  }
}

// The letters of a name, spaces left out.
int letters(const char* johabText) {
  const std::u32string text = decodeUtf8(johabToUtf8(johabText));
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char32_t c) { return c != U' '; }));
}

// The right end of the light lettering in a rectangle, -1 without any.
int inkRight(const PxrPicture& p, const Rect& r) {
  int right = -1;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (p.at(x, y) != 0 && luma(p.at(x, y)) > 150) right = std::max(right, x);
  return right;
}

struct ListCase {
  const char* file;
  int rows;                               // the entry rows, 1..rows
  std::function<const char*(int)> name;   // the row's name, in Johab
  Rect keepFree;                          // in the row: where the game writes
};

TEST_F(BattleMenuPictures, ListRowsHoldTheTablesNamesAndLitCopies) {
  const ListCase cases[] = {
      {"mmenu.pxr", L::kMagicListFooterRow - 1, [](int row) { return SpellTable[static_cast<std::size_t>(row)].name; }, {}},
      {"tmenu.pxr", L::kItemListFooterRow - 1, [](int row) { return ItemTable[static_cast<std::size_t>(row - 1)].name; },
       {78, 0, 108, L::kListRowHeight}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.file);
    const PxrPicture& p = picture(c.file);
    std::vector<int> right(static_cast<std::size_t>(c.rows + 1));
    for (int row = 1; row <= c.rows; ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      const int top = L::kListRowHeight * row;
      const Rect cell{L::kListEntryX, top, L::kListEntryX + L::kListEntryWidth, top + L::kListRowHeight};
      const Rect lit = moved(cell, L::kListLitOffset, 0);
      EXPECT_GT(lightInk(p, cell), 25);
      EXPECT_GT(darkInk(p, shrunk(lit, 2)), 25);
      EXPECT_GT(differing(p, cell, p, L::kListLitOffset), cell.width() * cell.height() / 2);
      // The frame's sides are alike in both columns and in every row, so
      // rows stack in any order.
      const Rect sides[] = {{0, top, L::kListEntryX, top + L::kListRowHeight},
                            {cell.right, top, L::kListWidth, top + L::kListRowHeight}};
      for (const Rect& side : sides) {
        EXPECT_EQ(differing(p, side, p, L::kListLitOffset), 0);
        EXPECT_EQ(differing(p, side, p, 0, L::kListRowHeight * (1 - row)), 0) << "rows do not stack";
      }
      if (!c.keepFree.empty()) {
        EXPECT_EQ(lightInk(p, moved(c.keepFree, 0, top)), 0) << "lettering where the count goes";
        EXPECT_EQ(darkInk(p, shrunk(moved(c.keepFree, L::kListLitOffset, top), 2)), 0) << "lettering where the count goes";
      }
      right[static_cast<std::size_t>(row)] = inkRight(p, {cell.left, cell.top, c.keepFree.empty() ? 84 : 78, cell.bottom});
    }
    // Each row is its own table entry: a name two letters longer than a
    // short one (which is not shrunk to fit) ends further right.
    for (int a = 1; a <= c.rows; ++a)
      for (int b = 1; b <= c.rows; ++b)
        if (letters(c.name(b)) <= 4 && letters(c.name(a)) >= letters(c.name(b)) + 2) {
          EXPECT_GT(right[static_cast<std::size_t>(a)], right[static_cast<std::size_t>(b)]) << "rows " << a << " and " << b;
        }
  }
}

// The mean colour of a rectangle, each channel 0..31.
struct Mean {
  int r, g, b;
};
Mean meanOf(const PxrPicture& p, const Rect& box) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const uint16_t v = p.at(x, y);
      r += (v >> 10) & 31, g += (v >> 5) & 31, b += v & 31, ++n;
    }
  return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

TEST_F(BattleMenuPictures, BarStripsAreWholeAndOfTheirColours) {
  enum Hue { Green, Blue, Yellow };
  struct Case {
    const char* file;
    Rect strip;
    Hue hue;
  };
  const auto bar = [](int top) { return Rect{L::kBarLeft, top, L::kBarLeft + L::kBarWidth, top + L::kBarHeight}; };
  for (const Case& c : {Case{"cinfobox.pxr", L::kHpStrip, Green}, Case{"cinfobox.pxr", L::kMpStrip, Blue},
                        Case{"msgbox.pxr", L::kExpStrip, Yellow}, Case{"msgbox.pxr", bar(L::kHpBarTop), Green},
                        Case{"msgbox.pxr", bar(L::kMpBarTop), Blue}, Case{"msgbox.pxr", bar(L::kExpBarTop), Yellow}}) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.strip.left) + "," + std::to_string(c.strip.top));
    const PxrPicture& p = picture(c.file);
    EXPECT_EQ(opaque(p, c.strip), c.strip.width() * c.strip.height()) << "a bar cut from it would have holes";
    const Mean m = meanOf(p, c.strip);
    switch (c.hue) {
      case Green: EXPECT_TRUE(m.g > m.r + 6 && m.g > m.b + 6) << m.r << " " << m.g << " " << m.b; break;
      case Blue: EXPECT_TRUE(m.b > m.r + 6 && m.b > m.g + 2) << m.r << " " << m.g << " " << m.b; break;
      case Yellow: EXPECT_TRUE(m.r > m.b + 8 && m.g > m.b + 8) << m.r << " " << m.g << " " << m.b; break;
    }
  }
  // The frame the little bars are drawn into is whole too.
  EXPECT_EQ(opaque(picture("msgbox.pxr"), L::kBarFrame), L::kBarFrame.width() * L::kBarFrame.height());
}

// The places the game draws into stay plain (dark wells or the face, no
// lettering); the labels beside them are lettered.
TEST_F(BattleMenuPictures, BoxesAndDialogsLeaveTheGamesPlacesPlainAndLabelThem) {
  struct Case {
    const char* file;
    Rect plain;     // where the game draws
    Rect labelled;  // a label beside it (empty: none)
  };
  const int unitLit = L::kUnitBoxLitOffset;
  const Rect portrait{L::kUnitBoxPortraitX, L::kUnitBoxPortraitY, L::kUnitBoxPortraitX + L::kPortraitSize,
                      L::kUnitBoxPortraitY + L::kPortraitSize};
  const Rect hpBar{L::kUnitBoxBarX, L::kUnitBoxHpBarY, L::kUnitBoxBarX + 100, L::kUnitBoxHpBarY + 10};
  const Rect mpBar{L::kUnitBoxBarX, L::kUnitBoxMpBarY, L::kUnitBoxBarX + 100, L::kUnitBoxMpBarY + 10};
  const Rect level{L::kUnitBoxLevelX, L::kUnitBoxLevelY, L::kUnitBoxWidth - 4, L::kUnitBoxLevelY + 12};
  const Rect expSlot{L::kRewardExpBarX, L::kRewardExpBarY, L::kRewardExpBarX + L::kExpStrip.width(),
                     L::kRewardExpBarY + L::kExpStrip.height()};
  const int cx = L::kConditionWindowX, cy = L::kConditionWindowY;
  const Rect turn{L::kConditionTurnX - cx, L::kConditionTurnY - cy, L::kConditionTurnX - cx + 30, L::kConditionTurnY - cy + 14};
  const auto conditionLines = [&](const int (&rows)[2]) {
    return Rect{L::kConditionTextX - cx, rows[0] - cy, L::kConditionWindowWidth - 12, rows[1] - cy + 16};
  };
  std::vector<Case> cases = {
      {"cinfobox.pxr", portrait, {}},
      {"cinfobox.pxr", moved(portrait, unitLit, 0), {}},
      {"cinfobox.pxr", hpBar, {L::kUnitBoxPortraitX + L::kPortraitSize, hpBar.top, L::kUnitBoxNumberX, hpBar.bottom}},
      {"cinfobox.pxr", mpBar, {L::kUnitBoxPortraitX + L::kPortraitSize, mpBar.top, L::kUnitBoxNumberX, mpBar.bottom}},
      {"cinfobox.pxr", moved(hpBar, unitLit, 0), {}},
      {"cinfobox.pxr", level, {level.left - 20, level.top, level.left, level.bottom}},
      {"ceinfobox.pxr", {L::kEnemyBoxPortraitX, L::kEnemyBoxPortraitY, L::kEnemyBoxPortraitX + 56, L::kEnemyBoxPortraitY + 56}, {}},
      {"ceinfobox.pxr", {L::kEnemyBoxNameX, L::kEnemyBoxNameY, L::kEnemyBoxWidth - 20, L::kEnemyBoxNameY + 12}, {}},
      {"ceinfobox.pxr", {L::kEnemyBoxTextX, L::kEnemyBoxTextY, L::kEnemyBoxWidth - 10, L::kEnemyBoxTextY + 50}, {}},
      {"msgbox.pxr", expSlot, {10, expSlot.top - 4, expSlot.left, expSlot.bottom + 4}},
      {"msgbox.pxr", {70, 106, 216, 154}, {10, 104, 62, 156}},  // the found item's icon and name
      {"condition.pxr", turn, {turn.left - 30, turn.top, turn.left, turn.bottom}},
      {"condition.pxr", conditionLines(L::kVictoryRowY), {20, L::kVictoryRowY[0] - cy - 22, 120, L::kVictoryRowY[0] - cy - 3}},
      {"condition.pxr", conditionLines(L::kDefeatRowY), {20, L::kDefeatRowY[0] - cy - 22, 120, L::kDefeatRowY[0] - cy - 3}},
  };
  // The large box's nine numbers, each after its label.
  for (int k = 0; k < L::kEnemyBoxNumbers; ++k) {
    const int top = L::kEnemyBoxNumberY + L::kEnemyBoxNumberStep * k;
    cases.push_back({"ceinfobox.pxr", {L::kEnemyBoxNumberX, top, L::kEnemyBoxWidth - 10, top + 12},
                     {L::kEnemyBoxNumberX - 60, top, L::kEnemyBoxNumberX, top + 12}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.plain.left) + "," + std::to_string(c.plain.top));
    const PxrPicture& p = picture(c.file);
    EXPECT_EQ(opaque(p, c.plain), c.plain.width() * c.plain.height());
    EXPECT_EQ(lightInk(p, c.plain), 0);
    if (!c.labelled.empty()) {
      EXPECT_GT(lightInk(p, c.labelled), 6) << "no label";
    }
  }
  // The roster's hovered box is the box lit: alike in its wells, not on its
  // face and rim.
  const PxrPicture& unit = picture("cinfobox.pxr");
  EXPECT_GT(differing(unit, {0, 0, L::kUnitBoxWidth, L::kUnitBoxHeight}, unit, unitLit), L::kUnitBoxWidth * L::kUnitBoxHeight / 3);
}

TEST_F(BattleMenuPictures, DialogButtonsHaveWordsAndLitPiecesWhereTheGameTakesThem) {
  struct Button {
    const char* file;
    Rect dim;  // in the panel
    Rect lit;  // the lit piece in the picture
  };
  const auto quitButton = [](int screenX) {
    return Rect{screenX - L::kQuitX, L::kQuitButtonTop - L::kQuitY, screenX - L::kQuitX + L::kQuitButtonWidth,
                L::kQuitButtonBottom - L::kQuitY + 1};
  };
  const auto settingsButton = [](const L::ButtonBox& b) {
    return Rect{b.left - L::kSettingsX, b.top - L::kSettingsY, b.right + 1 - L::kSettingsX, b.bottom + 1 - L::kSettingsY};
  };
  const Button buttons[] = {
      {"quit.pxr", quitButton(L::kQuitYesX), moved(quitButton(L::kQuitYesX), 0, L::kQuitLitOffset)},
      {"quit.pxr", quitButton(L::kQuitNoX), moved(quitButton(L::kQuitNoX), 0, L::kQuitLitOffset)},
      {"envi.pxr", settingsButton(L::kMusicOnButton), L::kLitSwitchOn},
      {"envi.pxr", settingsButton(L::kMusicOffButton), L::kLitSwitchOff},
      {"envi.pxr", settingsButton(L::kSoundOnButton), L::kLitSwitchOn},
      {"envi.pxr", settingsButton(L::kSoundOffButton), L::kLitSwitchOff},
      {"envi.pxr", settingsButton(L::kScrollFastButton), L::kLitScrollFast},
      {"envi.pxr", settingsButton(L::kScrollSlowButton), L::kLitScrollSlow},
      {"envi.pxr", settingsButton(L::kDirectOnButton), L::kLitDirectOn},
      {"envi.pxr", settingsButton(L::kDirectOffButton), L::kLitDirectOff},
  };
  std::map<std::string, std::vector<Rect>> litPieces;
  for (const Button& b : buttons) {
    SCOPED_TRACE(std::string(b.file) + " button at " + std::to_string(b.dim.left) + "," + std::to_string(b.dim.top));
    const PxrPicture& p = picture(b.file);
    ASSERT_EQ(b.dim.width(), b.lit.width());
    ASSERT_EQ(b.dim.height(), b.lit.height());
    EXPECT_GT(lightInk(p, shrunk(b.dim, 2)), 10) << "no word on the button";
    EXPECT_GT(darkInk(p, shrunk(b.lit, 2)), 10) << "no word on the lit piece";
    EXPECT_EQ(opaque(p, b.lit), b.lit.width() * b.lit.height()) << "holes in the lit piece";
    EXPECT_GT(differing(p, b.dim, p, b.lit.left - b.dim.left, b.lit.top - b.dim.top), b.dim.width() * b.dim.height() / 2);
    litPieces[b.file].push_back(b.lit);
  }
  // Below each panel there is nothing but the lit pieces.
  for (const auto& [file, pieces] : litPieces) {
    const PxrPicture& p = picture(file);
    const int panelHeight = file == "quit.pxr" ? L::kQuitPanelHeight : L::kSettingsPanelHeight;
    for (int y = panelHeight; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (std::none_of(pieces.begin(), pieces.end(), [&](const Rect& r) { return r.contains(x, y); })) {
          ASSERT_EQ(p.at(x, y), 0) << file << " " << x << "," << y;
        }
  }
  // The question and the four rows' labels are lettered.
  EXPECT_GT(lightInk(picture("quit.pxr"), {8, 2, L::kQuitWidth - 8, L::kQuitButtonTop - L::kQuitY}), 150);
  for (const L::ButtonBox* row : {&L::kMusicOnButton, &L::kSoundOnButton, &L::kScrollFastButton, &L::kDirectOnButton}) {
    const Rect r = settingsButton(*row);
    EXPECT_GT(lightInk(picture("envi.pxr"), {6, r.top, r.left - 4, r.bottom}), 15) << "row at " << r.top;
  }
}

TEST_F(BattleMenuPictures, ASecondRunWritesTheSameBytes) {
  Output over(folder->path());
  runKind(over, "battle_menu");
  EXPECT_EQ(over.written(), 0);
  EXPECT_EQ(over.unchanged(), static_cast<int>(pictures->size()));
}

}  // namespace
}  // namespace kestrel::forge
