// The open dialogue box every frame: drawn, then the click that closes it.
// An ordinary box lets the stage script run on; a choice box takes the
// answer under the cursor, fades the screen and sends the script down that
// answer's branch.
#include "battle/battle_shared.h"
#include "battle/dialogue_box.h"
#include "battle/script_link.h"
#include "battle/transitions.h"
#include "media/sound_bank.h"

namespace kestrel {

namespace {

constexpr int kAnswerSound = 37;

}  // namespace

void DialogueBox::update() {
  if (!open) return;
  draw();
  if (!leftClicked()) return;
  // The click is the box's: no part after it sees it this frame.
  consumeClick();
  takeClick();
}

void DialogueBox::takeClick() {
  if (choice != DialogueBox::kChoiceBox) {
    open = 0;
    if (battleHost.script) battleHost.script->unblock();
    return;
  }
  story.scriptChoice = zoneUnderCursor();
  if (story.scriptChoice == 0) return;
  PlayEffect(kAnswerSound);
  startTransition(transition_mode::kChoiceFadeOut);
  if (battleHost.script) battleHost.script->switchToChoiceScript(story.scriptChoice);
  open = 0;
  choice = 0;
}

}  // namespace kestrel
