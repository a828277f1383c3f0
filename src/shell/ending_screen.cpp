#include "shell/ending_screen.h"

#include <algorithm>
#include <string_view>

#include "media/fade_clocks.h"
#include "platform/fatal_error.h"
#include "shell/display.h"
#include "shell/ending_layout.h"
#include "shell/ending_timing.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/screen_draw.h"
#include "shell/title_screen.h"

namespace kestrel {

namespace {
using namespace ending;

// A whole picture in system memory, not colour-keyed, of the size the ending
// gives it: one of another size would show another picture's pixels. The
// detail line names the file and the cause, so a player knows which one of
// the game folder is missing or damaged.
std::unique_ptr<Sprite> loadEndingPicture(std::string_view file, int width, int height) {
  auto sprite = std::make_unique<Sprite>(file, 0, 0, 0, 0, 0, 0);
  sprite->requireSize(width, height);
  if (!sprite->sp_surface) FatalError(kEndingPictureFailed, sprite->failure);
  return sprite;
}
std::unique_ptr<Sprite> loadEndingPicture(const PictureFile& picture) {
  return loadEndingPicture(picture.file, picture.width, picture.height);
}

// The timers run with the frame time; a clock that went backwards counts as
// no time at all.
double elapsedMs() { return std::max(0, game.frameDeltaMs); }

bool fadeRect(const Rect& dst, int srcY, Sprite& picture, EndingClock& clock) {
  return FadeRect(dst, 0, srcY, *picture.sp_surface, clock.level, clock.speed);
}
}  // namespace

EndingScreen::EndingScreen(int variant)
    : background(loadEndingPicture(kBackground)),
      photo(loadEndingPicture(photoFile(1), kPhotoWidth, kPhotoHeight)),
      scrollText(loadEndingPicture(kScrollText[variant == 1 ? 0 : 1])),
      lines(loadEndingPicture(kLines)),
      closingBack(loadEndingPicture(kClosingBack)),
      closingMark(loadEndingPicture(kClosingMark)),
      credit(loadEndingPicture(creditFile(1), kCreditWidth, kCreditHeight)) {}

void EndingScreen::Frame() {
  switch (phase) {
    case kEndingStory: storyFrame(); break;
    case kEndingClosing: closingFrame(); break;
    case kEndingCredits: creditsFrame(); break;
    case kEndingFinished: finish(); break;
    default: break;
  }
}

// ---- Phase 1: the story screen ----

void EndingScreen::startStory() {
  fadeClocks.FadeLevel = kFadeBlack;
  fadeClocks.FadeSpeed = kBackgroundFadeSpeed;
  mainDone = 0;
  photoDone = 0;
  clockA = {kFadeBlack, kPhotoFadeSpeed};
  counter = 1;
  partDone = 0;
  clockB = {kFadeBlack, kLineFadeSpeed};
  line = 1;
  timer = {0, kScrollSpeed};
}

void EndingScreen::storyFrame() {
  if (phaseStart) {
    startStory();
    phaseStart = 0;
  }
  if (!storyBackground()) return;
  storyPhoto();
  storyLines();
  if (line == 0) storyScroll();
}

// The background fades in first; nothing else is drawn until it is whole.
// Its second fade is the fade-out that closes the story: once that has
// ended (the clock has turned to rising again) the closing screen follows.
bool EndingScreen::storyBackground() {
  if (!mainDone) {
    mainDone = FadeScreen(*background->sp_surface);
    if (!mainDone) return false;
  }
  if (fadeClocks.FadeSpeed > 0) {
    phase = kEndingClosing;
    phaseStart = 1;
    return false;
  }
  return true;
}

// Each photograph fades in, then out, then the next one replaces it; the
// sixth stays faded out.
void EndingScreen::storyPhoto() {
  if (!photoDone) photoDone = fadeRect(kPhotoRect, 0, *photo, clockA);
  if (!photoDone) return;
  if (clockA.level != 0) {
    photoDone = 0;
  } else if (counter < kPhotoCount) {
    counter += 1;
    photo = loadEndingPicture(photoFile(counter), kPhotoWidth, kPhotoHeight);
    photoDone = 0;
  }
}

// Line 1 fades in and out, then line 2; a finished fade waits one frame
// before the next begins.
void EndingScreen::storyLines() {
  if (partDone || line == 0) {
    if (clockB.level == 0) line = line == 1 ? 2 : 0;
    partDone = 0;
    return;
  }
  partDone = fadeRect(kLineRect, (line - 1) * kLineRows, *lines, clockB);
}

// Row p of the scrolling text: it rises from the bottom edge until its top
// reaches the window's top, then its 900 rows pass through the window, and
// when the last one has left it the story fades out.
void EndingScreen::storyScroll() {
  const int p = static_cast<int>(timer.level);
  Surface* target = display.drawTarget;
  const Surface& text = *scrollText->sp_surface;
  if (p < kScrollWindow) {
    const Rect rows{0, 0, 320, p};
    if (target) target->bltFast(kScrollX, kScrollBottom - p, text, &rows, false);
  } else if (p < kScrollRows) {
    const Rect rows{0, p - kScrollWindow, 320, p};
    if (target) target->bltFast(kScrollX, kScrollTop, text, &rows, false);
  } else if (p < kScrollEnd) {
    const Rect rows{0, p - kScrollWindow, 320, kScrollRows};
    if (target) target->bltFast(kScrollX, kScrollTop, text, &rows, false);
  } else {
    fadeClocks.FadeSpeed = -kBackgroundFadeSpeed;
    fadeClocks.FadeLevel = kFadeFull;
    mainDone = 0;
  }
  timer.level += elapsedMs() * timer.speed;
}

// ---- Phase 2: the closing screen ----

void EndingScreen::startClosing() {
  mainDone = 0;
  clockA = {kFadeBlack, kClosingFadeSpeed};
  partDone = 0;
  clockB = {kFadeBlack, kClosingFadeSpeed};
  timer = {0, kClosingTimerSpeed};
}

void EndingScreen::closingFrame() {
  if (phaseStart) {
    startClosing();
    phaseStart = 0;
  }
  if (!mainDone) {
    mainDone = fadeRect(kClosingBackRect, 0, *closingBack, clockA);
  } else if (!partDone) {
    partDone = fadeRect(kClosingMarkRect, 0, *closingMark, clockB);
  }
  closingTimer();
}

// The timer holds each state of the closing screen until it passes 800: the
// picture and mark faded in, then the picture faded out, then the mark.
void EndingScreen::closingTimer() {
  // The timer is read as a 16-bit unsigned number.
  if (static_cast<uint16_t>(static_cast<int64_t>(timer.level)) <= kClosingTimerLimit) {
    timer.level += elapsedMs() * timer.speed;
  } else if (clockA.speed <= 0) {
    mainDone = 0;
    clockA = {kFadeFull, -kClosingFadeSpeed};
    timer.level = kClosingBackOutTimer;
  } else if (clockB.speed > 0) {
    phase = kEndingCredits;
    phaseStart = 1;
  } else {
    partDone = 0;
    clockB = {kFadeFull, -kClosingFadeSpeed};
    timer.level = kClosingMarkOutTimer;
  }
}

// ---- Phase 3: the credits ----

void EndingScreen::startCredits() {
  fadeClocks.FadeLevel = kFadeBlack;
  fadeClocks.FadeSpeed = kCreditFadeSpeed;
  mainDone = 0;
  counter = 1;
}

// Each credit picture fades in and out over the whole screen; after a
// fade-out the next replaces it, and after the last the ending is over.
void EndingScreen::creditsFrame() {
  if (phaseStart) {
    startCredits();
    phaseStart = 0;
  }
  if (!mainDone) {
    mainDone = FadeScreen(*credit->sp_surface);
    return;
  }
  if (fadeClocks.FadeLevel == 0) {
    if (counter >= kCreditCount) {
      phase = kEndingFinished;
    } else {
      counter += 1;
      credit = loadEndingPicture(creditFile(counter), kCreditWidth, kCreditHeight);
    }
  }
  mainDone = 0;
}

// ---- Finished: back to the title, which takes over the music ----

void EndingScreen::finish() {
  StopMusic();
  game.title = std::make_unique<TitleScreen>();
  StartMusic(2);
  game.state = kStateTitle;
}

}  // namespace kestrel
