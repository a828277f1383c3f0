/*
 * Holds the battle's process-wide objects and answers mouse queries through the host's input,
 * reporting no buttons and no motion while that pointer is null.
 */
#include "battle/battle_shared.h"

#include "battle/script_link.h"
#include "media/input.h"

namespace kestrel {

BattleShared battleShared;
BattleSettings battleSettings;
BattleHost battleHost;
BattleClicks battleClicks;
StoryValues story;

namespace {
const Input* input() { return battleHost.input; }
}  // namespace

bool leftClicked() { return input() && !battleClicks.consumed && input()->leftClicked(); }
bool rightClicked() { return input() && !battleClicks.consumed && input()->rightClicked(); }
bool anyClicked() { return leftClicked() || rightClicked(); }
bool leftDown() { return input() && input()->leftButton != 0; }
bool rightDown() { return input() && input()->rightButton != 0; }
bool leftHeldBefore() { return input() && input()->prevLeftButton != 0; }
// One flag covers both buttons, so taking a left click also hides a right click until the next
// frame clears it; leftDown and rightDown ignore it.
void consumeClick() { battleClicks.consumed = true; }
int mouseDX() { return input() ? input()->mouseDX : 0; }
int mouseDY() { return input() ? input()->mouseDY : 0; }

}  // namespace kestrel
