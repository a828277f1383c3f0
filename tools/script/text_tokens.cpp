/*
 * Cuts one line of the text form into words, quoted texts and raw texts, with columns counted in
 * characters for error messages. splitTokens moves a byte index and a column along the line
 * together, and at an opening quote hands both by reference to readQuoted, which leaves them past
 * the closing one. Both measure characters with characterLength, so their columns agree. The first
 * error ends the split and no tokens come back.
 */
#include "script/text_tokens.h"

#include <charconv>

namespace kestrel::script {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The bytes of the UTF-8 character at line[i] as they would decode, or the
// one byte when they do not form a sequence.
std::size_t characterLength(std::string_view line, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(line[i]);
  // The lead byte's high bits give the length: 0xEA asks for 3 bytes. A stray continuation byte
  // counts as 1, so the scan still moves on.
  const std::size_t n = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 1;
  if (i + n > line.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if (!isContinuation(static_cast<unsigned char>(line[i + k]))) return 1;
  return n;
}

// Reads a quoted text whose opening quote is at line[i]; i ends past the
// closing quote.
tl::expected<Token, TokenError> readQuoted(std::string_view line, std::size_t& i, int& column, Token token) {
  ++i;
  ++column;
  const bool raw = token.kind == Token::Kind::raw;
  while (true) {
    // The error points at the token's start, since the line's end would not show which quote is
    // open.
    if (i >= line.size()) return tl::unexpected(TokenError{token.column, "text without its closing quote"});
    const char c = line[i];
    if (c == '"') {
      ++i;
      ++column;
      return token;
    }
    const int at = column;
    std::string piece;
    if (c == '\\') {
      // A backslash that ends the line yields NUL here and falls through to the unknown escape
      // error.
      const char e = i + 1 < line.size() ? line[i + 1] : '\0';
      if (e == '"' || e == '\\') {
        piece = std::string(1, e);
        i += 2;
        column += 2;
      } else if (raw && e == 'x' && i + 3 < line.size()) {
        unsigned v = 0;
        const auto [end, ec] = std::from_chars(line.data() + i + 2, line.data() + i + 4, v, 16);
        // Both characters must be used up: \x4g stops after the 4 and is refused.
        if (ec != std::errc() || end != line.data() + i + 4)
          return tl::unexpected(TokenError{at, "\\x needs two hex digits"});
        piece = std::string(1, static_cast<char>(v));
        i += 4;
        column += 4;
      } else {
        return tl::unexpected(
            TokenError{at, raw ? "unknown escape (\\\", \\\\ or \\xNN)" : "unknown escape (\\\" or \\\\)"});
      }
    } else {
      const std::size_t n = characterLength(line, i);
      piece = std::string(line.substr(i, n));
      i += n;
      ++column;
    }
    // A raw text is plain bytes, while a quoted one keeps a column per character so that a later
    // error can point at it.
    if (raw) {
      token.text += piece;
    } else {
      token.pieces.push_back({std::move(piece), at});
    }
  }
}

}  // namespace

tl::expected<std::vector<Token>, TokenError> splitTokens(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  int column = 1;
  while (i < line.size()) {
    if (isBlank(line[i])) {
      ++i;
      ++column;
      continue;
    }
    if (line[i] == '#') break;
    Token token;
    token.column = column;
    // Without its quote, raw is an ordinary word. A quote also ends a word, so ab"cd" gives the
    // word ab and then a text.
    if (line[i] == '"' || line.substr(i).starts_with("raw\"")) {
      token.kind = line[i] == '"' ? Token::Kind::text : Token::Kind::raw;
      if (token.kind == Token::Kind::raw) {
        // Steps over the word raw, as readQuoted expects the index on the quote.
        i += 3;
        column += 3;
      }
      auto quoted = readQuoted(line, i, column, std::move(token));
      if (!quoted) return tl::unexpected(quoted.error());
      token = std::move(*quoted);
    } else {
      while (i < line.size() && !isBlank(line[i]) && line[i] != '#' && line[i] != '"') {
        const std::size_t n = characterLength(line, i);
        token.text += line.substr(i, n);
        i += n;
        ++column;
      }
    }
    // Counts what is written, quotes and escapes included: raw"\x41" is 9 wide though it holds one
    // byte.
    token.width = static_cast<std::size_t>(column - token.column);
    tokens.push_back(std::move(token));
  }
  return tokens;
}

}  // namespace kestrel::script
