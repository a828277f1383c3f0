#pragma once

// Small movies made in the tests, a video device that notes what was
// presented and when, and a sound device that notes every write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/movie_file_writer.h"
#include "platform/platform.h"
#include "platform/sound_device.h"
#include "platform/surface.h"

namespace kestrel::testing {

// Frame `frame`'s number shown as eight vertical bars, 40 pixels each: a bar
// is white where the number has a 1 bit (the lowest bit leftmost), black
// otherwise. Compression cannot blur bars that wide into each other.
inline std::vector<uint8_t> numberedPicture(int width, int height, int frame) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width * height * 3));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int bit = std::min(x / 40, 7);
      const uint8_t v = (frame >> bit) & 1 ? 0xF0 : 0x10;
      uint8_t* p = &rgb[static_cast<size_t>((y * width + x) * 3)];
      p[0] = p[1] = p[2] = v;
    }
  }
  return rgb;
}

// The stream of the test movies' sound: sample frame n of 16-bit stereo is
// (n * 7, -(n * 7)) wrapped to 16 bits, so every byte tells its place.
inline std::vector<uint8_t> testSound(size_t firstSample, size_t samples) {
  std::vector<uint8_t> bytes(samples * 4);
  for (size_t i = 0; i < samples; ++i) {
    const auto l = static_cast<uint16_t>((firstSample + i) * 7);
    const auto r = static_cast<uint16_t>(0 - l);
    bytes[4 * i] = static_cast<uint8_t>(l);
    bytes[4 * i + 1] = static_cast<uint8_t>(l >> 8);
    bytes[4 * i + 2] = static_cast<uint8_t>(r);
    bytes[4 * i + 3] = static_cast<uint8_t>(r >> 8);
  }
  return bytes;
}

struct TestMovie {
  int width = 320;
  int height = 240;
  int frames = 30;
  int fps = 15;
  bool sound = true;
  int bitsPerSample = 16;
  int soundFrames = -1;  // frames that carry sound; -1 for all
};

// Writes a movie of numbered pictures with the test sound.
inline void makeTestMovie(const std::filesystem::path& file, const TestMovie& m) {
  MovieWriterOptions o;
  o.width = m.width;
  o.height = m.height;
  o.fps = m.fps;
  o.sound = m.sound;
  o.bitsPerSample = m.bitsPerSample;
  auto created = MovieFileWriter::create(file, o);
  ASSERT_TRUE(created) << created.error().reason;
  auto& w = *created;
  const size_t perFrame = static_cast<size_t>(o.sampleRate / m.fps);
  for (int f = 0; f < m.frames; ++f) {
    std::vector<uint8_t> sound;
    if (m.sound && (m.soundFrames < 0 || f < m.soundFrames)) {
      sound = testSound(perFrame * static_cast<size_t>(f), perFrame);
      if (m.bitsPerSample == 24) sound.resize(perFrame * 6, 0);
    }
    const auto added = w->addFrame(numberedPicture(m.width, m.height, f), sound);
    ASSERT_TRUE(added) << added.error().reason;
  }
  const auto finished = w->finish();
  ASSERT_TRUE(finished) << finished.error().reason;
}

// Overwrites 4 bytes at `offset` from the start of the chunk after the
// `nth` occurrence of `code` (a stream header or format), little-endian.
inline void patchChunk(const std::filesystem::path& file, const char* code, int nth, size_t offset, uint32_t value,
                       int bytes = 4) {
  std::vector<uint8_t> data;
  {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    int c;
    while ((c = std::fgetc(f)) != EOF) data.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
  }
  size_t at = 0;
  for (int seen = 0;; ++at) {
    ASSERT_LT(at + 4, data.size()) << code << " not found";
    if (std::equal(code, code + 4, data.begin() + static_cast<std::ptrdiff_t>(at)) && seen++ == nth) break;
  }
  for (int b = 0; b < bytes; ++b) data[at + 8 + offset + static_cast<size_t>(b)] = static_cast<uint8_t>(value >> (8 * b));
  std::FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

// Passes everything to the real video device and notes, for each present,
// the clock and the bar number shown on line 240 (or -1 when none reads).
class RecordingVideo final : public VideoDevice {
 public:
  explicit RecordingVideo(VideoDevice& inner) : inner_(inner) {}
  bool perform(DisplayStep step) override { return inner_.perform(step); }
  Layout layout() const override { return inner_.layout(); }
  void release() override { inner_.release(); }
  void present(const Surface& front) override {
    times.push_back(platform.clock->ticks());
    numbers.push_back(barNumber(front, 240));
    inner_.present(front);
  }

  // The number the bars on `line` of a presented frame show: the bars are
  // doubled to 80 pixels; -1 when a bar is neither bright nor dark.
  static int barNumber(const Surface& s, int line) {
    int n = 0;
    for (int bit = 0; bit < 8; ++bit) {
      const Rgb8 c = toRgb8(s.at(bit * 80 + 40, line), s.layout());
      if (c.g > 0xC0) {
        n |= 1 << bit;
      } else if (c.g > 0x40) {
        return -1;
      }
    }
    return n;
  }

  std::vector<uint32_t> times;
  std::vector<int> numbers;

 private:
  VideoDevice& inner_;
};

// A sound device whose stream buffer notes its format, size and every call.
class RecordingSound final : public SoundDevice {
 public:
  struct Write {
    uint32_t time;
    uint32_t offset;
    std::vector<uint8_t> bytes;
  };
  struct Log {
    WaveFormat format{};
    uint32_t size = 0;
    std::vector<Write> writes;
    std::vector<uint32_t> plays;
    std::vector<uint32_t> stops;
  };

  class Stream final : public StreamBuffer {
   public:
    Stream(Log& log) : log_(log) {}
    bool write(uint32_t offset, std::span<const uint8_t> samples) override {
      log_.writes.push_back({platform.clock->ticks(), offset, {samples.begin(), samples.end()}});
      return true;
    }
    bool play() override {
      log_.plays.push_back(platform.clock->ticks());
      return true;
    }
    void stop() override { log_.stops.push_back(platform.clock->ticks()); }
    uint32_t position() override { return 0; }
    uint32_t size() const override { return log_.size; }

   private:
    Log& log_;
  };

  bool open() override { return true; }
  void close() override {}
  std::unique_ptr<SoundBuffer> createBuffer(const WaveFormat&, uint32_t) override { return nullptr; }
  std::unique_ptr<SoundBuffer> duplicate(SoundBuffer&) override { return nullptr; }
  std::unique_ptr<StreamBuffer> createStream(const WaveFormat& format, uint32_t bytes) override {
    ++streamsMade;
    log.format = format;
    log.size = bytes;
    return std::make_unique<Stream>(log);
  }

  int streamsMade = 0;
  Log log;
};

}  // namespace kestrel::testing
