// The settings file's reader on arbitrary text, from memory: its lines, the
// home expanded in a path, the values through the validators the option
// tables use, and every text shown back made printable.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/diagnostics.h"
#include "platform/command_line.h"
#include "platform/command_line_settings.h"

namespace {

// What a terminal is shown holds no control character but new lines and tabs.
void checkPrintable(std::string_view text) {
  const std::string shown = kestrel::printable(text);
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto c = static_cast<unsigned char>(shown[i]);
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) std::abort();
    // A C1 control never stands whole in the text.
    if (c == 0xC2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) < 0xA0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrel::cli;
  static CLI::Validator whole = wholeNumber(1, 8);
  static CLI::Validator real = realNumber(0.1, 10);
  static CLI::Validator layout = layoutName();

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto lines = parseSettings(text, "kestrel.cfg");
  if (!lines) {
    if (lines.error().reason.empty()) std::abort();
    checkPrintable(lines.error().reason);
    return 0;
  }
  int previous = 0;
  for (const SettingLine& line : *lines) {
    if (line.line <= previous || line.key.empty() || line.key.size() > kMostSettingLineBytes) std::abort();
    if (line.key.find('\0') != std::string::npos || line.value.find('\0') != std::string::npos) std::abort();
    previous = line.line;
    checkPrintable(line.key);
    checkPrintable(line.value);
    if (const auto path = expandHome(line.value, "/home/player"); !path) std::abort();
    (void)switchValue(line.value);
    for (CLI::Validator* v : {&whole, &real, &layout}) {
      std::string value = line.value;
      checkPrintable((*v)(value));
    }
  }
  return 0;
}
