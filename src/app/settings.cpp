#include "app/settings.h"

#include <cstdlib>
#include <fstream>

namespace kestrel {

namespace {
std::filesystem::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
  if (const char* v = std::getenv(variable); v && *v) return v;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / fallbackUnderHome;
  return ".";
}

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}
}  // namespace

std::filesystem::path defaultSettingsFile() { return xdgFolder("XDG_CONFIG_HOME", ".config") / "kestrel" / "kestrel.cfg"; }

std::filesystem::path defaultSavesFolder() {
  return xdgFolder("XDG_DATA_HOME", ".local/share") / "kestrel" / "saves";
}

Result<SettingMap> readSettingsFile(const std::filesystem::path& file) {
  SettingMap settings;
  std::ifstream in(file);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return fail(file.string() + ":" + std::to_string(number) + ": expected key = value");
    settings[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  return settings;
}

}  // namespace kestrel
