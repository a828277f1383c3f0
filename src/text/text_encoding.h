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

// The other way, for the tools that show a file's texts: the UTF-8 of a text
// that is well formed Johab (ASCII and two-byte codes that name a syllable or
// a letter in the one way utf8ToJohab writes it), nullopt for any other
// bytes. johabToUtf8 (johab.h) shows anything, lossily; this one refuses.
std::optional<std::string> wellFormedJohabToUtf8(std::string_view text);

}  // namespace kestrel
