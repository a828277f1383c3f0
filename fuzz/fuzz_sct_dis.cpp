// The script disassembler on any bytes: its text assembles back to exactly
// those bytes, and the lint reads it without a fault.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "script/script_lint.h"
#include "script/script_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> file(data, size);
  const std::string text = kestrel::script::disassembleScript(file);
  const auto back = kestrel::script::assembleScript(text, "dis.txt");
  if (!back || !std::equal(back->begin(), back->end(), file.begin(), file.end())) std::abort();
  const auto listing = kestrel::script::parseScript(text, "dis.txt");
  if (!listing) std::abort();
  (void)kestrel::script::lintScript(*listing, kestrel::script::LintOptions{});
  return 0;
}
