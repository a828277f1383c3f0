/*
 * Records in a small text file what a run read and what it wrote, so that a later run can tell
 * whether anything differs. writeStamp lays the record out one line per fact, readStamp parses
 * that same layout back, and whyStale compares the result with the disc. whyStale makes fresh
 * input records through recordInput, so the inputs put in a stamp must come from that function too
 * if they are to match. The two ends of the format share no table: a change to one must be made in
 * the other.
 */
#include "forge/stamp.h"

#include <link.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "forge/file_identity.h"

namespace kestrel::forge {

namespace {
// Compared as a whole line, so changing this text turns every stamp written before into no stamp.
constexpr std::string_view kHeader = "kestrel-forge stamp 1";

// Splits "WORD rest of the line" at its first space.
std::pair<std::string_view, std::string_view> firstWord(std::string_view line) {
  const auto space = line.find(' ');
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), line.substr(space + 1)};
}

// Takes one number off the front of `rest`, which moves on only on success. The whole word must
// parse: with "120 9f a.txt" a decimal read gives 120 and leaves "9f a.txt", while a word such as
// "12x" fails.
template <typename Number>
bool readNumber(std::string_view& rest, Number& value, int base = 10) {
  const auto [word, after] = firstWord(rest);
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (error != std::errc{} || end != word.data() + word.size()) return false;
  rest = after;
  return true;
}

int collectLibrary(dl_phdr_info* info, size_t, void* data) {
  auto& libraries = *static_cast<std::string*>(data);
  // The main program is listed with an empty name; buildIdentity covers it through its executable.
  if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0') return 0;
  if (const auto id = identityOf(info->dlpi_name)) {
    libraries +=
        std::string(info->dlpi_name) + " " + std::to_string(id->size) + " " + std::to_string(id->mtimeNs) + "\n";
  }
  // Any other value would end dl_iterate_phdr's walk at this library.
  return 0;
}
}  // namespace

std::filesystem::path stampFile(const std::filesystem::path& out, std::string_view kind) {
  return out / ".forge" / (std::string(kind) + ".stamp");
}

std::optional<Stamp> readStamp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return std::nullopt;
  Stamp stamp;
  bool ended = false;
  while (std::getline(in, line)) {
    // `key` and `rest` are views into `line`, so whatever is kept must be copied before the next
    // getline.
    auto [key, rest] = firstWord(line);
    if (key == "build") {
      stamp.build = std::string(rest);
    } else if (key == "seconds") {
      // std::stod throws on text that is no number or is out of range.
      try {
        stamp.seconds = std::stod(std::string(rest));
      } catch (const std::exception&) {
        return std::nullopt;
      }
    } else if (key == "input") {
      InputRecord r;
      // The path is all that remains after the two numbers, so it may hold spaces.
      if (!readNumber(rest, r.size) || !readNumber(rest, r.crc, 16) || rest.empty()) return std::nullopt;
      r.path = std::string(rest);
      stamp.inputs.push_back(std::move(r));
    } else if (key == "file") {
      WrittenFile f;
      if (!readNumber(rest, f.size) || !readNumber(rest, f.mtimeNs) || rest.empty()) return std::nullopt;
      f.path = std::string(rest);
      stamp.files.push_back(std::move(f));
    } else if (key == "end") {
      ended = true;
    } else {
      return std::nullopt;
    }
  }
  // A stamp cut short (a full disc) is no stamp.
  if (!ended) return std::nullopt;
  return stamp;
}

void writeStamp(const std::filesystem::path& file, const Stamp& stamp) {
  std::filesystem::create_directories(file.parent_path());
  std::ostringstream s;
  s << kHeader << "\n";
  s << "build " << stamp.build << "\n";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", stamp.seconds);
  s << "seconds " << seconds << "\n";
  for (const InputRecord& r : stamp.inputs) {
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", r.crc);
    s << "input " << r.size << " " << crc << " " << r.path << "\n";
  }
  for (const WrittenFile& f : stamp.files) s << "file " << f.size << " " << f.mtimeNs << " " << f.path << "\n";
  s << "end\n";
  const auto temp = file.string() + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f << s.str();
    // Checked before the rename, so a failed write leaves the previous stamp in place. The block's
    // end closes the stream first.
    if (!f.flush()) throw std::runtime_error("cannot write " + temp);
  }
  std::filesystem::rename(temp, file);
}

// A folder read as a whole (every script text of data/scripts/) stands in
// the stamp by its listing: the number of its entries and the checksum of
// their sorted names, so that a file added or taken away forges its kind
// again as a changed one does.
std::optional<InputRecord> recordFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) names.push_back(entry.path().filename());
  if (error) return std::nullopt;
  // Directory order is unspecified; unsorted, the same folder could give different checksums.
  std::sort(names.begin(), names.end());
  std::string listing;
  // The newline keeps the names "ab", "c" apart from "a", "bc".
  for (const std::string& n : names) listing += n + '\n';
  return InputRecord{folder.string(), names.size(),
                     crcOf({reinterpret_cast<const uint8_t*>(listing.data()), listing.size()})};
}

std::optional<InputRecord> recordInput(const std::filesystem::path& file) {
  if (std::error_code e; std::filesystem::is_directory(file, e)) return recordFolder(file);
  const auto id = identityOf(file);
  const auto crc = crcOfFile(file);
  if (!id || !crc) return std::nullopt;
  return InputRecord{file.string(), id->size, *crc};
}

std::string whyStale(const Stamp& stamp, std::string_view build, const std::filesystem::path& out) {
  // Tested first because it needs no disc access, while each input below is read again in full for
  // its checksum. Written files are judged by size and time alone.
  if (stamp.build != build) return "the forge was rebuilt";
  for (const InputRecord& r : stamp.inputs) {
    const auto now = recordInput(r.path);
    if (!now) return r.path + " cannot be read";
    if (*now != r) return r.path + " changed";
  }
  for (const WrittenFile& f : stamp.files) {
    const auto id = identityOf(out / f.path);
    if (!id) return f.path + " is missing";
    if (id->size != f.size || id->mtimeNs != f.mtimeNs) return f.path + " was changed";
  }
  return {};
}

std::string buildIdentity() {
  const std::filesystem::path self = "/proc/self/exe";
  const auto id = identityOf(self);
  const auto crc = crcOfFile(self);
  std::string libraries;
  dl_iterate_phdr(collectLibrary, &libraries);
  char line[96];
  // An executable that cannot be read counts as zeros. The text must stay on one line, as the
  // stamp stores it on its "build" line.
  std::snprintf(line, sizeof line, "%llu %08x libraries %08x", static_cast<unsigned long long>(id ? id->size : 0),
                crc.value_or(0), crcOf({reinterpret_cast<const uint8_t*>(libraries.data()), libraries.size()}));
  return line;
}

}  // namespace kestrel::forge
