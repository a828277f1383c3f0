// Starting a transition: the scene goes into its transition state and each
// mode prepares the old and the new picture it moves between.
#include <string>
#include <string_view>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "battle/transition_layout.h"
#include "battle/transition_parts.h"
#include "battle/transitions.h"
#include "media/fade_clocks.h"
#include "media/filter_copy.h"
#include "media/sound_bank.h"
#include "platform/diagnostics.h"

namespace kestrel {

TransitionState transition;

namespace {

namespace layout = transition_layout;
using namespace transition_parts;

constexpr int kTitleCardTint = 9;  // the title card darkens the battle to half
constexpr int kVictoryTint = 8;    // the victory banner dims it a little
constexpr int kVictorySound = 65;
constexpr int kGameOverTrack = 5;
constexpr std::string_view kCirclePicture = ".\\backgrd\\circle.pxr";
constexpr std::string_view kGameOverPicture = ".\\menu\\gameover.bmp";
constexpr int kSystemMemory = 0;
constexpr int kKeyed = 1;

void stopMusic() {
  if (battleHost.stopMusic) battleHost.stopMusic();
}

// The scene as it stands, captured as the old screen and tinted into the
// new picture.
void tintedCapture(BattleScene& scene, int tint) {
  scene.renderScene();
  captureScreen(scene);
  const Rect screen{0, 0, 640, 480};
  FilterCopy(*scene.map->tempScreen.sp_surface, screen, *scene.loadingPicture.sp_surface, tint);
}

// The fades skip the strips and fade the old screen out (or the new
// picture in) from the fade clock's start.
void startFade(BattleScene& scene, double level, double speed) {
  fadeClocks.FadeLevel = level;
  fadeClocks.FadeSpeed = speed;
  transition.strips[layout::kStrips - 1] = layout::kStripEnd;
  transition.transitionBusy = 1;
  captureScreen(scene);
}

// The title card is over: its pictures are not shown again, and the stage
// name's slot holds the circle of the special attacks from now on.
void swapTitlePictures(StageMap& map) {
  map.stname.sp_surface.reset();
  map.allCondition.sp_surface.reset();
  map.stname = Sprite(kCirclePicture, 0, 0, 0, 0, kSystemMemory, kKeyed);
  if (!map.stname.sp_surface) Warning(map.stname.failure + "; the special attacks show no circle");
}

// The game-over picture replaces the new picture; without it (or with a
// picture of another size) the battle's picture stays.
void loadGameOverPicture(BattleScene& scene) {
  const Sprite picture(kGameOverPicture);
  Surface& target = *scene.loadingPicture.sp_surface;
  if (!picture.sp_surface) return;
  if (picture.width != target.width() || picture.height != target.height()) {
    Warning(picture.file.string() + ": is " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
            ", the game over needs " + std::to_string(target.width()) + " x " + std::to_string(target.height()));
    return;
  }
  target.bltFast(0, 0, *picture.sp_surface, nullptr, false);
}

void prepare(BattleScene& scene, int mode) {
  namespace m = transition_mode;
  switch (mode) {
    case m::kTitleCard:
      tintedCapture(scene, kTitleCardTint);
      transition.musicStopped = 0;
      break;
    case m::kTitleCardOut:
      captureScreen(scene);
      renderNewPicture(scene);
      swapTitlePictures(*scene.map);
      break;
    case m::kVictory:
      tintedCapture(scene, kVictoryTint);
      stopMusic();
      PlayEffect(kVictorySound);
      break;
    case m::kGameOver:
      stopMusic();
      if (battleHost.startMusic) battleHost.startMusic(kGameOverTrack);
      resetStrips(transition.strips, layout::kGameOverStripStagger);
      scene.renderScene();
      captureScreen(scene);
      loadGameOverPicture(scene);
      break;
    case m::kVictoryFadeOut:
    case m::kFadeOut:
    case m::kChoiceFadeOut: startFade(scene, 255.0, -0.3); break;
    case m::kFadeIn:
      startFade(scene, 0.0, 0.3);
      renderNewPicture(scene);
      break;
    default: break;
  }
}

}  // namespace

void startTransition(int mode) {
  BattleScene* scene = battleShared.scene;
  if (!scene) return;
  scene->state = kSceneTransition;
  transition.transitionMode = static_cast<int8_t>(mode);
  resetStrips(transition.strips, layout::kStripStagger);
  transition.animClock = 0;
  transition.panelSpeed1 = transition.panelSpeed2 = layout::kPanelStartSpeed;
  transition.panelWidth1 = transition.panelWidth2 = 0;
  transition.panelDone1 = transition.panelDone2 = 0;
  transition.transitionDelay = 0;
  prepare(*scene, mode);
}

}  // namespace kestrel
