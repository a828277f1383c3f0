#pragma once

// Johab text from UTF-8 source.
//
// Every text the game draws is Johab: a Hangul syllable is one 16-bit code,
// high byte first, with bit 15 set and three 5-bit fields naming the initial
// consonant, the vowel and the final consonant; bytes below 0x80 are ASCII.
// The constant tables are written in UTF-8 and turned into Johab bytes while
// compiling: `johab<"가나다">` is a constexpr, zero-terminated byte string.
// A character that Johab cannot hold (anything but ASCII, the 11172 modern
// syllables and the compatibility letters U+3131..U+3163) stops the build.
//
// johabToUtf8 goes the other way at run time, for tools and message boxes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrel {

// A UTF-8 string literal usable as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};
template <std::size_t N>
Utf8Literal(const char (&)[N]) -> Utf8Literal<N>;

// The converted bytes, with a terminating zero after size() bytes.
template <std::size_t M>
struct JohabString {
  char bytes[M + 1]{};
  constexpr const char* c_str() const { return bytes; }
  constexpr const char* data() const { return bytes; }
  constexpr std::size_t size() const { return M; }
  constexpr std::string_view view() const { return {bytes, M}; }
};

namespace johab_detail {

// Field values of the 5-bit slots. 1 is the fill value of the initial and
// final slots, 2 the fill value of the vowel slot.
inline constexpr int kFillInitial = 1;
inline constexpr int kFillMedial = 2;
inline constexpr int kFillFinal = 1;

// Unicode order of the 19 initials, 21 vowels and 27 finals of a syllable.
inline constexpr std::array<int, 21> kMedialField = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                                     18, 19, 20, 21, 22, 23, 26, 27, 28, 29};
// Final index 0 is "no final" (the fill value); 1..16 are ㄱ..ㅁ (fields 2..17),
// 17..27 are ㅂ..ㅎ (fields 19..29): field 18 names no letter.
constexpr int finalField(int index) { return index == 0 ? kFillFinal : index <= 16 ? index + 1 : index + 2; }
constexpr int initialField(int index) { return index + 2; }

// The compatibility letters U+3131..U+314E for each initial and each final.
inline constexpr std::array<char16_t, 19> kInitialLetter = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                                            0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                                            0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
inline constexpr std::array<char16_t, 28> kFinalLetter = {
    0,      0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3139, 0x313A, 0x313B, 0x313C, 0x313D, 0x313E,
    0x313F, 0x3140, 0x3141, 0x3142, 0x3144, 0x3145, 0x3146, 0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

constexpr uint16_t pack(int initial, int medial, int final) {
  return static_cast<uint16_t>(0x8000 | (initial << 10) | (medial << 5) | final);
}

// Not constexpr on purpose: reaching it while compiling is the build error
// that names the fault.
inline void textNotJohab() {}

struct Decoded {
  uint32_t code;
  std::size_t length;
};

constexpr Decoded decodeUtf8(const char* s, std::size_t n, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1};
  if ((b0 & 0xF0) == 0xE0 && i + 2 < n) {
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    const auto b2 = static_cast<unsigned char>(s[i + 2]);
    if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80)
      return {((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu), 3};
  }
  textNotJohab();  // other UTF-8 lengths hold nothing Johab can write
  return {0, 1};
}

// The Johab code of one character that is not ASCII.
constexpr uint16_t encodeHangul(uint32_t c) {
  if (c >= 0xAC00 && c <= 0xD7A3) {
    const int s = static_cast<int>(c - 0xAC00);
    return pack(initialField(s / (21 * 28)), kMedialField[static_cast<std::size_t>((s / 28) % 21)],
                finalField(s % 28));
  }
  if (c >= 0x3131 && c <= 0x314E) {  // a lone consonant
    for (std::size_t k = 0; k < kInitialLetter.size(); ++k)
      if (kInitialLetter[k] == c) return pack(initialField(static_cast<int>(k)), kFillMedial, kFillFinal);
    for (std::size_t k = 1; k < kFinalLetter.size(); ++k)  // clusters exist only as finals
      if (kFinalLetter[k] == c) return pack(kFillInitial, kFillMedial, finalField(static_cast<int>(k)));
  }
  if (c >= 0x314F && c <= 0x3163)  // a lone vowel
    return pack(kFillInitial, kMedialField[c - 0x314F], kFillFinal);
  textNotJohab();
  return 0;
}

constexpr std::size_t johabLength(const char* s, std::size_t n) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < n;) {
    const Decoded d = decodeUtf8(s, n, i);
    out += d.code < 0x80 ? 1 : 2;
    i += d.length;
  }
  return out;
}

constexpr void encode(const char* s, std::size_t n, char* out) {
  std::size_t o = 0;
  for (std::size_t i = 0; i < n;) {
    const Decoded d = decodeUtf8(s, n, i);
    if (d.code < 0x80) {
      out[o++] = static_cast<char>(d.code);
    } else {
      const uint16_t j = encodeHangul(d.code);
      out[o++] = static_cast<char>(j >> 8);
      out[o++] = static_cast<char>(j & 0xFF);
    }
    i += d.length;
  }
  out[o] = 0;
}

template <Utf8Literal S>
constexpr auto convert() {
  constexpr std::size_t n = sizeof(S.bytes) - 1;  // without the literal's own zero
  constexpr std::size_t m = johabLength(S.bytes, n);
  JohabString<m> out;
  encode(S.bytes, n, out.bytes);
  return out;
}

}  // namespace johab_detail

// johab<"한글">: the Johab bytes of a UTF-8 literal, computed while compiling.
template <Utf8Literal S>
inline constexpr auto johab = johab_detail::convert<S>();

static_assert(static_cast<unsigned char>(johab<"가">.bytes[0]) == 0x88 &&
              static_cast<unsigned char>(johab<"가">.bytes[1]) == 0x61);
static_assert(static_cast<unsigned char>(johab<"한">.bytes[0]) == 0xD0 &&
              static_cast<unsigned char>(johab<"한">.bytes[1]) == 0x65);
static_assert(static_cast<unsigned char>(johab<"를">.bytes[0]) == 0x9F &&
              static_cast<unsigned char>(johab<"를">.bytes[1]) == 0x69);
static_assert(static_cast<unsigned char>(johab<"고">.bytes[0]) == 0x89 &&
              static_cast<unsigned char>(johab<"고">.bytes[1]) == 0xA1);
static_assert(static_cast<unsigned char>(johab<"과">.bytes[0]) == 0x89 &&
              static_cast<unsigned char>(johab<"과">.bytes[1]) == 0xC1);
static_assert(static_cast<unsigned char>(johab<"ㄱ">.bytes[0]) == 0x88 &&
              static_cast<unsigned char>(johab<"ㄱ">.bytes[1]) == 0x41);
static_assert(johab<"A1 가">.size() == 5 && johab<"A1 가">.bytes[5] == 0);

namespace johab_detail {

inline void appendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The Unicode character of one Johab code, or U+FFFD for a code that names
// no syllable or letter.
inline uint32_t decodeJohab(uint16_t code) {
  const int i = (code >> 10) & 31, m = (code >> 5) & 31, f = code & 31;
  int medial = -1;
  for (std::size_t k = 0; k < kMedialField.size(); ++k)
    if (kMedialField[k] == m) medial = static_cast<int>(k);
  int final = -1;
  for (int k = 0; k < 28; ++k)
    if (finalField(k) == f) final = k;
  const bool hasInitial = i >= 2 && i <= 20;
  if (hasInitial && medial >= 0 && final >= 0)
    return 0xAC00 + static_cast<uint32_t>(((i - 2) * 21 + medial) * 28 + final);
  if (hasInitial && m == kFillMedial && f == kFillFinal) return kInitialLetter[static_cast<std::size_t>(i - 2)];
  if (i == kFillInitial && medial >= 0 && f == kFillFinal) return 0x314F + static_cast<uint32_t>(medial);
  if (i == kFillInitial && m == kFillMedial && final > 0) return kFinalLetter[static_cast<std::size_t>(final)];
  return 0xFFFD;
}

}  // namespace johab_detail

// Johab bytes (with ASCII) to UTF-8. A lead byte without its trail byte at
// the end of the text becomes U+FFFD.
inline std::string johabToUtf8(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if (i + 1 < text.size()) {
      const auto t = static_cast<unsigned char>(text[i + 1]);
      johab_detail::appendUtf8(out, johab_detail::decodeJohab(static_cast<uint16_t>((b << 8) | t)));
      ++i;
    } else {
      johab_detail::appendUtf8(out, 0xFFFD);
    }
  }
  return out;
}

}  // namespace kestrel
