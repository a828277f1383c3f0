// The script assembler on any text: it assembles or says why at a line and
// column; what it assembles comes back the same through the disassembler,
// and the lint reads it without a fault.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "script/script_lint.h"
#include "script/script_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto file = kestrel::script::assembleScript(text, "in.txt");
  if (!file) {
    if (!file.error().reason.starts_with("in.txt:")) std::abort();
    return 0;
  }
  const auto again = kestrel::script::assembleScript(kestrel::script::disassembleScript(*file), "dis.txt");
  if (!again || *again != *file) std::abort();
  const auto listing = kestrel::script::parseScript(text, "in.txt");
  if (!listing) std::abort();
  kestrel::script::LintOptions options;
  options.stage = 23;
  options.choice = size % 3 == 0 ? 1 : 0;
  (void)kestrel::script::lintScript(*listing, options);
  return 0;
}
