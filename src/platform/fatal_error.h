#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrel {

// Thrown by FatalError once it has released what was registered and shown
// its texts; main() catches it and ends with exit code 1, tests catch it.
class FatalErrorExit : public std::runtime_error {
 public:
  explicit FatalErrorExit(const std::string& text) : std::runtime_error(text) {}
};

// The one fatal-error routine: releases everything that registered itself
// (below), shows each text in a message box captioned "ERROR" and never
// returns. Any layer may call it; it knows none of them.
[[noreturn]] void FatalError(std::string_view text);
[[noreturn]] void FatalError(std::initializer_list<std::string_view> texts);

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
