#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "forge/music/synth.h"

namespace kestrel::forge::music {

enum class Scale : uint8_t { Major, Minor, Dorian, Phrygian, HarmonicMinor };

// The voices of the forge's band.
enum Voice : uint8_t { Brass, Strings, Flute, Harp, Bass, Organ, Bell, Choir, Pluck, kVoiceCount };

// The colours of the voices, in the order above.
inline const std::array<Timbre, kVoiceCount> kVoices{{
    {{1.0f, 0.7f, 0.5f, 0.35f, 0.25f, 0.18f, 0.12f, 0.08f, 0.05f, 0.03f}, 0.04f, 0.15f, 0.75f, 0.12f, 0.0f},
    {{1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f, 0.14f, 0.12f, 0.1f, 0.09f}, 0.25f, 0.3f, 0.8f, 0.4f, 0.0f},
    {{1.0f, 0.15f, 0.06f, 0.03f}, 0.06f, 0.1f, 0.8f, 0.1f, 0.0f},
    {{1.0f, 0.45f, 0.25f, 0.12f, 0.08f, 0.04f}, 0.003f, 0.05f, 0.8f, 0.3f, 2.2f},
    {{1.0f, 0.6f, 0.3f, 0.15f, 0.08f}, 0.01f, 0.15f, 0.6f, 0.08f, 0.0f},
    {{1.0f, 0.8f, 0.0f, 0.5f, 0.0f, 0.3f, 0.0f, 0.2f}, 0.03f, 0.05f, 0.9f, 0.15f, 0.0f},
    {{1.0f, 0.0f, 0.5f, 0.0f, 0.3f, 0.2f, 0.0f, 0.15f, 0.0f, 0.08f}, 0.002f, 0.1f, 0.7f, 0.6f, 1.2f},
    {{1.0f, 0.3f, 0.2f, 0.1f, 0.05f}, 0.35f, 0.2f, 0.85f, 0.5f, 0.0f},
    {{1.0f, 0.6f, 0.4f, 0.3f, 0.2f, 0.1f}, 0.004f, 0.05f, 0.7f, 0.15f, 4.0f},
}};

// One disc track as a piece: its key, pace, the chord of each of its eight
// bars (scale degrees counted from 0), the voices, and how busy the
// accompaniment (0 held chords .. 3 sixteenths), the drums (0 none, 1 soft,
// 2 march, 3 battle) and the tune are; `contour` makes the tune fall (-1)
// or rise (1) through a phrase.
struct Piece {
  int track = 0;
  std::string_view role;
  int tonic = 60;  // MIDI note the tune is centred on
  Scale scale = Scale::Major;
  int bpm = 100;
  std::array<int8_t, 8> chords{};
  Voice lead = Brass;
  Voice accompaniment = Strings;
  uint8_t arpeggio = 0;
  uint8_t drums = 0;
  uint8_t motion = 1;
  int8_t contour = 0;
  uint32_t seed = 1;
};

inline constexpr std::array<Piece, 21> kPieces{{
    {2, "title", 62, Scale::Major, 100, {0, 4, 5, 3, 0, 4, 3, 4}, Brass, Strings, 2, 2, 2, 0, 1202},
    {3, "camp", 67, Scale::Major, 84, {0, 3, 0, 4, 5, 3, 4, 0}, Flute, Harp, 2, 0, 1, 0, 1303},
    {4, "ending", 65, Scale::Major, 66, {5, 3, 0, 4, 5, 3, 4, 0}, Strings, Harp, 1, 0, 0, 1, 1404},
    {5, "game over", 60, Scale::Minor, 56, {0, 3, 0, 4, 0, 3, 4, 0}, Organ, Choir, 0, 0, 0, -1, 1505},
    {6, "battle", 69, Scale::Minor, 138, {0, 5, 6, 4, 0, 5, 3, 4}, Brass, Pluck, 3, 3, 3, 0, 1606},
    {7, "village", 72, Scale::Major, 92, {0, 3, 4, 0, 5, 1, 4, 0}, Flute, Pluck, 2, 1, 2, 0, 1707},
    {8, "tension", 64, Scale::Phrygian, 76, {0, 1, 0, 6, 0, 1, 5, 6}, Strings, Strings, 0, 1, 1, 1, 1808},
    {9, "enemy march", 62, Scale::Minor, 112, {0, 6, 5, 4, 0, 3, 4, 0}, Brass, Strings, 1, 2, 2, 0, 1909},
    {10, "sorrow", 71, Scale::Minor, 60, {0, 5, 3, 4, 0, 5, 6, 4}, Strings, Harp, 2, 0, 0, -1, 2010},
    {11, "forest", 65, Scale::Major, 88, {0, 1, 0, 1, 3, 4, 0, 0}, Flute, Harp, 3, 0, 2, 0, 2111},
    {12, "skirmish", 67, Scale::HarmonicMinor, 150, {0, 5, 3, 4, 0, 5, 6, 4}, Organ, Pluck, 3, 3, 3, 0, 2212},
    {13, "castle", 63, Scale::Major, 80, {0, 3, 4, 5, 3, 0, 4, 0}, Brass, Organ, 0, 1, 1, 1, 2313},
    {14, "mystery", 61, Scale::Dorian, 70, {0, 3, 0, 6, 0, 3, 4, 6}, Bell, Choir, 0, 0, 1, 0, 2414},
    {15, "journey", 69, Scale::Major, 108, {0, 4, 5, 2, 3, 0, 3, 4}, Strings, Pluck, 2, 2, 2, 1, 2515},
    {16, "desert", 62, Scale::Phrygian, 96, {0, 1, 6, 0, 0, 1, 5, 0}, Flute, Pluck, 3, 1, 2, 0, 2616},
    {17, "heroes", 70, Scale::Major, 120, {0, 3, 4, 0, 5, 3, 4, 4}, Brass, Strings, 2, 2, 3, 1, 2717},
    {18, "night", 66, Scale::Minor, 64, {0, 3, 5, 4, 0, 3, 6, 0}, Bell, Strings, 0, 0, 0, 0, 2818},
    {19, "fortress", 64, Scale::HarmonicMinor, 144, {0, 0, 5, 4, 0, 0, 6, 4}, Organ, Strings, 3, 3, 3, 0, 2919},
    {20, "festival", 67, Scale::Major, 126, {0, 4, 0, 4, 3, 0, 4, 0}, Flute, Pluck, 3, 2, 3, 0, 3020},
    {21, "farewell", 72, Scale::Major, 72, {5, 3, 0, 4, 5, 3, 4, 0}, Strings, Harp, 1, 0, 1, -1, 3121},
    {22, "last battle", 72, Scale::Minor, 156, {0, 5, 6, 0, 0, 5, 6, 4}, Brass, Organ, 3, 3, 3, 1, 3222},
}};

}  // namespace kestrel::forge::music
