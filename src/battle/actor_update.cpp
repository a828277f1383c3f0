// The story figures' frame: clocks, walks, take-off and landing, the
// animations and how each ends, the idle fidget and the overhead mark.
#include "battle/actor_frames.h"
#include "battle/actor_list.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/script_link.h"
#include "media/sound_bank.h"
#include "rules/random.h"

namespace kestrel {

namespace {
constexpr double kAnimRate = 0.007;  // frames per millisecond
constexpr double kIdleRate = 0.008;
constexpr double kClimbRate = 0.1;  // pixels per millisecond
constexpr double kTakeOffTop = 40;
constexpr double kFlightAltitude = 20;
// How an animation ends (its parameter): 1..99 rounds of the last two
// frames, then idle; these three; anything else idle at once.
constexpr int kLoopUntilClick = 100;
constexpr int kHoldLastFrame = 110;
constexpr int kRemoveAfter = 120;

// The two walking frames (and the mark's two) loop.
void loopTwoFrames(double& clock) {
  if (clock >= 2) clock = 0;
}
}  // namespace

// While the script holds the battle the figures stand still, unseen.
bool ActorList::frozen() const { return battleHost.script && battleHost.script->scriptState() == 23; }

void ActorList::update() {
  if (frozen()) return;
  const double dt = scene_.frameDeltaMs;
  Actor* a = actors_.next;
  while (a != &actors_) {
    Actor* next = a->next;
    a->animClock += kAnimRate * dt;
    const bool entered = walk(*a, dt);
    if (a->state == 4) {
      removeActor(a);
      a = next;
      continue;
    }
    updateState(*a, dt);
    if (a->mark != 0) {
      a->markClock += kAnimRate * dt;
      loopTwoFrames(a->markClock);
    }
    if (entered) arrive(*a);
    a = next;
  }
}

void ActorList::updateState(Actor& a, double dt) {
  switch (a.state) {
    case 0: updateIdle(a, dt); break;
    case 1:
      PlayEffect(actorStepSound(a.character));
      loopTwoFrames(a.animClock);
      break;
    case 2:
      a.altitude += kClimbRate * dt;
      // Up to the top of the take-off, then the flight goes on lower.
      if (a.altitude > kTakeOffTop) {
        a.state = 1;
        a.altitude = kFlightAltitude;
      }
      loopTwoFrames(a.animClock);
      break;
    case 3:
      a.altitude -= kClimbRate * dt;
      if (a.altitude < 0) {
        a.state = 0;
        a.altitude = 0;
      }
      loopTwoFrames(a.animClock);
      break;
    case 10: updateAnimation(a); break;
    default: break;
  }
}

void ActorList::updateIdle(Actor& a, double dt) {
  if (a.character == kActorGiant || a.character == kActorColossus) {
    if (a.animClock >= kActorIdleLoopFrames) a.animClock = 0;
    return;
  }
  a.animClock = 0;
  // Facing away (up) the figure does not fidget.
  if (a.facing < 2 || a.facing > 4) return;
  a.idleTimer += static_cast<int>(dt);
  if (a.idleTimer <= a.idleDelay) return;
  a.idleClock += kIdleRate * dt;
  if (a.idleClock >= 2) {
    a.idleClock = 0;
    a.idleTimer = 0;
    a.idleDelay = rand() % 2000;
  }
}

void ActorList::updateAnimation(Actor& a) {
  if (a.animClock < a.animEnd + 1) {
    // A figure looping for the player lets go once the button is held.
    if (a.animParam == kLoopUntilClick && leftDown()) a.animParam = 0;
    return;
  }
  if (a.animParam >= 1 && a.animParam <= 99) {
    --a.animParam;
    a.animClock -= 2;
  } else if (a.animParam == kLoopUntilClick) {
    a.animClock -= 2;
  } else if (a.animParam == kHoldLastFrame) {
    a.animClock = a.animEnd;
  } else if (a.animParam == kRemoveAfter) {
    a.state = 4;
    a.animClock = 0;
  } else {
    a.state = 0;
    a.animClock = 0;
  }
}

}  // namespace kestrel
