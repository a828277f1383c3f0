#pragma once

// How a Johab syllable becomes up to three glyph pieces.
//
// A code (lead byte shifted left 8, plus the trail byte) holds three 5-bit
// fields: the initial consonant in bits 10..14, the vowel in bits 5..9 and
// the final consonant in bits 0..4. The decomposition tables turn a field
// value into the column of its piece on the glyph sheet (0: no letter, the
// fill value or a value that names nothing). The variant tables are the
// font's design: which shape row of each sheet fits the other pieces.

#include <array>
#include <cstdint>

namespace kestrel::hangul {

using Table32 = std::array<uint8_t, 32>;

// Initial consonant by field value: 2..20 are the 19 consonants.
inline constexpr Table32 kInitialIndex = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14,
                                          15, 16, 17, 18, 19, 0,  0,  0,  0,  0,  0, 0,  0,  0,  0,  0};
// Vowel by field value: six vowels to each group of eight values.
inline constexpr Table32 kMedialIndex = {0, 0, 0,  1,  2,  3,  4,  5,  0,  0,  6,  7,  8,  9,  10, 11,
                                         0, 0, 12, 13, 14, 15, 16, 17, 0,  0,  18, 19, 20, 21, 0,  0};
// Final consonant by field value: 2..17 and 19..29; 18 names nothing.
inline constexpr Table32 kFinalIndex = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                        15, 16, 0,  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 0,  0};

inline constexpr int kInitialCount = 20;  // columns of the initial sheet, 0 included
inline constexpr int kMedialCount = 22;
inline constexpr int kFinalCount = 28;

// Shape rows. The initial takes one of five shapes without a final (vertical
// vowels, the "o" group, the "u" group and the two compound groups) and one
// of three with a final; the vowel's shape depends on whether the initial has
// a hook (the first and sixteenth consonants) and on a final; the final's on
// the vowel.
inline constexpr std::array<uint8_t, kMedialCount> kInitialRowPlain = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3,
                                                                       3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0};
inline constexpr std::array<uint8_t, kMedialCount> kInitialRowWithFinal = {1, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7,
                                                                           7, 7, 6, 6, 7, 7, 7, 6, 6, 7, 5};
inline constexpr std::array<uint8_t, kInitialCount> kMedialRowPlain = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                                                       1, 1, 1, 1, 1, 1, 0, 1, 1, 1};
inline constexpr std::array<uint8_t, kInitialCount> kMedialRowWithFinal = {2, 2, 3, 3, 3, 3, 3, 3, 3, 3,
                                                                           3, 3, 3, 3, 3, 3, 2, 3, 3, 3};
inline constexpr std::array<uint8_t, kMedialCount> kFinalRow = {0, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0,
                                                                2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1};

// The sheet columns of a syllable's three pieces.
struct Pieces {
  int initial = 0;
  int medial = 0;
  int final = 0;
  constexpr bool operator==(const Pieces&) const = default;
};

constexpr Pieces decompose(uint16_t code) {
  return {kInitialIndex[(code >> 10) & 31], kMedialIndex[(code >> 5) & 31], kFinalIndex[code & 31]};
}

// The shape row each piece is drawn from.
struct Rows {
  int initial = 0;
  int medial = 0;
  int final = 0;
  constexpr bool operator==(const Rows&) const = default;
};

constexpr Rows rowsOf(const Pieces& p) {
  const auto m = static_cast<std::size_t>(p.medial);
  const auto i = static_cast<std::size_t>(p.initial);
  if (p.final == 0) return {kInitialRowPlain[m], kMedialRowPlain[i], kFinalRow[m]};
  return {kInitialRowWithFinal[m], kMedialRowWithFinal[i], kFinalRow[m]};
}

constexpr uint16_t codeOf(uint8_t lead, uint8_t trail) { return static_cast<uint16_t>((lead << 8) | trail); }

// The examples the font was designed against.
static_assert(decompose(codeOf(0x88, 0x61)) == Pieces{1, 1, 0});   // 가
static_assert(rowsOf(decompose(codeOf(0x88, 0x61))) == Rows{0, 0, 0});
static_assert(decompose(codeOf(0xD0, 0x65)) == Pieces{19, 1, 4});  // 한
static_assert(rowsOf(decompose(codeOf(0xD0, 0x65))) == Rows{5, 3, 0});
static_assert(decompose(codeOf(0x9F, 0x69)) == Pieces{6, 19, 8});  // 를
static_assert(rowsOf(decompose(codeOf(0x9F, 0x69))) == Rows{6, 3, 3});
static_assert(rowsOf(decompose(codeOf(0x89, 0xA1))).initial == 1);  // 고
static_assert(rowsOf(decompose(codeOf(0x89, 0xC1))).initial == 3);  // 과
static_assert(decompose(codeOf(0x88, 0x41)) == Pieces{1, 0, 0});   // ㄱ alone

}  // namespace kestrel::hangul
