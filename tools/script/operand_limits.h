#pragma once

// The values each operand may take in a script the game plays: the tables
// the numbers index (characters, speakers, sounds, tracks, spells, items,
// decision modes) and the kinds of actor actions and marks. A value is good
// when it lies in either range.

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrel::script {

struct OperandLimit {
  uint16_t code;
  std::string_view field;  // the operand's word in the text form ("" for the one number)
  std::string_view what;   // what the value names, for the message
  uint16_t low1, high1;
  uint16_t low2, high2;
};

inline constexpr std::array<OperandLimit, 19> kOperandLimits = {{
    // code, field, what, first range, second range
    {2, "char", "party character", 0, 9, 0, 9},
    {3, "char", "unit", 0, 90, 0, 90},
    {3, "drop", "item", 0, 207, 0, 207},
    {3, "mode", "decision mode", 0, 10, 0, 10},
    {3, "spell1", "spell", 0, 57, 0, 57},
    {3, "spell2", "spell", 0, 57, 0, 57},
    {4, "char", "unit", 0, 90, 0, 90},
    {4, "mode", "decision mode", 0, 10, 0, 10},
    {4, "spell1", "spell", 0, 57, 0, 57},
    {4, "spell2", "spell", 0, 57, 0, 57},
    {6, "speaker", "speaker", 0, 90, 0, 90},
    {6, "expr", "expression", 0, 2, 0, 2},
    {7, "char", "actor", 0, 99, 0, 99},
    {8, "char", "actor", 0, 99, 0, 99},
    {9, "char", "actor", 0, 99, 0, 99},
    // 1..4 stand facing a way, 10..46 play an animation; 5..9 do nothing.
    {9, "action", "action", 1, 4, 10, 46},
    {10, "", "sound", 1, 65, 1, 65},
    // 0 keeps the music playing; there is no track 1.
    {12, "", "music track", 0, 0, 2, 22},
    // The value of a standing actor (action 1..4) is its mark: 0 none or
    // 20..39; an animation's value is its parameter.
    {9, "value", "mark", 0, 0, 20, 39},
}};

inline constexpr uint16_t kLastFacingAction = 4;

}  // namespace kestrel::script
