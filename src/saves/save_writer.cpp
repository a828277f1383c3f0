// The atomic replacement of a slot file.
#include "saves/save_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace kestrel {

// Replaces a file so that its name leads to either the whole old content or the whole new one. The
// bytes go to a temporary in the same folder, which is synced and closed before it is renamed over
// the file; then the folder is synced and stray temporaries are removed. Writes and syncs go
// through the replaceable calls held here, and reset puts the system's own back.
SaveFileCalls saveFileCalls;

void SaveFileCalls::reset() {
  write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); };
  fsync = [](int fd) { return ::fsync(fd); };
}

namespace {

const std::string kTemporaryMark = ".tmp-";

// Fills the calls before main runs. Objects in one source file are constructed in the order they
// are defined, so this one must stay below saveFileCalls.
struct CallsSetUp {
  CallsSetUp() { saveFileCalls.reset(); }
} callsSetUp;

tl::unexpected<Error> systemFailure(const std::filesystem::path& path, const char* what, int error) {
  return fail(path.string() + ": " + what + ": " + std::strerror(error));
}

Result<void> writeAll(int fd, const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  // A write may take only part of the data: if 60 of 100 bytes go out, the next call starts at
  // byte 60 with 40 left. Empty input makes no call and succeeds.
  while (done < bytes.size()) {
    const ssize_t n = saveFileCalls.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return systemFailure(path, "write failed", errno);
    // A return of 0 sets no errno and would otherwise repeat forever, so it is reported as an I/O
    // error.
    if (n == 0) return systemFailure(path, "write failed", EIO);
    done += static_cast<std::size_t>(n);
  }
  return {};
}

// The folder's entry for the new file reaches the disk too.
Result<void> syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return systemFailure(folder, "cannot open the folder", errno);
  const int synced = saveFileCalls.fsync(fd);
  // Kept before the close, which may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (synced != 0) return systemFailure(folder, "fsync failed", error);
  return {};
}

// Clears temporaries left by runs that ended before their rename. It matches any temporary of this
// file, so two writers must not work on the same file at once.
void removeLeftovers(const std::filesystem::path& file) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec))
    if (isTemporaryOf(entry.path(), file)) std::filesystem::remove(entry.path(), ec);
}

// Writes, syncs and closes the temporary; the descriptor is closed whatever
// happens.
Result<void> fillTemporary(int fd, const std::filesystem::path& temporary, std::span<const uint8_t> bytes) {
  Result<void> written = writeAll(fd, temporary, bytes);
  if (written && saveFileCalls.fsync(fd) != 0) written = systemFailure(temporary, "fsync failed", errno);
  // The close stands first in the condition so that it runs even after a failed write, whose
  // earlier error is then kept.
  if (::close(fd) != 0 && written) written = systemFailure(temporary, "close failed", errno);
  return written;
}

}  // namespace

bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file) {
  const std::string name = candidate.filename().string();
  const std::string prefix = file.filename().string() + kTemporaryMark;
  // The 6 is the length of the XXXXXX that mkstemp fills in; the two must change together.
  return candidate.parent_path() == file.parent_path() && name.size() == prefix.size() + 6 &&
         name.compare(0, prefix.size(), prefix) == 0;
}

Result<void> replaceFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::string pattern = file.string() + kTemporaryMark + "XXXXXX";
  // mkstemp writes the chosen name into its argument, so it needs a writable, null-terminated
  // copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return systemFailure(pattern, "cannot make the temporary", errno);
  const std::filesystem::path temporary(name.data());
  Result<void> done = fillTemporary(fd, temporary, bytes);
  if (done && ::rename(temporary.c_str(), file.c_str()) != 0) done = systemFailure(file, "rename failed", errno);
  if (!done) {
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    return done;
  }
  // The rename has already happened here, so an error from this step means the new file is in
  // place but its folder entry may not have reached the disk.
  KESTREL_TRY(syncFolder(file.parent_path()));
  removeLeftovers(file);
  return {};
}

}  // namespace kestrel
