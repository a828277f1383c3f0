/*
 * Turns a text file of keyed entries into a map that is queried by key. Loading joins the name to
 * a root folder shared by the whole program, reads the bytes and hands them to the parser, which
 * walks them line by line and is at any moment either inside a block or between entries. Lookups
 * share one finder that throws when the key is absent. A change of root affects only loads made
 * after it.
 */
#include "forge/common/authored_text.h"

#include <stdexcept>

#include "forge/inputs.h"
#include "platform/game_files.h"

#ifndef KESTREL_SOURCE_DIR
#error "the forge reads its texts from KESTREL_SOURCE_DIR/data"
#endif

namespace kestrel::forge {

namespace {

// The path is built on the first call; getter and setter both go through this one object.
std::filesystem::path& root() {
  static std::filesystem::path folder = std::filesystem::path(KESTREL_SOURCE_DIR) / "data";
  return folder;
}

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
  throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

// True when `s` is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    char32_t cp = 0, least = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if ((lead & 0xE0) == 0xC0) {
      // `least` is the smallest code point that needs this length, so a lower result means an
      // overlong form: C0 80 decodes to 0, below 0x80, and is refused.
      extra = 1, cp = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07u, least = 0x10000;
    } else {
      return false;
    }
    // The last byte needed is at i + extra, so a sequence cut off by the end of the line is
    // refused before any read past it.
    if (i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      // Six payload bits per continuation byte: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
      cp = (cp << 6) | (c & 0x3Fu);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

bool validKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

const std::filesystem::path& textsRoot() { return root(); }
void setTextsRoot(std::filesystem::path folder) { root() = std::move(folder); }

AuthoredText AuthoredText::load(std::string_view fileName) {
  const std::filesystem::path file = textsRoot() / fileName;
  noteInput(file);
  const auto bytes = readWholeFile(file);
  if (!bytes) throw std::runtime_error(file.string() + ": cannot read the texts");
  return parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), file.string());
}

AuthoredText AuthoredText::parse(std::string_view content, std::string fileName) {
  AuthoredText out;
  out.fileName_ = std::move(fileName);
  const std::string& file = out.fileName_;
  // A byte order mark, as some editors write at the start, is no text.
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);

  std::string blockKey;  // the block being read, if any
  Entry block;
  int number = 0;
  // A block is added only when its closing dot is reached, so a duplicate is found then, but
  // reported with the line its key stands on.
  auto add = [&](std::string key, Entry e) {
    if (const auto it = out.entries_.find(key); it != out.entries_.end())
      fail(file, e.line, "'" + key + "' is given again (first on line " + std::to_string(it->second.line) + ")");
    out.entries_.emplace(std::move(key), std::move(e));
  };
  while (!content.empty()) {
    const auto end = content.find('\n');
    std::string_view raw = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    ++number;
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    if (!validUtf8(raw)) fail(file, number, "not UTF-8");
    const std::string_view line = trimmed(raw);

    // Inside a block '#', '=' and empty lines are plain text; only a lone dot ends it. Lines are
    // stored without their outer blanks and tabs.
    if (!blockKey.empty()) {
      if (line == ".") {
        add(std::move(blockKey), std::move(block));
        // A moved-from string has no guaranteed value, and it is the empty key that marks the end
        // of the block.
        blockKey.clear();
      } else {
        block.lines.emplace_back(line);
      }
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    // The first '=' decides, before a final colon is looked at: `a = b = c:` is key `a` with text
    // `b = c:`. Nothing after the '=' still gives an entry, with empty text.
    if (const auto eq = line.find('='); eq != std::string_view::npos) {
      const std::string_view key = trimmed(line.substr(0, eq));
      if (!validKey(key))
        fail(file, number, "'" + std::string(key) + "' is not a key (letters, digits, '.', '_', '-')");
      add(std::string(key), Entry{{std::string(trimmed(line.substr(eq + 1)))}, false, number});
    } else if (line.back() == ':') {
      const std::string_view key = trimmed(line.substr(0, line.size() - 1));
      if (!validKey(key))
        fail(file, number, "'" + std::string(key) + "' is not a key (letters, digits, '.', '_', '-')");
      blockKey = key;
      block = Entry{{}, true, number};
    } else {
      fail(file, number, "expected 'key = text' or 'key:' starting a block, found '" + std::string(line) + "'");
    }
  }
  if (!blockKey.empty()) fail(file, block.line, "the block '" + blockKey + "' has no closing line '.'");
  return out;
}

const AuthoredText::Entry& AuthoredText::entry(std::string_view key) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) throw std::runtime_error(fileName_ + ": no text for '" + std::string(key) + "'");
  return it->second;
}

const std::string& AuthoredText::text(std::string_view key) const {
  const Entry& e = entry(key);
  if (e.block)
    fail(fileName_, e.line,
         "'" + std::string(key) + "' should be one line ('" + std::string(key) + " = text'), not a block");
  // front() is valid because a one-line entry is stored with exactly one string, possibly empty.
  return e.lines.front();
}

const std::vector<std::string>& AuthoredText::lines(std::string_view key) const { return entry(key).lines; }

std::string AuthoredText::number(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace kestrel::forge
