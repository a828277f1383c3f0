#pragma once

#include <cstdint>
#include <memory>

#include "media/sprite.h"

namespace kestrel {

// The text the ending shows when one of its pictures cannot be loaded.
inline constexpr const char* kEndingPictureFailed = "Ending Surface create failed.";

// The ending's phases, in the order they run; 0 is finished.
enum EndingPhase : int32_t { kEndingFinished = 0, kEndingStory = 1, kEndingClosing = 2, kEndingCredits = 3 };

// A fade or timer clock of the ending: a level (or value) and its change per
// millisecond.
struct EndingClock {
  double level = 0;
  double speed = 0;
};

// The closing sequence of the story: a background with six photographs
// fading in and out beside two text lines and a long scrolling text, then a
// closing picture with its mark, then 32 credit pictures. It takes no input,
// clears nothing between frames, and hands over to the title at the end.
class EndingScreen {
 public:
  // Variant 1 or 2: they differ only in the scrolling text. Loads every
  // picture; a missing one is a fatal error.
  explicit EndingScreen(int variant);

  // One frame in the ending state; the shell presents afterwards.
  void Frame();

  std::unique_ptr<Sprite> background;
  std::unique_ptr<Sprite> photo;  // photograph `counter` during the story
  std::unique_ptr<Sprite> scrollText;
  std::unique_ptr<Sprite> lines;  // the two text lines, 20 rows each
  std::unique_ptr<Sprite> closingBack;
  std::unique_ptr<Sprite> closingMark;
  std::unique_ptr<Sprite> credit;  // credit picture `counter` during the credits

  int32_t phase = kEndingStory;
  int32_t phaseStart = 1;  // the phase sets its clocks on its next frame
  int32_t mainDone = 0;    // the background, closing picture or credit has finished its fade
  int32_t photoDone = 0;
  int32_t partDone = 0;  // the text line or the closing mark has finished its fade
  int32_t counter = 0;   // the photograph's or the credit's number
  int32_t line = 0;      // 1 or 2: the text line fading; 0: both are done
  EndingClock clockA;    // the photograph; on the closing screen its picture
  EndingClock clockB;    // the text lines; on the closing screen the mark
  EndingClock timer;     // the scrolling text's row; on the closing screen its pacing

 private:
  void storyFrame();
  void startStory();
  bool storyBackground();
  void storyPhoto();
  void storyLines();
  void storyScroll();

  void closingFrame();
  void startClosing();
  void closingTimer();

  void creditsFrame();
  void startCredits();

  void finish();
};

}  // namespace kestrel
