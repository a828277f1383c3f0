/*
 * Turns script text into events and events back into text. parseInputScript cuts the text into
 * lines, words() splits a line and parseLine checks it; the first bad line refuses the whole
 * script. Errors gain context on the way out: the line number there, the file name in
 * readInputScript. formatScriptEvent writes the same syntax the parser reads.
 */
#include "platform/input_script.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "platform/game_files.h"

namespace kestrel {

namespace {

// The words are views into the line, so the text must outlive them. A carriage return counts as a
// blank, so files with CRLF line ends parse alike.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

std::optional<int> number(std::string_view w) {
  int base = 10;
  bool negative = false;
  if (!w.empty() && (w[0] == '-' || w[0] == '+')) {
    negative = w[0] == '-';
    w.remove_prefix(1);
  }
  // A bare "0x" is left in base 10, where parsing stops at the x and the word is refused.
  if (w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X')) {
    base = 16;
    w.remove_prefix(2);
  }
  // One sign, before the digits: from_chars would take a second one ("--5",
  // "0x-5"), and negating "--2147483648" overflows.
  if (!w.empty() && w[0] == '-') return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v, base);
  // The whole word must be used up, so "12a" is refused, as is 2147483648 with either sign; v is
  // never negative here, and -v fits.
  if (ec != std::errc() || end != w.data() + w.size() || w.empty()) return std::nullopt;
  return negative ? -v : v;
}

// Callers must test for a value first: "right" gives a present false.
std::optional<bool> button(std::string_view w) {
  if (w == "left") return true;
  if (w == "right") return false;
  return std::nullopt;
}

// w needs at least one word; parseInputScript skips lines without any.
Result<ScriptEvent> parseLine(const std::vector<std::string_view>& w) {
  ScriptEvent e;
  auto frame = number(w[0]);
  if (!frame || *frame < 0) return fail("the frame must be a number of 0 or more");
  e.frame = *frame;
  if (w.size() < 2) return fail("no event");
  const std::string_view kind = w[1];
  const size_t args = w.size() - 2;
  if (kind == "mouse" && args == 2) {
    auto dx = number(w[2]), dy = number(w[3]);
    if (!dx || !dy) return fail("mouse takes two numbers");
    e.kind = ScriptEvent::Kind::Mouse;
    e.dx = *dx;
    e.dy = *dy;
  } else if ((kind == "down" || kind == "up") && args == 1 && button(w[2])) {
    e.kind = kind == "down" ? ScriptEvent::Kind::Down : ScriptEvent::Kind::Up;
    e.left = *button(w[2]);
  } else if (kind == "key" && args == 2) {
    auto sc = number(w[2]);
    // The range keeps scanCode within the backend's 256-entry key table.
    if (!sc || *sc < 0 || *sc > 255 || (w[3] != "down" && w[3] != "up")) return fail("key takes a scan code 0..255 and down or up");
    e.kind = ScriptEvent::Kind::Key;
    e.scanCode = *sc;
    e.pressed = w[3] == "down";
  } else if (kind == "shot" && args == 1) {
    e.kind = ScriptEvent::Kind::Shot;
    e.name = std::string(w[2]);
    if (e.name.find('/') != std::string::npos || e.name.find("..") != std::string::npos) return fail("a shot is a plain file name inside the shot folder");
  } else if (kind == "quit" && args == 0) {
    e.kind = ScriptEvent::Kind::Quit;
  } else {
    return fail("unknown event or wrong arguments: " + std::string(kind));
  }
  return e;
}

}  // namespace

Result<std::vector<ScriptEvent>> parseInputScript(std::string_view text) {
  std::vector<ScriptEvent> events;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    // Without a newline nl is npos and substr takes the rest, so the last line needs no newline.
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    // Counted before the skip below, so blank and comment lines keep the numbers true to the file.
    ++lineNo;
    auto w = words(line);
    // Only a '#' that starts the first word opens a comment: "10 quit # end" is refused, since the
    // extra words count as arguments.
    if (w.empty() || w[0].front() == '#') continue;
    auto e = parseLine(w);
    if (!e) return fail(e.error().within("line " + std::to_string(lineNo)));
    events.push_back(*e);
  }
  return events;
}

Result<std::vector<ScriptEvent>> readInputScript(const std::filesystem::path& file) {
  const auto text = readWholeFile(file, file_limit::kScript);
  if (!text) return fail(text.error().within("the input script " + file.string()));
  auto events = parseInputScript(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
  if (!events) return fail(events.error().within(file.string()));
  return events;
}

std::string formatScriptEvent(const ScriptEvent& e) {
  std::ostringstream out;
  out << e.frame << ' ';
  switch (e.kind) {
    case ScriptEvent::Kind::Mouse: out << "mouse " << e.dx << ' ' << e.dy; break;
    case ScriptEvent::Kind::Down: out << "down " << (e.left ? "left" : "right"); break;
    case ScriptEvent::Kind::Up: out << "up " << (e.left ? "left" : "right"); break;
    case ScriptEvent::Kind::Key: {
      char hex[8];
      // Codes 0..255 give four characters, such as 0x39, which number() reads back.
      std::snprintf(hex, sizeof hex, "0x%02X", e.scanCode);
      out << "key " << hex << ' ' << (e.pressed ? "down" : "up");
      break;
    }
    case ScriptEvent::Kind::Shot: out << "shot " << e.name; break;
    case ScriptEvent::Kind::Quit: out << "quit"; break;
  }
  return out.str();
}

}  // namespace kestrel
