/*
 * Generates and shapes mono float samples at kRate. The sources and filters return a new Signal,
 * the shapers and mixAt change one in place, so a sound is built by generating layers, filtering
 * and shaping them, then mixing them together. Intermediate levels are not limited, so samples may
 * pass 1 until normalise sets the final level and toPcm16 converts to integers. Filter and
 * oscillator state lives inside a single call, so the same arguments give the same samples.
 */
#include "forge/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrel::forge::synth {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// Moves by equal ratios in equal times, as pitch is heard: from 200 to 800 the midpoint is 400,
// not 500. Both ends must be positive, since a zero start would divide by zero.
double glide(double from, double to, double t) { return from * std::pow(to / from, t); }

// The formants of the five vowels (Hz) with their relative strengths.
struct Formants {
  double f[3];
  double g[3];
};
Formants formantsOf(char vowel) {
  switch (vowel) {
    case 'a': return {{800, 1150, 2900}, {1.0, 0.5, 0.12}};
    case 'e': return {{400, 1700, 2600}, {1.0, 0.35, 0.15}};
    case 'i': return {{280, 2250, 2900}, {1.0, 0.25, 0.15}};
    case 'o': return {{450, 800, 2830}, {1.0, 0.4, 0.06}};
    // Takes 'u' and also any letter not listed above.
    default: return {{325, 700, 2530}, {1.0, 0.2, 0.05}};
  }
}

// A state-variable filter run at twice the rate (two steps a sample), which
// keeps it stable up to about a third of the sample rate.
struct Svf {
  // The state carries over from sample to sample, so each pass over a signal needs a fresh Svf.
  double low = 0, band = 0;
  void step(double in, double cutoff, double q, double& lo, double& bp) {
    // The cutoff is capped at about 6785 Hz, which holds f below 0.93 whatever frequency a sweep
    // asks for.
    const double f = 2 * std::sin(std::numbers::pi * std::min(cutoff, kRate / 3.25) / (2.0 * kRate));
    const double damp = 1.0 / q;
    // The same input is fed to both steps, and only the state after the second one is handed out.
    for (int i = 0; i < 2; ++i) {
      low += f * band;
      const double high = in - low - damp * band;
      band += f * high;
    }
    lo = low;
    bp = band;
  }
};
}  // namespace

// A linear congruential step that relies on unsigned wraparound at 2^32. Reading the state as
// signed and dividing by 2^31 centres the noise on zero.
float Noise::next() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(static_cast<int32_t>(state_) / 2147483648.0);
}

// Rounds to the nearest sample and treats negative times as zero: 0.003 s is 66.15 samples, so 66.
size_t samplesIn(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5); }
Signal silence(double seconds) { return Signal(samplesIn(seconds), 0.0f); }

Signal tone(Wave wave, double from, double to, double seconds) {
  Signal s(samplesIn(seconds));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Runs from 0 on the first sample to exactly 1 on the last; a single sample would otherwise
    // give 0/0.
    const double t = s.size() > 1 ? static_cast<double>(i) / static_cast<double>(s.size() - 1) : 0;
    // Phase is counted in cycles and accumulated step by step, so a changing frequency bends the
    // wave without jumps.
    phase += glide(from, to, t) / kRate;
    phase -= std::floor(phase);
    double v = 0;
    switch (wave) {
      case Wave::Sine: v = std::sin(kTwoPi * phase); break;
      case Wave::Triangle: v = 4 * std::abs(phase - 0.5) - 1; break;
      case Wave::Saw: v = 2 * phase - 1; break;
      case Wave::Square: v = phase < 0.5 ? 1 : -1; break;
    }
    s[i] = static_cast<float>(v);
  }
  // Harsh waves are softened a little so that they do not alias into hiss.
  if (wave == Wave::Saw || wave == Wave::Square) return lowPass(s, 5000, 5000);
  return s;
}

Signal partials(double base, const std::vector<double>& ratios, double seconds, double decay) {
  Signal s(samplesIn(seconds));
  for (size_t k = 0; k < ratios.size(); ++k) {
    const double f = base * ratios[k];
    // Partials from about 10 kHz up are dropped, because those beyond half the sample rate would
    // fold back as false lower tones.
    if (f >= kRate / 2.2) continue;
    // Higher partials die sooner and start quieter: the third (k = 2) decays in decay / 2.2 and
    // starts at a third of the first one's strength.
    const double d = decay / (1 + 0.6 * static_cast<double>(k));
    const double a = 1.0 / (1 + static_cast<double>(k));
    for (size_t i = 0; i < s.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      s[i] += static_cast<float>(a * std::exp(-t / d) * std::sin(kTwoPi * f * t));
    }
  }
  return s;
}

Signal noise(double seconds, uint32_t seed) {
  Noise n(seed);
  Signal s(samplesIn(seconds));
  for (auto& v : s) v = n.next();
  return s;
}

Signal lowPass(const Signal& s, double from, double to) {
  Signal out(s.size());
  Svf f;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = s.size() > 1 ? static_cast<double>(i) / static_cast<double>(s.size() - 1) : 0;
    double lo, bp;
    // A q of 0.707 gives the flattest pass band, with no resonant bump at the cutoff.
    f.step(s[i], glide(from, to, t), 0.707, lo, bp);
    out[i] = static_cast<float>(lo);
  }
  return out;
}

Signal highPass(const Signal& s, double cutoff) {
  Signal out(s.size());
  // For a cutoff of 20 Hz this is about 0.994: changes pass almost whole while a constant level
  // leaks away.
  const double a = 1.0 / (1.0 + kTwoPi * cutoff / kRate);
  double prevIn = 0, prevOut = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    prevOut = a * (prevOut + s[i] - prevIn);
    prevIn = s[i];
    out[i] = static_cast<float>(prevOut);
  }
  return out;
}

// A higher q narrows the band and also raises its centre to about q times the input level.
Signal bandPass(const Signal& s, double from, double to, double q) {
  Signal out(s.size());
  Svf f;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = s.size() > 1 ? static_cast<double>(i) / static_cast<double>(s.size() - 1) : 0;
    double lo, bp;
    f.step(s[i], glide(from, to, t), q, lo, bp);
    out[i] = static_cast<float>(bp);
  }
  return out;
}

void attackDecay(Signal& s, double attack, double decayTime) {
  // Even an attack of 0 becomes a ramp of about two samples, so the sound still starts from zero.
  const double a = std::max(attack, 1e-4);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = t < a ? t / a : std::exp(-(t - a) / decayTime);
    s[i] = static_cast<float>(s[i] * env);
  }
}

void fadeOut(Signal& s, double seconds) {
  const size_t n = std::min(s.size(), samplesIn(seconds));
  for (size_t i = 0; i < n; ++i) {
    // Counts back from the end, so the last sample gets gain 0. A signal shorter than the fade is
    // faded over its whole length.
    const double g = static_cast<double>(i) / static_cast<double>(n);
    s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * g);
  }
}

void tremolo(Signal& s, double rate, double depth) {
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The gain swings between 1 and 1 - depth, starting midway.
    s[i] = static_cast<float>(s[i] * (1 - depth * 0.5 * (1 + std::sin(kTwoPi * rate * t))));
  }
}

void gain(Signal& s, double g) {
  for (auto& v : s) v = static_cast<float>(v * g);
}

void drive(Signal& s, double amount) {
  // Dividing by tanh(amount) keeps full scale at full scale while lifting quieter samples: with
  // amount 3, 0.5 becomes about 0.91. The amount must not be zero.
  for (auto& v : s) v = static_cast<float>(std::tanh(v * amount) / std::tanh(amount));
}

Signal voice(double pitch, double pitchEnd, char vowelFrom, char vowelTo, double seconds) {
  // The glottal source: a saw with a little vibrato, darkened.
  Signal source(samplesIn(seconds));
  double phase = 0;
  for (size_t i = 0; i < source.size(); ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(std::max<size_t>(source.size() - 1, 1));
    const double vibrato = 1 + 0.012 * std::sin(kTwoPi * 5.5 * static_cast<double>(i) / kRate);
    phase += glide(pitch, pitchEnd, t) * vibrato / kRate;
    phase -= std::floor(phase);
    source[i] = static_cast<float>(2 * phase - 1);
  }
  const Formants a = formantsOf(vowelFrom), b = formantsOf(vowelTo);
  Signal out(source.size(), 0.0f);
  // Each formant filters the same source through its own Svf, and the three bands are summed.
  for (int k = 0; k < 3; ++k) {
    Svf f;
    for (size_t i = 0; i < source.size(); ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(std::max<size_t>(source.size() - 1, 1));
      // Formants move linearly in Hz, unlike the pitch, which glides by ratio.
      const double freq = a.f[k] + (b.f[k] - a.f[k]) * t;
      const double g = a.g[k] + (b.g[k] - a.g[k]) * t;
      double lo, bp;
      f.step(source[i], freq, 8.0, lo, bp);
      out[i] += static_cast<float>(g * bp);
    }
  }
  return out;
}

// The source must be a different signal from the target, since resizing the target would also
// lengthen the source under the loop.
void mixAt(Signal& target, const Signal& source, double at, double g) {
  const size_t start = samplesIn(at);
  if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += static_cast<float>(source[i] * g);
}

double peakOf(const Signal& s) {
  double p = 0;
  for (float v : s) p = std::max(p, static_cast<double>(std::abs(v)));
  return p;
}

double loudestRms(const Signal& s) {
  const size_t window = samplesIn(0.05);
  if (s.empty()) return 0;
  double sum = 0, best = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    // Keeps a running sum over the last 1103 samples, so the cost does not grow with the window.
    if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
    best = std::max(best, sum);
  }
  // A signal shorter than the window is averaged over its own length, so that short sounds are not
  // measured as too quiet.
  return std::sqrt(std::max(best, 0.0) / static_cast<double>(std::min(window, s.size())));
}

void normalise(Signal& s) {
  // No offset: a driven growl leans to one side, and a speaker should not.
  s = highPass(s, 20);
  // Fades of 3 ms at the start and 8 ms at the end.
  const size_t in = std::min(s.size(), samplesIn(0.003));
  for (size_t i = 0; i < in; ++i) s[i] = static_cast<float>(s[i] * static_cast<double>(i) / static_cast<double>(in));
  fadeOut(s, 0.008);
  const double peak = peakOf(s), rms = loudestRms(s);
  // Silence has no level to scale from and would divide by zero.
  if (peak <= 0 || rms <= 0) return;
  // The smaller gain wins: a peak of 0.9 with an RMS of 0.2 allows 0.787 and 1.409, so the peak
  // decides. Measuring after the filter and fades makes the limits hold for the final shape.
  gain(s, std::min(kPeakCeiling / peak, kLoudnessTarget / rms));
}

std::vector<int16_t> toPcm16(const Signal& s) {
  std::vector<int16_t> out(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // Clamping keeps the cast within int16_t; -1 maps to -32767, so both polarities scale alike.
    const double v = std::clamp(static_cast<double>(s[i]), -1.0, 1.0) * 32767.0;
    out[i] = static_cast<int16_t>(std::lround(v));
  }
  return out;
}

}  // namespace kestrel::forge::synth
