#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "media/sprite.h"
#include "platform/surface.h"

namespace kestrel {

class BattleScene;

// The dialogue box of the battle scene: one group of up to three lines of
// story text with the speaker's portrait and name, over the map, holding
// the script until the player clicks; as a choice box it offers two
// answers and sends stage 23 down one of two branches.
class DialogueBox {
 public:
  explicit DialogueBox(BattleScene& scene);
  ~DialogueBox();
  DialogueBox(const DialogueBox&) = delete;
  DialogueBox& operator=(const DialogueBox&) = delete;

  // Command 6: the box at `position` (1 top, 2 bottom) for `speaker` with
  // `expression`, showing the `length` bytes of Johab text at `text`, which
  // stay in the script's buffer.
  void openBox(int position, int speaker, int expression, const uint8_t* text, int length);
  // The script's buffer that holds the text is being freed.
  void forgetText(const uint8_t* bufferBegin, const uint8_t* bufferEnd);
  // Every frame: draws the open box and takes its click.
  void update();
  void draw();

  struct PortraitSlot {
    int loaded = 0;
    std::unique_ptr<Sprite> picture;
  };

  std::unique_ptr<Sprite> boxPicture;
  std::array<PortraitSlot, 100> portraits;
  std::unique_ptr<Sprite> clickPicture;
  std::unique_ptr<Sprite> nameBar;
  int open = 0;
  int position = 0;
  const uint8_t* text = nullptr;
  int textLength = 0;
  int8_t portrait = 0;
  uint8_t choice = 0;  // 0 ordinary box, kChoiceBox

  static constexpr uint8_t kChoiceBox = 99;

 private:
  void loadPortrait(int number);
  // The answer zone (1 or 2) under the battle cursor, 0 outside both.
  int zoneUnderCursor() const;
  void drawLines(Surface& target, int x, int y);
  void takeClick();

  BattleScene& scene_;
};

// What the box shares across the game: the speaker's name, the click mark's
// clock and the answer zone under the cursor in the last drawn frame.
struct DialogueShared {
  const char* speakerName = nullptr;
  double clickClock = 0;
  int hoverZone = 0;

  void reset() { *this = DialogueShared{}; }
};

extern DialogueShared dialogueShared;

}  // namespace kestrel
