#pragma once

// The words of the text form for each code's operands, in file order.
//
// A field takes one operand of the code's shape (script_codes.h), or two for
// a cell pair ("goal=C,R"); its kind says how the value may be written.

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrel::script {

enum class FieldKind : uint8_t {
  number,       // a number
  pair,         // "C,R": two words
  facing,       // up, down, left, right or a number
  finalFacing,  // as facing, and none 0, remove 5
};

struct Field {
  std::string_view name;
  FieldKind kind = FieldKind::number;
};

inline constexpr int kMaxFields = 18;

// How a code's operands are written.
enum class Layout : uint8_t {
  none,      // no operands
  single,    // one number after the word: "map 5", "wait 500"
  named,     // name=value fields
  camera,    // an optional "jump", then the fields
  dialogue,  // the box, the fields, then the text
  halt,      // "halt 27": the number is the code itself
};

struct CodeWords {
  Layout layout = Layout::none;
  int fieldCount = 0;
  std::array<Field, kMaxFields> fields{};
};

namespace words_detail {
using enum FieldKind;
inline constexpr CodeWords kPlace = {Layout::named, 4, {{{"col"}, {"row"}, {"char"}, {"face", facing}}}};
inline constexpr CodeWords kEnemy = {Layout::named,
                                     18,
                                     {{{"col"},
                                       {"row"},
                                       {"char"},
                                       {"face", facing},
                                       {"level"},
                                       {"hp"},
                                       {"mp"},
                                       {"move"},
                                       {"atk"},
                                       {"def"},
                                       {"int"},
                                       {"res"},
                                       {"agi"},
                                       {"drop"},
                                       {"goal", pair},
                                       {"mode"},
                                       {"spell1"},
                                       {"spell2"}}}};
inline constexpr CodeWords kAlly = {Layout::named,
                                    18,
                                    {{{"col"},
                                      {"row"},
                                      {"char"},
                                      {"face", facing},
                                      {"level"},
                                      {"hp"},
                                      {"mp"},
                                      {"move"},
                                      {"atk"},
                                      {"def"},
                                      {"int"},
                                      {"res"},
                                      {"agi"},
                                      {"unused"},
                                      {"exit", pair},
                                      {"mode"},
                                      {"spell1"},
                                      {"spell2"}}}};
}  // namespace words_detail

// Indexed by code, 0..33, beside kScriptCodes.
inline constexpr std::array<CodeWords, 34> kCodeWords = [] {
  using namespace words_detail;
  std::array<CodeWords, 34> t{};
  // code, layout, fields
  t[1] = {Layout::single, 0, {}};
  t[2] = kPlace;
  t[3] = kEnemy;
  t[4] = kAlly;
  t[5] = {Layout::camera, 3, {{{"col"}, {"row"}, {"speed"}}}};
  t[6] = {Layout::dialogue, 2, {{{"speaker"}, {"expr"}}}};
  t[7] = kPlace;
  t[8] = {Layout::named, 5, {{{"col"}, {"row"}, {"char"}, {"to", pair}, {"face", finalFacing}}}};
  t[9] = {Layout::named, 5, {{{"col"}, {"row"}, {"char"}, {"action"}, {"value"}}}};
  t[10] = {Layout::single, 0, {}};
  t[11] = {Layout::single, 0, {}};
  t[12] = {Layout::single, 0, {}};
  t[21] = {Layout::single, 0, {}};
  t[23] = {Layout::single, 0, {}};
  t[27] = t[28] = t[29] = {Layout::halt, 0, {}};
  return t;
}();

// Facing words by value: 0 none, 1..4 the directions, 5 remove (the last two
// only for a walk's final facing).
inline constexpr std::array<std::string_view, 6> kFacingWords = {"none", "up", "down", "left", "right", "remove"};

// Dialogue boxes: the word and the box operand.
struct BoxWord {
  std::string_view word;
  uint8_t value;
};
inline constexpr std::array<BoxWord, 3> kBoxWords = {{{"top", 1}, {"bottom", 2}, {"choice", 41}}};

}  // namespace kestrel::script
