#pragma once

#include "media/sprite.h"

namespace kestrel {

class BattleScene;

// The character information and equipment screen. For now it holds the
// item icons that the battle's message box shows, and opening it finds no
// one present, so the battle goes straight on.
class CharacterScreen {
 public:
  explicit CharacterScreen(BattleScene& scene);
  // From the main menu's character entry.
  void openCharInfo();
  void update();
  void draw() {}

  Sprite itemIcons;  // ".\hinfo\itm.pxr": item n's 34 x 34 icon

 private:
  BattleScene& scene_;
};

}  // namespace kestrel
