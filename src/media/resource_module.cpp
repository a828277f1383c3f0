/*
 * Turns the bytes of a PE module into a flat list of resources. `read` checks the headers and
 * records the sections, which must be done before an address can be translated, and then `walk`
 * descends from type to name to language. Each leaf adds the current path with a checked file
 * offset and size. `parse` stores that list beside the bytes, so `find` and `bytesOf` later work
 * from offsets alone.
 */
#include "media/resource_module.h"

#include <algorithm>
#include <array>

#include "platform/byte_reader.h"
#include "platform/game_files.h"

namespace kestrel {

namespace {

// The levels of the resource directory.
enum Level { kTypeLevel, kNameLevel, kLanguageLevel };

// In an entry's name field this bit marks a string rather than a number; in its data field it
// marks a subdirectory rather than a leaf. The other 31 bits are then an offset from the start of
// the resource directory.
constexpr uint32_t kHighBit = 0x80000000u;
constexpr size_t kMaxSections = 96;
constexpr size_t kMaxResources = 65536;    // more than any module holds
constexpr size_t kMaxDirectoryEntries = 1 << 18;  // entries visited, shared subdirectories counted each time
// Characters of resource names read over the whole walk, a name met again
// through a shared subdirectory counted each time. A module's names are a
// few hundred characters in all; without this bound a crafted directory of
// long names shared by many entries costs minutes of reading at start-up and
// as many comparisons at every look-up.
constexpr uint64_t kMaxNameCharacters = 1 << 20;

// Folds ASCII letters only; any other character compares exactly.
char16_t foldCase(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// Ties a range of addresses to a range of file bytes: address `virtualAddress` + n lies at
// `rawOffset` + n.
struct Section {
  uint32_t virtualAddress;
  uint32_t rawOffset;
  uint32_t rawSize;  // bounded by the file
};

// Any read that runs past the end of the file refuses the module as cut
// short, whichever field it was.
template <typename T>
Result<T> orTruncated(Result<T> read) {
  if (!read) return fail("truncated");
  return read;
}

class ModuleReader {
 public:
  // Keeps only a view, so the bytes must outlive the reader.
  explicit ModuleReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  Result<std::vector<ResourceEntry>> read() {
    // 0x40 bytes are just enough for the 4-byte field at 0x3C that is read next.
    if (bytes_.size() < 0x40 || bytes_[0] != 'M' || bytes_[1] != 'Z') return fail("not a module (no MZ header)");
    KESTREL_ASSIGN_OR_RETURN(const uint64_t pe, u32(0x3C));
    // 24 bytes are the signature and the 20-byte file header, so this one check also covers the
    // fields at `pe` + 6 and `pe` + 20.
    const auto signature = at(pe, 24);
    if (!signature || !std::equal(kPeSignature.begin(), kPeSignature.end(), signature->rest().begin())) {
      return fail("not a module (no PE header)");
    }
    KESTREL_ASSIGN_OR_RETURN(const size_t sectionCount, u16(pe + 6));
    const uint64_t optional = pe + 24;
    KESTREL_ASSIGN_OR_RETURN(const uint64_t optionalSize, u16(pe + 20));
    KESTREL_ASSIGN_OR_RETURN(const uint16_t magic, u16(optional));
    if (magic != 0x10B && magic != 0x20B) return fail("unknown optional header");
    // The directory count sits later in PE32+ because some fields before it are 64-bit. Resources
    // are the third directory, hence two 8-byte slots to skip: in PE32 the slot is at 92 + 4 + 16
    // = 112.
    const uint64_t countAt = optional + (magic == 0x10B ? 92 : 108);
    const uint64_t resourceSlot = countAt + 4 + 2 * 8;
    // No room for a resource directory: a module without resources.
    if (resourceSlot + 8 > optional + optionalSize) return std::vector<ResourceEntry>{};
    if (sectionCount > kMaxSections) return fail("too many sections");
    // The section table starts where the optional header's declared size ends, not at a fixed
    // place.
    KESTREL_TRY(readSections(optional + optionalSize, sectionCount));
    KESTREL_ASSIGN_OR_RETURN(const uint32_t directoryCount, u32(countAt));
    // With a count of 2 or less the third slot is not in use, even if the header has room for it.
    if (directoryCount <= 2) return std::vector<ResourceEntry>{};
    KESTREL_ASSIGN_OR_RETURN(base_, u32(resourceSlot));
    if (base_ == 0) return std::vector<ResourceEntry>{};
    std::vector<ResourceEntry> entries;
    ResourceEntry path;
    KESTREL_TRY(walk(0, kTypeLevel, path, entries));
    return entries;
  }

 private:
  static constexpr std::array<uint8_t, 4> kPeSignature = {'P', 'E', 0, 0};

  // The `length` bytes at `offset` of the file.
  Result<ByteReader> at(uint64_t offset, uint64_t length) const {
    ByteReader file(bytes_);
    KESTREL_TRY(orTruncated(file.seek(offset, "module part")));
    return orTruncated(file.sub(length, "module part"));
  }
  Result<uint16_t> u16(uint64_t offset) const {
    KESTREL_ASSIGN_OR_RETURN(ByteReader field, at(offset, 2));
    return field.u16("module field");
  }
  Result<uint32_t> u32(uint64_t offset) const {
    KESTREL_ASSIGN_OR_RETURN(ByteReader field, at(offset, 4));
    return field.u32("module field");
  }

  Result<void> readSections(uint64_t table, size_t count) {
    KESTREL_ASSIGN_OR_RETURN(ByteReader headers, at(table, count * 40));
    for (size_t i = 0; i < count; ++i) {
      KESTREL_ASSIGN_OR_RETURN(ByteReader s, orTruncated(headers.sub(40, "section header")));
      KESTREL_TRY(orTruncated(s.skip(12, "name and virtual size")));
      KESTREL_ASSIGN_OR_RETURN(const uint32_t virtualAddress, orTruncated(s.u32("virtual address")));
      KESTREL_ASSIGN_OR_RETURN(const uint32_t rawSize, orTruncated(s.u32("raw size")));
      KESTREL_ASSIGN_OR_RETURN(const uint32_t rawOffset, orTruncated(s.u32("raw offset")));
      // This also keeps the subtraction below from wrapping. In a 1000-byte file, a section at 900
      // that claims 512 bytes is cut to 100.
      if (rawOffset >= bytes_.size()) continue;  // holds no bytes of this file
      const uint32_t inFile = static_cast<uint32_t>(std::min<uint64_t>(rawSize, bytes_.size() - rawOffset));
      sections_.push_back({virtualAddress, rawOffset, inFile});
    }
    return {};
  }

  // The file offset of `length` bytes at address `rva`, all inside one
  // section's bytes in the file.
  Result<uint64_t> fileOffset(uint64_t rva, uint64_t length) const {
    // Compares by subtraction so that a large length cannot wrap. With a section at address
    // 0x2000, raw offset 0x600 and raw size 0x200, 0x20 bytes at 0x2010 are found at 0x610. An
    // empty range at the section's very end is accepted.
    for (const Section& s : sections_) {
      if (rva >= s.virtualAddress && rva - s.virtualAddress <= s.rawSize &&
          length <= s.rawSize - (rva - s.virtualAddress)) {
        return s.rawOffset + (rva - s.virtualAddress);
      }
    }
    return fail("a resource lies outside the file");
  }
  // An offset inside the resource directory, as its entries give them.
  Result<uint64_t> directoryOffset(uint32_t offset, uint64_t length) const {
    // Widened before adding, so the sum cannot wrap round to a low address.
    return fileOffset(uint64_t{base_} + offset, length);
  }

  Result<ResourceKey> key(uint32_t field) {
    ResourceKey k;
    if ((field & kHighBit) == 0) {
      if (field > 0xFFFF) return fail("bad resource number");
      k.id = static_cast<uint16_t>(field);
      return k;
    }
    k.isName = true;
    const uint32_t name = field & ~kHighBit;
    // The length prefix has to be read before the whole string's range can be checked, so the
    // offset is translated twice.
    KESTREL_ASSIGN_OR_RETURN(const uint64_t head, directoryOffset(name, 2));
    KESTREL_ASSIGN_OR_RETURN(const uint16_t length, u16(head));
    // The extra 1 makes empty names count towards the limit too.
    nameCharacters_ += uint64_t{length} + 1;
    if (nameCharacters_ > kMaxNameCharacters) return fail("resource names too long in all");
    KESTREL_ASSIGN_OR_RETURN(const uint64_t chars, directoryOffset(name, 2 + uint64_t{length} * 2));
    KESTREL_ASSIGN_OR_RETURN(ByteReader text, at(chars + 2, uint64_t{length} * 2));
    for (uint16_t i = 0; i < length; ++i) {
      KESTREL_ASSIGN_OR_RETURN(const uint16_t c, orTruncated(text.u16("name character")));
      k.name.push_back(static_cast<char16_t>(c));
    }
    return k;
  }

  // Goes at most three levels deep, since `level` rises with each call and the last level refuses
  // subdirectories; a directory that points back to itself therefore still ends. `path` is shared
  // by all levels, each overwriting its own part.
  Result<void> walk(uint32_t directory, Level level, ResourceEntry& path, std::vector<ResourceEntry>& out) {
    KESTREL_ASSIGN_OR_RETURN(const uint64_t head, directoryOffset(directory, 16));
    KESTREL_ASSIGN_OR_RETURN(const uint16_t named, u16(head + 12));
    KESTREL_ASSIGN_OR_RETURN(const uint16_t numbered, u16(head + 14));
    const uint64_t count = uint64_t{named} + numbered;
    // The counts in the 16-byte header give the table's full extent: 2 named and 3 numbered
    // entries need 16 + 5 * 8 = 56 bytes.
    KESTREL_ASSIGN_OR_RETURN(const uint64_t table, directoryOffset(directory, 16 + count * 8));
    KESTREL_ASSIGN_OR_RETURN(ByteReader entries, at(table + 16, count * 8));
    visited_ += count;
    if (visited_ > kMaxDirectoryEntries) return fail("resource directory too large");
    for (uint64_t i = 0; i < count; ++i) {
      KESTREL_ASSIGN_OR_RETURN(const uint32_t nameField, orTruncated(entries.u32("entry name")));
      KESTREL_ASSIGN_OR_RETURN(const uint32_t dataField, orTruncated(entries.u32("entry data")));
      const bool isDirectory = (dataField & kHighBit) != 0;
      // Type and name entries must lead to a subdirectory, language entries to data.
      if (isDirectory != (level != kLanguageLevel)) return fail("resource directory malformed");
      if (level == kTypeLevel) {
        KESTREL_ASSIGN_OR_RETURN(path.type, key(nameField));
      }
      if (level == kNameLevel) {
        KESTREL_ASSIGN_OR_RETURN(path.name, key(nameField));
      }
      if (level != kLanguageLevel) {
        KESTREL_TRY(walk(dataField & ~kHighBit, static_cast<Level>(level + 1), path, out));
        continue;
      }
      // A language given as a string has the high bit set and is refused here as well.
      if (nameField > 0xFFFF) return fail("bad resource language");
      path.language = static_cast<uint16_t>(nameField);
      KESTREL_ASSIGN_OR_RETURN(const uint64_t data, directoryOffset(dataField, 16));
      KESTREL_ASSIGN_OR_RETURN(const uint32_t dataRva, u32(data));
      KESTREL_ASSIGN_OR_RETURN(path.size, u32(data + 4));
      // The data's address is relative to the image, unlike the directory's own offsets, so
      // `base_` is not added.
      KESTREL_ASSIGN_OR_RETURN(path.fileOffset, fileOffset(dataRva, path.size));
      if (out.size() == kMaxResources) return fail("too many resources");
      out.push_back(path);
    }
    return {};
  }

  std::span<const uint8_t> bytes_;
  std::vector<Section> sections_;
  uint32_t base_ = 0;
  uint64_t visited_ = 0;
  uint64_t nameCharacters_ = 0;
};

}  // namespace

// Characters beyond ASCII become '?', so different names can give the same text.
std::string ResourceKey::text() const {
  if (!isName) return "#" + std::to_string(id);
  std::string s;
  for (char16_t c : name) s.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return s;
}

// A numbered key never matches, not even its own "#10" form.
bool ResourceKey::matches(std::string_view s) const {
  if (!isName || name.size() != s.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (foldCase(name[i]) != foldCase(static_cast<char16_t>(static_cast<unsigned char>(s[i])))) return false;
  }
  return true;
}

Result<ResourceModule> ResourceModule::parse(std::vector<uint8_t> bytes) {
  ResourceModule module;
  // The reader views `bytes`, so they are moved into the module only after it has finished.
  KESTREL_ASSIGN_OR_RETURN(module.entries_, ModuleReader(bytes).read());
  module.bytes_ = std::move(bytes);
  return module;
}

Result<ResourceModule> ResourceModule::load(const std::filesystem::path& file) {
  KESTREL_ASSIGN_OR_RETURN(auto bytes, readWholeFile(file, file_limit::kModule));
  return parse(std::move(bytes));
}

std::optional<std::span<const uint8_t>> ResourceModule::find(std::string_view type, std::string_view name) const {
  const ResourceEntry* found = nullptr;
  for (const ResourceEntry& e : entries_) {
    if (!e.type.matches(type) || !e.name.matches(name)) continue;
    // The first match stands unless a later one is neutral (0) and it is not: of languages 1033,
    // 0, 0 the second is taken.
    if (!found || (e.language == 0 && found->language != 0)) found = &e;
  }
  if (!found) return std::nullopt;
  return bytesOf(*found);
}

// Does no check of its own: the entry must come from this module.
std::span<const uint8_t> ResourceModule::bytesOf(const ResourceEntry& entry) const {
  return std::span<const uint8_t>(bytes_).subspan(entry.fileOffset, entry.size);
}

}  // namespace kestrel
