#include "platform/command_line_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kestrel::cli {

namespace {

struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// What stands at a name where a regular file should.
std::string notAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder, not a file";
  if (S_ISFIFO(mode)) return "a FIFO (named pipe), not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
  if (S_ISSOCK(mode)) return "a socket, not a file";
  return "not a regular file";
}

std::string tooLarge() {
  return "more than the " + std::to_string(kMostSettingsBytes) + " bytes a settings file may hold";
}

std::string_view trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

Result<std::optional<std::string>> readSettingsText(const std::filesystem::path& file) {
  const std::string name = file.string();
  // Opening without waiting: a FIFO opened for reading would otherwise wait
  // for a writer that never comes.
  FileDescriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (in.fd < 0) {
    if (errno == ENOENT) return std::optional<std::string>();
    return fail(name + ": cannot open: " + std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) return fail(name + ": " + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(name + ": " + notAFile(info.st_mode));
  if (info.st_size > static_cast<off_t>(kMostSettingsBytes)) {
    return fail(name + ": " + std::to_string(info.st_size) + " bytes, " + tooLarge());
  }
  // The size may change under us: read at most one byte past the cap.
  std::string text(kMostSettingsBytes + 1, '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(in.fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(name + ": read failed: " + std::strerror(errno));
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got > kMostSettingsBytes) return fail(name + ": " + tooLarge());
  text.resize(got);
  return std::optional<std::string>(std::move(text));
}

Result<std::vector<SettingLine>> parseSettings(std::string_view text, std::string_view file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<SettingLine> lines;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    auto refuse = [&](const std::string& reason) {
      return fail(std::string(file) + ":" + std::to_string(number) + ": " + reason);
    };
    if (line.size() > kMostSettingLineBytes) {
      return refuse("the line is longer than " + std::to_string(kMostSettingLineBytes) + " bytes");
    }
    if (line.find('\0') != std::string_view::npos) return refuse("the line holds a NUL byte");
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return refuse("expected key = value");
    const std::string_view key = trim(line.substr(0, eq));
    if (key.empty()) return refuse("no key before =");
    lines.push_back({number, std::string(key), std::string(trim(line.substr(eq + 1)))});
  }
  return lines;
}

Result<std::string> expandHome(std::string_view value, const char* home) {
  std::string_view rest;
  bool homed = false;
  for (const std::string_view start : {"~", "${HOME}", "$HOME"}) {
    if (value.starts_with(start) && (value.size() == start.size() || value[start.size()] == '/')) {
      rest = value.substr(start.size());
      homed = true;
      break;
    }
  }
  if (!homed) return std::string(value);
  if (home == nullptr || *home == '\0') return fail("'" + std::string(value) + "' needs $HOME, which is not set");
  return std::string(home) + std::string(rest);
}

}  // namespace kestrel::cli
