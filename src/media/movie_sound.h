#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/movie_file.h"
#include "platform/sound_device.h"

namespace kestrel {

// The shift that turns a byte position of the sound stream into a sample
// frame: 0, 1 or 2 for frames of 1, 2 or 4 bytes. Other frame sizes have no
// shift, and such a sound track is not played.
std::optional<int> movieSampleShift(uint16_t blockAlign);

// The movie's sound track, streamed through a looping buffer of one second.
// Every timer tick calls `tick`: the first fills the whole second and starts
// the buffer; the refills then pause for six ticks and afterwards add a tenth
// of a second each tick, some 0.3 to 0.4 seconds ahead of the play position.
// Past the end of the stream the buffer is filled with silence, so the last
// second does not play again.
class MovieSound {
 public:
  // `buffer` holds one second of `format` (its size is the bytes per second).
  MovieSound(MovieFile& file, StreamBuffer& buffer, const WaveFormat& format, int shift);

  void tick();
  void stop();  // stops the buffer if it was started

  bool playing() const { return playing_; }
  uint32_t writePosition() const { return writePos_; }
  uint64_t streamPosition() const { return streamPos_; }
  uint32_t refillBytes() const { return refill_; }

 private:
  void refill();

  MovieFile& file_;
  StreamBuffer& buffer_;
  uint32_t size_;
  uint32_t refill_;
  int shift_;
  uint8_t silence_;  // 0x80 for 8-bit samples, 0 otherwise
  uint32_t writePos_ = 0;
  uint64_t streamPos_ = 0;
  bool playing_ = false;
  int32_t countdown_ = 0;
  std::vector<uint8_t> scratch_;
};

}  // namespace kestrel
