#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrel::forge::synth {

// The sound effects' sample rate.
inline constexpr int kRate = 22050;

using Signal = std::vector<float>;

// A seeded generator, so that every noise is the same on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float next();  // white noise in -1..1

 private:
  uint32_t state_;
};

size_t samplesIn(double seconds);
Signal silence(double seconds);

enum class Wave { Sine, Triangle, Saw, Square };

// A tone gliding exponentially from `from` Hz to `to` Hz.
Signal tone(Wave wave, double from, double to, double seconds);
// Inharmonic partials (ratios of `base`), each decaying on its own: bells,
// metal, glass.
Signal partials(double base, const std::vector<double>& ratios, double seconds, double decay);
Signal noise(double seconds, uint32_t seed);

// Filters. The band-pass and low-pass sweep their frequency exponentially
// from `from` to `to` over the signal.
Signal lowPass(const Signal& s, double from, double to);
Signal highPass(const Signal& s, double cutoff);
Signal bandPass(const Signal& s, double from, double to, double q);

// Shapes, in place.
void attackDecay(Signal& s, double attack, double decayTime);  // linear rise, exponential fall
void fadeOut(Signal& s, double seconds);
void tremolo(Signal& s, double rate, double depth);
void gain(Signal& s, double g);
void drive(Signal& s, double amount);  // soft saturation

// A voice: a pulse train at `pitch` Hz gliding to `pitchEnd`, shaped by the
// formants of one vowel moving to another ('a', 'e', 'i', 'o', 'u').
Signal voice(double pitch, double pitchEnd, char vowelFrom, char vowelTo, double seconds);

// Adds `source` into `target` from `at` seconds on, growing it as needed.
void mixAt(Signal& target, const Signal& source, double at, double g = 1.0);

// Common loudness: any constant offset removed, then scaled so that the loudest 50 ms reach the target level,
// but never so far that a peak passes -3 dBFS; short fades at both ends so
// that no sound starts or stops with a click.
inline constexpr double kPeakCeiling = 0.7079;  // -3 dBFS
inline constexpr double kLoudnessTarget = 0.2818;  // -11 dBFS, RMS of the loudest 50 ms
void normalise(Signal& s);
double peakOf(const Signal& s);
double loudestRms(const Signal& s);  // RMS of the loudest 50 ms window

std::vector<int16_t> toPcm16(const Signal& s);

}  // namespace kestrel::forge::synth
