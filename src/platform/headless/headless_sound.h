#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/sound_device.h"

namespace kestrel {

// One call the game made on the headless sound device.
struct SoundCall {
  enum class Op {
    Open, Close, Create, Duplicate, Write, Play, Stop, Status, Position, SetPosition, Restore, Release,
    CreateStream, WriteStream, PlayStream, StopStream, StreamPosition,
  };
  Op op = Op::Open;
  int buffer = -1;     // the buffer's number (in order of creation), -1 for the device
  uint32_t value = 0;  // Play: 1 looping; Status: the bits; Position/SetPosition: bytes;
                       // Create/CreateStream: bytes; Write/WriteStream: bytes written;
                       // Duplicate: the original's number
  uint32_t tick = 0;   // the clock when it was made
  bool ok = true;      // whether the call succeeded
};

std::string_view soundOpName(SoundCall::Op op);

// A sound device without sound: buffers "play" for their length on the
// platform's clock, so which buffer is busy at a given frame is exactly as
// on real hardware, and every call is logged for tests to read.
class HeadlessSoundDevice final : public SoundDevice {
 public:
  struct State;  // shared with the buffers, which may outlive a call

  HeadlessSoundDevice();
  ~HeadlessSoundDevice() override;
  HeadlessSoundDevice(const HeadlessSoundDevice&) = delete;
  HeadlessSoundDevice& operator=(const HeadlessSoundDevice&) = delete;

  bool open() override;
  void close() override;
  std::unique_ptr<SoundBuffer> createBuffer(const WaveFormat& format, uint32_t bytes) override;
  std::unique_ptr<SoundBuffer> duplicate(SoundBuffer& original) override;
  std::unique_ptr<StreamBuffer> createStream(const WaveFormat& format, uint32_t bytes) override;

  // Failures a test can ask for.
  bool failOpen = false;
  bool failDuplicate = false;
  int createsAllowed = -1;  // buffers createBuffer may still make; -1 for no limit

  const std::vector<SoundCall>& calls() const;
  void clearCalls();
  // The number the device gave a buffer it made (-1 for a foreign one).
  static int numberOf(const SoundBuffer* buffer);
  // Whether the buffer holds the samples last written to it (false after a
  // loss until written again).
  static bool holdsSamples(const SoundBuffer* buffer);
  // Loses the memory of every live buffer, as a task switch can.
  void loseAll();
  int liveBuffers() const;
  bool isOpen() const;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace kestrel
