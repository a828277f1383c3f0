#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrel {

// Thrown by FatalError once it has shown its text and released the display,
// the input and the stage script; main() catches it and ends with exit code 1.
class FatalErrorExit : public std::runtime_error {
 public:
  explicit FatalErrorExit(const std::string& text) : std::runtime_error(text) {}
};

// The one fatal-error routine: releases the display, the input and the stage
// script, shows each text in a message box captioned "ERROR", and never
// returns.
[[noreturn]] void FatalError(std::string_view text);
[[noreturn]] void FatalError(std::initializer_list<std::string_view> texts);

}  // namespace kestrel
