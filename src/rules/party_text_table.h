#pragma once

// The four texts of each party character, shown in the battle's information
// boxes and on the character screen: name, class, race and a short
// description ("^" breaks the line).

#include <array>

#include "text/game_text.h"

namespace kestrel {

struct PartyText {
  GameText name;
  GameText className;
  GameText race;
  GameText description;
};

inline constexpr int kPartyCharacters = 10;

// clang-format off
inline constexpr std::array<PartyText, kPartyCharacters> PartyTextTable = {{
    {gameText<"소운">, gameText<"검사">, gameText<"인간">,
     gameText<"변방 마을에서 자란 젊은 검사.^동료를 지키는 일이라면 물러서지 않는다.">},
    {gameText<"나우테스">, gameText<"무투가">, gameText<"인간">,
     gameText<"맨주먹으로 싸우는 떠돌이 무투가.^말수는 적지만 의리가 깊다.">},
    {gameText<"리블">, gameText<"기사">, gameText<"인간">,
     gameText<"몰락한 기사 가문의 후계자.^검과 도를 가리지 않고 다룬다.">},
    {gameText<"마리드">, gameText<"마법사">, gameText<"엘프">,
     gameText<"숲의 학당에서 마법을 익힌 엘프.^봉을 들고 원소의 힘을 부른다.">},
    {gameText<"에스프리">, gameText<"주술사">, gameText<"인간">,
     gameText<"부채로 바람을 부리는 주술사.^동료의 상처를 돌보는 손길이 따뜻하다.">},
    {gameText<"벤쵸">, gameText<"전사">, gameText<"드워프">,
     gameText<"도끼를 휘두르는 드워프 전사.^누구보다 먼저 적진에 뛰어든다.">},
    {gameText<"티아라">, gameText<"궁수">, gameText<"인간">,
     gameText<"먼 곳의 적을 꿰뚫는 명궁.^밝은 웃음으로 일행을 이끈다.">},
    {gameText<"미르윙">, gameText<"창기사">, gameText<"익인">,
     gameText<"날개를 가진 하늘의 창기사.^지형을 가리지 않고 날아 두 칸을 찌른다.">},
    {gameText<"세론">, gameText<"검객">, gameText<"인간">,
     gameText<"도를 쓰는 과묵한 검객.^빠른 발로 적의 빈틈을 노린다.">},
    {gameText<"제르텔">, gameText<"현자">, gameText<"인간">,
     gameText<"오랜 세월 마법을 연구한 현자.^지팡이 하나로 전장을 뒤흔든다.">},
}};
// clang-format on

}  // namespace kestrel
