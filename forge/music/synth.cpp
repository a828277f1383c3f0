/*
 * Mixes notes and drum hits into two float channels and then finishes them. The constructor
 * renders one cycle of each timbre into a table; adding a note reads that table at the note's
 * pitch, shaped by an envelope, while drums are computed directly from sines and noise. Sounds
 * simply add up without a limit, so echo() and then finish() should follow once everything is in;
 * finish() brings the sum to its peak level.
 */
#include "forge/music/synth.h"

#include <algorithm>
#include <cmath>

namespace kestrel::forge::music {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Takes seconds since the note's start. A zero attack or decay skips its branch, so there is no
// division by zero, and a pluck of 0 holds the level at sustain.
float envelopeAt(const Timbre& t, double time, double held) {
  double level;
  if (time < t.attack) {
    level = time / t.attack;
  } else if (time < t.attack + t.decay) {
    level = 1.0 - (1.0 - t.sustain) * (time - t.attack) / t.decay;
  } else {
    level = t.sustain * std::exp(-t.pluck * (time - t.attack - t.decay));
  }
  // The inner call pretends the note is still held, so it recurses just once. With an attack of
  // 0.04 s and a release of 0.12 s, a note held 0.02 s is let go at 0.5 and has 0.25 left 0.06 s
  // later.
  if (time > held) {
    // Released: from the level the note had when it was let go.
    const double atRelease = envelopeAt(t, held, held + 1.0);
    level = atRelease * std::max(0.0, 1.0 - (time - held) / t.release);
  }
  return static_cast<float>(level);
}
}  // namespace

// Pitch 69 is A at 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double noteFrequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

StereoMix::StereoMix(int64_t samples, std::vector<Timbre> timbres)
    : samples_(samples), timbres_(std::move(timbres)), left_(static_cast<size_t>(samples)), right_(static_cast<size_t>(samples)) {
  const size_t size = size_t{1} << kTableBits;
  for (const Timbre& t : timbres_) {
    // The extra entry repeats the start of the cycle, so interpolation can read index + 1 at the
    // last index without wrapping.
    std::vector<float> table(size + 1);
    for (size_t i = 0; i <= size; ++i) {
      double v = 0;
      for (size_t h = 0; h < t.harmonics.size(); ++h) {
        v += t.harmonics[h] * std::sin(kTwoPi * static_cast<double>((h + 1) * i) / static_cast<double>(size));
      }
      table[i] = static_cast<float>(v);
    }
    tables_.push_back(std::move(table));
  }
}

void StereoMix::add(const Note& note) {
  const Timbre& t = timbres_[static_cast<size_t>(note.timbre)];
  const std::vector<float>& table = tables_[static_cast<size_t>(note.timbre)];
  const double held = static_cast<double>(note.length) / kSampleRate;
  // The release sounds after the written length, so a note takes up more samples than its length.
  const int64_t total = note.length + static_cast<int64_t>(t.release * kSampleRate);
  const int64_t end = std::min(samples_, note.start + total);
  // The phase runs in 32-bit fixed point; its top bits pick the table entry.
  const uint32_t step = static_cast<uint32_t>(noteFrequency(note.pitch) / kSampleRate * 4294967296.0);
  // Equal-power panning: the centre gives about 0.707 on each side, and -1 gives 1 and 0. A pan
  // outside -1 to 1 would take the root of a negative number.
  const float gl = note.volume * std::sqrt(0.5f * (1.0f - note.pan));
  const float gr = note.volume * std::sqrt(0.5f * (1.0f + note.pan));
  uint32_t phase = 0;
  // The envelope is worked out every 32 samples and held between: smooth
  // enough to hear no steps, cheap enough for an hour of music.
  float level = 0;
  for (int64_t s = std::max<int64_t>(note.start, 0); s < end; ++s) {
    const int64_t k = s - note.start;
    if ((k & 31) == 0) level = envelopeAt(t, static_cast<double>(k) / kSampleRate, held);
    const uint32_t index = phase >> (32 - kTableBits);
    const float frac = static_cast<float>(phase & ((1u << (32 - kTableBits)) - 1)) / static_cast<float>(1u << (32 - kTableBits));
    const float v = (table[index] + (table[index + 1] - table[index]) * frac) * level;
    left_[static_cast<size_t>(s)] += v * gl;
    right_[static_cast<size_t>(s)] += v * gr;
    phase += step;
  }
}

// The caller keeps the noise state, so successive hits continue one sequence instead of repeating
// the same burst. Snare and Hat advance it; Kick and Tom leave it alone.
void StereoMix::add(const Hit& hit, uint32_t& noise) {
  auto nextNoise = [&noise] {
    noise = noise * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(noise)) / 2147483648.0f;
  };
  double length = 0.1;
  switch (hit.drum) {
    case Drum::Kick: length = 0.25; break;
    case Drum::Snare: length = 0.2; break;
    case Drum::Hat: length = 0.05; break;
    case Drum::Tom: length = 0.35; break;
  }
  const int64_t count = static_cast<int64_t>(length * kSampleRate);
  double phase = 0;
  float last = 0;
  for (int64_t k = 0; k < count && hit.start + k < samples_; ++k) {
    const double time = static_cast<double>(k) / kSampleRate;
    // The time constant is a quarter of the length, so the hit has sunk to about 2% where it is
    // cut off.
    const float decay = static_cast<float>(std::exp(-time / (length / 4)));
    float v = 0;
    switch (hit.drum) {
      case Drum::Kick:
        // The pitch drops from 135 Hz towards 45 Hz; adding up the phase keeps the wave unbroken
        // while it does.
        phase += kTwoPi * (45.0 + 90.0 * std::exp(-time * 30.0)) / kSampleRate;
        v = static_cast<float>(std::sin(phase));
        break;
      case Drum::Snare:
        phase += kTwoPi * 190.0 / kSampleRate;
        v = 0.6f * nextNoise() + 0.4f * static_cast<float>(std::sin(phase));
        break;
      case Drum::Hat: {
        const float n = nextNoise();
        v = n - last;  // the difference of noise keeps only its hiss
        last = n;
        break;
      }
      case Drum::Tom:
        phase += kTwoPi * (90.0 + 40.0 * std::exp(-time * 12.0)) / kSampleRate;
        v = static_cast<float>(std::sin(phase));
        break;
    }
    const size_t s = static_cast<size_t>(hit.start + k);
    left_[s] += v * decay * hit.volume;
    right_[s] += v * decay * hit.volume;
  }
}

void StereoMix::echo(int64_t delayLeft, int64_t delayRight, float feedback, float level) {
  // The echo is built apart from the dry sound, so the first loop still reads unchanged input.
  std::vector<float> wetL(left_.size()), wetR(right_.size());
  for (size_t s = 0; s < left_.size(); ++s) {
    // Each side hears the other side's echo, so the space widens.
    const size_t dl = static_cast<size_t>(delayLeft), dr = static_cast<size_t>(delayRight);
    // With delays of 3 left and 2 right and feedback 0.3, a click of 1.0 on the left at sample 0
    // gives wetR[2] = 0.5 and wetL[3] = 0.5, then 0.15 on both sides at sample 5. Feedback below 1
    // makes the repeats die away.
    const float inL = s >= dl ? left_[s - dl] * 0.5f + right_[s - dl] * 0.5f + wetR[s - dl] * feedback : 0.0f;
    const float inR = s >= dr ? right_[s - dr] * 0.5f + left_[s - dr] * 0.5f + wetL[s - dr] * feedback : 0.0f;
    wetL[s] = inL;
    wetR[s] = inR;
  }
  for (size_t s = 0; s < left_.size(); ++s) {
    left_[s] += wetL[s] * level;
    right_[s] += wetR[s] * level;
  }
}

void StereoMix::finish(int64_t in, int64_t out, float peak) {
  // Starting above zero keeps the division below valid for a silent mix.
  float loudest = 1e-6f;
  for (size_t s = 0; s < left_.size(); ++s) {
    const int64_t k = static_cast<int64_t>(s);
    float g = 1.0f;
    if (k < in) g = static_cast<float>(k) / static_cast<float>(in);
    // Where the two fades overlap, the quieter gain wins. A fade length of 0 meets neither
    // condition, so nothing is divided by zero.
    if (k >= samples_ - out) g = std::min(g, static_cast<float>(samples_ - k) / static_cast<float>(out));
    left_[s] *= g;
    right_[s] *= g;
    loudest = std::max({loudest, std::abs(left_[s]), std::abs(right_[s])});
  }
  // Measured after the fades, so the loudest remaining sample lands on the peak: 1.7 with a peak
  // of 0.85 scales by 0.5. Quiet mixes are raised the same way.
  const float k = peak / loudest;
  for (size_t s = 0; s < left_.size(); ++s) {
    left_[s] *= k;
    right_[s] *= k;
  }
}

}  // namespace kestrel::forge::music
