// One frame of the running transition: the victory or defeat delay, the
// strips, then the mode's own screen, the cursor, and what a click or the
// end of the effect does next.
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "battle/script_link.h"
#include "battle/transition_layout.h"
#include "battle/transition_parts.h"
#include "battle/transitions.h"
#include "media/fade_ops.h"
#include "media/sound_bank.h"

namespace kestrel {

namespace {

namespace layout = transition_layout;
namespace m = transition_mode;
using namespace transition_parts;

constexpr int kChooseSound = 37;
constexpr int kVictorySound = 65;
constexpr int kLoadScreenMode = 18;   // the save screen opened to load
constexpr int kRewardShownMs = 1999;  // the rewards stay at least this long before a click leaves

// The victory or defeat waits out its delay under the running battle.
// True while it still counts.
bool delayCounting(int mode) {
  if ((mode != m::kVictory && mode != m::kGameOver) || transition.transitionDelay == 0) return false;
  if (transition.transitionDelay > 0) {
    transition.transitionDelay -= battleShared.scene->frameDeltaMs;
    if (transition.transitionDelay == 0) transition.transitionDelay = -1;
    return true;
  }
  startTransition(mode);
  transition.transitionDelay = 0;
  return false;
}

// The victory banner rises out of its glow line, then rests; the reward box
// shows over it.
void victoryFrame(BattleScene& scene) {
  Surface& target = *scene.screen().drawTarget;
  drawNewPicture(scene);
  transition.animClock += scene.frameDeltaMs * layout::kBannerRate;
  const Sprite& banner = scene.map->allSignal;
  const int last = layout::kBannerHeight - 1;
  if (transition.animClock < last) {
    const int c = static_cast<int>(transition.animClock);
    const int y = layout::kBannerRiseBase - c;
    if (banner.sp_surface) {
      const Rect glow{0, last - c, layout::kBannerWidth, last - c + 1};
      const Rect below{layout::kBannerX, 0, layout::kBannerX + layout::kBannerWidth, y};
      target.blt(&below, *banner.sp_surface, &glow, true);
    }
    drawRows(target, layout::kBannerX, y, banner, {0, last - c, layout::kBannerWidth, layout::kBannerHeight});
  } else {
    drawRows(target, layout::kBannerX, layout::kBannerRestY, banner,
             {0, 0, layout::kBannerWidth, layout::kBannerHeight});
    transition.transitionBusy = 0;
  }
  // The box keeps its clock after it has closed, so the click that leaves
  // is taken however few rewards it showed.
  BattleMenu& menu = *scene.menu;
  if (menu.messageKind != 0) menu.advanceMessage();
  else if (transition.animClock >= layout::kRewardsDone) menu.messageTime += scene.frameDeltaMs;
  menu.drawMessage(target);
}

// The game-over choice under the cursor, 1..3, or 0.
int gameOverChoice(const BattleMenu& menu) {
  for (int i = 0; i < 3; ++i) {
    const layout::Choice& c = layout::kChoices[static_cast<std::size_t>(i)];
    if (menu.cursorX >= c.left && menu.cursorX <= c.right && menu.cursorY >= c.top && menu.cursorY <= c.bottom)
      return i + 1;
  }
  return 0;
}

void gameOverFrame(BattleScene& scene) {
  drawNewPicture(scene);
  const int lit = gameOverChoice(*scene.menu);
  if (lit != 0 && !transition.loadScreenOpen) {
    const layout::Choice& c = layout::kChoices[static_cast<std::size_t>(lit - 1)];
    drawRows(*scene.screen().drawTarget, c.x, c.y, scene.loadingBar,
             {c.sourceX, 0, c.sourceX + layout::kChoicePieceWidth, layout::kChoicePieceHeight});
  }
  transition.transitionBusy = 0;
}

void fadeFrame(BattleScene& scene, Surface& source) {
  if (FadeScreen(*scene.screen().drawTarget, source, scene.frameDeltaMs)) transition.transitionBusy = 0;
}

void modeScreen(BattleScene& scene, int mode) {
  switch (mode) {
    case m::kTitleCard: titleCardFrame(scene); break;
    case m::kVictory: victoryFrame(scene); break;
    case m::kGameOver: gameOverFrame(scene); break;
    case m::kVictoryFadeOut:
    case m::kFadeOut:
    case m::kChoiceFadeOut: fadeFrame(scene, *scene.map->tempScreen.sp_surface); break;
    case m::kFadeIn: fadeFrame(scene, *scene.loadingPicture.sp_surface); break;
    default:
      drawNewPicture(scene);
      transition.transitionBusy = 0;
      break;
  }
}

void chooseGameOver(int choice) {
  switch (choice) {
    case 1:
      PlayEffect(kChooseSound);
      if (battleHost.newGame) battleHost.newGame();
      break;
    case 2:
      PlayEffect(kChooseSound);
      if (battleHost.openSaveScreen && battleHost.openSaveScreen(kLoadScreenMode)) transition.loadScreenOpen = 1;
      break;
    case 3:
      PlayEffect(kChooseSound);
      if (battleHost.quitGame) battleHost.quitGame();
      break;
    default: break;
  }
}

void clicked(BattleScene& scene, int mode) {
  if (mode == m::kVictory && scene.menu->messageTime > kRewardShownMs) {
    scene.menu->messageKind = 0;
    startTransition(m::kVictoryFadeOut);
    StopEffect(kVictorySound);
  } else if (mode == m::kGameOver) {
    chooseGameOver(gameOverChoice(*scene.menu));
  }
}

// The effect is over: each mode hands control on.
void effectDone(BattleScene& scene, int mode) {
  switch (mode) {
    case m::kTitleCardOut:
    case m::kFadeIn: scene.state = kScenePlay; break;
    case m::kVictory:
      if (transition.animClock < layout::kRewardsBefore) {
        grantRewards();
        clearUnits();
        transition.animClock = layout::kRewardsDone;
      }
      break;
    case m::kVictoryFadeOut:
      if (battleHost.script) battleHost.script->setScriptState(static_cast<int8_t>(story.outcomeCode));
      break;
    case m::kGameOver: clearUnits(); break;
    case m::kChoiceFadeOut: startTransition(m::kFadeIn); break;
    default: break;
  }
}

}  // namespace

bool transitionFrame() {
  BattleScene* scene = battleShared.scene;
  if (!scene || !scene->screen().drawTarget) return false;
  const int mode = transition.transitionMode;
  if (delayCounting(mode)) return false;
  Surface& target = *scene->screen().drawTarget;

  if (transition.strips[layout::kStrips - 1] < layout::kStripEnd) {
    transition.transitionBusy = 1;
    advanceStrips(transition.strips, scene->frameDeltaMs);
    drawStrips(target, *scene->map->tempScreen.sp_surface, *scene->loadingPicture.sp_surface, transition.strips);
    scene->menu->drawCursor(target);
    return true;
  }

  scene->menu->update(scene->state);
  modeScreen(*scene, mode);
  // The load screen runs over the game-over picture with the battle's
  // cursor; it closes itself (a slot loaded, or a right click).
  if (transition.loadScreenOpen) {
    const BattleMenu& menu = *scene->menu;
    if (!battleHost.saveScreenFrame || !battleHost.saveScreenFrame(menu.cursorX, menu.cursorY)) {
      transition.loadScreenOpen = 0;
    }
    consumeClick();
  }
  scene->menu->drawCursor(target);

  if (leftClicked() && transition.transitionBusy == 0 && !transition.loadScreenOpen) {
    consumeClick();
    clicked(*scene, mode);
  } else if (transition.transitionBusy == 0) {
    effectDone(*scene, mode);
  }
  return true;
}

}  // namespace kestrel
