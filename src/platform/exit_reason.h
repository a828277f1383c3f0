#pragma once

#include <optional>
#include <string_view>

namespace kestrel {

// Why a program's run ended, as the headless dumps name it.
enum class ExitReason {
  Exit,     // the game ended by itself (its window was closed from within)
  Close,    // the window was closed; the run's own reason, if any, replaces it
  Fatal,    // a fatal error ended it
  Startup,  // the display could not be brought up
  Menu,     // the launcher: an entry posted the quit message
  Display,  // the launcher: its window could not be opened
  Idle,     // a headless run waited for a message that could never come
  Frames,   // a headless run used up its frame budget
  Quit,     // a headless run's script said quit
  Usage,    // the command line asked for what cannot be (a unit on a cell not free)
};

constexpr std::string_view exitReasonName(ExitReason reason) {
  switch (reason) {
    case ExitReason::Exit: return "exit";
    case ExitReason::Close: return "close";
    case ExitReason::Fatal: return "fatal";
    case ExitReason::Startup: return "startup";
    case ExitReason::Menu: return "menu";
    case ExitReason::Display: return "display";
    case ExitReason::Idle: return "idle";
    case ExitReason::Frames: return "frames";
    case ExitReason::Quit: return "quit";
    case ExitReason::Usage: return "usage";
  }
  return "close";
}

// A closed window says nothing of why: the backend's own reason for ending
// the run, when it had one, is the better answer.
constexpr ExitReason refineClose(ExitReason reason, std::optional<ExitReason> backendReason) {
  return reason == ExitReason::Close && backendReason ? *backendReason : reason;
}

}  // namespace kestrel
