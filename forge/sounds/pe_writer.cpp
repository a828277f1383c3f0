#include "forge/sounds/pe_writer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/byte_writer.h"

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

// Zero bytes up to `size`, so that what follows starts on its boundary.
void growTo(ByteWriter& out, size_t size) {
  if (out.size() < size) out.seek(out.size()).zeros(size - out.size());
}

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
  ByteWriter out(nextData);

  auto directory = [&](uint16_t named, uint16_t numbered) {
    const uint32_t at = nextDirectory;
    out.seek(at + 12).u16(named).u16(numbered);
    nextDirectory += 16 + 8u * (named + numbered);
    return at;
  };
  auto string = [&](const std::string& s) {
    const uint32_t at = nextString;
    out.seek(at).u16(static_cast<uint16_t>(s.size()));
    for (char c : s) out.u16(static_cast<uint8_t>(c));
    nextString += 2 + 2 * static_cast<uint32_t>(s.size());
    return at | 0x80000000u;
  };

  const uint32_t root = directory(static_cast<uint16_t>(tree.size()), 0);
  uint32_t typeSlot = root + 16;
  for (const auto& [type, names] : tree) {
    const uint32_t typeDirectory = directory(static_cast<uint16_t>(names.size()), 0);
    const uint32_t typeName = string(type);
    out.seek(typeSlot).u32(typeName).u32(typeDirectory | 0x80000000u);
    typeSlot += 8;
    uint32_t nameSlot = typeDirectory + 16;
    for (const auto& [name, languages] : names) {
      const uint32_t nameDirectory = directory(0, static_cast<uint16_t>(languages.size()));
      const uint32_t nameName = string(name);
      out.seek(nameSlot).u32(nameName).u32(nameDirectory | 0x80000000u);
      nameSlot += 8;
      uint32_t languageSlot = nameDirectory + 16;
      for (const auto& [language, resource] : languages) {
        out.seek(languageSlot).u32(language).u32(nextEntry);
        languageSlot += 8;
        out.seek(nextEntry).u32(kSectionRva + nextData).u32(static_cast<uint32_t>(resource->bytes.size()));
        nextEntry += 16;
        out.seek(nextData).bytes(resource->bytes);
        nextData = alignUp(nextData + static_cast<uint32_t>(resource->bytes.size()), 8);
        growTo(out, nextData);
      }
    }
  }
  return std::move(out).take();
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

  ByteWriter file(headersSize + rawSize);
  // The MZ header: only its signature and the offset of the PE header count.
  file.text("MZ");
  file.seek(0x3C).u32(kPeOffset);
  // The PE signature and file header: i386, one section, a DLL.
  const uint32_t pe = kPeOffset;
  file.seek(pe).text("PE").u16(0);
  file.u16(0x014C);
  file.u16(1);
  file.seek(pe + 20).u16(kOptionalHeaderSize);
  file.u16(0x2000 | 0x0100 | 0x0008 | 0x0004 | 0x0002);  // DLL, 32-bit, stripped, executable
  // The optional header (PE32). No code and no entry point.
  const uint32_t opt = pe + 24;
  file.seek(opt).u16(0x10B);
  file.u16(0x0001);                              // linker 1.0
  file.seek(opt + 8).u32(rawSize);               // initialised data
  file.seek(opt + 24).u32(kSectionRva);          // base of data
  file.u32(0x10000000);                          // image base
  file.u32(kSectionAlignment);
  file.u32(kFileAlignment);
  file.u16(4);                                   // operating system 4.0
  file.seek(opt + 48).u16(4);                    // subsystem 4.0
  file.seek(opt + 56).u32(kSectionRva + alignUp(sectionSize, kSectionAlignment));  // size of image
  file.u32(headersSize);
  file.seek(opt + 68).u16(2);                    // graphical subsystem
  file.seek(opt + 72).u32(0x100000).u32(0x1000);  // stack reserve, commit
  file.u32(0x100000).u32(0x1000);                // heap reserve, commit
  file.seek(opt + 92).u32(16);                   // data directories
  file.seek(opt + 96 + 8 * kResourceDirectorySlot).u32(kSectionRva).u32(sectionSize);
  // The one section.
  const uint32_t sh = opt + kOptionalHeaderSize;
  file.seek(sh).text(".rsrc");
  file.seek(sh + 8).u32(sectionSize);
  file.u32(kSectionRva);
  file.u32(rawSize);
  file.u32(headersSize);
  file.seek(sh + 36).u32(0x40000040);            // initialised data, readable
  file.seek(headersSize).bytes(section);
  return std::move(file).take();
}

}  // namespace kestrel::forge
