/*
 * Loads a stage script and hands out its operands front to back. readScript gets the file through
 * gameFiles, parseScriptFile takes the body out from behind its length, and a ScriptReader owns
 * that body. Its reads share one cursor, pos, and check the bounds before moving it, so callers
 * must take operands in file order.
 */
#include "story/script_reader.h"

#include <utility>

#include "platform/byte_reader.h"
#include "platform/fatal_error.h"
#include "platform/file_reader.h"
#include "platform/game_files.h"

namespace kestrel {

namespace {
constexpr const char* kLoadFailed = "script file load faild";
constexpr const char* kReadingError = "script Reading ERROR!!!";

// Keeps the last two digits: 7 gives "07", 123 gives "23".
std::string twoDigits(int n) { return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)}; }
}  // namespace

// size must come from data, since body is already moved from; this needs data declared before
// size.
ScriptReader::ScriptReader(std::vector<uint8_t> body, std::string path)
    : data(std::move(body)), size(static_cast<int>(data.size())), file(std::move(path)) {}

void ScriptReader::fail(std::string_view what) const {
  FatalError(kReadingError, file + ": " + std::string(what) + " at offset " + std::to_string(pos) + " of a body of " +
                                std::to_string(size) + " bytes");
}

uint8_t ScriptReader::readU8() {
  if (pos + 1 > size) fail("a byte past the end");
  return data[static_cast<size_t>(pos++)];
}

uint16_t ScriptReader::readU16() {
  if (pos + 2 > size) fail("a word past the end");
  const uint16_t v = static_cast<uint16_t>(data[static_cast<size_t>(pos)] | data[static_cast<size_t>(pos) + 1] << 8);
  pos += 2;
  return v;
}

ScriptText ScriptReader::readText() {
  const int length = readU8();
  // pos is already past the length byte, so a failure reports the text's first byte.
  if (pos + length > size) fail("a text past the end");
  // Points into data without a copy, so it dies with this reader; dropReader makes the dialogue
  // forget it first.
  ScriptText t{data.data() + pos, length};
  pos += length;
  return t;
}

std::string scriptFileName(int stage) { return ".\\script\\script" + twoDigits(stage) + ".sct"; }

std::string choiceScriptName(int choice) {
  return ".\\script\\script23-" + std::string(1, static_cast<char>('0' + choice % 10)) + ".sct";
}

Result<std::vector<uint8_t>> parseScriptFile(const std::vector<uint8_t>& file) {
  ByteReader reader(file);
  KESTREL_ASSIGN_OR_RETURN(const uint32_t length, reader.u32("length"));
  // Bytes beyond the stated length are dropped without an error.
  KESTREL_ASSIGN_OR_RETURN(const auto body, reader.bytes(length, "body"));
  return std::vector<uint8_t>(body.begin(), body.end());
}

std::unique_ptr<ScriptReader> readScript(std::string_view path) {
  const std::string real = gameFiles.locate(path).value_or(std::filesystem::path(path)).string();
  auto file = gameFiles.read(path, file_limit::kScript);
  if (!file) FatalError(kLoadFailed, file.error().reason);
  auto body = parseScriptFile(*file);
  if (!body) FatalError(kLoadFailed, real + ": " + body.error().reason);
  return std::make_unique<ScriptReader>(std::move(*body), real);
}

}  // namespace kestrel
