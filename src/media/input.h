#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrel {

// DirectInput scan codes the game reads.
inline constexpr int kScanEscape = 0x01;
inline constexpr int kScanTab = 0x0F;
inline constexpr int kScanLeftAlt = 0x38;
inline constexpr int kScanSpace = 0x39;

// The keyboard and mouse, sampled once at the start of every frame, with the
// previous frame's buttons and keys kept so that screens can see a new press.
// Screens keep their own cursors and move them by 2 x the frame's motion.
class Input {
 public:
  Input();  // brings the devices up; each failure shows a message and goes on
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  void Update();
  bool IsKeyDown(int scanCode) const { return (keys[static_cast<std::size_t>(scanCode & 0xFF)] & 0x80) != 0; }
  bool leftClicked() const { return leftButton != 0 && prevLeftButton == 0; }
  bool rightClicked() const { return rightButton != 0 && prevRightButton == 0; }

  int32_t mouseDX = 0;
  int32_t mouseDY = 0;
  int32_t leftButton = 0;
  int32_t rightButton = 0;
  int32_t prevLeftButton = 0;
  int32_t prevRightButton = 0;
  std::array<uint8_t, 256> keys{};
  std::array<uint8_t, 256> prevKeys{};  // only scan codes 0..59 are kept

 private:
  bool hasMouse_ = false;
};

}  // namespace kestrel
