#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound_device.h"

namespace kestrel {

// Sound effects on SDL2_mixer: every buffer has a mixer channel of its own,
// and its samples are converted once, when written, to the mixer's format
// (any PCM rate, width and channel count), so that playing costs nothing
// but starting the channel. The movie's stream buffer is a looping channel
// whose samples are pulled from the buffer as the mixer plays it.
class SdlSoundDevice final : public SoundDevice {
 public:
  SdlSoundDevice() = default;
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  bool open() override;
  void close() override;
  std::unique_ptr<SoundBuffer> createBuffer(const WaveFormat& format, uint32_t bytes) override;
  std::unique_ptr<SoundBuffer> duplicate(SoundBuffer& original) override;
  std::unique_ptr<StreamBuffer> createStream(const WaveFormat& format, uint32_t bytes) override;

  // The mixer's own format, once open.
  struct MixerFormat {
    int rate = 0;
    uint16_t format = 0;
    int channels = 0;
    int frameBytes() const { return channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8); }
  };
  const MixerFormat& mixerFormat() const { return mixer_; }

  int takeChannel();
  void giveChannel(int channel);

 private:
  bool open_ = false;
  MixerFormat mixer_;
  std::vector<bool> channelsInUse_;
};

// Samples of `format` converted to the mixer's format; empty when SDL
// cannot convert them.
std::vector<uint8_t> convertForMixer(const WaveFormat& format, std::span<const uint8_t> samples,
                                     const SdlSoundDevice::MixerFormat& mixer);

}  // namespace kestrel
