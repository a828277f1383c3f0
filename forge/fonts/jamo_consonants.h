#pragma once

// The nineteen consonants drawn from strokes into a box of any size the
// layout gives them, and the letters of each initial and final column.

#include <array>

#include "forge/fonts/glyph_ink.h"

namespace kestrel::forge::fonts {

// In the order of the initial sheet's columns 1..19.
enum class Consonant { G, GG, N, D, DD, R, M, B, BB, S, SS, NG, J, JJ, C, K, T, P, H, None };

void drawConsonant(Ink& ink, const Box& box, Consonant letter);

inline constexpr Consonant initialLetter(int column) {
  return column >= 1 && column <= 19 ? static_cast<Consonant>(column - 1) : Consonant::None;
}

// A final is one consonant or a cluster of two side by side.
struct FinalLetters {
  Consonant first;
  Consonant second;
};

inline constexpr std::array<FinalLetters, 28> kFinalLetters = {{
    {Consonant::None, Consonant::None},  // column 0: no final
    {Consonant::G, Consonant::None},   {Consonant::GG, Consonant::None}, {Consonant::G, Consonant::S},
    {Consonant::N, Consonant::None},   {Consonant::N, Consonant::J},     {Consonant::N, Consonant::H},
    {Consonant::D, Consonant::None},   {Consonant::R, Consonant::None},  {Consonant::R, Consonant::G},
    {Consonant::R, Consonant::M},      {Consonant::R, Consonant::B},     {Consonant::R, Consonant::S},
    {Consonant::R, Consonant::T},      {Consonant::R, Consonant::P},     {Consonant::R, Consonant::H},
    {Consonant::M, Consonant::None},   {Consonant::B, Consonant::None},  {Consonant::B, Consonant::S},
    {Consonant::S, Consonant::None},   {Consonant::SS, Consonant::None}, {Consonant::NG, Consonant::None},
    {Consonant::J, Consonant::None},   {Consonant::C, Consonant::None},  {Consonant::K, Consonant::None},
    {Consonant::T, Consonant::None},   {Consonant::P, Consonant::None},  {Consonant::H, Consonant::None},
}};

// Draws a final's one or two letters into its box.
void drawFinal(Ink& ink, const Box& box, int column);

}  // namespace kestrel::forge::fonts
