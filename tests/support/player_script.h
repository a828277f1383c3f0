#pragma once

// An input script for the headless game, written as a player plays.

#include <string>

namespace kestrel::testing {

// An input script written as a player plays: the cursor moved to screen
// points (the game moves it twice the mouse's motion) and clicks, each a
// frame apart, with waits between.
class Script {
 public:
  Script& wait(int frames) {
    frame_ += frames;
    return *this;
  }
  Script& to(int x, int y) {
    const int dx = (x - x_) / 2, dy = (y - y_) / 2;
    line("mouse " + std::to_string(dx) + " " + std::to_string(dy));
    x_ += 2 * dx;
    y_ += 2 * dy;
    return wait(2);
  }
  Script& click(bool left = true) {
    line(std::string("down ") + (left ? "left" : "right"));
    ++frame_;
    line(std::string("up ") + (left ? "left" : "right"));
    return wait(2);
  }
  Script& clickAt(int x, int y) { return to(x, y).click(); }
  // A click every `every` frames (at least 3) for `frames` frames: a player
  // reading every box and going on.
  Script& clickEvery(int every, int frames) {
    for (int t = 0; t < frames; t += every) click().wait(every - 3);
    return *this;
  }
  // The cursor pushed as far right and down as its screen lets it go,
  // wherever it was (the camp's stops on its leave button).
  Script& toCorner() {
    line("mouse 2147483647 2147483647");
    x_ = 639;
    y_ = 479;
    return wait(1);
  }
  // A screen that starts a cursor of its own (a new battle's, at (300, 240))
  // takes the motions from there.
  Script& cursorStartsAt(int x, int y) {
    x_ = x;
    y_ = y;
    return *this;
  }
  Script& shot(const std::string& name) {
    line("shot " + name);
    return wait(1);
  }
  // The player-phase banner of turn 1 takes clicks after half a second.
  Script& endBanner() { return wait(40).click().wait(3); }
  int frames() const { return frame_ + 2; }
  const std::string& text() const { return text_; }

 private:
  void line(const std::string& event) { text_ += std::to_string(frame_) + " " + event + "\n"; }
  std::string text_;
  int frame_ = 1;
  int x_ = 300, y_ = 240;
};

// The main menu opened by a right click at (300, 240): entry n (0 end
// turn, 1 conditions, 2 character, 3 overview, 4 roster, 5 system) and the
// system submenu's entry n (0 save, 1 load, 2 settings, 3 quit).
inline constexpr int kMenuX = 300 + 6 + 27;
inline int menuY(int entry) { return 240 + 11 + 21 * entry + 10; }
inline constexpr int kSubmenuX = 300 + 66 + 6 + 27;
inline int submenuY(int entry) { return 240 + 106 + 10 + 21 * entry + 10; }

inline Script& openMainMenu(Script& s) { return s.to(300, 240).click(false).wait(10); }

// The turn ends through the main menu's first entry.
inline Script& endTurn(Script& s) { return openMainMenu(s).clickAt(kMenuX, menuY(0)); }

}  // namespace kestrel::testing
