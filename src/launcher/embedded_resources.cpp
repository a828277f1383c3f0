// The program's own resources: looked up by name in the files the build
// compiled into it. Only kestrel-launcher links this file.
#include <cstring>

#include "launcher/embedded_files.h"
#include "launcher/launcher_resources.h"

namespace kestrel::launcher {

namespace {
std::span<const uint8_t> embedded(std::string_view gameName) {
  const std::string_view name = gameName.substr(gameName.rfind('\\') + 1);
  for (size_t i = 0; i < kEmbeddedFileCount; ++i) {
    if (name == kEmbeddedFiles[i].name) return {kEmbeddedFiles[i].data, kEmbeddedFiles[i].size};
  }
  return {};
}
}  // namespace

LauncherResources embeddedResources() {
  return {embedded(kIconFile), embedded(kMenuPlainFile), embedded(kMenuHighlightedFile), embedded(kHoverSoundFile),
          embedded(kClickSoundFile)};
}

}  // namespace kestrel::launcher
