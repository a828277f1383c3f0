#pragma once

// Run-time UTF-8 to Johab, for the tools: the game's own texts are converted
// while compiling (johab.h) and never at run time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

// The Johab bytes of a UTF-8 text, or nullopt when it is not valid UTF-8 or
// holds a character Johab cannot write (anything but ASCII, the modern
// syllables and the compatibility letters U+3131..U+3163).
std::optional<std::string> utf8ToJohab(std::string_view text);

}  // namespace kestrel
