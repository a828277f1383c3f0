#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace kestrel {

// The format of a wave's samples, as its "fmt " chunk gives it: the fields
// of the classic wave format header, in file order.
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
};

inline constexpr uint16_t kWaveFormatPcm = 1;

// What a sound device can play: integer PCM, mono or stereo, 8 or 16 bits,
// with a block size that agrees with the channels and bits.
constexpr bool isPlayablePcm(const WaveFormat& f) {
  return f.formatTag == kWaveFormatPcm && (f.channels == 1 || f.channels == 2) &&
         (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSec >= 1000 && f.samplesPerSec <= 192000 &&
         f.blockAlign == f.channels * f.bitsPerSample / 8;
}

// Bytes of samples per second of a playable format.
constexpr uint32_t bytesPerSecond(const WaveFormat& f) { return f.samplesPerSec * f.blockAlign; }

// Status bits of a buffer.
inline constexpr uint32_t kSoundPlaying = 0x1;
inline constexpr uint32_t kSoundLost = 0x2;  // its memory went; restore and write the samples again
inline constexpr uint32_t kSoundLooping = 0x4;

// A static sound buffer: a fixed block of samples that plays from its play
// position to its end (or round and round when looping). Stopping leaves
// the position where it was; reaching the end stops it with the position
// back at 0.
class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
  // Copies samples into the buffer from its start (the whole-buffer lock and
  // copy); bytes beyond the buffer's size are ignored.
  virtual bool write(std::span<const uint8_t> samples) = 0;
  virtual bool play(bool looping) = 0;
  virtual void stop() = 0;
  virtual uint32_t status() = 0;
  virtual uint32_t position() = 0;  // play position in bytes of the buffer's format
  virtual bool setPosition(uint32_t bytes) = 0;
  // Gives a lost buffer its memory back; its samples must be written again.
  virtual bool restore() = 0;
  virtual uint32_t size() const = 0;
};

// The movie's sound: one looping buffer that is refilled ahead of its play
// position while it plays.
class StreamBuffer {
 public:
  virtual ~StreamBuffer() = default;
  // Copies samples in at `offset`, wrapping round at the end of the buffer.
  virtual bool write(uint32_t offset, std::span<const uint8_t> samples) = 0;
  virtual bool play() = 0;  // always looping
  virtual void stop() = 0;
  virtual uint32_t position() = 0;  // play position in bytes
  virtual uint32_t size() const = 0;
};

// The sound device: the game opens it once, creates its buffers and closes
// it after every buffer is gone.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // The device and the right to play on it; false when there is no sound.
  virtual bool open() = 0;
  virtual void close() = 0;
  // A silent static buffer of `bytes` bytes in `format`; null when the
  // format cannot be played or the buffer cannot be made.
  virtual std::unique_ptr<SoundBuffer> createBuffer(const WaveFormat& format, uint32_t bytes) = 0;
  // A second buffer sharing the samples of `original`, with its own play
  // position and status; null when it cannot be made.
  virtual std::unique_ptr<SoundBuffer> duplicate(SoundBuffer& original) = 0;
  virtual std::unique_ptr<StreamBuffer> createStream(const WaveFormat& format, uint32_t bytes) = 0;
};

}  // namespace kestrel
