// The save folder and the slot files' names.
#include "saves/save_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace kestrel {

namespace {

// Empty means that no folder was chosen. saveFolder looks at it on each call, so a change takes
// effect with the next path made.
std::filesystem::path chosenFolder;

// A variable that names an absolute path, or none.
std::filesystem::path absoluteFrom(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return {};
  std::filesystem::path p(v);
  // A relative path counts as no path, and the caller then falls back to HOME.
  return p.is_absolute() ? p : std::filesystem::path{};
}

}  // namespace

void setSaveFolder(const std::filesystem::path& folder) { chosenFolder = folder; }

void resetSaveFolder() { chosenFolder.clear(); }

std::filesystem::path defaultSaveFolder() {
  std::filesystem::path base = absoluteFrom("XDG_DATA_HOME");
  if (base.empty()) {
    const char* home = std::getenv("HOME");
    // A path must not be built from a null pointer, so an unset HOME becomes an empty string.
    base = std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
  }
  return base / "kestrel" / "saves";
}

std::filesystem::path saveFolder() { return chosenFolder.empty() ? defaultSaveFolder() : chosenFolder; }

std::string slotFileName(int slot) {
  // A one-digit slot gives 12 characters and the closing zero, which fits; slotFileName does not
  // check the slot itself.
  char name[16];
  std::snprintf(name, sizeof name, "KSAVE_0%d.KSV", slot);
  return name;
}

std::filesystem::path slotPath(int slot) { return saveFolder() / slotFileName(slot); }

Result<void> makeSaveFolder() {
  const std::filesystem::path folder = saveFolder();
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return {};
  // The error is not looked at: if a parent is still missing, mkdir fails and reports the cause.
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return fail(folder.string() + ": cannot make the folder: " + std::strerror(errno));
  // EEXIST passes the test above because the folder may have appeared meanwhile, but a plain file
  // of that name gives it too; this tells them apart.
  if (!std::filesystem::is_directory(folder, ec)) return fail(folder.string() + ": is not a folder");
  return {};
}

}  // namespace kestrel
