#include "launcher/launcher_options.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>

namespace kestrel::launcher {

namespace {

template <typename T>
bool number(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

struct Option {
  bool isSwitch;  // takes no value
  std::function<bool(LauncherOptions&, const std::string&)> apply;
};

const std::map<std::string, Option>& options() {
  using O = LauncherOptions;
  using S = const std::string&;
  static const std::map<std::string, Option> table = {
      {"help", {true, [](O& o, S) { return o.help = true; }}},
      {"headless", {true, [](O& o, S) { return o.headless = true; }}},
      {"integer-scale", {true, [](O& o, S) { return o.integerScale = true; }}},
      {"no-vsync", {true, [](O& o, S) { o.vsync = false; return true; }}},
      {"disc", {false, [](O& o, S v) { o.disc = v; return !v.empty(); }}},
      {"runner", {false, [](O& o, S v) { o.runner = splitWords(v); return !o.runner.empty(); }}},
      {"scale", {false, [](O& o, S v) { return number(v, o.scale) && o.scale >= 1 && o.scale <= 8; }}},
      {"layout", {false, [](O& o, S v) { auto l = parseLayout(v); if (l) o.layout = *l; return l.has_value(); }}},
      {"frames", {false, [](O& o, S v) { return number(v, o.frames) && o.frames >= 0; }}},
      {"tick", {false, [](O& o, S v) { return number(v, o.tickMs) && o.tickMs > 0; }}},
      {"input", {false, [](O& o, S v) { o.input = v; return !v.empty(); }}},
      {"shot", {false, [](O& o, S v) { o.shotDir = v; return !v.empty(); }}},
      {"dump", {false, [](O& o, S v) { o.dump = v; return !v.empty(); }}},
  };
  return table;
}

}  // namespace

std::vector<std::string> splitWords(const std::string& command) {
  std::vector<std::string> words;
  std::istringstream in(command);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

const char* launcherUsage() {
  return "usage: kestrel-launcher [OPTIONS]\n"
         "\n"
         "  --disc DIR         the disc's root folder with the installers (default: the current folder)\n"
         "  --runner CMD       start the installers through CMD (a loader for Windows programs)\n"
         "  --scale N          window size in multiples of 400 x 300 (default 2)\n"
         "  --integer-scale    scale by whole multiples only\n"
         "  --no-vsync         do not wait for the display's refresh\n"
         "  --layout L         pixel layout of the window: 565, 555 or 565r (default 565)\n"
         "  --headless         run without a window (tests and scripted runs)\n"
         "  --frames N         headless: run N frames, then end\n"
         "  --tick MS          headless: milliseconds per frame on the virtual clock (default 16)\n"
         "  --input FILE       headless: input script, one 'FRAME EVENT ARGS' a line\n"
         "  --shot DIR         headless: folder for the script's 'shot' pictures (default .)\n"
         "  --dump FILE        headless: write the launcher's state as JSON at the end\n"
         "  --help             show this text\n";
}

bool parseLauncherOptions(int argc, char** argv, LauncherOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      error = "unexpected argument '" + arg + "'";
      return false;
    }
    std::string key = arg.substr(2), value;
    const auto eq = key.find('=');
    if (eq != std::string::npos) {
      value = key.substr(eq + 1);
      key = key.substr(0, eq);
    }
    const auto it = options().find(key);
    if (it == options().end()) {
      error = "unknown option --" + key;
      return false;
    }
    if (eq == std::string::npos && !it->second.isSwitch) {
      if (i + 1 >= argc) {
        error = "--" + key + " needs a value";
        return false;
      }
      value = argv[++i];
    }
    if (!it->second.apply(o, value)) {
      error = "bad value for --" + key + ": '" + value + "'";
      return false;
    }
  }
  return true;
}

}  // namespace kestrel::launcher
