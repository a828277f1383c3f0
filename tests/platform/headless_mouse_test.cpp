// The headless backend's mouse, as a script drives it: a press within a
// frame shows on that frame's read, as the SDL front latches it, and sums
// of motion the script may make arbitrarily large stay within their bounds.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace kestrel {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct Frame {
  MouseState mouse;
  std::vector<WindowMessage> messages;
};

// Runs `frames` frames of a script, reading the mouse once in each as the game does.
std::vector<Frame> run(std::vector<ScriptEvent> script, int frames) {
  HeadlessOptions o;
  o.script = std::move(script);
  HeadlessBackend backend(o);
  std::vector<Frame> out;
  for (int f = 0; f < frames; ++f) {
    backend.beginFrame();
    Frame frame;
    for (WindowMessage m; backend.peekMessage(m);) frame.messages.push_back(m);
    EXPECT_EQ(backend.readMouse(frame.mouse), MouseRead::Ok);
    out.push_back(frame);
  }
  return out;
}

TEST(HeadlessMouse, AQuickClickReadsDownForItsFrame) {
  const auto frames = run({ScriptEvent::button(1, true, true), ScriptEvent::button(1, false, true),
                           ScriptEvent::button(2, true, false), ScriptEvent::button(2, false, false)},
                          3);
  EXPECT_EQ(frames[0].mouse.left, 0x80);
  EXPECT_EQ(frames[0].mouse.right, 0);
  EXPECT_EQ(frames[1].mouse.left, 0);
  EXPECT_EQ(frames[1].mouse.right, 0x80);
  EXPECT_EQ(frames[2].mouse.left, 0);
  EXPECT_EQ(frames[2].mouse.right, 0);
}

TEST(HeadlessMouse, MotionAndPointerSumsStayInBounds) {
  const auto frames =
      run({ScriptEvent::mouse(1, kMax, kMax), ScriptEvent::mouse(1, kMax, kMax), ScriptEvent::mouse(2, kMin, kMin),
           ScriptEvent::mouse(2, kMin, kMin), ScriptEvent::mouse(3, 5, 7)},
          3);
  EXPECT_EQ(frames[0].mouse.dx, kMouseMotionLimit);
  EXPECT_EQ(frames[0].mouse.dy, kMouseMotionLimit);
  EXPECT_EQ(frames[1].mouse.dx, -kMouseMotionLimit);
  EXPECT_EQ(frames[1].mouse.dy, -kMouseMotionLimit);
  EXPECT_EQ(frames[2].mouse.dx, 5);
  EXPECT_EQ(frames[2].mouse.dy, 7);
  // The pointer the window sees: at the far corner, at the near one, then 5 and 7 in.
  ASSERT_FALSE(frames[0].messages.empty());
  EXPECT_EQ(frames[0].messages.back().x, 639);
  EXPECT_EQ(frames[0].messages.back().y, 479);
  ASSERT_FALSE(frames[1].messages.empty());
  EXPECT_EQ(frames[1].messages.back().x, 0);
  EXPECT_EQ(frames[1].messages.back().y, 0);
  ASSERT_FALSE(frames[2].messages.empty());
  EXPECT_EQ(frames[2].messages.back().x, 5);
  EXPECT_EQ(frames[2].messages.back().y, 7);
}

}  // namespace
}  // namespace kestrel
