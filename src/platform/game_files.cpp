#include "platform/game_files.h"

#include <cctype>
#include <fstream>
#include <string>
#include <system_error>

namespace kestrel {

GameFiles gameFiles;

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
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
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (sameIgnoringCase(entry.path().filename().string(), name)) return entry.path();
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> splitGameName(std::string_view name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/') return std::nullopt;
  if (name.size() >= 2 && name[1] == ':') return std::nullopt;
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&]() -> bool {
    if (part == "..") return false;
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
  if (!flush() || parts.empty()) return std::nullopt;
  return parts;
}

std::optional<std::filesystem::path> GameFiles::walk(std::string_view gameName, bool mustExist) const {
  auto parts = splitGameName(gameName);
  if (!parts) return std::nullopt;
  std::filesystem::path at = root_;
  for (size_t i = 0; i < parts->size(); ++i) {
    const auto& part = (*parts)[i];
    auto found = findEntry(at, part);
    if (found) {
      at = *found;
    } else if (!mustExist && i + 1 == parts->size()) {
      at /= part;
    } else {
      return std::nullopt;
    }
  }
  return at;
}

std::optional<std::filesystem::path> GameFiles::resolve(std::string_view gameName) const {
  return walk(gameName, true);
}

std::optional<std::filesystem::path> GameFiles::resolveForWriting(std::string_view gameName) const {
  return walk(gameName, false);
}

Result<std::vector<uint8_t>> readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot open");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail("read failed");
  return bytes;
}

}  // namespace kestrel
