#pragma once

#include <string>
#include <string_view>

namespace kestrel::forge {

// The code points of a UTF-8 text; throws std::runtime_error on a malformed
// sequence, so that a typing slip in a label stops the forge.
std::u32string decodeUtf8(std::string_view text);

}  // namespace kestrel::forge
