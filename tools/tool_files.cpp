/*
 * Tells whether a path given to a command can be read, and if not, why, in a phrase that fits
 * after the path in a message. Files are judged by opening them through RegularFile, folders by
 * stat() and then access(). refuseInput turns a file's refusal into a printed line and an exit
 * code for the command to return.
 */
#include "tool_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file_reader.h"

namespace kestrel::tool {

namespace {

// What stands at the name, or why nothing does.
Result<struct stat> statOf(const std::filesystem::path& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) == 0) return info;
  if (errno == ENOENT) return fail("no such file");
  if (errno == ENOTDIR) return fail("no such file (a part of the path is not a folder)");
  return fail(std::string("cannot be read: ") + std::strerror(errno));
}

Result<> readable(const std::filesystem::path& name) {
  if (::access(name.c_str(), R_OK) != 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
  return {};
}

}  // namespace

Result<> checkInputFile(const std::filesystem::path& file) {
  // The game's own file reader says what stands there, without reading it.
  KESTREL_TRY(RegularFile::open(file, file_limit::kAny));
  return {};
}

Result<> checkInputFolder(const std::filesystem::path& folder) {
  auto info = statOf(folder);
  // Compares the exact wording of statOf, so the two strings must change together; other reasons
  // pass through as they are.
  if (!info) return fail(info.error().reason == "no such file" ? "no such folder" : info.error().reason);
  if (!S_ISDIR(info->st_mode)) return fail("not a folder");
  return readable(folder);
}

std::optional<int> refuseInput(const std::filesystem::path& file) {
  const auto checked = checkInputFile(file);
  if (checked) return std::nullopt;
  std::fprintf(stderr, "kestrel-tool: %s: %s\n", file.c_str(), checked.error().reason.c_str());
  return 1;
}

}  // namespace kestrel::tool
