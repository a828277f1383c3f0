#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestrel {

// One line of an input script: "FRAME EVENT ARGS", e.g. "10 mouse 5 -3",
// "11 down left", "12 key 0x39 down", "40 shot title.png", "99 quit".
// Headless runs replay such scripts; --record writes them.
struct ScriptEvent {
  enum class Kind { Mouse, Down, Up, Key, Shot, Quit };
  int frame = 0;
  Kind kind = Kind::Quit;
  int dx = 0, dy = 0;      // Mouse
  bool left = true;        // Down, Up
  int scanCode = 0;        // Key
  bool pressed = false;    // Key
  std::string name;        // Shot

  static ScriptEvent mouse(int frame, int dx, int dy) { return {frame, Kind::Mouse, dx, dy, true, 0, false, {}}; }
  static ScriptEvent button(int frame, bool down, bool left) {
    return {frame, down ? Kind::Down : Kind::Up, 0, 0, left, 0, false, {}};
  }
  static ScriptEvent key(int frame, int scanCode, bool pressed) {
    return {frame, Kind::Key, 0, 0, true, scanCode, pressed, {}};
  }
};

// Parses a whole script; a malformed line is refused with "line N: ...".
// Blank lines and lines starting with '#' are skipped.
Result<std::vector<ScriptEvent>> parseInputScript(std::string_view text);
// Reads and parses a script file: "cannot read the input script FILE", or
// "FILE: line N: ..." for a malformed line.
Result<std::vector<ScriptEvent>> readInputScript(const std::filesystem::path& file);

// The script line of an event (without the newline).
std::string formatScriptEvent(const ScriptEvent& event);

}  // namespace kestrel
