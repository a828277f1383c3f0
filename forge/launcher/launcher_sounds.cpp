#include "forge/launcher/launcher_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

std::vector<uint8_t> wave(const std::vector<int16_t>& pcm) {
  const auto dataSize = static_cast<uint32_t>(pcm.size() * 2);
  std::vector<uint8_t> b{'R', 'I', 'F', 'F'};
  put32(b, 36 + dataSize);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kRate);
  put32(b, kRate * 2);
  put16(b, 2);
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, dataSize);
  for (int16_t s : pcm) put16(b, static_cast<uint16_t>(s));
  return b;
}

}  // namespace

std::vector<uint8_t> hoverSoundWave() { return wave(render(0.07, {{0.0, 1568.0, 0.018, 0.35}})); }

std::vector<uint8_t> clickSoundWave() {
  return wave(render(0.28, {{0.0, 1046.5, 0.06, 0.4}, {0.07, 1568.0, 0.08, 0.35}}));
}

}  // namespace kestrel::forge
