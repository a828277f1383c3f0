/*
 * Holds the shared backend table and shows messages through it, or on standard error when it has
 * no message box.
 */
#include "platform/platform.h"

#include <cstdio>

namespace kestrel {

Platform platform;

void messageBox(std::string_view text, std::string_view caption) {
  if (platform.messageBox) {
    platform.messageBox(text, caption);
    return;
  }
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
}

}  // namespace kestrel
