// dll-list: the resources of a module (such as "sound.dll"), type by type.
#include <cstdio>
#include <string>

#include "media/resource_module.h"
#include "platform/command_line.h"
#include "tool_command.h"
#include "tool_files.h"

namespace kestrel::tool {

namespace {

std::string file;

void declare(CLI::App& command) { command.add_option("FILE", file, "the module")->type_name("")->required(); }

int dllList() {
  if (const auto end = refuseInput(file)) return *end;
  const auto module = ResourceModule::load(file);
  if (!module) {
    std::fprintf(stderr, "kestrel-tool: %s: %s\n", file.c_str(), module.error().reason.c_str());
    return 1;
  }
  std::string type;
  for (const ResourceEntry& e : module->entries()) {
    // A heading is printed when the type differs from that of the entry before, so types A, A, B
    // give two headings, and a type that comes back later gets its heading again. The empty() test
    // is for the start: an entry whose type text is empty equals the initial string and would
    // otherwise get no heading.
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

const Registration reg{{"dll-list", "lists a module's resources: types, names and sizes", &declare, &dllList}};

}  // namespace

}  // namespace kestrel::tool
