#pragma once

// The stage titles, by stage number: the save screen writes the title of a
// saved stage beside its number, and the forge letters the same rows into
// each stage's title card (".\backgrd\stnameSS.pxr"). Rows 1..87 are the
// stages a game can be saved in; row 88 names the map that only a script
// opens, which has a title card but is never saved; 0 and 56..58 have no
// stage. No title is wider than 144 pixels in the bitmap fonts, the room
// the save screen leaves between the title and the turn.

#include <array>

#include "text/game_text.h"

namespace kestrel {

inline constexpr int kStageTitleRows = 89;  // stage numbers 0..88
inline constexpr int kStageTitleMaxWidth = 144;

// clang-format off
inline constexpr std::array<GameText, kStageTitleRows> StageTitleTable = {{
    // title, then its stage in the comment
    gameText<"">,  // 0
    gameText<"전란의 서곡">,  // 1
    gameText<"왕성을 향하여">,  // 2
    gameText<"어둠의 숲">,  // 3
    gameText<"성문 앞의 결전">,  // 4
    gameText<"다시 찾은 숲길">,  // 5
    gameText<"푸른 강변">,  // 6
    gameText<"불타는 거리">,  // 7
    gameText<"숲속의 추격자">,  // 8
    gameText<"항구의 새벽">,  // 9
    gameText<"험준한 고갯길">,  // 10
    gameText<"지하 회랑">,  // 11
    gameText<"평화로운 마을">,  // 12
    gameText<"폭포의 비밀">,  // 13
    gameText<"회랑의 재회">,  // 14
    gameText<"모래바람">,  // 15
    gameText<"상인의 도시">,  // 16
    gameText<"잊혀진 신전">,  // 17
    gameText<"포위된 성">,  // 18
    gameText<"흐르는 강물">,  // 19
    gameText<"숲의 수호자">,  // 20
    gameText<"동굴의 입구">,  // 21
    gameText<"안개 늪지">,  // 22
    gameText<"바다의 절벽">,  // 23
    gameText<"되돌아온 동굴">,  // 24
    gameText<"불길 속으로">,  // 25
    gameText<"사막의 오아시스">,  // 26
    gameText<"구름 위의 길">,  // 27
    gameText<"물의 동굴">,  // 28
    gameText<"눈보라">,  // 29
    gameText<"깊은 숲">,  // 30
    gameText<"왕국의 심장">,  // 31
    gameText<"끝없는 동굴">,  // 32
    gameText<"얼어붙은 호수">,  // 33
    gameText<"작은 방">,  // 34
    gameText<"성벽의 도시">,  // 35
    gameText<"밤의 항구">,  // 36
    gameText<"고대의 유적">,  // 37
    gameText<"빛나는 호수">,  // 38
    gameText<"불의 산">,  // 39
    gameText<"용암의 계곡">,  // 40
    gameText<"화염의 동굴">,  // 41
    gameText<"유적의 그림자">,  // 42
    gameText<"망자의 늪">,  // 43
    gameText<"분수의 정원">,  // 44
    gameText<"회랑의 함정">,  // 45
    gameText<"다시 건넌 강">,  // 46
    gameText<"항구의 저녁">,  // 47
    gameText<"비밀의 방">,  // 48
    gameText<"설원의 행군">,  // 49
    gameText<"제단의 불꽃">,  // 50
    gameText<"끝없는 사막">,  // 51
    gameText<"지하 왕국">,  // 52
    gameText<"무너진 신전">,  // 53
    gameText<"마지막 성">,  // 54
    gameText<"최종결전">,  // 55
    gameText<"">,  // 56
    gameText<"">,  // 57
    gameText<"">,  // 58
    gameText<"바다의 절벽 너머">,  // 59
    gameText<"제단의 밤">,  // 60
    gameText<"새벽의 거리">,  // 61
    gameText<"되찾은 강">,  // 62
    gameText<"파도의 항구">,  // 63
    gameText<"마법의 유적">,  // 64
    gameText<"고목의 숲">,  // 65
    gameText<"흑철의 성">,  // 66
    gameText<"성의 지하">,  // 67
    gameText<"항구의 반격">,  // 68
    gameText<"동굴의 메아리">,  // 69
    gameText<"왕국의 저녁">,  // 70
    gameText<"어둠의 동굴">,  // 71
    gameText<"고갯마루">,  // 72
    gameText<"눈 덮인 계곡">,  // 73
    gameText<"황야의 바람">,  // 74
    gameText<"용의 둥지">,  // 75
    gameText<"침묵의 방">,  // 76
    gameText<"숨겨진 동굴">,  // 77
    gameText<"귀향">,  // 78
    gameText<"검은 늪">,  // 79
    gameText<"다시 찾은 마을">,  // 80
    gameText<"대하의 결전">,  // 81
    gameText<"검은 성채">,  // 82
    gameText<"유적의 문">,  // 83
    gameText<"빛의 호수">,  // 84
    gameText<"불의 산 정상">,  // 85
    gameText<"용암의 심연">,  // 86
    gameText<"암흑마신">,  // 87
    gameText<"최후의 유적">,  // 88
}};
// clang-format on

}  // namespace kestrel
