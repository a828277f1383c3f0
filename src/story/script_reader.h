#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestrel {

// A text operand: its `length` bytes of Johab in the script's buffer. The
// script's texts end with a NUL among those bytes; one that does not ends at
// its last byte.
struct ScriptText {
  const uint8_t* bytes = nullptr;
  int length = 0;
};

// The body of one stage script in memory, read front to back. A read that
// would run past the body's end is the script's fault: it ends the game with
// "script Reading ERROR!!!" and a line naming the file and the offset.
class ScriptReader {
 public:
  ScriptReader(std::vector<uint8_t> body, std::string file);

  uint8_t readU8();
  uint16_t readU16();
  ScriptText readText();
  // The script cannot be read on at `pos`: the fatal error, naming `what`.
  [[noreturn]] void fail(std::string_view what) const;

  std::vector<uint8_t> data;
  int pos = 0;
  int size = 0;
  std::string file;  // the real path it was read from, for the messages
};

// The game's name of stage `stage`'s script: ".\script\scriptSS.sct".
std::string scriptFileName(int stage);
// The name of the stage-23 side script of choice 1 or 2.
std::string choiceScriptName(int choice);

// A script file's body: the length word, then that many bytes. Refused when
// the file is shorter than its header says.
Result<std::vector<uint8_t>> parseScriptFile(const std::vector<uint8_t>& file);

// Reads the script of the game name `path` from the game folder; a file
// missing, unreadable or shorter than its header ends the game with
// "script file load faild" and the real path with the cause.
std::unique_ptr<ScriptReader> readScript(std::string_view path);

}  // namespace kestrel
