/*
 * Maps the game's Windows-style names to paths under a data root. A name is first split into
 * components, and then a single walk goes down from the root, matching one component per folder;
 * the public lookups differ only in what the walk does when a component is missing. Reading uses
 * the most lenient lookup, so that a missing file still has a path to name in its error.
 */
#include "platform/game_files.h"

#include <cctype>
#include <string>
#include <system_error>

namespace kestrel {

// Its root is the current directory until setRoot is called.
GameFiles gameFiles;

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast is needed because tolower is undefined for negative char values, which bytes above
    // 0x7F can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The entry of `folder` named `name` regardless of case; the exact spelling
// wins when both exist.
std::optional<std::filesystem::path> findEntry(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  const auto exact = folder / name;
  if (std::filesystem::exists(exact, ec)) return exact;
  // A folder that cannot be opened yields no entries and so no match. If several entries differ
  // from `name` only in case, the first one listed is taken.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (sameIgnoringCase(entry.path().filename().string(), name)) return entry.path();
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> splitGameName(std::string_view name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/') return std::nullopt;
  // Refuses "C:\x" and also "C:x", which has no slash after the drive.
  if (name.size() >= 2 && name[1] == ':') return std::nullopt;
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&]() -> bool {
    // ".." is refused wherever it stands, even in "a\..\b", which would stay inside the root.
    if (part == "..") return false;
    // Empty and "." components are dropped: ".\menu\\sa.pxr" gives "menu" and "sa.pxr".
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
    return true;
  };
  for (char c : name) {
    if (c == '\\' || c == '/') {
      if (!flush()) return std::nullopt;
    } else if (c == '\0') {
      return std::nullopt;
    } else {
      part += c;
    }
  }
  // The last component has no separator after it, so it is flushed here. A name with no components
  // left, such as ".\", is refused.
  if (!flush() || parts.empty()) return std::nullopt;
  return parts;
}

std::optional<std::filesystem::path> GameFiles::walk(std::string_view gameName, Missing missing) const {
  auto parts = splitGameName(gameName);
  if (!parts) return std::nullopt;
  std::filesystem::path at = root_;
  for (size_t i = 0; i < parts->size(); ++i) {
    const auto& part = (*parts)[i];
    auto found = findEntry(at, part);
    if (found) {
      // For writing, only the last component may be missing: with a folder "SAVE" on disk,
      // "save\new.dat" gives SAVE/new.dat, but without that folder the result is nullopt.
      at = *found;
    } else if (missing == Missing::AllAsWritten || (missing == Missing::LastAsWritten && i + 1 == parts->size())) {
      // Once a component is missing nothing below it can exist: the rest
      // goes as written.
      for (size_t j = i; j < parts->size(); ++j) at /= (*parts)[j];
      return at;
    } else {
      return std::nullopt;
    }
  }
  return at;
}

std::optional<std::filesystem::path> GameFiles::resolve(std::string_view gameName) const {
  return walk(gameName, Missing::Refuse);
}

std::optional<std::filesystem::path> GameFiles::resolveForWriting(std::string_view gameName) const {
  return walk(gameName, Missing::LastAsWritten);
}

std::optional<std::filesystem::path> GameFiles::locate(std::string_view gameName) const {
  return walk(gameName, Missing::AllAsWritten);
}

Error GameFiles::refusedName(std::string_view gameName) {
  return Error{"\"" + std::string(gameName) + "\": not a name inside the game folder"};
}

Result<std::vector<uint8_t>> GameFiles::read(std::string_view gameName, uint64_t maxBytes) const {
  // nullopt here can only mean a refused name; a missing file comes back as a path and fails in
  // readWholeFile.
  const auto file = locate(gameName);
  if (!file) return fail(refusedName(gameName));
  auto bytes = readWholeFile(*file, maxBytes);
  if (!bytes) return fail(bytes.error().within(file->string()));
  return bytes;
}

}  // namespace kestrel
