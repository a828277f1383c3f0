#pragma once

// What lies under the camp's pointer: each function gives the element at
// (x, y), or -1 (0 for the mode buttons' "none", which the camp keeps as 1).

namespace kestrel {

// The mode button (2..5) under the point, 1 for none.
int modeButtonAt(int x, int y);
// The character tab cell 0..7 (only its left 35 columns count).
int tabAt(int x, int y);
// The shop list's visible row 0..9.
int shopRowAt(int x, int y);
// The owned consumables' visible row 0..16.
int ownedRowAt(int x, int y);
// The worn slot 0..3 (weapon, armour, two accessories; the top 22 rows).
int wornSlotAt(int x, int y);
// The bag slot 0..5.
int bagSlotAt(int x, int y);
// The slot menu's row 0..3 (the top 17 rows of each).
int slotMenuRowAt(int x, int y);
bool onBuyButton(int x, int y);
bool onSellButton(int x, int y);

}  // namespace kestrel
