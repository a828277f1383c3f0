// The character screen's pictures: the panels, loaded with the battle and
// kept for it, and the portraits of the stage, whose later looks depend on
// how far the story has come.
#include "battle/character_screen.h"

#include <string>
#include <string_view>

#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/script_link.h"
#include "platform/fatal_error.h"

namespace kestrel {

namespace {

namespace L = charinfo_layout;

Sprite panel(const L::PanelPicture& p, bool keyed) { return Sprite(p.name, 0, 0, p.width, p.height, 0, keyed ? 1 : 0); }

// The game's message, then the real path tried and the cause. A panel's
// message names its file, as the other battle pictures name theirs.
void require(const Sprite& picture, std::string_view message) {
  if (!picture.sp_surface) FatalError(message, picture.failure);
}

void requirePanel(const Sprite& picture, const L::PanelPicture& p) {
  std::string stem = p.name;
  stem = stem.substr(stem.rfind('\\') + 1);
  stem = stem.substr(0, stem.find('.'));
  require(picture, stem + " Surface creat faild.");
}

// The portraits: the late sheet in the late story; before stage 61 the
// early one; from stage 61 the early one with character 2's later look
// copied over its own from the late sheet, loaded for the copy only.
std::unique_ptr<Sprite> loadPortraits() {
  const bool late = story.lateStory;
  auto humans = std::make_unique<Sprite>(panel(late ? L::kLateHumans : L::kHumans, true));
  require(*humans, "Human Surface creat faild.");
  if (late || battleHost.stage < L::kLateLookStage) return humans;
  const Rect cut = L::portraitRect(L::kLateLookCharacter);
  Sprite laterLook(L::kLateHumans.name, cut.left, cut.top, cut.width(), cut.height(), 0, 1);
  require(laterLook, "Temp Surface creat faild.");
  humans->sp_surface->bltFast(cut.left, cut.top, *laterLook.sp_surface, nullptr, false);
  return humans;
}

}  // namespace

CharacterScreen::CharacterScreen(BattleScene& scene)
    : backPicture(panel(L::kBack, false)),
      boxPicture(panel(L::kBox, true)),
      personPicture(panel(L::kPerson, true)),
      outfitPicture(panel(L::kOutfit, true)),
      skillPicture(panel(L::kSkill, true)),
      toolPicture(panel(L::kTool, true)),
      buttonPicture(panel(L::kButtons, true)),
      exitPicture(panel(L::kExit, true)),
      itemIcons(".\\hinfo\\itm.pxr", 0, 0, battle_layout::kItemSheetWidth, battle_layout::kItemSheetHeight, 0, 1),
      scene_(scene) {
  // Checked in the order they load, so the first missing one is reported.
  requirePanel(backPicture, L::kBack);
  requirePanel(boxPicture, L::kBox);
  requirePanel(personPicture, L::kPerson);
  requirePanel(outfitPicture, L::kOutfit);
  requirePanel(skillPicture, L::kSkill);
  requirePanel(toolPicture, L::kTool);
  requirePanel(buttonPicture, L::kButtons);
  requirePanel(exitPicture, L::kExit);
  require(itemIcons, "itm Surface creat faild.");
  portraits = loadPortraits();
}

CharacterScreen::~CharacterScreen() = default;

}  // namespace kestrel
