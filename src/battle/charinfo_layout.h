#pragma once

// Where things lie on the character information screen and inside its
// pictures (".\hinfo\"). The screen hit-tests and draws by these numbers
// and the forge paints the pictures by the same ones, so the two agree.

#include "platform/rect.h"

namespace kestrel::charinfo_layout {

// --- The pictures and their sizes ---
struct PanelPicture {
  const char* name;
  int width;
  int height;
};
inline constexpr PanelPicture kBack{".\\hinfo\\h-back.pxr", 640, 480};  // opaque
inline constexpr PanelPicture kBox{".\\hinfo\\h1-box.pxr", 400, 86};
inline constexpr PanelPicture kPerson{".\\hinfo\\h2-person.pxr", 332, 311};
inline constexpr PanelPicture kOutfit{".\\hinfo\\h3-outfit.pxr", 344, 445};
inline constexpr PanelPicture kSkill{".\\hinfo\\h4-skill.pxr", 342, 347};
inline constexpr PanelPicture kTool{".\\hinfo\\h5-tool.pxr", 342, 347};
inline constexpr PanelPicture kButtons{".\\hinfo\\h-button.pxr", 218, 312};
inline constexpr PanelPicture kExit{".\\hinfo\\h-exit.pxr", 342, 62};
inline constexpr PanelPicture kHumans{".\\hinfo\\h-human.pxr", 1970, 402};
inline constexpr PanelPicture kLateHumans{".\\hinfo\\h-human1.pxr", 1970, 402};

// --- ".\hinfo\h-human.pxr", "h-human1.pxr": ten 197 x 402 portraits ---
inline constexpr int kPortraitWidth = 197;
inline constexpr int kPortraitHeight = 402;
inline constexpr int kPortraitCount = 10;
constexpr Rect portraitRect(int character) {
  return {kPortraitWidth * character, 0, kPortraitWidth * character + kPortraitWidth, kPortraitHeight};
}
// From this stage on character 2 wears its later look (before the late story).
inline constexpr int kLateLookStage = 61;
inline constexpr int kLateLookCharacter = 2;
// The small portrait of the give panel: a 30 x 62 cut of the large one.
inline constexpr int kGiveCutX = 84;
inline constexpr int kGiveCutY = 60;
inline constexpr int kGiveWidth = 30;
inline constexpr int kGiveHeight = 62;
constexpr Rect giveRect(int character) {
  const int x = kPortraitWidth * character + kGiveCutX;
  return {x, kGiveCutY, x + kGiveWidth, kGiveCutY + kGiveHeight};
}

// --- ".\hinfo\h1-box.pxr" 400 x 86: the overview's boxes and bars ---
inline constexpr int kBoxWidth = 200;
inline constexpr int kBoxHeight = 60;
inline constexpr int kBoxLitOffset = 200;
inline constexpr int kBarLength = 100;
inline constexpr Rect kHpStrip{0, 62, 100, 66};
inline constexpr Rect kMpStrip{0, 70, 100, 74};
// What the screen draws into a box, from its corner.
inline constexpr int kBoxFaceX = 3;
inline constexpr int kBoxFaceY = 13;
inline constexpr int kBoxHpBarX = 83;
inline constexpr int kBoxHpBarY = 37;
inline constexpr int kBoxMpBarX = 83;
inline constexpr int kBoxMpBarY = 57;
inline constexpr int kBoxNameX = 60;
inline constexpr int kBoxNameY = 15;
inline constexpr int kBoxLevelX = 165;
inline constexpr int kBoxLevelY = 15;

// --- ".\hinfo\h-button.pxr" 218 x 312 ---
// Button k's lit row: rows 28 (k - 1) .. 28 k; hovered in columns 0..85,
// the current page's in 86..171.
inline constexpr int kButtonRowHeight = 28;
inline constexpr int kButtonImageWidth = 86;
inline constexpr int kHoveredLeft = 0;
inline constexpr int kCurrentLeft = 86;
inline constexpr int kButtonCount = 5;
// Digit d at (10 d, 212), mark m (1 slash, 2 plus, 3 times, 4 minus) at
// (90 + 10 m, 212); each 10 x 12.
inline constexpr int kGlyphTop = 212;
inline constexpr int kGlyphWidth = 10;
inline constexpr int kGlyphHeight = 12;
inline constexpr int kMarkLeft = 90;
// Ours: the tool page's two scroll arrows, 24 x 22, plain and lit.
inline constexpr Rect kArrowUp{172, 0, 196, 22};
inline constexpr Rect kArrowDown{172, 22, 196, 44};
inline constexpr int kArrowLitOffset = 24;
namespace mark {
inline constexpr int kNone = 0;
inline constexpr int kSlash = 1;
inline constexpr int kPlus = 2;
inline constexpr int kTimes = 3;
inline constexpr int kMinus = 4;
}  // namespace mark
constexpr Rect digitRect(int d) {
  return {kGlyphWidth * d, kGlyphTop, kGlyphWidth * d + kGlyphWidth, kGlyphTop + kGlyphHeight};
}
constexpr Rect markRect(int m) {
  const int x = kMarkLeft + kGlyphWidth * m;
  return {x, kGlyphTop, x + kGlyphWidth, kGlyphTop + kGlyphHeight};
}
// A number: the mark moves the digits this far right; n digits start at
// x + 24 - 8 n and follow 8 apart, so they end flush.
inline constexpr int kMarkAdvance = 14;
inline constexpr int kDigitsEnd = 24;
inline constexpr int kDigitPitch = 8;

// --- The left-hand button column (pages 1..5) and the exit button ---
struct Column {
  int left, top, width, pitch, count, height;
};
inline constexpr Column kPageButtons{0, 276, 83, 39, 5, 28};
inline constexpr int kButtonDrawTop = 237;  // button k's row drawn at (0, 237 + 39 k)
inline constexpr int kExitButton = 6;
inline constexpr int kExitRightOf = 334;  // x > 334 and y > 417
inline constexpr int kExitBelow = 417;
inline constexpr int kExitX = 296;
inline constexpr int kExitY = 418;

// --- The portrait area: a click shows the next or previous character ---
inline constexpr int kPortraitX = 87;  // drawn here
inline constexpr int kPortraitY = 71;
inline constexpr int kPortraitAreaLeft = 88;  // clicked within, inclusive
inline constexpr int kPortraitAreaRight = 283;
inline constexpr int kPortraitAreaTop = 72;
inline constexpr int kPortraitAreaBottom = 472;

// --- Page 1: two columns of four boxes ---
inline constexpr int kListPerColumn = 4;
inline constexpr int kListLeftX = 130;
inline constexpr int kListLeftY = 92;
inline constexpr int kListRightX = 381;
inline constexpr int kListRightY = 40;
inline constexpr int kListPitch = 90;

// --- Page 2 ---
inline constexpr int kPersonX = 296;
inline constexpr int kPersonY = 62;

// --- Page 3 ---
inline constexpr int kOutfitX = 288;
inline constexpr int kOutfitY = 29;
inline constexpr Column kWornSlots{331, 68, 139, 50, 4, 34};
inline constexpr Column kBagSlots{503, 78, 116, 28, 6, 22};
inline constexpr int kActionsX = 433;
inline constexpr int kActionsPitch = 50;
inline constexpr int kActionsWidth = 37;
inline constexpr int kActionsTop = 266;
inline constexpr int kActionsBottom = 296;
inline constexpr int kGiveX = 317;
inline constexpr int kGivePitch = 38;
inline constexpr int kGiveTop = 325;
inline constexpr int kGiveBottom = 386;
inline constexpr int kConfirmX = 512;
inline constexpr int kConfirmPitch = 54;
inline constexpr int kConfirmWidth = 37;
inline constexpr int kConfirmTop = 380;
inline constexpr int kConfirmBottom = 403;

// --- Page 4 ---
inline constexpr int kSkillX = 289;
inline constexpr int kSkillY = 52;
inline constexpr int kSpellLeftX = 333;
inline constexpr int kSpellRightX = 476;
inline constexpr int kSpellTop = 94;
inline constexpr int kSpellPitch = 30;
inline constexpr int kSpellWidth = 116;
inline constexpr int kSpellHeight = 22;
inline constexpr int kSpellsPerColumn = 5;

// --- Page 5 ---
inline constexpr int kToolX = 289;
inline constexpr int kToolY = 52;
inline constexpr Column kToolRows{318, 94, 166, 39, 4, 24};
inline constexpr int kToolRowsShown = 4;
inline constexpr int kArrowX = 594;
inline constexpr int kArrowUpY = 180;    // hit and drawn
inline constexpr int kArrowDownY = 222;  // hit
inline constexpr int kArrowDownDrawY = 212;
inline constexpr int kArrowWidth = 24;
inline constexpr int kArrowHeight = 22;

}  // namespace kestrel::charinfo_layout
