#pragma once

// Where each piece of a syllable sits in its 12 x 12 cell: the box of the
// initial consonant for each of its eight shape rows, the box of the final
// for each of its four, and the strokes of every vowel for each of its four.
// The pieces of one syllable are designed to meet without overlapping; a
// final is drawn one pixel lower than its cell, so a final box at cell rows
// 7..11 lands on rows 8..12 of the syllable.
//
// Column 11 stays empty: it is the gap between two syllables.

#include <array>
#include <cstdint>

#include "forge/fonts/glyph_ink.h"

namespace kestrel::forge::fonts {

// Initial boxes by shape row: 0 vertical vowels, 1 the "o" group, 2 the "u"
// group, 3 and 4 the compounds of "o" and "u"; 5, 6, 7 the same three kinds
// with a final.
inline constexpr std::array<Box, 8> kInitialBox = {{
    {0, 1, 5, 9},  // 가
    {2, 1, 7, 5},  // 고 그
    {2, 0, 7, 5},  // 구
    {0, 1, 5, 5},  // 과
    {0, 0, 5, 5},  // 궈
    {0, 0, 5, 6},  // 각
    {2, 0, 7, 5},  // 곡
    {0, 0, 5, 5},  // 곽
}};

// Final boxes by shape row (0 after right-hand ticks, 1 after a plain
// vertical, 2 after two verticals, 3 under a horizontal vowel). Under a
// horizontal vowel the final is as wide as the initial above it, so the
// syllable stands as a column.
inline constexpr std::array<Box, 4> kFinalBox = {{
    {1, 7, 9, 5},
    {1, 7, 9, 5},
    {1, 7, 9, 5},
    {2, 7, 7, 5},
}};

// One straight stroke of a vowel: horizontal at row `at` from column `from`
// to `to`, or vertical at column `at` from row `from` to `to`.
struct Stroke {
  char axis;  // 'H' or 'V'
  int8_t at;
  int8_t from;
  int8_t to;
};

inline constexpr int kMaxStrokes = 5;
using VowelStrokes = std::array<Stroke, kMaxStrokes>;  // unused slots have axis 0

// The 21 vowels (sheet columns 1..21) without a final: verticals run down
// rows 0..10 beside the initial; horizontal bars lie under it.
inline constexpr std::array<VowelStrokes, 21> kVowelPlain = {{
    {{{'V', 7, 0, 10}, {'H', 5, 8, 9}}},                                                      // ㅏ
    {{{'V', 7, 0, 10}, {'H', 5, 8, 9}, {'V', 10, 0, 10}}},                                    // ㅐ
    {{{'V', 7, 0, 10}, {'H', 3, 8, 9}, {'H', 7, 8, 9}}},                                      // ㅑ
    {{{'V', 7, 0, 10}, {'H', 3, 8, 9}, {'H', 7, 8, 9}, {'V', 10, 0, 10}}},                    // ㅒ
    {{{'H', 5, 6, 7}, {'V', 8, 0, 10}}},                                                      // ㅓ
    {{{'H', 5, 6, 7}, {'V', 8, 0, 10}, {'V', 10, 0, 10}}},                                    // ㅔ
    {{{'H', 3, 6, 7}, {'H', 7, 6, 7}, {'V', 8, 0, 10}}},                                      // ㅕ
    {{{'H', 3, 6, 7}, {'H', 7, 6, 7}, {'V', 8, 0, 10}, {'V', 10, 0, 10}}},                    // ㅖ
    {{{'V', 5, 7, 8}, {'H', 9, 0, 10}}},                                                      // ㅗ
    {{{'V', 2, 7, 7}, {'H', 8, 0, 6}, {'V', 8, 0, 10}, {'H', 5, 9, 10}}},                     // ㅘ
    {{{'V', 2, 7, 7}, {'H', 8, 0, 5}, {'V', 7, 0, 10}, {'H', 5, 8, 9}, {'V', 10, 0, 10}}},    // ㅙ
    {{{'V', 2, 7, 7}, {'H', 8, 0, 6}, {'V', 8, 0, 10}}},                                      // ㅚ
    {{{'V', 3, 7, 8}, {'V', 7, 7, 8}, {'H', 9, 0, 10}}},                                      // ㅛ
    {{{'H', 6, 0, 10}, {'V', 5, 7, 10}}},                                                     // ㅜ
    {{{'H', 6, 0, 6}, {'V', 2, 7, 10}, {'H', 8, 5, 6}, {'V', 8, 0, 10}}},                     // ㅝ
    {{{'H', 6, 0, 5}, {'V', 2, 7, 10}, {'H', 8, 4, 5}, {'V', 7, 0, 10}, {'V', 10, 0, 10}}},   // ㅞ
    {{{'H', 6, 0, 6}, {'V', 2, 7, 10}, {'V', 8, 0, 10}}},                                     // ㅟ
    {{{'H', 6, 0, 10}, {'V', 3, 7, 10}, {'V', 7, 7, 10}}},                                    // ㅠ
    {{{'H', 8, 0, 10}}},                                                                      // ㅡ
    {{{'H', 8, 0, 6}, {'V', 8, 0, 10}}},                                                      // ㅢ
    {{{'V', 7, 0, 10}}},                                                                      // ㅣ
}};

// The same vowels over a final: verticals end at row 6, bars lie at row 6.
inline constexpr std::array<VowelStrokes, 21> kVowelWithFinal = {{
    {{{'V', 7, 0, 6}, {'H', 3, 8, 9}}},                                                   // ㅏ
    {{{'V', 7, 0, 6}, {'H', 3, 8, 9}, {'V', 10, 0, 6}}},                                  // ㅐ
    {{{'V', 7, 0, 6}, {'H', 2, 8, 9}, {'H', 4, 8, 9}}},                                   // ㅑ
    {{{'V', 7, 0, 6}, {'H', 2, 8, 9}, {'H', 4, 8, 9}, {'V', 10, 0, 6}}},                  // ㅒ
    {{{'H', 3, 6, 7}, {'V', 8, 0, 6}}},                                                   // ㅓ
    {{{'H', 3, 6, 7}, {'V', 8, 0, 6}, {'V', 10, 0, 6}}},                                  // ㅔ
    {{{'H', 2, 6, 7}, {'H', 4, 6, 7}, {'V', 8, 0, 6}}},                                   // ㅕ
    {{{'H', 2, 6, 7}, {'H', 4, 6, 7}, {'V', 8, 0, 6}, {'V', 10, 0, 6}}},                  // ㅖ
    {{{'V', 5, 5, 5}, {'H', 6, 0, 10}}},                                                  // ㅗ
    {{{'V', 2, 5, 5}, {'H', 6, 0, 6}, {'V', 8, 0, 6}, {'H', 3, 9, 10}}},                  // ㅘ
    {{{'V', 2, 5, 5}, {'H', 6, 0, 5}, {'V', 7, 0, 6}, {'H', 3, 8, 9}, {'V', 10, 0, 6}}},  // ㅙ
    {{{'V', 2, 5, 5}, {'H', 6, 0, 6}, {'V', 8, 0, 6}}},                                   // ㅚ
    {{{'V', 3, 5, 5}, {'V', 7, 5, 5}, {'H', 6, 0, 10}}},                                  // ㅛ
    {{{'H', 6, 0, 10}, {'V', 5, 7, 7}}},                                                  // ㅜ
    {{{'H', 6, 0, 6}, {'V', 2, 7, 7}, {'H', 4, 6, 7}, {'V', 8, 0, 6}}},                   // ㅝ
    {{{'H', 6, 0, 5}, {'V', 2, 7, 7}, {'H', 4, 6, 6}, {'V', 7, 0, 6}, {'V', 10, 0, 6}}},  // ㅞ
    {{{'H', 6, 0, 6}, {'V', 2, 7, 7}, {'V', 8, 0, 6}}},                                   // ㅟ
    {{{'H', 6, 0, 10}, {'V', 3, 7, 7}, {'V', 7, 7, 7}}},                                  // ㅠ
    {{{'H', 6, 0, 10}}},                                                                  // ㅡ
    {{{'H', 6, 0, 6}, {'V', 8, 0, 6}}},                                                   // ㅢ
    {{{'V', 7, 0, 6}}},                                                                   // ㅣ
}};

}  // namespace kestrel::forge::fonts
