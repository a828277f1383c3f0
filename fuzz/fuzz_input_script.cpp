// The input script parser on arbitrary text. Every event it accepts must come
// back unchanged through its own script line, as a recorded run is replayed.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/input_script.h"

namespace {

bool sameEvent(const kestrel::ScriptEvent& a, const kestrel::ScriptEvent& b) {
  return a.frame == b.frame && a.kind == b.kind && a.dx == b.dx && a.dy == b.dy && a.left == b.left &&
         a.scanCode == b.scanCode && a.pressed == b.pressed && a.name == b.name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto events = kestrel::parseInputScript(text);
  if (!events) return 0;
  for (const kestrel::ScriptEvent& e : *events) {
    const auto again = kestrel::parseInputScript(kestrel::formatScriptEvent(e));
    if (!again || again->size() != 1 || !sameEvent(again->front(), e)) std::abort();
  }
  return 0;
}
