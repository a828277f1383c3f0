/*
 * Reads regular files through an owned descriptor, with every failure returned as a reason.
 * Opening checks kind and size and records the length; the offset reads then work within that
 * length, and the whole-file and file-head functions are an open followed by one such read. The
 * descriptor belongs to a single object at a time and is closed with it.
 */
#include "platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <utility>

namespace kestrel {

namespace {

std::string systemReason(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

// What is wrong with a file of this kind and size, or nothing.
Result<uint64_t> checkKind(const struct stat& st, uint64_t maxBytes) {
  if (S_ISDIR(st.st_mode)) return fail("is a folder");
  if (S_ISFIFO(st.st_mode)) return fail("is a FIFO (named pipe), not a file");
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return fail("is a device, not a file");
  if (S_ISSOCK(st.st_mode)) return fail("is a socket, not a file");
  if (!S_ISREG(st.st_mode)) return fail("is not a regular file");
  const auto size = static_cast<uint64_t>(st.st_size);
  // A file of exactly `maxBytes` passes.
  if (size > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes");
  return size;
}

}  // namespace

Result<RegularFile> RegularFile::open(const std::filesystem::path& file, uint64_t maxBytes) {
  // Looked at before it is opened, so that opening never waits on a FIFO or
  // wakes a device; looked at again once open, in case the path changed.
  struct stat st {};
  // stat follows links, so a link is judged by its target, and a dangling one counts as a missing
  // file.
  if (::stat(file.c_str(), &st) != 0) {
    const int error = errno;
    // ENOTDIR means a component before the last is not a folder, so nothing can exist at that path
    // either.
    if (error == ENOENT || error == ENOTDIR) return fail(kNoSuchFile);
    return fail(systemReason("cannot open", error));
  }
  KESTREL_TRY(checkKind(st, maxBytes));
  // O_NONBLOCK keeps the open from waiting if the path has become a FIFO since the first look;
  // O_NOCTTY keeps a terminal from becoming the controlling one.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fail(systemReason("cannot open", errno));
  // Owned before anything else can fail, so each return below closes the descriptor.
  RegularFile opened(fd, 0);
  if (::fstat(fd, &st) != 0) return fail(systemReason("cannot open", errno));
  // This size, taken from the open descriptor, is the one kept; the earlier one may belong to
  // another file.
  KESTREL_ASSIGN_OR_RETURN(opened.size_, checkKind(st, maxBytes));
  return opened;
}

// The source is left with -1, which its destructor does not close; otherwise the same descriptor
// would be closed twice.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  // Without this test, assigning an object to itself would close its own descriptor.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

// pread may return fewer bytes than asked, so the loop goes on until `into` is full. It takes its
// offset as an argument and leaves the file position alone, so reads do not affect each other. An
// empty `into` succeeds without a read.
Result<void> RegularFile::readAt(uint64_t offset, std::span<uint8_t> into) const {
  size_t done = 0;
  while (done < into.size()) {
    const uint64_t at = offset + done;
    if (at > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) return fail("read failed: offset too large");
    const ssize_t got = ::pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(at));
    if (got < 0) {
      // Interrupted by a signal before any byte came: the same read is tried again.
      if (errno == EINTR) continue;
      return fail(systemReason("read failed", errno));
    }
    // Zero means the end of the file: 10 bytes wanted at offset 4 of an 8-byte file get 4, then
    // this, and the reason says the file ends at 8.
    if (got == 0) {
      return fail("cut short: " + std::to_string(into.size()) + " bytes at offset " + std::to_string(offset) +
                  ", the file ends at " + std::to_string(offset + done));
    }
    done += static_cast<size_t>(got);
  }
  return {};
}

Result<std::vector<uint8_t>> RegularFile::readUpTo(uint64_t offset, uint64_t count) const {
  // With a size of 10, offset 8 and count 5 give 2 bytes. An offset past the end gives none, where
  // the bare subtraction would wrap to a huge number.
  const uint64_t available = offset < size_ ? size_ - offset : 0;
  const uint64_t wanted = std::min(count, available);
  std::vector<uint8_t> bytes;
  try {
    bytes.resize(static_cast<size_t>(wanted));
  } catch (const std::bad_alloc&) {
    return fail("not enough memory for " + std::to_string(wanted) + " bytes");
  }
  // A file that shrank since it was opened is refused as cut short; bytes added since then are not
  // read.
  KESTREL_TRY(readAt(offset, bytes));
  return bytes;
}

Result<std::vector<uint8_t>> readWholeFile(const std::filesystem::path& file, uint64_t maxBytes) {
  KESTREL_ASSIGN_OR_RETURN(const RegularFile opened, RegularFile::open(file, maxBytes));
  return opened.readUpTo(0, opened.size());
}

Result<std::optional<std::vector<uint8_t>>> readFileIfPresent(const std::filesystem::path& file, uint64_t maxBytes) {
  auto bytes = readWholeFile(file, maxBytes);
  if (bytes) return std::optional<std::vector<uint8_t>>(std::move(*bytes));
  // The missing file is recognised by its reason's text, so this test depends on open() returning
  // exactly kNoSuchFile.
  if (bytes.error().reason == kNoSuchFile) return std::optional<std::vector<uint8_t>>();
  return fail(std::move(bytes).error());
}

Result<std::vector<uint8_t>> readFileHead(const std::filesystem::path& file, uint64_t count) {
  // The limit refuses no size, since readUpTo allocates no more than `count` bytes.
  KESTREL_ASSIGN_OR_RETURN(const RegularFile opened, RegularFile::open(file, std::numeric_limits<uint64_t>::max()));
  return opened.readUpTo(0, count);
}

}  // namespace kestrel
