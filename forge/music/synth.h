#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kestrel::forge::music {

inline constexpr int kSampleRate = 22050;

// A voice's colour: the strengths of its first harmonics and the shape of its
// loudness over a note (attack, decay to the sustain level, release), in
// seconds. `pluck` makes the sustain fade away as a plucked string does.
struct Timbre {
  std::array<float, 10> harmonics{};
  float attack = 0.01f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
  float pluck = 0.0f;  // decay rate of the sustain per second; 0 holds it
};

// One note: when it starts and how long it is held (in samples), its pitch
// (MIDI note number), loudness and place between left (-1) and right (1).
struct Note {
  int64_t start = 0;
  int64_t length = 0;
  int pitch = 60;
  float volume = 0.5f;
  float pan = 0.0f;
  int timbre = 0;
};

enum class Drum : uint8_t { Kick, Snare, Hat, Tom };

struct Hit {
  int64_t start = 0;
  Drum drum = Drum::Kick;
  float volume = 0.5f;
};

// A stereo mix of a fixed number of samples, built by adding notes and hits
// (additive voices read from one-cycle wave tables), then an echo and a
// fade at both ends.
class StereoMix {
 public:
  StereoMix(int64_t samples, std::vector<Timbre> timbres);

  void add(const Note& note);
  void add(const Hit& hit, uint32_t& noise);
  // A two-tap echo of `delay` samples per side with feedback, for space.
  void echo(int64_t delayLeft, int64_t delayRight, float feedback, float level);
  // Fades in over `in` samples and out over the last `out` samples, then
  // scales the loudest sample to `peak`.
  void finish(int64_t in, int64_t out, float peak);

  int64_t samples() const { return samples_; }
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }

 private:
  static constexpr int kTableBits = 12;
  int64_t samples_;
  std::vector<Timbre> timbres_;
  std::vector<std::vector<float>> tables_;
  std::vector<float> left_, right_;
};

// The frequency of a MIDI note number in Hz (A4 = 69 = 440 Hz).
double noteFrequency(int pitch);

}  // namespace kestrel::forge::music
