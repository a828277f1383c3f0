/*
 * Runs the program with no window, replaying a script and keeping the results in memory. One
 * object serves as the video, input, clock, window and CD devices. beginFrame drives the run: it
 * counts the frame, advances the clock, writes the shots that are due, then applies the script's
 * events. Events change the key and mouse state that the read methods copy out, and queue messages
 * for peekMessage. A queued Close message ends the run, and finish() must follow to write the last
 * shots.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/png_image.h"

namespace kestrel {

namespace {
// Adds in 64 bits so that two extreme values cannot overflow, then holds the sum in lo..hi; lo
// must not exceed hi. 630 + 50 in 0..639 gives 639.
int32_t clampedSum(int32_t a, int32_t b, int32_t lo, int32_t hi) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, lo, hi));
}

void printMessageBox(std::string_view text, std::string_view caption) {
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
}
}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(std::move(options)) {
  // beginFrame walks the script with one index and stops at the first later event, so the order
  // must hold; a stable sort keeps events of one frame in script order.
  std::stable_sort(options_.script.begin(), options_.script.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  // The window comes up in the foreground.
  post({WindowMessage::Kind::Activate, true});
}

Platform HeadlessBackend::platform() {
  Platform p;
  p.video = this;
  p.input = this;
  p.clock = this;
  p.window = this;
  p.cdAudio = this;
  p.sound = &sound_;
  p.messageBox = &printMessageBox;
  return p;
}

bool HeadlessBackend::perform(DisplayStep step) { return options_.failDisplay != step; }

bool HeadlessBackend::perform(InputStep step) { return options_.failInput != step; }

void HeadlessBackend::present(const Surface& front) {
  // Only the address is kept: the surface must still be alive when a later takeShots reads it.
  front_ = &front;
  ++presented_;
}

bool HeadlessBackend::readKeyboard(uint8_t keys[256]) {
  std::copy(keys_.begin(), keys_.end(), keys);
  return true;
}

MouseRead HeadlessBackend::readMouse(MouseState& state) {
  state = mouse_;
  // A press shows on the read after it even when its release came in the
  // same frame, as the SDL front latches it: a recorded quick click replays.
  if (pressedSinceRead_.left) state.left = 0x80;
  if (pressedSinceRead_.right) state.right = 0x80;
  pressedSinceRead_ = {};
  // Motion is relative and adds up between reads, so a read takes it and starts again from zero.
  mouse_.dx = mouse_.dy = 0;
  return MouseRead::Ok;
}

bool HeadlessBackend::peekMessage(WindowMessage& message) {
  if (messages_.empty()) return false;
  message = messages_.front();
  messages_.pop_front();
  return true;
}

void HeadlessBackend::waitMessage() {
  // Nothing else can ever arrive in a headless run: waiting would be for ever.
  if (messages_.empty()) {
    // The first reason stays: a Quit followed by a wait still reports Quit.
    if (!endReason_) endReason_ = ExitReason::Idle;
    post({WindowMessage::Kind::Close});
  }
}

void HeadlessBackend::beginFrame() {
  // With frames = 2, two calls advance the run and the third posts Close, leaving frame and clock
  // as they were.
  if (options_.frames >= 0 && frame_ >= options_.frames) {
    if (!endReason_) endReason_ = ExitReason::Frames;
    post({WindowMessage::Kind::Close});
    return;
  }
  ++frame_;
  now_ += options_.tickMs;
  // This comes before the new frame is drawn, while front_ still shows the one before. A shot for
  // frame 40 is queued in frame 40 and written as frame 41 begins.
  takeShots(frame_ - 1);
  while (next_ < options_.script.size() && options_.script[next_].frame <= frame_) {
    apply(options_.script[next_++]);
  }
}

void HeadlessBackend::framePresented(const Surface& front) { front_ = &front; }

void HeadlessBackend::apply(const ScriptEvent& e) {
  using K = ScriptEvent::Kind;
  switch (e.kind) {
    case K::Mouse:
      // A script may say any int: the sums are held where they enter.
      mouse_.dx = clampedSum(mouse_.dx, e.dx, -kMouseMotionLimit, kMouseMotionLimit);
      mouse_.dy = clampedSum(mouse_.dy, e.dy, -kMouseMotionLimit, kMouseMotionLimit);
      pointerX_ = clampedSum(pointerX_, e.dx, 0, options_.windowWidth - 1);
      pointerY_ = clampedSum(pointerY_, e.dy, 0, options_.windowHeight - 1);
      post({WindowMessage::Kind::MouseMove, true, true, pointerX_, pointerY_});
      break;
    case K::Down:
    case K::Up: {
      const uint8_t v = e.kind == K::Down ? 0x80 : 0;
      (e.left ? mouse_.left : mouse_.right) = v;
      if (v) (e.left ? pressedSinceRead_.left : pressedSinceRead_.right) = true;
      post({e.kind == K::Down ? WindowMessage::Kind::ButtonDown : WindowMessage::Kind::ButtonUp, true, e.left,
            pointerX_, pointerY_});
      break;
    }
    // The scan code must be 0..255, which parseLine ensures for script files.
    case K::Key: keys_[static_cast<size_t>(e.scanCode)] = e.pressed ? 0x80 : 0; break;
    case K::Shot: pendingShots_.emplace_back(e.frame, e.name); break;
    case K::Quit:
      if (!endReason_) endReason_ = ExitReason::Quit;
      post({WindowMessage::Kind::Close});
      break;
  }
}

void HeadlessBackend::takeShots(int upToFrame) {
  auto due = [&](const auto& s) { return s.first <= upToFrame; };
  for (const auto& [frame, name] : pendingShots_) {
    if (frame > upToFrame) continue;
    const std::filesystem::path file = options_.shotDir / name;
    // The shot's folder is made when it is missing; "cannot write" then
    // means the folder cannot hold the file.
    std::error_code madeFolder;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), madeFolder);
    if (!front_) {
      shotErrors_.push_back(name + ": no frame was presented");
    } else if (madeFolder) {
      shotErrors_.push_back("cannot write " + file.string() + ": cannot make the folder " +
                            file.parent_path().string() + ": " + madeFolder.message());
    } else if (const auto written = writePng(file, *front_); !written) {
      shotErrors_.push_back(written.error().reason);
    }
  }
  // Failed shots are dropped too, so each is tried once and reported once.
  std::erase_if(pendingShots_, due);
}

Result<> HeadlessBackend::finish() {
  // No beginFrame follows the last frame, so its shots are still queued; the highest limit makes
  // them due.
  takeShots(std::numeric_limits<int>::max());
  if (shotErrors_.empty()) return {};
  return fail(shotErrors_.front());
}

}  // namespace kestrel
