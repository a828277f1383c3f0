#pragma once

// A module file crafted to make a resource walk do as much work as its
// bytes allow: 16 type entries share one directory of 65,000 named entries,
// and every name points at the same string of 65,535 characters. 652 KB on
// disc, it asks a walk that bounds only the entries it visits to read 68
// billion characters.

#include <cstdint>
#include <vector>

#include "platform/byte_writer.h"

namespace kestrel::testing {

inline std::vector<uint8_t> craftedLongNamesModule(uint16_t types = 16, uint16_t names = 65000,
                                                   uint16_t nameLength = 65535) {
  constexpr uint32_t kRaw = 0x200;   // the section's bytes in the file
  constexpr uint32_t kRva = 0x1000;  // and its address
  constexpr uint32_t kPe = 0x40;
  constexpr uint32_t kOptional = kPe + 24;
  constexpr uint32_t kSectionHeader = kOptional + 224;

  // The section: the root, the shared name directory, one language
  // directory, one data entry, two bytes of data, then the one name.
  const uint32_t nameDirectory = 16 + 8u * types;
  const uint32_t languageDirectory = nameDirectory + 16 + 8u * names;
  const uint32_t dataEntry = languageDirectory + 16 + 8;
  const uint32_t data = dataEntry + 16;
  const uint32_t name = data + 8;
  const uint32_t sectionSize = name + 2 + 2u * nameLength;

  ByteWriter s(sectionSize);
  s.seek(14).u16(types);
  for (uint16_t t = 0; t < types; ++t) s.u32(t + 1u).u32(0x80000000u | nameDirectory);
  s.seek(nameDirectory + 12).u16(names).u16(0);
  for (uint32_t n = 0; n < names; ++n) s.u32(0x80000000u | name).u32(0x80000000u | languageDirectory);
  s.seek(languageDirectory + 14).u16(1).u32(0).u32(dataEntry);
  s.seek(dataEntry).u32(kRva + data).u32(2);
  s.seek(name).u16(nameLength);
  for (uint32_t c = 0; c < nameLength; ++c) s.u16('A');
  const std::vector<uint8_t> section = std::move(s).take();

  ByteWriter f(kRaw + sectionSize);
  f.text("MZ");
  f.seek(0x3C).u32(kPe);
  f.seek(kPe).text("PE").u16(0).u16(0x014C).u16(1);
  f.seek(kPe + 20).u16(224).u16(0x2102);
  f.seek(kOptional).u16(0x10B);
  f.seek(kOptional + 92).u32(16);
  f.seek(kOptional + 96 + 2 * 8).u32(kRva).u32(sectionSize);
  f.seek(kSectionHeader).text(".rsrc");
  f.seek(kSectionHeader + 8).u32(sectionSize).u32(kRva).u32(sectionSize).u32(kRaw);
  f.seek(kRaw).bytes(section);
  return std::move(f).take();
}

}  // namespace kestrel::testing
