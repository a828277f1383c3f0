#include "forge/sounds/pe_writer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace kestrel::forge {

namespace {

constexpr uint32_t kFileAlignment = 0x200;
constexpr uint32_t kSectionAlignment = 0x1000;
constexpr uint32_t kSectionRva = 0x1000;
constexpr uint32_t kPeOffset = 0x40;
constexpr uint32_t kOptionalHeaderSize = 224;  // PE32 with 16 data directories
constexpr uint32_t kResourceDirectorySlot = 2;

uint32_t alignUp(uint32_t v, uint32_t a) { return (v + a - 1) / a * a; }

std::string upper(std::string s) {
  for (char& c : s) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return s;
}

class Bytes {
 public:
  explicit Bytes(size_t size = 0) : b_(size, 0) {}
  void put16(size_t at, uint32_t v) {
    grow(at + 2);
    b_[at] = static_cast<uint8_t>(v);
    b_[at + 1] = static_cast<uint8_t>(v >> 8);
  }
  void put32(size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  }
  void putBytes(size_t at, const std::vector<uint8_t>& bytes) {
    grow(at + bytes.size());
    std::copy(bytes.begin(), bytes.end(), b_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  void grow(size_t size) {
    if (b_.size() < size) b_.resize(size, 0);
  }
  size_t size() const { return b_.size(); }
  std::vector<uint8_t>& raw() { return b_; }

 private:
  std::vector<uint8_t> b_;
};

// Type -> name -> language -> resource; std::map keeps names in the loader's
// (upper-case, ordinal) order.
using Tree = std::map<std::string, std::map<std::string, std::map<uint16_t, const ModuleResource*>>>;

// The ".rsrc" section's contents: directories first, then the name strings,
// then the data entries, then the data, each resource on an 8-byte boundary.
std::vector<uint8_t> buildResourceSection(const Tree& tree) {
  // Sizes first, to place every part.
  uint32_t directories = 16 + 8 * static_cast<uint32_t>(tree.size());
  uint32_t strings = 0, leaves = 0;
  for (const auto& [type, names] : tree) {
    strings += 2 + 2 * static_cast<uint32_t>(type.size());
    directories += 16 + 8 * static_cast<uint32_t>(names.size());
    for (const auto& [name, languages] : names) {
      strings += 2 + 2 * static_cast<uint32_t>(name.size());
      directories += 16 + 8 * static_cast<uint32_t>(languages.size());
      leaves += static_cast<uint32_t>(languages.size());
    }
  }
  uint32_t nextDirectory = 0;
  uint32_t nextString = directories;
  uint32_t nextEntry = alignUp(directories + strings, 4);
  uint32_t nextData = alignUp(nextEntry + 16 * leaves, 8);
  Bytes out(nextData);

  auto directory = [&](uint16_t named, uint16_t numbered) {
    const uint32_t at = nextDirectory;
    out.put16(at + 12, named);
    out.put16(at + 14, numbered);
    nextDirectory += 16 + 8u * (named + numbered);
    return at;
  };
  auto string = [&](const std::string& s) {
    const uint32_t at = nextString;
    out.put16(at, static_cast<uint32_t>(s.size()));
    for (size_t i = 0; i < s.size(); ++i) out.put16(at + 2 + 2 * i, static_cast<uint8_t>(s[i]));
    nextString += 2 + 2 * static_cast<uint32_t>(s.size());
    return at | 0x80000000u;
  };

  const uint32_t root = directory(static_cast<uint16_t>(tree.size()), 0);
  uint32_t typeSlot = root + 16;
  for (const auto& [type, names] : tree) {
    const uint32_t typeDirectory = directory(static_cast<uint16_t>(names.size()), 0);
    out.put32(typeSlot, string(type));
    out.put32(typeSlot + 4, typeDirectory | 0x80000000u);
    typeSlot += 8;
    uint32_t nameSlot = typeDirectory + 16;
    for (const auto& [name, languages] : names) {
      const uint32_t nameDirectory = directory(0, static_cast<uint16_t>(languages.size()));
      out.put32(nameSlot, string(name));
      out.put32(nameSlot + 4, nameDirectory | 0x80000000u);
      nameSlot += 8;
      uint32_t languageSlot = nameDirectory + 16;
      for (const auto& [language, resource] : languages) {
        out.put32(languageSlot, language);
        out.put32(languageSlot + 4, nextEntry);
        languageSlot += 8;
        out.put32(nextEntry, kSectionRva + nextData);
        out.put32(nextEntry + 4, static_cast<uint32_t>(resource->bytes.size()));
        nextEntry += 16;
        out.putBytes(nextData, resource->bytes);
        nextData = alignUp(nextData + static_cast<uint32_t>(resource->bytes.size()), 8);
        out.grow(nextData);
      }
    }
  }
  return std::move(out.raw());
}

}  // namespace

std::vector<uint8_t> writeResourceModule(const std::vector<ModuleResource>& resources) {
  Tree tree;
  for (const auto& r : resources) {
    auto& slot = tree[upper(r.type)][upper(r.name)][r.language];
    if (slot) throw std::runtime_error("resource given twice: " + r.type + " " + r.name);
    slot = &r;
  }
  const std::vector<uint8_t> section = buildResourceSection(tree);
  const uint32_t sectionSize = static_cast<uint32_t>(section.size());
  const uint32_t rawSize = alignUp(sectionSize, kFileAlignment);
  const uint32_t headersSize = kFileAlignment;

  Bytes file(headersSize + rawSize);
  // The MZ header: only its signature and the offset of the PE header count.
  file.put16(0, 'M' | 'Z' << 8);
  file.put16(0x3C, kPeOffset);
  // The PE signature and file header: i386, one section, a DLL.
  const uint32_t pe = kPeOffset;
  file.put32(pe, 'P' | 'E' << 8);
  file.put16(pe + 4, 0x014C);
  file.put16(pe + 6, 1);
  file.put16(pe + 20, kOptionalHeaderSize);
  file.put16(pe + 22, 0x2000 | 0x0100 | 0x0008 | 0x0004 | 0x0002);  // DLL, 32-bit, stripped, executable
  // The optional header (PE32). No code and no entry point.
  const uint32_t opt = pe + 24;
  file.put16(opt, 0x10B);
  file.put16(opt + 2, 0x0001);            // linker 1.0
  file.put32(opt + 8, rawSize);           // initialised data
  file.put32(opt + 24, kSectionRva);      // base of data
  file.put32(opt + 28, 0x10000000);       // image base
  file.put32(opt + 32, kSectionAlignment);
  file.put32(opt + 36, kFileAlignment);
  file.put16(opt + 40, 4);                // operating system 4.0
  file.put16(opt + 48, 4);                // subsystem 4.0
  file.put32(opt + 56, kSectionRva + alignUp(sectionSize, kSectionAlignment));  // size of image
  file.put32(opt + 60, headersSize);
  file.put16(opt + 68, 2);                // graphical subsystem
  file.put32(opt + 72, 0x100000);         // stack reserve, commit
  file.put32(opt + 76, 0x1000);
  file.put32(opt + 80, 0x100000);         // heap reserve, commit
  file.put32(opt + 84, 0x1000);
  file.put32(opt + 92, 16);               // data directories
  file.put32(opt + 96 + 8 * kResourceDirectorySlot, kSectionRva);
  file.put32(opt + 96 + 8 * kResourceDirectorySlot + 4, sectionSize);
  // The one section.
  const uint32_t sh = opt + kOptionalHeaderSize;
  for (int i = 0; i < 6; ++i) file.raw()[sh + static_cast<uint32_t>(i)] = static_cast<uint8_t>(".rsrc"[i]);
  file.put32(sh + 8, sectionSize);
  file.put32(sh + 12, kSectionRva);
  file.put32(sh + 16, rawSize);
  file.put32(sh + 20, headersSize);
  file.put32(sh + 36, 0x40000040);        // initialised data, readable
  file.putBytes(headersSize, section);
  return std::move(file.raw());
}

}  // namespace kestrel::forge
