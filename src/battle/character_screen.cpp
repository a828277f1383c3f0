#include "battle/character_screen.h"

#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/scene_states.h"

namespace kestrel {

CharacterScreen::CharacterScreen(BattleScene& scene)
    : itemIcons(".\\hinfo\\itm.pxr", 0, 0, battle_layout::kItemSheetWidth, battle_layout::kItemSheetHeight, 0, 1),
      scene_(scene) {}

void CharacterScreen::openCharInfo() {}

// With no one present the screen does not open: the battle goes on.
void CharacterScreen::update() {
  if (scene_.state == kSceneCharacterScreen) scene_.state = kScenePlay;
}

}  // namespace kestrel
