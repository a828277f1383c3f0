#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestrel {

// A resource's type or name: a number or a string.
struct ResourceKey {
  bool isName = false;
  uint16_t id = 0;
  std::u16string name;

  // "WAV", or "#10" for a number.
  std::string text() const;
  // Whether this is the string `s`, regardless of case (as the module
  // loader compares names).
  bool matches(std::string_view s) const;
};

struct ResourceEntry {
  ResourceKey type;
  ResourceKey name;
  uint16_t language = 0;
  uint64_t fileOffset = 0;  // where its bytes lie in the module file
  uint32_t size = 0;
};

// A module file (a PE32 or PE32+ executable) read for its resources alone:
// the headers, the section table and the three levels of the resource
// directory (type, name, language), with every offset checked against the
// file. No loader is involved and no code in it is touched.
class ResourceModule {
 public:
  // Refused, with the reason, when the bytes are not a module or any part
  // of its resource directory lies outside the file. A module without
  // resources is a module: it simply has no entries.
  static Result<ResourceModule> parse(std::vector<uint8_t> bytes);
  static Result<ResourceModule> load(const std::filesystem::path& file);

  // The bytes of the resource of that type and name (both strings, compared
  // regardless of case); the neutral language when there are several.
  std::optional<std::span<const uint8_t>> find(std::string_view type, std::string_view name) const;

  const std::vector<ResourceEntry>& entries() const { return entries_; }
  std::span<const uint8_t> bytesOf(const ResourceEntry& entry) const;

 private:
  std::vector<uint8_t> bytes_;
  std::vector<ResourceEntry> entries_;
};

}  // namespace kestrel
