#pragma once

#include <array>
#include <cstdint>

namespace kestrel {

// The full-screen moments of a stage, run by the battle scene in its
// transition state: the title card, the fades around scene changes, the
// victory banner with the rewards and the game-over screen.
namespace transition_mode {
inline constexpr int8_t kTitleCard = 1;
inline constexpr int8_t kTitleCardOut = 2;
inline constexpr int8_t kVictory = 3;
inline constexpr int8_t kVictoryFadeOut = 4;
inline constexpr int8_t kGameOver = 9;
inline constexpr int8_t kFadeIn = 11;
inline constexpr int8_t kFadeOut = 12;
inline constexpr int8_t kChoiceFadeOut = 13;
}  // namespace transition_mode

// The transition values of the whole game.
struct TransitionState {
  int8_t transitionMode = 0;
  int transitionBusy = 0;
  int transitionDelay = 0;  // ms before a victory or defeat starts: > 0 counting, < 0 now, 0 none
  std::array<double, 30> strips{};
  double animClock = 0;
  int panelWidth1 = 0, panelWidth2 = 0;
  int panelSpeed1 = 190, panelSpeed2 = 190;
  double panelDone1 = 0, panelDone2 = 0;
  int musicStopped = 0;
  int loadScreenOpen = 0;

  void reset() { *this = TransitionState{}; }
};

extern TransitionState transition;

// Puts the running scene into its transition state with `mode` and
// prepares the mode's pictures.
void startTransition(int mode);
// One frame of the running transition. False while a victory or defeat
// delay still counts down (the scene then runs its ordinary frame); true
// when it drew the frame.
bool transitionFrame();
// The victory screen's two steps, each once per victory.
void grantRewards();
void clearUnits();

}  // namespace kestrel
