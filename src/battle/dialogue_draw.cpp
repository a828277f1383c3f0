// Drawing the open dialogue box: the frame, the portrait, the click mark,
// the name bar with the speaker's name and the text's lines; a choice box
// lights the answer under the cursor.
#include <cstddef>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/dialogue_box.h"
#include "battle/dialogue_layout.h"
#include "battle/dialogue_lines.h"
#include "media/sound_bank.h"
#include "media/text_draw.h"

namespace kestrel {

namespace {

namespace L = dialogue_layout;

constexpr int kNormalFont = 0;
constexpr int kHighlightFont = 1;
constexpr int kHoverSound = 38;

// The click mark's clock runs through its ten frames once a second.
constexpr double kClickFramesPerMs = 0.01;

int advanceClickClock(int32_t frameDeltaMs) {
  double& clock = dialogueShared.clickClock;
  clock += frameDeltaMs * kClickFramesPerMs;
  if (clock >= L::kClickFrames) clock -= L::kClickFrames;
  return static_cast<int>(clock);
}

const L::Place* placeOf(int position) {
  if (position != L::kTopBox && position != L::kBottomBox) return nullptr;
  return &L::kPlaces[position - 1];
}

// The line the cursor lights: line 0 in zone 1, line 2 in zone 2.
int litLine(int zone) { return zone == 1 ? 0 : zone == 2 ? 2 : -1; }

// A newly lit answer is heard once; leaving both zones forgets it.
void hover(int zone) {
  if (zone == 0) {
    dialogueShared.hoverZone = 0;
    return;
  }
  if (dialogueShared.hoverZone == zone) return;
  PlayEffect(kHoverSound);
  dialogueShared.hoverZone = zone;
}

}  // namespace

int DialogueBox::zoneUnderCursor() const {
  const int x = scene_.menu ? scene_.menu->cursorX : -1;
  const int y = scene_.menu ? scene_.menu->cursorY : -1;
  for (std::size_t z = 0; z < std::size(L::kZones); ++z)
    if (L::kZones[z].holds(x, y)) return static_cast<int>(z) + 1;
  return 0;
}

void DialogueBox::draw() {
  const int frame = advanceClickClock(scene_.frameDeltaMs);
  Surface* target = scene_.screen().drawTarget;
  const L::Place* place = placeOf(position);
  // A box at no known place waits for its click unseen (a choice box still
  // hears the cursor over its answers).
  if (!place || !target) {
    if (choice == DialogueBox::kChoiceBox) hover(zoneUnderCursor());
    return;
  }
  target->bltFast(place->box.x, place->box.y, *boxPicture->sp_surface, &L::kBoxSource, true);
  const PortraitSlot& slot = portraits[static_cast<std::size_t>(static_cast<uint8_t>(portrait))];
  if (slot.picture && slot.picture->sp_surface)
    target->bltFast(place->portrait.x, place->portrait.y, *slot.picture->sp_surface, &L::kPortraitSource, true);
  const Rect mark = L::clickFrame(frame);
  target->bltFast(place->click.x, place->click.y, *clickPicture->sp_surface, &mark, true);
  target->bltFast(place->nameBar.x, place->nameBar.y, *nameBar->sp_surface, &L::kNameBarSource, false);
  DrawString(*target, place->text.x + L::kNameDx, place->text.y + L::kNameDy, dialogueShared.speakerName, kNormalFont);
  drawLines(*target, place->text.x, place->text.y);
}

// An ordinary box shows one line, or all three when the second has words;
// a choice box shows all three and lights the answer under the cursor.
void DialogueBox::drawLines(Surface& target, int x, int y) {
  const auto lines = splitDialogueLines(text, textLength);
  const bool isChoice = choice == DialogueBox::kChoiceBox;
  if (!isChoice && lines[1].empty()) {
    DrawString(target, x, y, lines[0].c_str(), kNormalFont);
    return;
  }
  const int zone = isChoice ? zoneUnderCursor() : 0;
  if (isChoice) hover(zone);
  for (int i = 0; i < L::kLines; ++i) {
    const int font = i == litLine(zone) ? kHighlightFont : kNormalFont;
    DrawString(target, x, y + L::kLineStep * i, lines[static_cast<std::size_t>(i)].c_str(), font);
  }
}

}  // namespace kestrel
