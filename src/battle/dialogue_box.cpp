// The dialogue box: a stand-in until it is built.
#include "battle/dialogue_box.h"

namespace kestrel {

DialogueShared dialogueShared;

DialogueBox::DialogueBox(BattleScene& scene) : scene_(scene) {}
DialogueBox::~DialogueBox() = default;
void DialogueBox::openBox(int, int, int, const uint8_t*, int) {}
void DialogueBox::forgetText(const uint8_t*, const uint8_t*) {}
void DialogueBox::update() {}
void DialogueBox::draw() {}

}  // namespace kestrel
