#include "forge/launcher/launcher_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "forge/sounds/wave_writer.h"

namespace kestrel::forge {

namespace {

constexpr int kRate = 22050;

// A struck tone: a sine with one overtone, a 2 ms attack and an
// exponential decay.
struct Note {
  double startSec, hz, decaySec, level;
};

std::vector<int16_t> render(double lengthSec, std::initializer_list<Note> notes) {
  const auto n = static_cast<size_t>(lengthSec * kRate);
  std::vector<double> mix(n, 0.0);
  for (const Note& note : notes) {
    for (size_t i = static_cast<size_t>(note.startSec * kRate); i < n; ++i) {
      const double t = static_cast<double>(i) / kRate - note.startSec;
      const double envelope = std::min(1.0, t / 0.002) * std::exp(-t / note.decaySec);
      const double phase = 2 * std::numbers::pi * note.hz * t;
      mix[i] += note.level * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    }
  }
  // A short fade at the end so the sound stops without a click.
  const size_t fade = std::min<size_t>(n, kRate / 200);
  for (size_t i = 0; i < fade; ++i) mix[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  std::vector<int16_t> pcm(n);
  std::transform(mix.begin(), mix.end(), pcm.begin(),
                 [](double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); });
  return pcm;
}

// 16-bit mono PCM, the layout of the game's own sounds.
std::vector<uint8_t> wave(const std::vector<int16_t>& pcm) { return encodeWave(pcm, kRate); }

}  // namespace

std::vector<uint8_t> hoverSoundWave() { return wave(render(0.07, {{0.0, 1568.0, 0.018, 0.35}})); }

std::vector<uint8_t> clickSoundWave() {
  return wave(render(0.28, {{0.0, 1046.5, 0.06, 0.4}, {0.07, 1568.0, 0.08, 0.35}}));
}

}  // namespace kestrel::forge
