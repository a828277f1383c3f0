#pragma once

// One line of the text form split into its words and quoted texts.

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestrel::script {

struct Token {
  enum class Kind { word, text, raw };
  // One character of a quoted text, escapes resolved, with its column.
  struct Piece {
    std::string utf8;
    int column = 0;
  };
  Kind kind = Kind::word;
  std::string text;           // a word, or a raw text's bytes
  std::vector<Piece> pieces;  // a quoted text's characters
  int column = 0;             // from 1, counted in characters
  std::size_t width = 0;      // characters the token takes on the line
};

struct TokenError {
  int column = 0;
  std::string what;
};

// The tokens of a line up to its comment: words are split at blanks, a `#`
// outside quotes starts the comment, `"..."` and `raw"..."` are texts with
// `\"` and `\\` (and `\xNN` in a raw one).
tl::expected<std::vector<Token>, TokenError> splitTokens(std::string_view line);

}  // namespace kestrel::script
