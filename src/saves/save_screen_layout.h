#pragma once

// Where the save and load screen puts its pictures and where it takes the
// mouse, in screen pixels, and how its five pictures are cut. The forge
// paints the pictures to these numbers; the screen draws and hit-tests by
// them.

namespace kestrel::save_layout {

// The window (".\spr\save-scr.pxr"), drawn whole and keyed.
inline constexpr int kWindowX = 139;
inline constexpr int kWindowY = 104;
inline constexpr int kWindowWidth = 362;
inline constexpr int kWindowHeight = 290;

// The header (".\spr\save.pxr"): the save header in columns 1..176, the
// load header in 177..352, drawn keyed at (76, 86).
inline constexpr int kHeaderX = 76;
inline constexpr int kHeaderY = 86;
inline constexpr int kHeaderWidth = 353;
inline constexpr int kHeaderHeight = 48;
inline constexpr int kHeaderPiece = 176;

// The seven slot rows: the mouse finds row k (0..6) at x 180..456 and
// y 145 + 31k .. 170 + 31k; the 5 rows below each are the gap.
inline constexpr int kRowLeft = 180;
inline constexpr int kRowRight = 456;  // the last column of the rows
inline constexpr int kRowTop = 145;
inline constexpr int kRowsBottom = 362;  // the first line below the area
inline constexpr int kRowPitch = 31;
inline constexpr int kRowLastLine = 25;  // d mod 31 up to here is on the row
inline constexpr int kSlotRows = 7;
inline constexpr int kFirstRow = 2;  // hover value of slot 1's row
inline constexpr int kLastRow = 8;

// The lit rows (".\spr\savebar.pxr", not keyed): row k at y 25k, drawn at
// (180, 145 + 31k).
inline constexpr int kBarWidth = 276;
inline constexpr int kBarRowHeight = 25;
inline constexpr int kBarHeight = kSlotRows * kBarRowHeight;

// A slot's line of text: its first line of pixels and its columns.
inline constexpr int kTextTop = 151;
inline constexpr int kStX = 195;
inline constexpr int kEnteredX = 204;
inline constexpr int kEmptyEnteredX = 210;
inline constexpr int kTitleX = 255;
inline constexpr int kTurnX = 400;
inline constexpr int kTurnWordX = 420;

// The confirmation box (".\spr\slbox.pxr", keyed): the save box in columns
// 1..186, the load box in 187..372, drawn at (227, 196). Each holds its
// question and the dim yes and no at (53, 51) and (123, 51) of the box.
inline constexpr int kBoxX = 227;
inline constexpr int kBoxY = 196;
inline constexpr int kBoxSheetWidth = 373;
inline constexpr int kBoxWidth = 186;
inline constexpr int kBoxHeight = 88;
inline constexpr int kYesInBoxX = 53;
inline constexpr int kNoInBoxX = 123;
inline constexpr int kButtonInBoxY = 51;

// The buttons: the mouse finds yes or no at 280 <= x < 418, 247 <= y <= 263,
// a button every 69 columns, 51 of them on it.
inline constexpr int kButtonLeft = kBoxX + kYesInBoxX;  // 280
inline constexpr int kButtonsEnd = 418;
inline constexpr int kButtonTop = kBoxY + kButtonInBoxY;  // 247
inline constexpr int kButtonBottom = 263;
inline constexpr int kButtonPitch = 69;
inline constexpr int kButtonLastColumn = 50;
inline constexpr int kYesHover = 11;
inline constexpr int kNoHover = 12;

// The lit buttons (".\spr\savetext.pxr", not keyed): yes in rows 0..15, no
// in 16..31; the save box's in columns 0..49, the load box's in 50..99;
// drawn at (280, 247) and (350, 247).
inline constexpr int kButtonWidth = 50;
inline constexpr int kButtonHeight = 16;
inline constexpr int kButtonSheetWidth = 2 * kButtonWidth;
inline constexpr int kButtonSheetHeight = 2 * kButtonHeight;
inline constexpr int kYesX = kBoxX + kYesInBoxX;  // 280
inline constexpr int kNoX = kBoxX + kNoInBoxX;    // 350

}  // namespace kestrel::save_layout
