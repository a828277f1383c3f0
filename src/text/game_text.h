#pragma once

// A text of the game held both ways: the UTF-8 that the forge letters into
// pictures and the Johab that the game draws with its bitmap fonts, made
// from one literal while compiling so the two never drift apart.

#include <string_view>

#include "text/johab.h"

namespace kestrel {

struct GameText {
  std::string_view utf8;
  const char* johab;  // zero-terminated
};

template <Utf8Literal S>
inline constexpr GameText gameText{std::string_view{S.bytes}, johab<S>.c_str()};

}  // namespace kestrel
