#include "platform/sdl/sdl_sound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace kestrel {

namespace {

// The mixer's format when we are the first to open it: CD rate, 16-bit
// stereo, and a period of 1024 frames (23 ms), short enough for effects to
// follow the picture and long enough never to underrun on a busy machine.
constexpr int kMixerRate = 44100;
constexpr int kMixerChannels = 2;
constexpr int kMixerPeriod = 1024;
constexpr int kChannelsStep = 16;

SDL_AudioFormat sdlFormatOf(const WaveFormat& f) { return f.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB; }

// Where source byte `position` of a buffer lands in its converted samples.
size_t convertedOffset(const WaveFormat& f, uint32_t position, const SdlSoundDevice::MixerFormat& m, size_t length) {
  const uint64_t frame = position / f.blockAlign;
  const uint64_t out = frame * static_cast<uint64_t>(m.rate) / f.samplesPerSec * static_cast<uint64_t>(m.frameBytes());
  return static_cast<size_t>(std::min<uint64_t>(out, length));
}

// The samples of a buffer and its duplicates, in the mixer's format.
struct SdlSamples {
  WaveFormat format;
  uint32_t size = 0;  // bytes in the buffer's own format
  std::vector<uint8_t> converted;
  Mix_Chunk* chunk = nullptr;
  std::vector<int> channels;  // of the buffers sharing these samples

  ~SdlSamples() {
    if (chunk) Mix_FreeChunk(chunk);  // halts any channel still playing it
  }
};

class SdlBuffer final : public SoundBuffer {
 public:
  SdlBuffer(SdlSoundDevice& device, std::shared_ptr<SdlSamples> samples, int channel)
      : device_(device), samples_(std::move(samples)), channel_(channel) {
    samples_->channels.push_back(channel_);
  }
  ~SdlBuffer() override {
    Mix_HaltChannel(channel_);
    if (tail_) Mix_FreeChunk(tail_);
    std::erase(samples_->channels, channel_);
    device_.giveChannel(channel_);
  }

  bool write(std::span<const uint8_t> samples) override {
    const size_t n = std::min<size_t>(samples.size(), samples_->size);
    std::vector<uint8_t> source(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(n));
    source.resize(samples_->size, samples_->format.bitsPerSample == 8 ? 0x80 : 0);
    auto converted = convertForMixer(samples_->format, source, device_.mixerFormat());
    if (converted.empty()) return false;
    // No channel may be reading the samples while they change.
    for (int c : samples_->channels) Mix_HaltChannel(c);
    converted.resize(samples_->converted.size(), 0);
    std::copy(converted.begin(), converted.end(), samples_->converted.begin());
    return true;
  }

  bool play(bool looping) override {
    if (playing()) return true;
    if (Mix_Paused(channel_) && Mix_Playing(channel_) && looping == looping_) {
      Mix_Resume(channel_);
      startTicks_ = SDL_GetTicks();
      return true;
    }
    Mix_HaltChannel(channel_);
    Mix_Chunk* chunk = samples_->chunk;
    if (position_ > 0) {
      const size_t at = convertedOffset(samples_->format, position_, device_.mixerFormat(), samples_->converted.size());
      if (tail_) Mix_FreeChunk(tail_);
      tail_ = Mix_QuickLoad_RAW(samples_->converted.data() + at, static_cast<Uint32>(samples_->converted.size() - at));
      if (!tail_) return false;
      chunk = tail_;
    }
    if (Mix_PlayChannel(channel_, chunk, looping ? -1 : 0) < 0) return false;
    looping_ = looping;
    startTicks_ = SDL_GetTicks();
    return true;
  }

  void stop() override {
    if (!playing()) return;
    position_ = estimatedPosition();
    Mix_Pause(channel_);
  }

  uint32_t status() override {
    if (!playing()) return 0;
    return kSoundPlaying | (looping_ ? kSoundLooping : 0);
  }

  uint32_t position() override {
    if (!playing()) {
      if (!Mix_Playing(channel_)) position_ = 0;  // played to its end
      return position_;
    }
    return estimatedPosition();
  }

  bool setPosition(uint32_t bytes) override {
    if (bytes >= samples_->size) return false;
    const bool wasPlaying = playing();
    Mix_HaltChannel(channel_);
    position_ = bytes - bytes % samples_->format.blockAlign;
    return !wasPlaying || play(looping_);
  }

  bool restore() override { return true; }  // the mixer's buffers are never lost
  uint32_t size() const override { return samples_->size; }

  const std::shared_ptr<SdlSamples>& samples() const { return samples_; }

 private:
  bool playing() const { return Mix_Playing(channel_) && !Mix_Paused(channel_); }

  // SDL_mixer does not tell a channel's position: it is reckoned from the
  // time the channel has played since it started.
  uint32_t estimatedPosition() const {
    const uint64_t played = uint64_t{SDL_GetTicks() - startTicks_} * bytesPerSecond(samples_->format) / 1000;
    const uint64_t p = position_ + played - played % samples_->format.blockAlign;
    return static_cast<uint32_t>(looping_ ? p % samples_->size : std::min<uint64_t>(p, samples_->size - 1));
  }

  SdlSoundDevice& device_;
  std::shared_ptr<SdlSamples> samples_;
  int channel_;
  Mix_Chunk* tail_ = nullptr;  // the samples from a position other than 0
  uint32_t position_ = 0;      // where it stopped (or will start)
  uint32_t startTicks_ = 0;
  bool looping_ = false;
};

// The stream's samples and the read position the mixer has reached; shared
// between the game's thread (writes) and the mixer's (reads).
struct StreamState {
  std::mutex lock;
  WaveFormat format;
  std::vector<uint8_t> ring;
  uint32_t readPosition = 0;
  SDL_AudioStream* converter = nullptr;
  std::vector<uint8_t> silence;  // the looping chunk the channel plays
  Mix_Chunk* chunk = nullptr;

  // The mixer asks for `length` bytes of its format: the buffer's samples
  // from the read position on, converted, replace the silent chunk's.
  static void pull(int, void* stream, int length, void* self) { static_cast<StreamState*>(self)->fill(stream, length); }
  void fill(void* stream, int length) {
    std::lock_guard<std::mutex> guard(lock);
    const uint32_t step = 256u * format.blockAlign;
    while (SDL_AudioStreamAvailable(converter) < length) {
      uint8_t block[256 * 4];
      for (uint32_t i = 0; i < step; ++i) block[i] = ring[(readPosition + i) % ring.size()];
      readPosition = static_cast<uint32_t>((readPosition + step) % ring.size());
      if (SDL_AudioStreamPut(converter, block, static_cast<int>(step)) < 0) break;
    }
    const int got = SDL_AudioStreamGet(converter, stream, length);
    if (got < length) std::memset(static_cast<uint8_t*>(stream) + std::max(got, 0), 0, static_cast<size_t>(length - std::max(got, 0)));
  }
};

class SdlStream final : public StreamBuffer {
 public:
  SdlStream(SdlSoundDevice& device, std::unique_ptr<StreamState> state, int channel)
      : device_(device), state_(std::move(state)), channel_(channel) {}
  ~SdlStream() override {
    Mix_HaltChannel(channel_);  // unregisters the pull; the mixer no longer touches the state
    if (state_->chunk) Mix_FreeChunk(state_->chunk);
    SDL_FreeAudioStream(state_->converter);
    device_.giveChannel(channel_);
  }

  bool write(uint32_t offset, std::span<const uint8_t> samples) override {
    std::lock_guard<std::mutex> guard(state_->lock);
    const size_t size = state_->ring.size();
    if (offset >= size || samples.size() > size) return false;
    for (size_t i = 0; i < samples.size(); ++i) state_->ring[(offset + i) % size] = samples[i];
    return true;
  }

  bool play() override {
    if (Mix_Playing(channel_)) return true;
    // The pull is registered before the channel starts, so that no period
    // of the silent chunk is ever heard.
    if (!Mix_RegisterEffect(channel_, &StreamState::pull, nullptr, state_.get())) return false;
    return Mix_PlayChannel(channel_, state_->chunk, -1) >= 0;
  }

  void stop() override {
    Mix_HaltChannel(channel_);
    std::lock_guard<std::mutex> guard(state_->lock);
    SDL_AudioStreamClear(state_->converter);
  }

  uint32_t position() override {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->readPosition;
  }

  uint32_t size() const override { return static_cast<uint32_t>(state_->ring.size()); }

 private:
  SdlSoundDevice& device_;
  std::unique_ptr<StreamState> state_;
  int channel_;
};

}  // namespace

std::vector<uint8_t> convertForMixer(const WaveFormat& format, std::span<const uint8_t> samples,
                                     const SdlSoundDevice::MixerFormat& mixer) {
  // The whole block in one conversion: SDL's audio streams hold back the
  // resampler's last packet even when flushed, and an effect must not lose
  // its tail.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, sdlFormatOf(format), static_cast<Uint8>(format.channels),
                        static_cast<int>(format.samplesPerSec), mixer.format, static_cast<Uint8>(mixer.channels),
                        mixer.rate) < 0) {
    return {};
  }
  const size_t whole = samples.size() - samples.size() % format.blockAlign;
  if (whole == 0 || whole > static_cast<size_t>(INT32_MAX / std::max(cvt.len_mult, 1))) return {};
  cvt.len = static_cast<int>(whole);
  std::vector<uint8_t> out(whole * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::copy_n(samples.begin(), whole, out.begin());
  cvt.buf = out.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return {};
  out.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : whole);
  return out;
}

SdlSoundDevice::~SdlSoundDevice() { close(); }

bool SdlSoundDevice::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The music may have opened the mixer already: share it as it is (opening
  // it in another format would close it under the music).
  int rate = kMixerRate, channels = kMixerChannels;
  Uint16 format = AUDIO_S16SYS;
  const bool shared = Mix_QuerySpec(&rate, &format, &channels) != 0;
  if (!shared) {
    rate = kMixerRate;
    format = AUDIO_S16SYS;
    channels = kMixerChannels;
  }
  // No format changes allowed: SDL converts to the device, so the mixer's
  // format is exactly the one asked for.
  if (Mix_OpenAudioDevice(rate, format, channels, kMixerPeriod, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&mixer_.rate, &mixer_.format, &mixer_.channels);
  open_ = true;
  return true;
}

void SdlSoundDevice::close() {
  if (!open_) return;
  open_ = false;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSoundDevice::takeChannel() {
  auto free = std::find(channelsInUse_.begin(), channelsInUse_.end(), false);
  if (free == channelsInUse_.end()) {
    channelsInUse_.resize(channelsInUse_.size() + kChannelsStep, false);
    Mix_AllocateChannels(static_cast<int>(channelsInUse_.size()));
    // Nobody else's "any free channel" may land on ours.
    Mix_ReserveChannels(static_cast<int>(channelsInUse_.size()));
    free = std::find(channelsInUse_.begin(), channelsInUse_.end(), false);
  }
  *free = true;
  return static_cast<int>(free - channelsInUse_.begin());
}

void SdlSoundDevice::giveChannel(int channel) {
  if (channel >= 0 && static_cast<size_t>(channel) < channelsInUse_.size()) channelsInUse_[static_cast<size_t>(channel)] = false;
}

std::unique_ptr<SoundBuffer> SdlSoundDevice::createBuffer(const WaveFormat& format, uint32_t bytes) {
  if (!open_ || !isPlayablePcm(format) || bytes < format.blockAlign) return nullptr;
  auto samples = std::make_shared<SdlSamples>();
  samples->format = format;
  samples->size = bytes;
  const std::vector<uint8_t> quiet(bytes, format.bitsPerSample == 8 ? 0x80 : 0);
  samples->converted = convertForMixer(format, quiet, mixer_);
  if (samples->converted.empty()) return nullptr;
  samples->chunk = Mix_QuickLoad_RAW(samples->converted.data(), static_cast<Uint32>(samples->converted.size()));
  if (!samples->chunk) return nullptr;
  return std::make_unique<SdlBuffer>(*this, std::move(samples), takeChannel());
}

std::unique_ptr<SoundBuffer> SdlSoundDevice::duplicate(SoundBuffer& original) {
  auto* from = dynamic_cast<SdlBuffer*>(&original);
  if (!open_ || !from) return nullptr;
  return std::make_unique<SdlBuffer>(*this, from->samples(), takeChannel());
}

std::unique_ptr<StreamBuffer> SdlSoundDevice::createStream(const WaveFormat& format, uint32_t bytes) {
  if (!open_ || !isPlayablePcm(format) || bytes < 256u * format.blockAlign) return nullptr;
  auto state = std::make_unique<StreamState>();
  state->format = format;
  state->ring.assign(bytes, format.bitsPerSample == 8 ? 0x80 : 0);
  state->converter = SDL_NewAudioStream(sdlFormatOf(format), static_cast<Uint8>(format.channels),
                                        static_cast<int>(format.samplesPerSec), mixer_.format,
                                        static_cast<Uint8>(mixer_.channels), mixer_.rate);
  if (!state->converter) return nullptr;
  state->silence.assign(static_cast<size_t>(kMixerPeriod * mixer_.frameBytes()), 0);
  state->chunk = Mix_QuickLoad_RAW(state->silence.data(), static_cast<Uint32>(state->silence.size()));
  if (!state->chunk) {
    SDL_FreeAudioStream(state->converter);
    return nullptr;
  }
  return std::make_unique<SdlStream>(*this, std::move(state), takeChannel());
}

}  // namespace kestrel
