#pragma once

// The codes of a stage script and the operands each carries, in file order:
// what the runner reads, what the seek passes over, and what the script
// tools assemble and take apart. `b` a byte, `w` a little-endian word, `t` a
// text (a length byte, then that many bytes of Johab).

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrel {

namespace script_code {
// Commands with operands.
inline constexpr uint16_t kLoadMap = 1;
inline constexpr uint16_t kPlaceParty = 2;
inline constexpr uint16_t kPlaceEnemy = 3;
inline constexpr uint16_t kPlaceAlly = 4;
inline constexpr uint16_t kCamera = 5;
inline constexpr uint16_t kDialogue = 6;
inline constexpr uint16_t kAddActor = 7;
inline constexpr uint16_t kMoveActor = 8;
inline constexpr uint16_t kActorAction = 9;
inline constexpr uint16_t kSound = 10;
inline constexpr uint16_t kSparkles = 11;
inline constexpr uint16_t kMusic = 12;
inline constexpr uint16_t kLastCommand = 12;
// Control codes: each selects the runner state of its number.
inline constexpr uint16_t kSetup = 20;
inline constexpr uint16_t kWait = 21;
inline constexpr uint16_t kRun = 22;
inline constexpr uint16_t kBattle = 23;
inline constexpr uint16_t kEndStage = 24;
inline constexpr uint16_t kAwaitActors = 25;
inline constexpr uint16_t kTitleCard = 26;
inline constexpr uint16_t kHaltFirst = 27;
inline constexpr uint16_t kHaltLast = 29;
inline constexpr uint16_t kVictory = 30;
inline constexpr uint16_t kAltVictory = 31;
inline constexpr uint16_t kNextMap = 32;
inline constexpr uint16_t kSkipToEnd = 33;
inline constexpr uint16_t kLastControl = 33;
}  // namespace script_code

struct ScriptCodeShape {
  std::string_view name;      // the script tools' word for the code ("" for none)
  std::string_view operands;  // the operands' kinds in file order
};

// Indexed by code, 0..33; codes without a shape have an empty name.
inline constexpr std::array<ScriptCodeShape, 34> kScriptCodes = {{
    // name, operands
    {"", ""},
    {"map", "w"},
    {"party", "wwbb"},
    {"enemy", "wwbbwwwwwwwwwwwwwww"},
    {"ally", "wwbbwwwwwwwwwwwwwww"},
    {"camera", "wwb"},
    {"say", "bbbt"},
    {"actor", "wwbb"},
    {"walk", "wwbwwb"},
    {"act", "wwbbb"},
    {"sound", "b"},
    {"sparkles", "w"},
    {"music", "w"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"setup", ""},
    {"wait", "w"},
    {"run", ""},
    {"battle", "w"},
    {"end", ""},
    {"await-actors", ""},
    {"title", ""},
    {"halt", ""},
    {"halt", ""},
    {"halt", ""},
    {"victory", ""},
    {"alt-victory", ""},
    {"next-map", ""},
    {"skip-to-end", ""},
}};

// A command (1..12) or a control code (20..33): a code the runner knows.
constexpr bool isScriptCommand(uint16_t code) { return code >= 1 && code <= script_code::kLastCommand; }
constexpr bool isControlCode(uint16_t code) { return code >= script_code::kSetup && code <= script_code::kLastControl; }

}  // namespace kestrel
