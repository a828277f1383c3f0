#include "media/movie_sound.h"

#include <algorithm>

namespace kestrel {

namespace {
// The countdown of the refills, in the units the ticks count it: a tick takes
// 100000 away, a refill puts 100000 back, the first one 1000000.
constexpr int32_t kTickUnits = 100000;
constexpr int32_t kRefillBelow = 400000;
constexpr int32_t kAfterFirstFill = 1000000;
}  // namespace

std::optional<int> movieSampleShift(uint16_t blockAlign) {
  switch (blockAlign) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    default: return std::nullopt;
  }
}

MovieSound::MovieSound(MovieFile& file, StreamBuffer& buffer, const WaveFormat& format, int shift)
    : file_(file),
      buffer_(buffer),
      size_(buffer.size()),
      refill_(buffer.size()),
      shift_(shift),
      silence_(format.bitsPerSample == 8 ? 0x80 : 0) {}

void MovieSound::tick() {
  if (countdown_ < kRefillBelow) {
    if (!playing_) {
      writePos_ = 0;
      streamPos_ = 0;
    }
    refill();
    if (!playing_) {
      buffer_.play();
      playing_ = true;
      // From now on a tenth of a second at a time, in whole sample frames.
      refill_ = (size_ / 10) >> shift_ << shift_;
      countdown_ = kAfterFirstFill;
    } else {
      countdown_ += kTickUnits;
    }
  }
  countdown_ -= kTickUnits;
}

// Copies the next `refill_` bytes of the stream in at the write position (the
// buffer wraps them round its end); what the stream no longer has is silence.
void MovieSound::refill() {
  if (refill_ == 0 || size_ == 0) return;
  scratch_.resize(refill_);
  const uint64_t from = streamPos_ >> shift_ << shift_;
  const size_t got = file_.readSound(from, scratch_);
  std::fill(scratch_.begin() + static_cast<std::ptrdiff_t>(got), scratch_.end(), silence_);
  buffer_.write(writePos_, scratch_);
  streamPos_ += refill_;
  writePos_ = static_cast<uint32_t>((uint64_t{writePos_} + refill_) % size_);
}

void MovieSound::stop() {
  if (playing_) buffer_.stop();
}

}  // namespace kestrel
