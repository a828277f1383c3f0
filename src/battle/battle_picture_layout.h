#pragma once

// Where things lie inside the battle field's pictures: the unit sheets, the
// portraits, the effect sheets and the menu pictures. The game cuts its
// rectangles by these numbers and the forge draws its pictures by the same
// ones, so the two can never disagree.

#include "battle/charinfo_layout.h"
#include "battle/dialogue_layout.h"
#include "platform/rect.h"

namespace kestrel::battle_layout {

// --- Unit sheets ".\char\chNN.pxr" (and "chNNb.pxr") ---
// 20 columns by 4 rows of 100 x 72 frames; row = facing - 1.
inline constexpr int kSheetWidth = 2000;
inline constexpr int kSheetHeight = 288;
inline constexpr int kFrameWidth = 100;
inline constexpr int kFrameHeight = 72;
inline constexpr int kFramesPerRow = 20;
// Body frame columns.
inline constexpr int kFrameIdle = 0;     // 0..1
inline constexpr int kFrameWalk = 2;     // 2..3
inline constexpr int kFrameDodge = 4;
inline constexpr int kFrameStruck = 5;
inline constexpr int kFrameFrozen = 6;
inline constexpr int kFrameBlow = 7;     // 7..11
inline constexpr int kFrameCast = 12;    // 12..13
inline constexpr int kFrameBlankFirst = 14;  // 14..19 are blank
// Inside a frame: the cell's top-left corner, the feet and the body.
inline constexpr int kCellAnchorX = 22;
inline constexpr int kCellAnchorY = 35;
inline constexpr int kFeetX = 50;
inline constexpr int kFeetY = 62;
inline constexpr int kBodyX = 50;
inline constexpr int kBodyY = 36;

// --- Portraits ".\spr\cinfo0.pxr", "cinfo1.pxr": 56 x 56 faces, ten a row ---
inline constexpr int kPortraitSheetSize = 560;
inline constexpr int kPortraitSize = 56;
inline constexpr int kPortraitsPerRow = 10;
constexpr Rect portraitRect(int type) {
  const int x = kPortraitSize * (type % kPortraitsPerRow);
  const int y = kPortraitSize * (type / kPortraitsPerRow);
  return {x, y, x + kPortraitSize, y + kPortraitSize};
}
// The later looks of characters 2 to 4 copied over cinfo0 from stage 23 on.
inline constexpr Rect kLateFacesStrip{112, 0, 280, 56};

// --- ".\spr\shadow.pxr", ".\spr\arrow.pxr" ---
inline constexpr int kShadowWidth = 34;
inline constexpr int kShadowHeight = 17;
inline constexpr int kArrowSheetWidth = 410;
inline constexpr int kArrowSheetHeight = 60;
inline constexpr int kArrowWidth = 82;  // arrow for facing f at x 82 f; slot 0 blank

// --- ".\spr\sp-attack.pxr" 988 x 682 ---
inline constexpr int kSlashSheetWidth = 988;
inline constexpr int kSlashSheetHeight = 682;
// Slashes: 76 x 76, 20 a row, row = facing - 1 (kinds 0, 2..6); the kind's
// pair of columns: kind 2 0-1, 0 2-3, 4 4-5, 3 6-7, 6 8-9, 5 10-12.
inline constexpr int kSlashSize = 76;
inline constexpr int kSlashesPerRow = 20;
// Impacts (kind 1): 24 x 24 from y 304, 6 a row.
inline constexpr int kImpactSize = 24;
inline constexpr int kImpactTop = 304;
inline constexpr int kImpactsPerRow = 6;
// Status icons: 48 x 50 from y 380, 20 a row; first frame of each status.
inline constexpr int kStatusIconWidth = 48;
inline constexpr int kStatusIconHeight = 50;
inline constexpr int kStatusIconTop = 380;
inline constexpr int kStatusIconsPerRow = 20;
inline constexpr int kIconPoison = 16;     // 16..21
inline constexpr int kIconConfusion = 22;  // 22..25
inline constexpr int kIconWeak = 26;       // 26..27
inline constexpr int kIconFreeze = 28;     // 28..33
inline constexpr int kIconParalysis = 34;  // 34..39
// The first icon frame of a status (1 poison .. 5 weak), -1 for none.
constexpr int statusIconFirst(int status) {
  switch (status) {
    case 1: return kIconPoison;
    case 2: return kIconConfusion;
    case 3: return kIconFreeze;
    case 4: return kIconParalysis;
    case 5: return kIconWeak;
    default: return -1;
  }
}
// Sparks and arrows: 25 x 25 from y 480, 40 a row (sparks 0..23 and
// 40..55, the arrow 24..33).
inline constexpr int kSparkSize = 25;
inline constexpr int kSparkTop = 480;
inline constexpr int kSparksPerRow = 40;
// The has-acted marker: 12 x 18 at (400 + 12 f, 505), f 0..6.
inline constexpr int kDoneMarkerLeft = 400;
inline constexpr int kDoneMarkerTop = 505;
inline constexpr int kDoneMarkerWidth = 12;
inline constexpr int kDoneMarkerHeight = 18;
inline constexpr int kDoneMarkerFrames = 7;
// Bursts: 76 x 76 from y 530, 20 a row (kind 22 frames 0..4, kind 21 20..32).
inline constexpr int kBurstSize = 76;
inline constexpr int kBurstTop = 530;
inline constexpr int kBurstsPerRow = 20;

// --- ".\spr\number-spr.pxr" 396 x 364 ---
inline constexpr int kNumberSheetWidth = 396;
inline constexpr int kNumberSheetHeight = 364;
// Digit d at y 26 d, colour k (0 damage, 1 MP, 2 HP) from x 132 k, 12 frames of 11.
inline constexpr int kDigitWidth = 11;
inline constexpr int kDigitHeight = 26;
inline constexpr int kDigitColourWidth = 132;
inline constexpr int kDigitFrames = 12;
// Miss mark (kind 33) and cure sparkle (34): 42 x 26, 6 a row, from y 260 and 312.
inline constexpr int kSmallSparkleWidth = 42;
inline constexpr int kSmallSparkleHeight = 26;
inline constexpr int kSmallSparklesPerRow = 6;
inline constexpr int kMissTop = 260;
inline constexpr int kCureTop = 312;

// --- ".\spr\star.pxr" 2280 x 678 ---
inline constexpr int kStarSheetWidth = 2280;
inline constexpr int kStarSheetHeight = 678;
inline constexpr int kSparkleSize = 120;  // item sparkle frames 0..17 at y 0
inline constexpr int kSparkleFrames = 18;
inline constexpr int kLabelWidth = 114;  // labels 24..32: 20 frames at y 62 k - 1368
inline constexpr int kLabelHeight = 62;
inline constexpr int kLabelFrames = 20;
constexpr int labelTop(int kind) { return 62 * kind - 1368; }

// --- ".\spr\snow.pxr" 20 x 15: four 5 x 5 flakes in row 0 ---
inline constexpr int kSnowWidth = 20;
inline constexpr int kSnowHeight = 15;
inline constexpr int kFlakeSize = 5;

// --- ".\magic\magicSp01..06.pxr": the casting circles' sheets ---
struct CircleSheet {
  int width;
  int height;
};
inline constexpr CircleSheet kCircleSheets[6] = {{1600, 100}, {1330, 140}, {1700, 75},
                                                  {2280, 90},  {1400, 70},  {1608, 88}};
// Each sheet's frames, side by side: a frame is the sheet's width over this.
inline constexpr int kCircleFrameCounts[6] = {16, 19, 17, 19, 20, 24};

// --- ".\backgrd\circle.pxr": the zoom's rising circle, 15 frames of 142 x 85 ---
inline constexpr int kZoomCircleFrameWidth = 142;
inline constexpr int kZoomCircleFrameHeight = 85;
inline constexpr int kZoomCircleFrames = 15;

// --- ".\hinfo\itm.pxr" 612 x 408: item n's 34 x 34 icon ---
inline constexpr int kItemSheetWidth = 612;
inline constexpr int kItemSheetHeight = 408;
inline constexpr int kItemIconSize = 34;
inline constexpr int kItemIconsPerRow = 18;
constexpr Rect itemIconRect(int item) {
  const int x = kItemIconSize * (item % kItemIconsPerRow);
  const int y = kItemIconSize * (item / kItemIconsPerRow);
  return {x, y, x + kItemIconSize, y + kItemIconSize};
}

// --- ".\spr\cursor.pxr" 288 x 36: nine 32 x 36 shapes ---
inline constexpr int kCursorSheetWidth = 288;
inline constexpr int kCursorHeight = 36;
inline constexpr int kCursorWidth = 32;
inline constexpr int kCursorFrames = 9;
// The scroll-right and scroll-down shapes are drawn this much left of or
// above the cursor, so that their tips touch the screen's edge.
inline constexpr int kCursorEdgeShift = 30;

// --- ".\spr\popup.pxr" 132 x 359: the menus, lit half at x + 66 ---
inline constexpr int kPopupWidth = 132;
inline constexpr int kPopupHeight = 359;
inline constexpr int kPopupLitOffset = 66;
inline constexpr int kMenuWidth = 66;
inline constexpr int kEntryWidth = 54;
inline constexpr int kEntryHeight = 21;
inline constexpr int kMainMenuTop = 0;  // rows 0..147, entries from (6, 11)
inline constexpr int kMainMenuHeight = 148;
inline constexpr int kMainMenuEntryX = 6;
inline constexpr int kMainMenuEntryY = 11;
inline constexpr int kMainMenuEntries = 6;
inline constexpr int kCommandMenuTop = 149;  // rows 149..253
inline constexpr int kCommandMenuHeight = 105;
inline constexpr int kCommandMenuEntryX = 6;
inline constexpr int kCommandMenuEntryY = 11;
inline constexpr int kCommandMenuEntries = 4;
inline constexpr int kSubmenuTop = 255;  // rows 255..358, entries from (6, 10)
inline constexpr int kSubmenuHeight = 104;
inline constexpr int kSubmenuEntryX = 6;
inline constexpr int kSubmenuEntryY = 10;
inline constexpr int kSubmenuEntries = 4;

// --- ".\spr\popup2.pxr" 350 x 38: phase banners and digits ---
inline constexpr int kBannerSheetWidth = 350;
inline constexpr int kBannerHeight = 38;
inline constexpr Rect kPlayerBanner{0, 0, 136, 38};
inline constexpr Rect kEnemyBanner{136, 0, 250, 38};
inline constexpr int kBannerDigitsLeft = 250;
inline constexpr int kBannerDigitWidth = 10;
// Where the banner is drawn, and the turn's two digits over the player's.
inline constexpr int kBannerX = 263;
inline constexpr int kBannerY = 221;
inline constexpr int kBannerTurnDigitsX = 303;

// --- ".\spr\mmenu.pxr" 228 x 1239, ".\spr\tmenu.pxr" 228 x 462 ---
// Rows of 21: header, spell s (or item i + 1), footer; lit at x + 114;
// entries from (6, 21), 102 wide.
inline constexpr int kListSheetWidth = 228;
inline constexpr int kMagicListHeight = 1239;
inline constexpr int kItemListHeight = 462;
inline constexpr int kListRowHeight = 21;
inline constexpr int kListWidth = 114;
inline constexpr int kListLitOffset = 114;
inline constexpr int kListEntryX = 6;
inline constexpr int kListEntryY = 21;
inline constexpr int kListEntryWidth = 102;
inline constexpr int kMagicListFooterRow = 58;
inline constexpr int kItemListFooterRow = 21;

// --- ".\spr\cinfobox.pxr" 380 x 89: the small box ---
inline constexpr int kUnitBoxSheetWidth = 380;
inline constexpr int kUnitBoxSheetHeight = 89;
inline constexpr int kUnitBoxWidth = 190;
inline constexpr int kUnitBoxHeight = 79;
inline constexpr int kUnitBoxLitOffset = 190;
inline constexpr Rect kHpStrip{0, 79, 100, 89};
inline constexpr Rect kMpStrip{190, 79, 290, 89};
// What the game draws into the box, from its top-left corner.
inline constexpr int kUnitBoxPortraitX = 3;
inline constexpr int kUnitBoxPortraitY = 12;
inline constexpr int kUnitBoxNameX = 52;
inline constexpr int kUnitBoxNameY = 16;
inline constexpr int kUnitBoxLevelX = 150;
inline constexpr int kUnitBoxLevelY = 16;
inline constexpr int kUnitBoxBarX = 76;
inline constexpr int kUnitBoxHpBarY = 35;
inline constexpr int kUnitBoxMpBarY = 55;
inline constexpr int kUnitBoxNumberX = 74;
inline constexpr int kUnitBoxHpNumberY = 32;
inline constexpr int kUnitBoxMpNumberY = 52;

// --- ".\spr\ceinfobox.pxr" 268 x 253: the large box ---
inline constexpr int kEnemyBoxWidth = 268;
inline constexpr int kEnemyBoxHeight = 253;
// Nine numbers (level, HP, MP, attack, defence, intellect, resistance,
// agility, move) at (+170, +120 + 14 k).
inline constexpr int kEnemyBoxNumberX = 170;
inline constexpr int kEnemyBoxNumberY = 120;
inline constexpr int kEnemyBoxNumberStep = 14;
inline constexpr int kEnemyBoxNumbers = 9;
inline constexpr int kEnemyBoxPortraitX = 23;
inline constexpr int kEnemyBoxPortraitY = 45;
inline constexpr int kEnemyBoxNameX = 20;
inline constexpr int kEnemyBoxNameY = 18;
inline constexpr int kEnemyBoxTextX = 81;  // the description
inline constexpr int kEnemyBoxTextY = 45;

// --- ".\spr\msgbox.pxr" 224 x 243: reward and found panels, bars ---
inline constexpr int kMessageSheetWidth = 224;
inline constexpr int kMessageSheetHeight = 243;
inline constexpr Rect kRewardPanel{0, 0, 224, 100};  // at (208, 68) kinds 1..3, (208, 160) kinds 4, 7
inline constexpr Rect kFoundPanel{0, 100, 224, 160};  // at (208, 220) kinds 5, 6
inline constexpr int kRewardPanelX = 208;
inline constexpr int kRewardPanelY = 68;
inline constexpr int kDropPanelY = 160;
inline constexpr int kFoundPanelY = 220;
inline constexpr Rect kExpStrip{0, 160, 150, 168};
// Where the reward panel takes the EXP strip, from the panel's corner.
inline constexpr int kRewardExpBarX = 64;
inline constexpr int kRewardExpBarY = 20;
// The bars over a unit held under the cursor.
inline constexpr Rect kBarFrame{120, 200, 144, 212};
inline constexpr int kBarLeft = 120;
inline constexpr int kBarWidth = 24;
inline constexpr int kHpBarTop = 212;
inline constexpr int kMpBarTop = 216;
inline constexpr int kExpBarTop = 220;
inline constexpr int kBarHeight = 4;

// --- ".\spr\quit.pxr" 237 x 88: panel rows 0..49, each lit button 50 rows below ---
inline constexpr int kQuitWidth = 237;
inline constexpr int kQuitHeight = 88;
inline constexpr int kQuitPanelHeight = 50;
inline constexpr int kQuitLitOffset = 50;
inline constexpr int kQuitX = 196;
inline constexpr int kQuitY = 227;
inline constexpr int kQuitButtonWidth = 50;
inline constexpr int kQuitYesX = 280;  // ends the battle
inline constexpr int kQuitNoX = 349;   // closes the dialog
inline constexpr int kQuitButtonTop = 247;     // inclusive
inline constexpr int kQuitButtonBottom = 263;  // inclusive

// --- ".\spr\envi.pxr" 250 x 139: the settings ---
inline constexpr int kSettingsWidth = 250;
inline constexpr int kSettingsHeight = 139;
inline constexpr int kSettingsPanelHeight = 94;
inline constexpr Rect kLitSwitchOn{0, 94, 43, 112};     // music, sound: on
inline constexpr Rect kLitSwitchOff{43, 94, 86, 112};   // music, sound: off
inline constexpr Rect kLitScrollFast{86, 94, 150, 112};
inline constexpr Rect kLitScrollSlow{150, 94, 214, 112};
inline constexpr Rect kLitDirectOn{0, 114, 64, 132};
inline constexpr Rect kLitDirectOff{64, 114, 128, 132};
// Where the panel and its buttons lie on the screen (inclusive edges, as
// the cursor is tested).
inline constexpr int kSettingsX = 195;
inline constexpr int kSettingsY = 187;
struct ButtonBox {
  int left, top, right, bottom;  // inclusive
  constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
inline constexpr ButtonBox kMusicOnButton{299, 200, 341, 217};
inline constexpr ButtonBox kMusicOffButton{359, 200, 401, 217};
inline constexpr ButtonBox kSoundOnButton{299, 220, 341, 237};
inline constexpr ButtonBox kSoundOffButton{359, 220, 401, 237};
inline constexpr ButtonBox kScrollFastButton{297, 241, 360, 258};
inline constexpr ButtonBox kScrollSlowButton{363, 241, 426, 258};
inline constexpr ButtonBox kDirectOnButton{297, 260, 360, 277};
inline constexpr ButtonBox kDirectOffButton{363, 260, 426, 277};

// --- ".\spr\condition.pxr" 264 x 189: the conditions window ---
inline constexpr int kConditionWindowWidth = 264;
inline constexpr int kConditionWindowHeight = 189;
inline constexpr int kConditionWindowX = 188;
inline constexpr int kConditionWindowY = 145;
inline constexpr int kConditionTurnX = 367;
inline constexpr int kConditionTurnY = 162;
inline constexpr int kConditionTextX = 261;
inline constexpr int kVictoryRowY[2] = {192, 210};
inline constexpr int kDefeatRowY[2] = {261, 281};

// --- The small and large information boxes on the screen ---
inline constexpr int kUnitBoxY = 380;
inline constexpr int kUnitBoxRightX = 425;  // when the cursor is left of 320
inline constexpr int kUnitBoxLeftX = 20;
inline constexpr int kEnemyBoxX = 20;
inline constexpr int kEnemyBoxY = 20;

// --- The party roster: 190 x 79 boxes, two columns ---
inline constexpr int kRosterLeftX = 126;
inline constexpr int kRosterRightX = 324;
inline constexpr int kRosterTop = 70;
inline constexpr int kRosterPerColumn = 5;

// --- The demons' bodies ".\spr\devil0.pxr" (type 40), "devil1.pxr" (41) ---
// Five rows of eight frames; inside a frame, the corner of the demon's cell.
struct DemonSheet {
  int width;
  int height;
  int frameWidth;
  int frameHeight;
  int cellX;
  int cellY;
};
inline constexpr DemonSheet kDemonSheets[2] = {
    {1312, 770, 164, 154, 54, 123},
    {2104, 1425, 263, 285, 83, 223},
};
inline constexpr int kDemonFramesPerRow = 8;
inline constexpr int kDemonRows = 5;
// Rows: idle (and every state without a row of its own), the body blow, the
// casting, struck, dying.
inline constexpr int kDemonRowIdle = 0;
inline constexpr int kDemonRowBlow = 1;
inline constexpr int kDemonRowCast = 2;
inline constexpr int kDemonRowStruck = 3;
inline constexpr int kDemonRowDying = 4;
// The body blow lands at this frame and ends at the row's end.
inline constexpr int kDemonBlowStrikeFrame = 4;
inline constexpr int kDemonBlowEndFrame = 8;
// Demon 0 (type 40) or 1 (type 41): frame `frame` of row `row`.
constexpr Rect demonFrame(int demon, int row, int frame) {
  const DemonSheet& s = kDemonSheets[demon];
  const int x = s.frameWidth * frame, y = s.frameHeight * row;
  return {x, y, x + s.frameWidth, y + s.frameHeight};
}

// --- Every fixed picture of the battle field, with the size the game loads
// it at (the unit sheets, casting circles and specials come per unit or cast).
struct FixedPicture {
  const char* name;
  int width;
  int height;
};
inline constexpr FixedPicture kFixedPictures[] = {
    {".\\spr\\cursor.pxr", kCursorSheetWidth, kCursorHeight},
    {".\\spr\\popup.pxr", kPopupWidth, kPopupHeight},
    {".\\spr\\popup2.pxr", kBannerSheetWidth, kBannerHeight},
    {".\\spr\\mmenu.pxr", kListSheetWidth, kMagicListHeight},
    {".\\spr\\ceinfobox.pxr", kEnemyBoxWidth, kEnemyBoxHeight},
    {".\\spr\\cinfobox.pxr", kUnitBoxSheetWidth, kUnitBoxSheetHeight},
    {".\\spr\\tmenu.pxr", kListSheetWidth, kItemListHeight},
    {".\\spr\\msgbox.pxr", kMessageSheetWidth, kMessageSheetHeight},
    {".\\spr\\quit.pxr", kQuitWidth, kQuitHeight},
    {".\\spr\\envi.pxr", kSettingsWidth, kSettingsHeight},
    {".\\spr\\condition.pxr", kConditionWindowWidth, kConditionWindowHeight},
    {".\\spr\\cinfo0.pxr", kPortraitSheetSize, kPortraitSheetSize},
    {".\\spr\\cinfo1.pxr", kPortraitSheetSize, kPortraitSheetSize},
    {".\\spr\\shadow.pxr", kShadowWidth, kShadowHeight},
    {".\\spr\\arrow.pxr", kArrowSheetWidth, kArrowSheetHeight},
    {".\\spr\\sp-attack.pxr", kSlashSheetWidth, kSlashSheetHeight},
    {".\\spr\\number-spr.pxr", kNumberSheetWidth, kNumberSheetHeight},
    {".\\spr\\snow.pxr", kSnowWidth, kSnowHeight},
    {".\\spr\\star.pxr", kStarSheetWidth, kStarSheetHeight},
    {".\\hinfo\\itm.pxr", kItemSheetWidth, kItemSheetHeight},
    {".\\backgrd\\circle.pxr", kZoomCircleFrameWidth * kZoomCircleFrames, kZoomCircleFrameHeight},
    // The character screen's, loaded with the battle.
    {charinfo_layout::kBack.name, charinfo_layout::kBack.width, charinfo_layout::kBack.height},
    {charinfo_layout::kBox.name, charinfo_layout::kBox.width, charinfo_layout::kBox.height},
    {charinfo_layout::kPerson.name, charinfo_layout::kPerson.width, charinfo_layout::kPerson.height},
    {charinfo_layout::kOutfit.name, charinfo_layout::kOutfit.width, charinfo_layout::kOutfit.height},
    {charinfo_layout::kSkill.name, charinfo_layout::kSkill.width, charinfo_layout::kSkill.height},
    {charinfo_layout::kTool.name, charinfo_layout::kTool.width, charinfo_layout::kTool.height},
    {charinfo_layout::kButtons.name, charinfo_layout::kButtons.width, charinfo_layout::kButtons.height},
    {charinfo_layout::kExit.name, charinfo_layout::kExit.width, charinfo_layout::kExit.height},
    {charinfo_layout::kHumans.name, charinfo_layout::kHumans.width, charinfo_layout::kHumans.height},
    {charinfo_layout::kLateHumans.name, charinfo_layout::kLateHumans.width, charinfo_layout::kLateHumans.height},
    // The dialogue box's.
    {dialogue_layout::kBoxFile, dialogue_layout::kBoxWidth, dialogue_layout::kBoxHeight},
    {dialogue_layout::kClickFile, dialogue_layout::kClickWidth, dialogue_layout::kClickFrameSize},
    {dialogue_layout::kNameBarFile, dialogue_layout::kNameBarWidth, dialogue_layout::kNameBarHeight},
};

}  // namespace kestrel::battle_layout
