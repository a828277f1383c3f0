/*
 * Works out where the player's settings file and saves live, and splits the settings file into
 * lines.
 */
#include "app/settings.h"

#include <cstdlib>

namespace kestrel {

namespace {
// An XDG folder variable counts only when it names an absolute path.
std::filesystem::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
  // An unset, empty or relative value falls through to HOME, and without HOME the current folder
  // serves.
  if (const char* v = std::getenv(variable); v && *v == '/') return v;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / fallbackUnderHome;
  return ".";
}
}  // namespace

std::filesystem::path defaultSettingsFile() {
  return xdgFolder("XDG_CONFIG_HOME", ".config") / "kestrel" / "kestrel.cfg";
}

std::filesystem::path defaultSavesFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share") / "kestrel" / "saves"; }

Result<std::vector<cli::SettingLine>> readSettingsFile(const std::filesystem::path& file) {
  KESTREL_ASSIGN_OR_RETURN(const auto text, cli::readSettingsText(file));
  // A failed read has already returned above, so absent text is an empty list and no error.
  if (!text) return std::vector<cli::SettingLine>{};
  return cli::parseSettings(*text, file.string());
}

}  // namespace kestrel
