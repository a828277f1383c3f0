#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kestrel {

// Thrown by FatalError once it has released what was registered and shown
// its texts; main() catches it and ends with exit code 1, tests catch it.
// what() is the texts shown, joined by "; "; detail() the line written
// after them.
class FatalErrorExit : public std::runtime_error {
 public:
  explicit FatalErrorExit(const std::string& text, std::string detail = {})
      : std::runtime_error(text), detail_(std::move(detail)) {}
  const std::string& detail() const { return detail_; }

 private:
  std::string detail_;
};

// The one fatal-error routine: releases everything that registered itself
// (below), shows each text in a message box captioned "ERROR" and never
// returns. Any layer may call it; it knows none of them.
[[noreturn]] void FatalError(std::string_view text);
[[noreturn]] void FatalError(std::initializer_list<std::string_view> texts);
// The game's text in the message box, then `detail` on standard error only
// (diagnostics.h): for a file, the real path tried and the cause
// ("data/menu/sa.pxr: is 1 x 1, the game needs 640 x 480"). The box keeps
// the game's own words; the line tells the player which file to mend.
[[noreturn]] void FatalError(std::string_view text, std::string_view detail);

// What must be let go before the error's message shows (the display, so the
// message is not hidden behind a full screen; the input, so the mouse is
// free to answer it): each owner registers a release under its own address
// while it holds the resource and withdraws it when it lets go. A fatal
// error runs the releases in the order they were registered, each once.
void RegisterFatalRelease(const void* owner, std::function<void()> release);
void WithdrawFatalRelease(const void* owner);

// Forgets every registration (the tests' process reset).
void ResetFatalReleases();

}  // namespace kestrel
