// The module reader on any bytes: every resource it lists must lie inside
// the file, and every lookup must be safe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "media/resource_module.h"
#include "media/riff_wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto module = kestrel::ResourceModule::parse(std::vector<uint8_t>(data, data + size));
  if (!module) return 0;
  for (const auto& e : module->entries()) {
    if (e.fileOffset + e.size > size) std::abort();
    const auto bytes = module->bytesOf(e);
    volatile uint8_t sum = 0;
    for (uint8_t b : bytes) sum = static_cast<uint8_t>(sum + b);
    (void)e.type.text();
    (void)e.name.text();
    kestrel::parseRiffWave(bytes);
  }
  (void)module->find("WAV", "s_click");
  return 0;
}
