/*
 * Turns a settings file into keys and values in steps that share no state: the file's bytes become
 * text, and the text is cut into lines. Neither step replaces a home prefix, so a value comes out
 * with its "~" until the caller passes it on for that. One bad line fails the whole parse, and the
 * pairs gathered before it are dropped.
 */
#include "platform/command_line_settings.h"

#include "platform/file_reader.h"

namespace kestrel::cli {

namespace {

std::string_view trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

Result<std::optional<std::string>> readSettingsText(const std::filesystem::path& file) {
  // Through the one file reader: only a regular file, never waited on (a
  // FIFO), at most the settings file's bytes.
  auto bytes = readFileIfPresent(file, kMostSettingsBytes);
  if (!bytes) return fail(bytes.error().within(file.string()));
  // No file is a success holding nullopt, while an empty file gives an empty string.
  if (!*bytes) return std::optional<std::string>();
  return std::optional<std::string>(std::string((*bytes)->begin(), (*bytes)->end()));
}

Result<std::vector<SettingLine>> parseSettings(std::string_view text, std::string_view file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<SettingLine> lines;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its line break: "a=1\nb=2" first drops four characters, then all that
    // is left.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    auto refuse = [&](const std::string& reason) {
      return fail(std::string(file) + ":" + std::to_string(number) + ": " + reason);
    };
    // Measured before trimming and before the comment is cut, so blanks, comment text and a '\r'
    // count too.
    if (line.size() > kMostSettingLineBytes) {
      return refuse("the line is longer than " + std::to_string(kMostSettingLineBytes) + " bytes");
    }
    if (line.find('\0') != std::string_view::npos) return refuse("the line holds a NUL byte");
    // A '#' starts a comment anywhere in the line: "dir = a#b" gives the value "a".
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return refuse("expected key = value");
    const std::string_view key = trim(line.substr(0, eq));
    if (key.empty()) return refuse("no key before =");
    // The split is at the first '=', so "a=b=c" gives "a" and "b=c". An empty value is kept, and a
    // repeated key stays as a second entry in file order.
    lines.push_back({number, std::string(key), std::string(trim(line.substr(eq + 1)))});
  }
  return lines;
}

Result<std::string> expandHome(std::string_view value, const char* home) {
  std::string_view rest;
  bool homed = false;
  for (const std::string_view start : {"~", "${HOME}", "$HOME"}) {
    // The prefix must end the value or meet a '/', so "~bob" and "$HOMEDIR" stay as written.
    if (value.starts_with(start) && (value.size() == start.size() || value[start.size()] == '/')) {
      rest = value.substr(start.size());
      homed = true;
      break;
    }
  }
  if (!homed) return std::string(value);
  // Checked only after a prefix matched, so a null `home` does no harm to other values.
  if (home == nullptr || *home == '\0') return fail("'" + std::string(value) + "' needs $HOME, which is not set");
  return std::string(home) + std::string(rest);
}

}  // namespace kestrel::cli
