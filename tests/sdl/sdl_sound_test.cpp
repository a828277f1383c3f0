// The SDL2_mixer device, on SDL's dummy audio driver: no sound card needed,
// but the mixer runs and consumes its channels in real time.
#include "platform/sdl/sdl_sound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace kestrel {
namespace {

WaveFormat pcm(uint16_t channels, uint32_t rate, uint16_t bits) {
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  return {kWaveFormatPcm, channels, rate, rate * block, block, bits, 0};
}

// Polls `done` for up to three seconds of real time.
template <typename F>
bool within3s(F done) {
  const uint32_t start = SDL_GetTicks();
  while (!done()) {
    if (SDL_GetTicks() - start > 3000) return false;
    SDL_Delay(5);
  }
  return true;
}

class SdlSoundTest : public ::testing::Test {
 protected:
  SdlSoundTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  SdlSoundDevice device;
};

TEST_F(SdlSoundTest, ConvertsAnyPcmToTheMixersFormat) {
  ASSERT_TRUE(device.open());
  const auto& m = device.mixerFormat();
  ASSERT_EQ(m.rate, 44100);
  ASSERT_EQ(m.channels, 2);
  ASSERT_EQ(m.format, AUDIO_S16SYS);
  struct Case {
    WaveFormat format;
    uint8_t low, high;  // the bytes of each sample: a steady level
    int16_t level;      // what it is in 16 bits
  };
  const Case cases[] = {
      {pcm(1, 22050, 16), 0x00, 0x10, 0x1000},
      {pcm(2, 11025, 16), 0x00, 0xF0, -0x1000},
      {pcm(1, 8000, 8), 0xC0, 0xC0, 0x4000},  // unsigned 8-bit: 0x80 is silence
      {pcm(1, 48000, 16), 0x34, 0x12, 0x1234},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format.samplesPerSec);
    const uint32_t frames = c.format.samplesPerSec / 5;  // 200 ms
    std::vector<uint8_t> in;
    for (uint32_t i = 0; i < frames * c.format.channels; ++i) {
      in.push_back(c.low);
      if (c.format.bitsPerSample == 16) in.push_back(c.high);
    }
    const auto out = convertForMixer(c.format, in, m);
    const size_t outFrames = out.size() / 4;
    EXPECT_NEAR(static_cast<double>(outFrames), 44100 / 5.0, 44100 * 0.01);
    // In the middle, away from the resampler's edges, the level is kept in
    // both channels.
    const size_t mid = outFrames / 2 * 4;
    for (size_t ch = 0; ch < 2; ++ch) {
      int16_t v;
      std::memcpy(&v, &out[mid + 2 * ch], 2);
      EXPECT_NEAR(v, c.level, 64);
    }
  }
}

TEST_F(SdlSoundTest, BuffersPlayToTheirEndOnTheirOwnChannels) {
  ASSERT_TRUE(device.open());
  EXPECT_EQ(device.createBuffer(pcm(3, 22050, 16), 1000), nullptr);
  EXPECT_EQ(device.createBuffer(WaveFormat{kWaveFormatPcm, 1, 22050, 44100, 2, 0, 0}, 1000), nullptr);
  const WaveFormat f = pcm(1, 22050, 16);
  auto buffer = device.createBuffer(f, 22050 * 2);  // a second: still playing when checked, even on a busy machine
  ASSERT_TRUE(buffer);
  ASSERT_TRUE(buffer->write(std::vector<uint8_t>(buffer->size(), 0x10)));
  auto copy = device.duplicate(*buffer);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->size(), buffer->size());
  EXPECT_EQ(buffer->status(), 0u);
  ASSERT_TRUE(buffer->play(false));
  ASSERT_TRUE(copy->play(false));
  EXPECT_TRUE(buffer->status() & kSoundPlaying);
  EXPECT_TRUE(copy->status() & kSoundPlaying) << "a duplicate plays beside its original";
  copy->stop();
  EXPECT_EQ(copy->status(), 0u);
  EXPECT_TRUE(buffer->status() & kSoundPlaying) << "stopping one leaves the other";
  EXPECT_TRUE(within3s([&] { return buffer->status() == 0; })) << "a buffer stops at its end";
  EXPECT_EQ(buffer->position(), 0u);
  EXPECT_FALSE(buffer->setPosition(buffer->size()));
  EXPECT_TRUE(buffer->setPosition(0));
  ASSERT_TRUE(buffer->play(false));
  EXPECT_TRUE(buffer->status() & kSoundPlaying);
}

TEST_F(SdlSoundTest, TheStreamAdvancesItsPlayPositionAndWrapsRound) {
  ASSERT_TRUE(device.open());
  const WaveFormat f = pcm(2, 22050, 16);
  auto stream = device.createStream(f, bytesPerSecond(f) / 4);  // a quarter second, so it wraps soon
  ASSERT_TRUE(stream);
  EXPECT_TRUE(stream->write(stream->size() - 8, std::vector<uint8_t>(16, 0x22))) << "wraps round the end";
  EXPECT_FALSE(stream->write(stream->size(), std::vector<uint8_t>(4, 0)));
  EXPECT_FALSE(stream->write(0, std::vector<uint8_t>(stream->size() + 4, 0)));
  ASSERT_TRUE(stream->play());
  uint32_t last = stream->position();
  int wraps = 0;
  EXPECT_TRUE(within3s([&] {
    const uint32_t p = stream->position();
    if (p < last) ++wraps;
    last = p;
    return wraps >= 1;
  }));
  EXPECT_LT(last, stream->size());
  stream->stop();
}

TEST_F(SdlSoundTest, ASecondUserSharesTheMixerAndClosingOneKeepsItOpen) {
  ASSERT_TRUE(device.open());
  {
    SdlSoundDevice other;
    ASSERT_TRUE(other.open());
    EXPECT_EQ(other.mixerFormat().rate, device.mixerFormat().rate);
    other.close();
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  EXPECT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  auto buffer = device.createBuffer(pcm(1, 22050, 16), 4410);
  ASSERT_TRUE(buffer);
  EXPECT_TRUE(buffer->play(false));
}

}  // namespace
}  // namespace kestrel
