// dll-list: the resources of a module (such as "sound.dll"), type by type.
#include <cstdio>
#include <string>

#include "media/resource_module.h"
#include "tool_command.h"

namespace kestrel::tool {

namespace {

int dllList(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "kestrel-tool: usage: dll-list FILE\n");
    return 1;
  }
  const auto module = ResourceModule::load(argv[0]);
  if (!module) {
    std::fprintf(stderr, "kestrel-tool: %s: %s\n", argv[0], module.error().reason.c_str());
    return 1;
  }
  std::string type;
  for (const ResourceEntry& e : module->entries()) {
    if (e.type.text() != type || type.empty()) {
      type = e.type.text();
      std::printf("%s\n", type.c_str());
    }
    std::printf("  %-20s language %-5u %10u bytes\n", e.name.text().c_str(), static_cast<unsigned>(e.language),
                static_cast<unsigned>(e.size));
  }
  std::printf("%zu resources\n", module->entries().size());
  return 0;
}

const Registration reg{{"dll-list", "FILE", "lists a module's resources: types, names and sizes", &dllList}};

}  // namespace

}  // namespace kestrel::tool
