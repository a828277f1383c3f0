#pragma once

// The twelve commands of a stage script. Each handler reads all its
// operands first, whatever the runner's state, and then acts only below
// the skipping states (30 and up), except the camera's jump and speed, the
// music, and the dialogue's choice mark, which hold in every state.

#include <array>
#include <cstdint>

namespace kestrel {

class ScriptReader;
class ScriptRunner;

using CommandHandler = void (*)(ScriptRunner& runner, ScriptReader& reader);

namespace script_command {
void loadMap(ScriptRunner& runner, ScriptReader& reader);
void placeParty(ScriptRunner& runner, ScriptReader& reader);
void placeEnemy(ScriptRunner& runner, ScriptReader& reader);
void placeAlly(ScriptRunner& runner, ScriptReader& reader);
void camera(ScriptRunner& runner, ScriptReader& reader);
void dialogue(ScriptRunner& runner, ScriptReader& reader);
void addActor(ScriptRunner& runner, ScriptReader& reader);
void moveActor(ScriptRunner& runner, ScriptReader& reader);
void actorAction(ScriptRunner& runner, ScriptReader& reader);
void sound(ScriptRunner& runner, ScriptReader& reader);
void sparkles(ScriptRunner& runner, ScriptReader& reader);
void music(ScriptRunner& runner, ScriptReader& reader);
}  // namespace script_command

// Indexed by code; entry 0 is no command.
inline constexpr std::array<CommandHandler, 13> kCommandTable = {{
    // handler            code
    nullptr,                      // 0
    script_command::loadMap,      // 1
    script_command::placeParty,   // 2
    script_command::placeEnemy,   // 3
    script_command::placeAlly,    // 4
    script_command::camera,       // 5
    script_command::dialogue,     // 6
    script_command::addActor,     // 7
    script_command::moveActor,    // 8
    script_command::actorAction,  // 9
    script_command::sound,        // 10
    script_command::sparkles,     // 11
    script_command::music,        // 12
}};

// Command `code` (1..12) of the table with its operands from `reader`.
inline void runCommand(uint16_t code, ScriptRunner& runner, ScriptReader& reader) {
  kCommandTable[code](runner, reader);
}

}  // namespace kestrel
