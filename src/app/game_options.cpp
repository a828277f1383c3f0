#include "app/game_options.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "app/settings.h"

#ifndef KESTREL_DEFAULT_DATA
#define KESTREL_DEFAULT_DATA "data"
#endif

namespace kestrel {

namespace {

template <typename T>
bool number(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool boolean(const std::string& text, bool& out) {
  if (text == "1" || text == "yes" || text == "true" || text == "on") return out = true, true;
  if (text == "0" || text == "no" || text == "false" || text == "off") return out = false, true;
  return false;
}

struct Setting {
  bool isSwitch;  // takes no value on the command line
  std::function<bool(GameOptions&, const std::string&)> apply;
};

const std::map<std::string, Setting>& settings() {
  static const std::map<std::string, Setting> table = {
      {"help", {true, [](GameOptions& o, const std::string&) { return o.help = true; }}},
      {"headless", {true, [](GameOptions& o, const std::string& v) { return v.empty() ? (o.headless = true) : boolean(v, o.headless); }}},
      {"fullscreen", {true, [](GameOptions& o, const std::string& v) { return v.empty() ? (o.fullscreen = true) : boolean(v, o.fullscreen); }}},
      {"integer-scale", {true, [](GameOptions& o, const std::string& v) { return v.empty() ? (o.integerScale = true) : boolean(v, o.integerScale); }}},
      {"no-vsync", {true, [](GameOptions& o, const std::string&) { o.vsync = false; return true; }}},
      {"vsync", {false, [](GameOptions& o, const std::string& v) { return boolean(v, o.vsync); }}},
      {"data", {false, [](GameOptions& o, const std::string& v) { o.data = v; return !v.empty(); }}},
      {"media", {false, [](GameOptions& o, const std::string& v) { o.media = v; return !v.empty(); }}},
      {"saves", {false, [](GameOptions& o, const std::string& v) { o.saves = v; return !v.empty(); }}},
      {"scale", {false, [](GameOptions& o, const std::string& v) { return number(v, o.scale) && o.scale >= 1 && o.scale <= 8; }}},
      {"mouse-speed", {false, [](GameOptions& o, const std::string& v) { return number(v, o.mouseSpeed) && o.mouseSpeed > 0; }}},
      {"layout", {false, [](GameOptions& o, const std::string& v) { auto l = parseLayout(v); if (l) o.layout = *l; return l.has_value(); }}},
      {"seed", {false, [](GameOptions& o, const std::string& v) { uint32_t s; if (!number(v, s)) return false; o.seed = s; return true; }}},
      {"stage", {false, [](GameOptions& o, const std::string& v) { return number(v, o.stage) && o.stage >= 1 && o.stage <= 88; }}},
      {"ending", {false, [](GameOptions& o, const std::string& v) { return number(v, o.ending) && (o.ending == 1 || o.ending == 2); }}},
      {"record", {false, [](GameOptions& o, const std::string& v) { o.record = v; return !v.empty(); }}},
      {"frames", {false, [](GameOptions& o, const std::string& v) { return number(v, o.frames) && o.frames >= 0; }}},
      {"tick", {false, [](GameOptions& o, const std::string& v) { return number(v, o.tickMs) && o.tickMs > 0; }}},
      {"input", {false, [](GameOptions& o, const std::string& v) { o.input = v; return !v.empty(); }}},
      {"shot", {false, [](GameOptions& o, const std::string& v) { o.shotDir = v; return !v.empty(); }}},
      {"dump", {false, [](GameOptions& o, const std::string& v) { o.dump = v; return !v.empty(); }}},
  };
  return table;
}

bool apply(GameOptions& o, const std::string& key, const std::string& value, std::string& error) {
  auto it = settings().find(key);
  if (it == settings().end()) {
    error = "unknown option --" + key;
    return false;
  }
  if (!it->second.apply(o, value)) {
    error = "bad value for --" + key + ": '" + value + "'";
    return false;
  }
  return true;
}

}  // namespace

const char* gameUsage() {
  return "usage: kestrel [OPTIONS]\n"
         "\n"
         "  --data DIR         the game folder (default: the free data set of the build)\n"
         "  --media DIR        the disc's root folder with opening.avi and music/ (default: the data folder)\n"
         "  --saves DIR        where the save slots live (default: $XDG_DATA_HOME/kestrel/saves)\n"
         "  --fullscreen       start fullscreen (Alt+Enter toggles at any time)\n"
         "  --scale N          window size in multiples of 640 x 480 (default 2)\n"
         "  --integer-scale    scale by whole multiples only\n"
         "  --no-vsync         do not wait for the display's refresh (frames are capped at its rate)\n"
         "  --mouse-speed X    mouse speed factor (default 1)\n"
         "  --layout L         pixel layout of the display: 565, 555 or 565r (default 565)\n"
         "  --seed N           seed of the random generator (default: the time)\n"
         "  --record FILE      write the run's input as an input script\n"
         "  --stage N          look at stage N's map; the cursor scrolls it at the screen edges\n"
         "  --ending 1|2       play the ending of the first or the second story at once\n"
         "  --headless         run without a window (tests and scripted runs)\n"
         "  --frames N         run N frames, then end\n"
         "  --tick MS          headless: milliseconds per frame on the virtual clock (default 16)\n"
         "  --input FILE       headless: input script, one 'FRAME EVENT ARGS' a line\n"
         "  --shot DIR         headless: folder for the script's 'shot' pictures (default .)\n"
         "  --dump FILE        headless: write the game's state as JSON at the end\n"
         "  --help             show this text\n"
         "\n"
         "Settings: $XDG_CONFIG_HOME/kestrel/kestrel.cfg, 'key = value' lines with the option names.\n"
         "F12 writes a screenshot.\n";
}

bool parseGameOptions(int argc, char** argv, GameOptions& o, std::string& error) {
  o.data = KESTREL_DEFAULT_DATA;
  o.saves = defaultSavesFolder();
  std::vector<std::string> problems;
  for (const auto& [key, value] : readSettingsFile(defaultSettingsFile(), problems)) {
    if (!apply(o, key, value, error)) {
      error = defaultSettingsFile().string() + ": " + error;
      return false;
    }
  }
  if (!problems.empty()) {
    error = problems.front();
    return false;
  }
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      error = "unexpected argument '" + arg + "'";
      return false;
    }
    std::string key = arg.substr(2), value;
    if (const size_t eq = key.find('='); eq != std::string::npos) {
      value = key.substr(eq + 1);
      key = key.substr(0, eq);
    } else if (auto it = settings().find(key); it != settings().end() && !it->second.isSwitch) {
      if (i + 1 >= argc) {
        error = "--" + key + " needs a value";
        return false;
      }
      value = argv[++i];
    }
    if (!apply(o, key, value, error)) return false;
  }
  if (o.media.empty()) o.media = o.data;
  return true;
}

}  // namespace kestrel
