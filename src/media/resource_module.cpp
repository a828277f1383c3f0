#include "media/resource_module.h"

#include "platform/game_files.h"

namespace kestrel {

namespace {

// Why a module was refused; caught in parse().
struct Refusal {
  const char* why;
};

// The levels of the resource directory.
enum Level { kTypeLevel, kNameLevel, kLanguageLevel };

constexpr uint32_t kHighBit = 0x80000000u;
constexpr size_t kMaxSections = 96;
constexpr size_t kMaxResources = 65536;    // more than any module holds
constexpr size_t kMaxDirectoryEntries = 1 << 20;  // entries visited, shared subdirectories counted each time

char16_t foldCase(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

struct Section {
  uint32_t virtualAddress;
  uint32_t rawOffset;
  uint32_t rawSize;  // bounded by the file
};

class ModuleReader {
 public:
  explicit ModuleReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  std::vector<ResourceEntry> read() {
    if (bytes_.size() < 0x40 || bytes_[0] != 'M' || bytes_[1] != 'Z') throw Refusal{"not a module (no MZ header)"};
    const uint64_t pe = u32(0x3C);
    if (pe + 24 > bytes_.size() || bytes_[pe] != 'P' || bytes_[pe + 1] != 'E' || bytes_[pe + 2] != 0 || bytes_[pe + 3] != 0) {
      throw Refusal{"not a module (no PE header)"};
    }
    const size_t sectionCount = u16(pe + 6);
    const uint64_t optional = pe + 24;
    const uint64_t optionalSize = u16(pe + 20);
    const uint16_t magic = u16(optional);
    if (magic != 0x10B && magic != 0x20B) throw Refusal{"unknown optional header"};
    const uint64_t countAt = optional + (magic == 0x10B ? 92 : 108);
    const uint64_t resourceSlot = countAt + 4 + 2 * 8;
    if (resourceSlot + 8 > optional + optionalSize) return {};  // no room for a resource directory: none
    if (sectionCount > kMaxSections) throw Refusal{"too many sections"};
    readSections(optional + optionalSize, sectionCount);
    if (u32(countAt) <= 2) return {};
    base_ = u32(resourceSlot);
    if (base_ == 0) return {};
    std::vector<ResourceEntry> entries;
    ResourceEntry path;
    walk(0, kTypeLevel, path, entries);
    return entries;
  }

 private:
  void need(uint64_t offset, uint64_t length) const {
    if (offset > bytes_.size() || length > bytes_.size() - offset) throw Refusal{"truncated"};
  }
  uint16_t u16(uint64_t at) const {
    need(at, 2);
    return static_cast<uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  uint32_t u32(uint64_t at) const {
    need(at, 4);
    return uint32_t{bytes_[at]} | uint32_t{bytes_[at + 1]} << 8 | uint32_t{bytes_[at + 2]} << 16 |
           uint32_t{bytes_[at + 3]} << 24;
  }

  void readSections(uint64_t table, size_t count) {
    need(table, count * 40);
    for (size_t i = 0; i < count; ++i) {
      const uint64_t s = table + i * 40;
      const uint32_t rawSize = u32(s + 16);
      const uint32_t rawOffset = u32(s + 20);
      if (rawOffset >= bytes_.size()) continue;  // holds no bytes of this file
      const uint32_t inFile = static_cast<uint32_t>(std::min<uint64_t>(rawSize, bytes_.size() - rawOffset));
      sections_.push_back({u32(s + 12), rawOffset, inFile});
    }
  }

  // The file offset of `length` bytes at address `rva`, all inside one
  // section's bytes in the file.
  uint64_t fileOffset(uint64_t rva, uint64_t length) const {
    for (const Section& s : sections_) {
      if (rva >= s.virtualAddress && rva - s.virtualAddress <= s.rawSize &&
          length <= s.rawSize - (rva - s.virtualAddress)) {
        return s.rawOffset + (rva - s.virtualAddress);
      }
    }
    throw Refusal{"a resource lies outside the file"};
  }
  // An offset inside the resource directory, as its entries give them.
  uint64_t directoryOffset(uint32_t offset, uint64_t length) const { return fileOffset(uint64_t{base_} + offset, length); }

  ResourceKey key(uint32_t field) const {
    ResourceKey k;
    if ((field & kHighBit) == 0) {
      if (field > 0xFFFF) throw Refusal{"bad resource number"};
      k.id = static_cast<uint16_t>(field);
      return k;
    }
    k.isName = true;
    const uint32_t at = field & ~kHighBit;
    const uint64_t head = directoryOffset(at, 2);
    const uint16_t length = u16(head);
    const uint64_t chars = directoryOffset(at, 2 + uint64_t{length} * 2) + 2;
    for (uint16_t i = 0; i < length; ++i) k.name.push_back(static_cast<char16_t>(u16(chars + 2u * i)));
    return k;
  }

  void walk(uint32_t directory, Level level, ResourceEntry& path, std::vector<ResourceEntry>& out) {
    const uint64_t head = directoryOffset(directory, 16);
    const uint64_t count = uint64_t{u16(head + 12)} + u16(head + 14);
    const uint64_t entries = directoryOffset(directory, 16 + count * 8) + 16;
    visited_ += count;
    if (visited_ > kMaxDirectoryEntries) throw Refusal{"resource directory too large"};
    for (uint64_t i = 0; i < count; ++i) {
      const uint32_t nameField = u32(entries + i * 8);
      const uint32_t dataField = u32(entries + i * 8 + 4);
      const bool isDirectory = (dataField & kHighBit) != 0;
      if (isDirectory != (level != kLanguageLevel)) throw Refusal{"resource directory malformed"};
      if (level == kTypeLevel) path.type = key(nameField);
      if (level == kNameLevel) path.name = key(nameField);
      if (level != kLanguageLevel) {
        walk(dataField & ~kHighBit, static_cast<Level>(level + 1), path, out);
        continue;
      }
      if (nameField > 0xFFFF) throw Refusal{"bad resource language"};
      path.language = static_cast<uint16_t>(nameField);
      const uint64_t data = directoryOffset(dataField, 16);
      path.size = u32(data + 4);
      path.fileOffset = fileOffset(u32(data), path.size);
      if (out.size() == kMaxResources) throw Refusal{"too many resources"};
      out.push_back(path);
    }
  }

  const std::vector<uint8_t>& bytes_;
  std::vector<Section> sections_;
  uint32_t base_ = 0;
  uint64_t visited_ = 0;
};

}  // namespace

std::string ResourceKey::text() const {
  if (!isName) return "#" + std::to_string(id);
  std::string s;
  for (char16_t c : name) s.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return s;
}

bool ResourceKey::matches(std::string_view s) const {
  if (!isName || name.size() != s.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (foldCase(name[i]) != foldCase(static_cast<char16_t>(static_cast<unsigned char>(s[i])))) return false;
  }
  return true;
}

std::optional<ResourceModule> ResourceModule::parse(std::vector<uint8_t> bytes, std::string& error) {
  ResourceModule module;
  try {
    module.entries_ = ModuleReader(bytes).read();
  } catch (const Refusal& r) {
    error = r.why;
    return std::nullopt;
  }
  module.bytes_ = std::move(bytes);
  return module;
}

std::optional<ResourceModule> ResourceModule::load(const std::filesystem::path& file, std::string& error) {
  auto bytes = readWholeFile(file);
  if (!bytes) {
    error = "cannot be read";
    return std::nullopt;
  }
  return parse(std::move(*bytes), error);
}

std::optional<std::span<const uint8_t>> ResourceModule::find(std::string_view type, std::string_view name) const {
  const ResourceEntry* found = nullptr;
  for (const ResourceEntry& e : entries_) {
    if (!e.type.matches(type) || !e.name.matches(name)) continue;
    if (!found || (e.language == 0 && found->language != 0)) found = &e;
  }
  if (!found) return std::nullopt;
  return bytesOf(*found);
}

std::span<const uint8_t> ResourceModule::bytesOf(const ResourceEntry& entry) const {
  return std::span<const uint8_t>(bytes_).subspan(entry.fileOffset, entry.size);
}

}  // namespace kestrel
