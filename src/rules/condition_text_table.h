#pragma once

// The stage conditions shown on the title card and in the battle's
// conditions window: rows 1 to 20 are victory conditions, 21 to 38 defeat
// conditions, as the stage table names them (row 0 is "no second row").
// The battle draws them with the bitmap fonts; the forge letters the title
// card's strips from the same rows.

#include <array>

#include "text/game_text.h"

namespace kestrel {

inline constexpr int kConditionRows = 39;  // 0 unused, 1..38
inline constexpr int kFirstDefeatRow = 21;

// clang-format off
inline constexpr std::array<GameText, kConditionRows> ConditionTextTable = {{
    gameText<"">,  // 0: none
    gameText<"적군을 모두 물리쳐라">,  // 1
    gameText<"마을 사람들을 구출하라">,  // 2
    gameText<"적의 대장을 쓰러뜨려라">,  // 3
    gameText<"성문을 지켜내라">,  // 4
    gameText<"동료를 호위하라">,  // 5
    gameText<"출구까지 도달하라">,  // 6
    gameText<"제한 턴까지 버텨라">,  // 7
    gameText<"보물을 되찾아라">,  // 8
    gameText<"다리를 건너라">,  // 9
    gameText<"적의 지휘관을 격파하라">,  // 10
    gameText<"포위를 뚫어라">,  // 11
    gameText<"신전을 지켜라">,  // 12
    gameText<"마물을 모두 쓰러뜨려라">,  // 13
    gameText<"왕을 구출하라">,  // 14
    gameText<"탈출로를 확보하라">,  // 15
    gameText<"용을 쓰러뜨려라">,  // 16
    gameText<"제단을 파괴하라">,  // 17
    gameText<"동료와 합류하라">,  // 18
    gameText<"성을 되찾아라">,  // 19
    gameText<"암흑마신을 쓰러뜨려라">,  // 20
    gameText<"아군이 전멸하면 패배">,  // 21
    gameText<"마을 사람이 모두 쓰러지면 패배">,  // 22
    gameText<"호위 대상이 쓰러지면 패배">,  // 23
    gameText<"소운이 쓰러지면 패배">,  // 24
    gameText<"제한 턴을 넘기면 패배">,  // 25
    gameText<"성문이 뚫리면 패배">,  // 26
    gameText<"동료가 쓰러지면 패배">,  // 27
    gameText<"왕이 쓰러지면 패배">,  // 28
    gameText<"티아라가 쓰러지면 패배">,  // 29
    gameText<"아군 기사가 쓰러지면 패배">,  // 30
    gameText<"신관이 쓰러지면 패배">,  // 31
    gameText<"다리가 무너지면 패배">,  // 32
    gameText<"길잡이가 쓰러지면 패배">,  // 33
    gameText<"제단이 파괴되면 패배">,  // 34
    gameText<"공주가 쓰러지면 패배">,  // 35
    gameText<"마을이 불타면 패배">,  // 36
    gameText<"대장이 도망치면 패배">,  // 37
    gameText<"장로가 쓰러지면 패배">,  // 38
}};
// clang-format on

// The row's text; an empty text outside 1..38.
constexpr const GameText& conditionText(int row) {
  return ConditionTextTable[row >= 1 && row < kConditionRows ? static_cast<std::size_t>(row) : 0];
}

}  // namespace kestrel
