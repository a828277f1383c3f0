#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrel::forge {

// One resource of a module: type and name are strings (stored upper case,
// as resource compilers store them), the language a number.
struct ModuleResource {
  std::string type;
  std::string name;
  uint16_t language = 0;
  std::vector<uint8_t> bytes;
};

// A resource-only PE32 module (a DLL with no code): the MZ and PE headers,
// one ".rsrc" section, and the resource directory in its three levels
// (type, name, language), named entries sorted as the loader's binary search
// expects. No time stamps: the same resources give the same bytes.
std::vector<uint8_t> writeResourceModule(const std::vector<ModuleResource>& resources);

}  // namespace kestrel::forge
