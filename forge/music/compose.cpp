/*
 * Turns a Piece into a finished stereo mix. The seed first yields two eight-bar themes;
 * accompaniment and drums are then laid bar by bar over the whole length, and the themes are
 * placed on top from the third bar on. Positions are counted in eighth notes and become samples
 * when a note or hit is added to the shared mix. Echo, fades and levelling come last, since they
 * work on the summed sound.
 */
#include "forge/music/compose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace kestrel::forge::music {

namespace {

// Semitones above the tonic for the seven degrees; the rows must stay in the order of the Scale
// enum, which indexes them.
constexpr std::array<std::array<int, 7>, 5> kScaleSteps{{
    {0, 2, 4, 5, 7, 9, 11},  // major
    {0, 2, 3, 5, 7, 8, 10},  // minor
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
    {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
}};

// Rhythms of one bar in eighths, by how busy the tune is.
using Rhythm = std::vector<int>;
// Indexed by Piece::motion. The lengths of a rhythm must add up to 8, or the tune would spill into
// the next bar or leave a gap.
const std::array<std::vector<Rhythm>, 4> kRhythms{{
    {{8}, {4, 4}, {6, 2}},
    {{4, 4}, {2, 2, 4}, {4, 2, 2}, {6, 2}, {3, 1, 4}},
    {{2, 2, 2, 2}, {2, 1, 1, 4}, {3, 1, 2, 2}, {4, 2, 2}, {1, 1, 2, 4}},
    {{1, 1, 1, 1, 2, 2}, {2, 1, 1, 2, 1, 1}, {1, 1, 2, 1, 1, 2}, {2, 2, 1, 1, 1, 1}},
}};

constexpr int kIntroBars = 2;
// Must match the number of chords in a Piece, which are indexed by bar within the phrase.
constexpr int kPhraseBars = 8;

// The forge's own small generator: the same tunes on every run.
struct Dice {
  uint32_t state;
  // Returns 0 to n - 1, so n must not be zero. The upper bits are used because the low bits of
  // such a generator repeat after short cycles.
  uint32_t next(uint32_t n) {
    state = state * 214013u + 2531011u;
    return ((state >> 16) & 0x7FFF) % n;
  }
};

// Rounds down where plain division rounds towards zero: floorDiv(-3, 7) is -1, not 0. It expects a
// positive b.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

struct TuneNote {
  int eighth;  // from the phrase's start
  int length;  // in eighths
  int degree;  // scale step from the tonic
};

// Good for one run, which moves the mix out. It keeps a reference to the piece, so the piece must
// outlive it.
class Composer {
 public:
  // A beat lasts 60 / bpm seconds and an eighth half of that: 0.3 s at 100 bpm.
  Composer(const Piece& piece, int64_t samples)
      : p_(piece),
        samples_(samples),
        eighth_(30.0 / piece.bpm * kSampleRate),
        mix_(samples, std::vector<Timbre>(kVoices.begin(), kVoices.end())) {}

  StereoMix run();

 private:
  // Degrees may lie outside 0 to 6. In major on tonic 62, degree 9 is octave 1, step 2: 62 + 12 +
  // 4 = 78; degree -3 is octave -1, step 4: 62 - 12 + 7 = 57.
  int pitchOf(int degree, int octaveShift) const {
    const auto& steps = kScaleSteps[static_cast<size_t>(p_.scale)];
    const int octave = floorDiv(degree, 7);
    return p_.tonic + 12 * (octave + octaveShift) + steps[static_cast<size_t>(degree - 7 * octave)];
  }
  // Rounding happens once per position, from the fractional eighth_, so errors don't build up
  // along the track.
  int64_t at(double eighths) const { return static_cast<int64_t>(eighths * eighth_); }
  void note(double start, double length, int pitch, float volume, float pan, Voice voice) {
    mix_.add(Note{at(start), std::max<int64_t>(1, at(length)), pitch, volume, pan, voice});
  }
  std::vector<TuneNote> tune(uint32_t seed) const;
  void playTune(const std::vector<TuneNote>& tune, int startBar, int octave, Voice voice, float volume);
  void accompany(int bar);
  void drum(int bar, uint32_t& noise);

  const Piece& p_;
  int64_t samples_;
  double eighth_;  // samples per eighth note
  StereoMix mix_;
};

// An eight-bar tune: chord tones on the first note of each bar, steps
// between, drawn towards the piece's contour; the phrase ends on the tonic.
std::vector<TuneNote> Composer::tune(uint32_t seed) const {
  Dice dice{seed};
  std::vector<TuneNote> notes;
  const auto& rhythms = kRhythms[std::min<size_t>(p_.motion, 3)];
  int degree = p_.chords[0];
  for (int bar = 0; bar < kPhraseBars; ++bar) {
    const bool last = bar == kPhraseBars - 1;
    const Rhythm rhythm = last ? Rhythm{8} : rhythms[dice.next(static_cast<uint32_t>(rhythms.size()))];
    int eighth = bar * 8;
    for (size_t k = 0; k < rhythm.size(); ++k) {
      if (last) {
        // Lands on whichever tonic is close: degrees 4 and up go to 7, the rest to 0.
        degree = degree > 3 ? 7 : 0;
      } else if (k == 0) {
        // The nearest tone of the bar's chord.
        const int root = p_.chords[static_cast<size_t>(bar)];
        // Candidates are tried from low to high and must be strictly nearer, so a tie takes the
        // lower: from degree 3 over root 0, 2 wins over 4.
        int best = degree, bestDistance = 99;
        for (int octave = -1; octave <= 1; ++octave) {
          for (int t : {0, 2, 4}) {
            const int d = root + t + 7 * octave;
            if (std::abs(d - degree) < bestDistance) bestDistance = std::abs(d - degree), best = d;
          }
        }
        degree = best;
      } else {
        static constexpr std::array<int, 6> kSteps{-2, -1, -1, 1, 1, 2};
        degree += kSteps[dice.next(6)];
        // The dice are rolled here only for a non-zero contour, so giving a piece a contour also
        // changes the rolls that follow.
        if (p_.contour != 0 && dice.next(3) == 0) degree += p_.contour;
      }
      degree = std::clamp(degree, -3, 10);
      notes.push_back({eighth, rhythm[k], degree});
      eighth += rhythm[k];
    }
  }
  return notes;
}

void Composer::playTune(const std::vector<TuneNote>& tune, int startBar, int octave, Voice voice, float volume) {
  for (const TuneNote& n : tune) {
    // Sounding 92% of the written length leaves a small gap, so repeated pitches are heard as
    // separate notes.
    note(startBar * 8 + n.eighth, n.length * 0.92, pitchOf(n.degree, octave), volume, 0.0f, voice);
  }
}

void Composer::accompany(int bar) {
  const int root = p_.chords[static_cast<size_t>(bar % kPhraseBars)];
  // Root, third, fifth and octave counted in scale steps, so the scale decides the chord's colour.
  // Held chords use the first three; the broken chord also uses the octave.
  const std::array<int, 4> chord{pitchOf(root, -1), pitchOf(root + 2, -1), pitchOf(root + 4, -1), pitchOf(root + 7, -1)};
  const double start = bar * 8.0;
  const Voice v = p_.accompaniment;
  if (p_.arpeggio == 0) {
    for (int k = 0; k < 3; ++k) note(start, 7.8, chord[static_cast<size_t>(k)], 0.11f, -0.4f + 0.4f * static_cast<float>(k), v);
  } else {
    // A soft held chord under the broken one.
    for (int k = 0; k < 3; ++k) note(start, 7.8, chord[static_cast<size_t>(k)], 0.045f, -0.5f + 0.5f * static_cast<float>(k), Strings);
    static constexpr std::array<int, 8> kUpDown{0, 1, 2, 3, 2, 1, 0, 1};
    // Step in eighths: 2.0 gives 4 notes a bar, 1.0 gives 8, and 0.5 gives 16, which runs through
    // kUpDown twice.
    const double step = p_.arpeggio == 1 ? 2.0 : p_.arpeggio == 2 ? 1.0 : 0.5;
    const int count = static_cast<int>(8.0 / step);
    for (int k = 0; k < count; ++k) {
      const float pan = (k % 2 == 0) ? -0.35f : 0.35f;
      note(start + k * step, step * 0.9, chord[kUpDown[static_cast<size_t>(k % 8)]], 0.13f, pan, v);
    }
  }
  // The bass: the root on the first beat, the fifth on the third; battle
  // pieces drive it in eighths.
  const int bassRoot = pitchOf(root, -2);
  if (p_.drums >= 3) {
    for (int k = 0; k < 8; ++k) note(start + k, 0.8, k % 4 == 3 ? bassRoot + 7 : bassRoot, 0.26f, 0.0f, Bass);
  } else {
    note(start, 3.8, bassRoot, 0.3f, 0.0f, Bass);
    note(start + 4, 3.8, pitchOf(root + 4, -2), 0.26f, 0.0f, Bass);
  }
}

void Composer::drum(int bar, uint32_t& noise) {
  if (p_.drums == 0) return;
  const double start = bar * 8.0;
  // True first at bar 9, the eighth bar after the two of the intro.
  const bool phraseEnd = bar >= kIntroBars && (bar - kIntroBars) % kPhraseBars == kPhraseBars - 1;
  auto hit = [&](double eighth, Drum d, float volume) {
    const int64_t s = at(start + eighth);
    if (s < samples_) mix_.add(Hit{s, d, volume}, noise);
  };
  if (p_.drums == 1) {
    hit(0, Drum::Kick, 0.35f);
    hit(2, Drum::Hat, 0.1f);
    hit(6, Drum::Hat, 0.1f);
    return;
  }
  hit(0, Drum::Kick, 0.4f);
  hit(4, Drum::Kick, 0.35f);
  if (p_.drums == 3) hit(3, Drum::Kick, 0.3f);
  hit(2, Drum::Snare, 0.25f);
  hit(6, Drum::Snare, 0.25f);
  for (int k = 0; k < 8; ++k) hit(k, Drum::Hat, 0.07f);
  if (phraseEnd) {
    hit(7, Drum::Snare, 0.2f);
    if (p_.drums == 3) {
      hit(5, Drum::Tom, 0.3f);
      hit(6.5, Drum::Tom, 0.3f);
    }
  }
}

StereoMix Composer::run() {
  // The extra bar covers the remainder: at 2.4 s a bar, 61 s gives 25 + 1 = 26 bars. What runs
  // past the end is cut when it is added.
  const int bars = static_cast<int>(static_cast<double>(samples_) / (8 * eighth_)) + 1;
  const std::vector<TuneNote> themeA = tune(p_.seed);
  // Same chords and rhythms to choose from, but another seed, so the rolls differ.
  const std::vector<TuneNote> themeB = tune(p_.seed * 7u + 3u);
  uint32_t noise = p_.seed;
  for (int bar = 0; bar < bars; ++bar) {
    accompany(bar);
    drum(bar, noise);
  }
  // The phrases after the intro: A, A again with a second voice an octave
  // below, B an octave up where the tune sits low, and A once more.
  for (int phrase = 0; kIntroBars + phrase * kPhraseBars < bars; ++phrase) {
    const int startBar = kIntroBars + phrase * kPhraseBars;
    switch (phrase % 4) {
      case 0:
      case 3: playTune(themeA, startBar, 0, p_.lead, 0.3f); break;
      case 1:
        playTune(themeA, startBar, 0, p_.lead, 0.28f);
        playTune(themeA, startBar, -1, p_.accompaniment, 0.12f);
        break;
      case 2: playTune(themeB, startBar, p_.tonic < 66 ? 1 : 0, p_.lead, 0.27f); break;
    }
  }
  const double beat = eighth_ * 2;
  mix_.echo(static_cast<int64_t>(beat * 0.75), static_cast<int64_t>(beat * 0.5), 0.3f, 0.28f);
  // Three seconds, or an eighth of a track shorter than 24 s: a 16 s track fades over 2 s.
  const int64_t fadeOut = std::min<int64_t>(3 * kSampleRate, samples_ / 8);
  mix_.finish(kSampleRate / 50, fadeOut, 0.85f);
  // A member is not moved on return by itself; without std::move the buffers would be copied.
  return std::move(mix_);
}

}  // namespace

StereoMix composePiece(const Piece& piece, int64_t samples) { return Composer(piece, samples).run(); }

}  // namespace kestrel::forge::music
