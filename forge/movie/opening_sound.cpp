/*
 * Builds the prologue's sound in two layers. Notes and drum hits go into a StereoMix, which is
 * echoed, faded and levelled; wind and bird cries are then added straight onto copies of its two
 * channels, so they get neither the echo nor the levelling. The sum is clamped and interleaved as
 * 16-bit PCM. Times are written in seconds and turned into sample positions by at().
 */
#include "forge/movie/opening_sound.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "forge/music/pieces.h"
#include "forge/music/synth.h"

namespace kestrel::forge::movie {

namespace {

using music::Drum;
using music::Hit;
using music::Note;

constexpr double kPi = 3.141592653589793;

// StereoMix works out pitch and envelopes from kSampleRate, so kSoundRate has to equal it for
// notes to keep their pitch and length.
int64_t at(double seconds) { return static_cast<int64_t>(seconds * kSoundRate); }

// Wind: noise through a slowly wandering low-pass, swelling and falling.
void addWind(std::vector<float>& left, std::vector<float>& right, double until) {
  uint32_t noise = 20250u;
  float l = 0, r = 0;
  const int64_t end = std::min<int64_t>(at(until), static_cast<int64_t>(left.size()));
  for (int64_t s = 0; s < end; ++s) {
    const double t = static_cast<double>(s) / kSoundRate;
    noise = noise * 1664525u + 1013904223u;
    const float n = static_cast<float>(static_cast<int32_t>(noise)) / 2147483648.0f;
    // The cut moves between 0.005 and 0.035; the right side filters the same noise 1.2 times
    // faster, so the channels differ slightly.
    const float cut = static_cast<float>(0.02 + 0.015 * std::sin(t * 0.9));
    l += (n - l) * cut;
    r += (n - r) * (cut * 1.2f);
    const double gust = 0.6 + 0.4 * std::sin(t * 0.7 + 1.0) * std::sin(t * 0.23);
    // Rises over the first 2 s and falls over the last 3 s before `until`: with 17.5 the fall
    // starts at 14.5.
    const double fade = std::min({1.0, t / 2.0, (until - t) / 3.0});
    const float g = static_cast<float>(1.6 * gust * std::max(0.0, fade));
    left[static_cast<size_t>(s)] += l * g;
    right[static_cast<size_t>(s)] += r * g;
  }
}

// The kestrel's cry: short falling whistles, "kee-kee-kee".
void addCry(std::vector<float>& left, std::vector<float>& right, double start, float pan) {
  for (int k = 0; k < 3; ++k) {
    const int64_t s0 = at(start + 0.2 * k);
    const int64_t count = at(0.14);
    double phase = 0;
    for (int64_t i = 0; i < count && s0 + i < static_cast<int64_t>(left.size()); ++i) {
      const double u = static_cast<double>(i) / static_cast<double>(count);
      // Summing the phase keeps the tone continuous while it slides from 3000 towards 2300 Hz; the
      // half-sine below brings each whistle in and out at zero, which avoids clicks.
      phase += 2 * kPi * (3000.0 - 700.0 * u) / kSoundRate;
      const float v = static_cast<float>(std::sin(phase) * std::sin(kPi * u) * 0.12);
      left[static_cast<size_t>(s0 + i)] += v * (1.0f - pan) * 0.5f;
      right[static_cast<size_t>(s0 + i)] += v * (1.0f + pan) * 0.5f;
    }
  }
}

}  // namespace

std::vector<int16_t> openingSound(int seconds) {
  const int64_t samples = int64_t{seconds} * kSoundRate;
  // The timbres go in kVoices order, so a Voice value serves directly as the timbre index.
  music::StereoMix mix(samples, std::vector<music::Timbre>(music::kVoices.begin(), music::kVoices.end()));
  auto note = [&](double start, double length, int pitch, float volume, float pan, music::Voice v) {
    mix.add(Note{at(start), at(length), pitch, volume, pan, v});
  };
  // Night: a low D minor choir; dawn: B flat, then C, rising to the name's D major.
  for (int p : {38, 50, 53, 57}) note(0.5, 7.5, p, 0.12f, p % 2 ? -0.3f : 0.3f, music::Choir);
  for (int p : {46, 50, 53, 58}) note(8.0, 4.0, p, 0.13f, p % 2 ? -0.3f : 0.3f, music::Strings);
  for (int p : {48, 52, 55, 60}) note(12.0, 4.6, p, 0.15f, p % 2 ? -0.3f : 0.3f, music::Strings);
  // A rising harp figure as the bird sweeps in.
  for (int k = 0; k < 12; ++k) note(15.0 + 0.17 * k, 0.5, 62 + (k * 5) % 19, 0.09f, k % 2 ? -0.4f : 0.4f, music::Harp);
  // The name: D major in brass and strings, held and let ring.
  for (int p : {38, 50, 54, 57, 62, 66}) note(17.0, 5.5, p, 0.14f, p % 2 ? -0.25f : 0.25f, music::Brass);
  for (int p : {62, 66, 69, 74}) note(17.0, 6.5, p, 0.07f, p % 2 ? -0.5f : 0.5f, music::Strings);
  uint32_t noise = 777u;
  for (double t : {16.6, 16.8, 17.0}) mix.add(Hit{at(t), Drum::Tom, 0.5f}, noise);
  mix.add(Hit{at(17.0), Drum::Kick, 0.7f}, noise);
  mix.echo(at(0.31), at(0.23), 0.35f, 0.3f);
  // Levelling to 0.6 leaves room for the wind and cries added below.
  mix.finish(at(0.05), at(2.5), 0.6f);

  std::vector<float> left = mix.left(), right = mix.right();
  addWind(left, right, 17.5);
  addCry(left, right, 10.2, -0.4f);
  addCry(left, right, 12.6, 0.4f);
  std::vector<int16_t> pcm(static_cast<size_t>(samples) * 2);
  for (size_t s = 0; s < left.size(); ++s) {
    // Without the clamp a sum of 1.1 would become 35200, past the 16-bit limit of 32767.
    pcm[2 * s] = static_cast<int16_t>(std::lround(std::clamp(left[s], -1.0f, 1.0f) * 32000.0f));
    pcm[2 * s + 1] = static_cast<int16_t>(std::lround(std::clamp(right[s], -1.0f, 1.0f) * 32000.0f));
  }
  return pcm;
}

}  // namespace kestrel::forge::movie
