#include "platform/command_line.h"

#include "platform/diagnostics.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "platform/pixel_format.h"

namespace kestrel::cli {

namespace {

// The number the whole of `text` spells, or nothing.
template <typename T>
std::optional<T> readNumber(const std::string& text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The number as CLI11's conversion reads it back to the same value: plain
// digits for a whole number, 17 significant digits for a real one.
template <typename T>
std::string plainText(T value) {
  char buffer[64];
  std::to_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  } else {
    r = std::to_chars(buffer, buffer + sizeof buffer, value);
  }
  return std::string(buffer, r.ptr);
}

// The shortest digits that read back as `value`: 0.1, not 0.10000000000000001.
std::string shortText(double value) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

// A validator with no description: each option's help says what it takes.
CLI::Validator validator(std::function<std::string(std::string&)> check) {
  return CLI::Validator(std::move(check), "");
}

std::optional<int> ended(const CLI::App& app, const CLI::ParseError& e, std::string_view where) {
  if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  }
  std::string message = e.what();
  // CLI11 checks for a missing argument before it checks for words no option
  // took, but a mistyped word is the cause of both: name it.
  if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::RequiredError) && app.remaining_size(true) > 0) {
    message = CLI::ExtrasError(app.remaining(true)).what();
  }
  std::string context(where);
  if (!context.empty()) context += ": ";
  std::fprintf(stderr, "%s: %s\nRun with --help for more information.\n", app.get_name().c_str(),
               printable(context + message).c_str());
  return kBadUsage;
}

// "--help=WORD" as the switch it is: "--help" for yes, nothing for no. Words
// after "--" are arguments, not options. Returns the word it cannot read.
std::optional<std::string> readHelpSwitches(const CLI::App& app, std::vector<std::string>& arguments) {
  const CLI::Option* help = app.get_help_ptr();
  if (help == nullptr) return std::nullopt;
  std::vector<std::string> kept;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--") {
      kept.insert(kept.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
      break;
    }
    const size_t eq = word.find('=');
    if (!word.starts_with("--") || eq == std::string::npos || !help->check_lname(word.substr(2, eq - 2))) {
      kept.push_back(word);
      continue;
    }
    const auto on = switchValue(std::string_view(word).substr(eq + 1));
    if (!on) return word;
    if (*on) kept.push_back(word.substr(0, eq));
  }
  arguments = std::move(kept);
  return std::nullopt;
}

}  // namespace

void setUp(CLI::App& app, const std::string& helpFlag) {
  app.set_help_flag(helpFlag, "show this text");
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.get_formatter()->column_width(22);
}

template <std::integral T>
CLI::Validator wholeNumber(T lo, T hi) {
  const std::string range = "a whole number from " + plainText(lo) + " to " + plainText(hi);
  return validator([lo, hi, range](std::string& text) -> std::string {
    const auto n = readNumber<T>(text);
    if (!n || *n < lo || *n > hi) return "'" + text + "' is not " + range;
    text = plainText(*n);
    return {};
  });
}

template CLI::Validator wholeNumber<int>(int, int);
template CLI::Validator wholeNumber<unsigned>(unsigned, unsigned);

CLI::Validator realNumber(double lo, double hi) {
  const std::string range = "a number from " + shortText(lo) + " to " + shortText(hi);
  return validator([lo, hi, range](std::string& text) -> std::string {
    const auto x = readNumber<double>(text);
    // A NaN fails both comparisons; an infinity is above any upper bound.
    if (!x || !(*x >= lo && *x <= hi)) return "'" + text + "' is not " + range;
    text = plainText(*x);
    return {};
  });
}

std::optional<bool> switchValue(std::string_view word) {
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* on : {"yes", "true", "on", "1"}) {
    if (lower == on) return true;
  }
  for (const char* off : {"no", "false", "off", "0"}) {
    if (lower == off) return false;
  }
  return std::nullopt;
}


CLI::Validator nonEmpty() {
  return validator([](std::string& text) -> std::string { return text.empty() ? "needs a value" : ""; });
}

CLI::Validator layoutName() {
  return validator([](std::string& text) -> std::string {
    const auto layout = parseLayout(text);
    if (!layout) return "'" + text + "' is not a layout (565, 555 or 565r)";
    text = plainText(static_cast<std::underlying_type_t<Layout>>(*layout));
    return {};
  });
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return parseArguments(app, std::move(arguments), "");
}

std::optional<int> parseArguments(CLI::App& app, std::vector<std::string> arguments, std::string_view where) {
  if (const auto bad = readHelpSwitches(app, arguments)) {
    return ended(app, CLI::ConversionError(*bad + ": the help switch takes yes or no"), where);
  }
  // CLI11 takes a list of arguments last first.
  std::reverse(arguments.begin(), arguments.end());
  try {
    app.parse(arguments);
  } catch (const CLI::ParseError& e) {
    return ended(app, e, where);
  }
  return std::nullopt;
}

}  // namespace kestrel::cli
