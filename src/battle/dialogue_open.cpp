// Opening the dialogue box for a line group of the stage script: the
// speaker's portrait (with the later story's looks), name and text.
#include <cstddef>
#include <functional>
#include <string>

#include "battle/battle_shared.h"
#include "battle/dialogue_box.h"
#include "battle/dialogue_layout.h"
#include "battle/script_link.h"
#include "platform/fatal_error.h"
#include "rules/portrait_table.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

namespace L = dialogue_layout;

// Character 2 wears the later look from stage 23 on, before the rest of
// the party does.
constexpr int kEarlyLateSpeaker = 2;
constexpr int kEarlyLateAfterStage = 22;

// A speaker or an expression the table has no portrait for comes from a
// damaged script.
void requirePortraitEntry(int speaker, int expression) {
  if (speaker >= 0 && speaker < kPortraitSpeakers && expression >= 0 && expression < kPortraitExpressions) return;
  FatalError("script Reading ERROR!!!", "dialogue speaker " + std::to_string(speaker) + " expression " +
                                            std::to_string(expression) + ": the portraits have speakers 0 to " +
                                            std::to_string(kPortraitSpeakers - 1) + " and expressions 0 to " +
                                            std::to_string(kPortraitExpressions - 1));
}

bool wearsLateLook(int speaker) {
  if (speaker >= kLateLookSpeakers) return false;
  return story.lateStory || (battleHost.stage > kEarlyLateAfterStage && speaker == kEarlyLateSpeaker);
}

int portraitOf(int speaker, int expression) {
  const auto s = static_cast<std::size_t>(speaker);
  int number = PortraitTable[s][static_cast<std::size_t>(expression)];
  if (wearsLateLook(speaker)) number += LatePortraitOffset[s];
  return number;
}

// The unit type's name; the speakers past the unit types have none.
const char* nameOf(int speaker) {
  if (speaker >= kUnitTypeCount) return nullptr;
  return UnitTypeTable[static_cast<std::size_t>(speaker)].name;
}

}  // namespace

void DialogueBox::openBox(int boxPosition, int speaker, int expression, const uint8_t* boxText, int length) {
  requirePortraitEntry(speaker, expression);
  dialogueShared.clickClock = 0;
  position = boxPosition;
  text = boxText;
  textLength = boxText ? length : 0;
  open = 1;
  portrait = static_cast<int8_t>(portraitOf(speaker, expression));
  dialogueShared.speakerName = nameOf(speaker);
  loadPortrait(portrait);
}

// On first use only: the cache keeps every portrait until the battle ends.
void DialogueBox::loadPortrait(int number) {
  PortraitSlot& slot = portraits[static_cast<std::size_t>(number)];
  if (slot.loaded) return;
  slot.picture = std::make_unique<Sprite>(L::portraitFile(number), 0, 0, L::kPortraitWidth, L::kPortraitHeight, 0, 1);
  if (!slot.picture->sp_surface) FatalError("Allcharacter Surface creat faild.", slot.picture->failure);
  slot.loaded = 1;
}

void DialogueBox::forgetText(const uint8_t* bufferBegin, const uint8_t* bufferEnd) {
  // The text may lie in another buffer altogether: std::less orders any two.
  const std::less<const uint8_t*> before;
  if (!text || before(text, bufferBegin) || !before(text, bufferEnd)) return;
  text = nullptr;
  textLength = 0;
}

}  // namespace kestrel
