#pragma once

// The stage script's text form: what sct-asm assembles, sct-dis writes and
// sct-lint checks (docs/script-language.md). Every file, a malformed one
// too, has a text that assembles back to its bytes exactly.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestrel::script {

// The bytes of a whole .sct file (length word + body) from the text form; the
// error names the line and column ("stage01.txt:12:7: unknown word 'mapp'").
Result<std::vector<uint8_t>> assembleScript(std::string_view text, std::string_view name);
// The text form of a whole .sct file; any bytes at all give a text that
// assembles back to them.
std::string disassembleScript(std::span<const uint8_t> file);

// One line of the text form that puts bytes into the file.
struct ScriptItem {
  enum class Kind { code, bytes };
  Kind kind = Kind::code;
  int line = 0;                              // its line in the text, from 1 (0 when read from a file)
  std::string label;                         // the label of the section it stands in ("" before any)
  uint16_t code = 0;                         // Kind::code: the code word
  std::vector<uint16_t> operands;            // its byte and word operands in file order, the text left out
  std::optional<std::vector<uint8_t>> text;  // a text operand's bytes after its length byte
  std::vector<uint8_t> bytes;                // Kind::bytes: the bytes as they stand
};

// A whole script as a list of items.
struct ScriptListing {
  std::optional<uint32_t> length;                 // the header's word when it is not the body's size
  std::optional<std::vector<uint8_t>> shortFile;  // a file too short for its length word
  std::vector<ScriptItem> items;
};

// The text form read into items; the error as for assembleScript.
Result<ScriptListing> parseScript(std::string_view text, std::string_view name);
// The file's bytes of a listing.
std::vector<uint8_t> encodeScript(const ScriptListing& listing);
// A file's bytes taken apart into items, front to back.
ScriptListing decodeScript(std::span<const uint8_t> file);
// The text form of a listing, with the section labels sct-dis writes.
std::string printScript(const ScriptListing& listing);

}  // namespace kestrel::script
