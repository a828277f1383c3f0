#include "platform/diagnostics.h"

#include <cstdio>
#include <string>

namespace kestrel {

void writeDiagnosticLine(std::string_view line) {
  std::string printable;
  printable.reserve(line.size() + 1);
  for (char c : line) {
    const auto u = static_cast<unsigned char>(c);
    printable += (u < 0x20 || u == 0x7F) ? '?' : c;
  }
  printable += '\n';
  std::fwrite(printable.data(), 1, printable.size(), stderr);
  std::fflush(stderr);
}

void Warning(std::string_view what) {
  std::string line = "warning: ";
  line += what;
  writeDiagnosticLine(line);
}

}  // namespace kestrel
