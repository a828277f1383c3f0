/*
 * Simulates sound playback by arithmetic: a playing buffer keeps the tick and byte position it
 * started from, and its position is worked out from the platform clock when asked. The device
 * hands out buffers and streams that share its State through a shared_ptr, so they can still log
 * and unregister after the device is gone. Nothing runs between calls, so the end of a buffer that
 * does not loop is noticed only when a later call runs settle().
 */
#include "platform/headless/headless_sound.h"

#include <algorithm>

#include "platform/platform.h"

namespace kestrel {

namespace {
uint32_t now() { return platform.clock ? platform.clock->ticks() : 0; }

// Bytes played in `ms` milliseconds (64-bit: a long run must not wrap).
uint64_t bytesIn(uint32_t ms, uint32_t perSecond) { return uint64_t{ms} * perSecond / 1000; }

class HeadlessBuffer;
}  // namespace

struct HeadlessSoundDevice::State {
  std::vector<SoundCall> calls;
  // Not owned: a buffer adds itself when built and takes itself out when destroyed, so loseAll
  // meets no dead pointer.
  std::vector<HeadlessBuffer*> live;
  int nextNumber = 0;
  bool open = false;

  bool log(SoundCall::Op op, int buffer, uint32_t value, bool ok = true) {
    calls.push_back({op, buffer, value, now(), ok});
    return ok;
  }
};

namespace {

using Op = SoundCall::Op;

// The samples of a buffer and its duplicates: one block, as duplicates share
// their memory.
struct SharedSamples {
  std::vector<uint8_t> bytes;
};

class HeadlessBuffer final : public SoundBuffer {
 public:
  // state_ is declared before number_ and so is set first; number_ must read the member, as the
  // parameter has been moved from.
  HeadlessBuffer(std::shared_ptr<HeadlessSoundDevice::State> state, const WaveFormat& format,
                 std::shared_ptr<SharedSamples> samples)
      : state_(std::move(state)), format_(format), samples_(std::move(samples)), number_(state_->nextNumber++) {
    state_->live.push_back(this);
  }
  ~HeadlessBuffer() override {
    std::erase(state_->live, this);
    state_->log(Op::Release, number_, 0);
  }

  bool write(std::span<const uint8_t> samples) override {
    if (lost_) return state_->log(Op::Write, number_, 0, false);
    // Longer input is cut to the buffer's size, and shorter input leaves the rest as it was;
    // duplicates see the change, as the block is shared.
    const size_t n = std::min(samples.size(), samples_->bytes.size());
    std::copy_n(samples.begin(), n, samples_->bytes.begin());
    filled_ = true;
    return state_->log(Op::Write, number_, static_cast<uint32_t>(n));
  }

  bool play(bool looping) override {
    if (lost_) return state_->log(Op::Play, number_, looping, false);
    // A buffer that has run out must count as stopped first, or the old start tick would be kept
    // and the sound would not start again.
    settle();
    // On a buffer still playing, the start tick is left alone and the sound runs on instead of
    // starting over.
    if (!playing_) startTick_ = now();
    playing_ = true;
    looping_ = looping;
    return state_->log(Op::Play, number_, looping);
  }

  void stop() override {
    settle();
    // Read while playing_ is still true: afterwards currentPosition() would give the old start. A
    // later play() goes on from here.
    startPos_ = currentPosition();
    playing_ = false;
    state_->log(Op::Stop, number_, 0);
  }

  uint32_t status() override {
    settle();
    const uint32_t bits = (playing_ ? kSoundPlaying : 0) | (playing_ && looping_ ? kSoundLooping : 0) |
                          (lost_ ? kSoundLost : 0);
    state_->log(Op::Status, number_, bits);
    return bits;
  }

  uint32_t position() override {
    settle();
    const uint32_t p = currentPosition();
    state_->log(Op::Position, number_, p);
    return p;
  }

  bool setPosition(uint32_t bytes) override {
    // Otherwise a finished buffer, still marked as playing, would sound again from the new
    // position.
    settle();
    if (bytes >= size()) return state_->log(Op::SetPosition, number_, bytes, false);
    startPos_ = bytes;
    startTick_ = now();
    return state_->log(Op::SetPosition, number_, bytes);
  }

  bool restore() override {
    // Writes and plays are accepted again, but filled_ stays false until samples are written anew.
    lost_ = false;
    return state_->log(Op::Restore, number_, 0);
  }

  uint32_t size() const override { return static_cast<uint32_t>(samples_->bytes.size()); }

  void lose() {
    settle();
    lost_ = true;
    filled_ = false;
    playing_ = false;
    startPos_ = 0;
  }

  int number() const { return number_; }
  bool filled() const { return filled_; }
  const WaveFormat& format() const { return format_; }
  const std::shared_ptr<SharedSamples>& samples() const { return samples_; }

 private:
  // Where the play position has got to since the buffer started.
  uint32_t currentPosition() const {
    if (!playing_) return startPos_;
    // The unsigned difference holds across a wrap of the tick counter. At 22050 bytes per second,
    // a start at 1000 and 500 ms give 1000 + 11025 = 12025.
    const uint64_t p = startPos_ + bytesIn(now() - startTick_, bytesPerSecond(format_));
    // In an 8000-byte buffer, 12025 becomes 4025 when looping and 8000 when not, which settle()
    // takes as the end.
    return static_cast<uint32_t>(looping_ ? p % size() : std::min<uint64_t>(p, size()));
  }
  // A buffer that has played to its end stops there, back at position 0.
  void settle() {
    if (playing_ && !looping_ && currentPosition() >= size()) {
      playing_ = false;
      startPos_ = 0;
    }
  }

  std::shared_ptr<HeadlessSoundDevice::State> state_;
  WaveFormat format_;
  std::shared_ptr<SharedSamples> samples_;
  int number_;
  bool playing_ = false;
  bool looping_ = false;
  bool lost_ = false;
  bool filled_ = false;
  uint32_t startPos_ = 0;   // the position when it last started (or stopped)
  uint32_t startTick_ = 0;  // the clock when it last started
};

// A ring that plays round until stopped; it is not in the live list, so loseAll leaves it alone.
class HeadlessStream final : public StreamBuffer {
 public:
  HeadlessStream(std::shared_ptr<HeadlessSoundDevice::State> state, const WaveFormat& format, uint32_t bytes)
      : state_(std::move(state)), format_(format), bytes_(bytes, 0), number_(state_->nextNumber++) {}
  ~HeadlessStream() override { state_->log(Op::Release, number_, 0); }

  bool write(uint32_t offset, std::span<const uint8_t> samples) override {
    if (offset >= bytes_.size() || samples.size() > bytes_.size()) {
      return state_->log(Op::WriteStream, number_, static_cast<uint32_t>(samples.size()), false);
    }
    // The write wraps: 4 bytes at offset 6 of an 8-byte ring land at 6, 7, 0 and 1.
    for (size_t i = 0; i < samples.size(); ++i) bytes_[(offset + i) % bytes_.size()] = samples[i];
    return state_->log(Op::WriteStream, number_, static_cast<uint32_t>(samples.size()));
  }
  bool play() override {
    if (!playing_) startTick_ = now();
    playing_ = true;
    return state_->log(Op::PlayStream, number_, 1);
  }
  void stop() override {
    // Taken before playing_ is cleared, since current() would then return the old startPos_.
    startPos_ = current();
    playing_ = false;
    state_->log(Op::StopStream, number_, 0);
  }
  uint32_t position() override {
    const uint32_t p = current();
    state_->log(Op::StreamPosition, number_, p);
    return p;
  }
  uint32_t size() const override { return static_cast<uint32_t>(bytes_.size()); }

 private:
  uint32_t current() const {
    if (!playing_) return startPos_;
    return static_cast<uint32_t>((startPos_ + bytesIn(now() - startTick_, bytesPerSecond(format_))) % bytes_.size());
  }

  std::shared_ptr<HeadlessSoundDevice::State> state_;
  WaveFormat format_;
  std::vector<uint8_t> bytes_;
  int number_;
  bool playing_ = false;
  uint32_t startPos_ = 0;
  uint32_t startTick_ = 0;
};

}  // namespace

std::string_view soundOpName(SoundCall::Op op) {
  static constexpr std::string_view kNames[] = {
      "open",  "close",   "create",   "duplicate",    "write",        "play",        "stop",       "status",
      "position", "set-position", "restore", "release", "create-stream", "write-stream", "play-stream",
      "stop-stream", "stream-position",
  };
  // The names must stay in the order of the Op enum, whose value is the index.
  return kNames[static_cast<size_t>(op)];
}

HeadlessSoundDevice::HeadlessSoundDevice() : state_(std::make_shared<State>()) {}
HeadlessSoundDevice::~HeadlessSoundDevice() = default;

bool HeadlessSoundDevice::open() {
  state_->open = !failOpen;
  return state_->log(Op::Open, -1, 0, state_->open);
}

void HeadlessSoundDevice::close() {
  // Closing blocks new buffers and streams; those already handed out go on working.
  state_->open = false;
  state_->log(Op::Close, -1, 0);
}

std::unique_ptr<SoundBuffer> HeadlessSoundDevice::createBuffer(const WaveFormat& format, uint32_t bytes) {
  const bool allowed = createsAllowed != 0;
  if (!state_->open || !allowed || !isPlayablePcm(format) || bytes < format.blockAlign) {
    state_->log(Op::Create, -1, bytes, false);
    return nullptr;
  }
  // Only a successful create uses up the allowance: 2 permits two buffers, 0 refuses, and -1 is
  // never counted down.
  if (createsAllowed > 0) --createsAllowed;
  auto samples = std::make_shared<SharedSamples>();
  // Silence is 0x80 in unsigned 8-bit PCM and 0 in 16-bit.
  samples->bytes.assign(bytes, format.bitsPerSample == 8 ? 0x80 : 0);
  auto buffer = std::make_unique<HeadlessBuffer>(state_, format, std::move(samples));
  state_->log(Op::Create, buffer->number(), bytes);
  return buffer;
}

std::unique_ptr<SoundBuffer> HeadlessSoundDevice::duplicate(SoundBuffer& original) {
  auto* from = dynamic_cast<HeadlessBuffer*>(&original);
  if (!state_->open || failDuplicate || !from) {
    state_->log(Op::Duplicate, -1, static_cast<uint32_t>(numberOf(&original)), false);
    return nullptr;
  }
  // The duplicate shares the sample block but has its own number, position and state, and does not
  // use up createsAllowed.
  auto buffer = std::make_unique<HeadlessBuffer>(state_, from->format(), from->samples());
  state_->log(Op::Duplicate, buffer->number(), static_cast<uint32_t>(from->number()));
  return buffer;
}

std::unique_ptr<StreamBuffer> HeadlessSoundDevice::createStream(const WaveFormat& format, uint32_t bytes) {
  if (!state_->open || !isPlayablePcm(format) || bytes < format.blockAlign) {
    state_->log(Op::CreateStream, -1, bytes, false);
    return nullptr;
  }
  auto stream = std::make_unique<HeadlessStream>(state_, format, bytes);
  // The stream took its number in its constructor, so the count already stands one past it.
  state_->log(Op::CreateStream, state_->nextNumber - 1, bytes);
  return stream;
}

const std::vector<SoundCall>& HeadlessSoundDevice::calls() const { return state_->calls; }
void HeadlessSoundDevice::clearCalls() { state_->calls.clear(); }

int HeadlessSoundDevice::numberOf(const SoundBuffer* buffer) {
  const auto* b = dynamic_cast<const HeadlessBuffer*>(buffer);
  return b ? b->number() : -1;
}

bool HeadlessSoundDevice::holdsSamples(const SoundBuffer* buffer) {
  const auto* b = dynamic_cast<const HeadlessBuffer*>(buffer);
  return b && b->filled();
}

void HeadlessSoundDevice::loseAll() {
  for (HeadlessBuffer* b : state_->live) b->lose();
}

int HeadlessSoundDevice::liveBuffers() const { return static_cast<int>(state_->live.size()); }
bool HeadlessSoundDevice::isOpen() const { return state_->open; }

}  // namespace kestrel
