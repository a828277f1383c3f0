#pragma once

// The words of the ending: the story screen's heading and two lines, the
// two epilogues of the scrolling text, the closing mark and the credits.

#include <array>
#include <string_view>

namespace kestrel::forge::ending {

inline constexpr std::string_view kStoryHeading = "여정의 끝";
inline constexpr std::string_view kPhotoCaption = "그날의 기억";

// The two lines that fade in and out before the scrolling text rises.
inline constexpr std::array<std::string_view, 2> kStoryLines{"길고 긴 여정이 끝났다.", "이제 그들의 이야기를 전한다."};

// An epilogue: paragraphs, each wrapped to the text's width; an empty one
// is a wider gap.
using Epilogue = std::array<std::string_view, 12>;

// After the last battle at the royal castle (the first end of the story).
inline constexpr Epilogue kEpilogueCastle{
    "마지막 싸움이 끝나고, 전장을 뒤덮었던 연기가 바람에 흩어졌다.",
    "살아남은 병사들은 무기를 내려놓고 말없이 서로의 어깨를 두드렸다. 긴 전란이 마침내 끝난 것이다.",
    "영웅들은 폐허가 된 왕성으로 돌아갔다. 무너진 성벽 아래에서 사람들은 그들의 이름을 부르며 눈물을 흘렸다.",
    "봄이 오자 들판에는 다시 보리가 자랐고, 불타 버린 마을마다 새 지붕이 올라갔다.",
    "검을 든 젊은이는 왕국의 기사단을 맡아, 다시는 약한 이들이 짓밟히지 않도록 국경을 지켰다.",
    "마법사는 탑으로 돌아가 전쟁의 기록을 책으로 엮었다. 잊지 않는 것만이 비극을 막는 길이라 믿었기에.",
    "활잡이는 어느 날 아침 말없이 길을 떠났다. 사람들은 먼 북쪽 숲에서 그를 보았다고 했다.",
    "함께 싸우다 쓰러진 동료들의 이름은 왕성 앞 돌비석에 새겨졌다.",
    "해 질 무렵이면 황조롱이 한 마리가 비석 위를 맴돌다 노을 속으로 사라지곤 했다.",
    "평화는 누군가가 내려 준 선물이 아니라, 수많은 이들이 함께 지켜 낸 약속이었다.",
    "",
    "그리고 그 약속은, 오늘도 이어지고 있다.",
};

// After the dark god has fallen (the second end of the story).
inline constexpr Epilogue kEpilogueDawn{
    "어둠의 신이 쓰러지던 순간, 하늘을 가르던 검은 구름이 갈라지고 한 줄기 빛이 대지를 비추었다.",
    "백 년 동안 밤에 갇혀 있던 땅에 처음으로 새벽이 찾아왔다.",
    "봉인의 제단은 무너져 내렸고, 그 자리에는 맑은 샘이 솟아올랐다. 사람들은 그 물을 새벽의 샘이라 불렀다.",
    "영웅들은 지친 몸을 이끌고 바다를 건너 고향으로 향했다. 배 위에서 바라본 수평선은 눈이 부실 만큼 푸르렀다.",
    "기사는 왕의 자리를 사양하고 작은 마을의 수비대장이 되었다. 그는 아이들에게 검 대신 밭 가는 법을 가르쳤다.",
    "마법사는 어둠이 다시 깨어나지 않도록 세상의 끝에 있는 탑에서 홀로 별을 지켰다.",
    "치유사는 다친 이들을 돌보며 나라 곳곳을 걸었다. 그녀가 지나간 길에는 꽃이 피었다고 한다.",
    "그리고 그들을 이끌던 젊은 검사는, 어느 날 황조롱이 한 마리와 함께 서쪽 하늘 너머로 떠났다.",
    "그가 어디로 갔는지 아는 사람은 없다.",
    "다만 바람이 부는 저녁이면, 사람들은 하늘을 올려다보며 그들의 이야기를 들려준다.",
    "",
    "어둠을 넘어 새벽을 가져온, 황혼의 날개의 이야기를.",
};

inline constexpr std::string_view kEpilogueHeading = "에필로그";
inline constexpr std::string_view kClosingWord = "끝";

// One credit picture: a small label over the group, the title of the
// credit, and up to three lines under it.
struct Credit {
  std::string_view label;
  std::string_view title;
  std::array<std::string_view, 3> lines;
};

inline constexpr std::string_view kDevelopers = "The Kestrel developers";

// The 32 credit pictures ".\menu\c01.pxr" .. "c32.pxr" in their order. Every
// part of the game is the work of the project's developers; the libraries
// and the typeface the game and its data set are built with are credited
// with what they do here.
inline constexpr std::array<Credit, 32> kCredits{{
    {"KESTREL", "황혼의 날개", {"제작", kDevelopers, ""}},
    {"엔진  ENGINE", "게임 셸과 화면 출력", {"Game shell and display", kDevelopers, ""}},
    {"엔진  ENGINE", "플랫폼 계층", {"Platform layer: SDL2 and headless backends", kDevelopers, ""}},
    {"엔진  ENGINE", "그림과 화면 효과", {"Pictures, blending and fades", kDevelopers, ""}},
    {"엔진  ENGINE", "글꼴과 한글 출력", {"Bitmap fonts and Johab text", kDevelopers, ""}},
    {"엔진  ENGINE", "효과음과 음악", {"Sound effects and disc music", kDevelopers, ""}},
    {"엔진  ENGINE", "오프닝 동영상", {"Movie playback", kDevelopers, ""}},
    {"엔진  ENGINE", "지도와 전투", {"Stage maps and the battle field", kDevelopers, ""}},
    {"엔진  ENGINE", "규칙과 적의 판단", {"Rules, combat and enemy decisions", kDevelopers, ""}},
    {"엔진  ENGINE", "이야기와 대화", {"Story scripts and dialogue", kDevelopers, ""}},
    {"엔진  ENGINE", "저장과 야영지", {"Saved games, camp and world map", kDevelopers, ""}},
    {"엔진  ENGINE", "런처", {"The disc launcher", kDevelopers, ""}},
    {"무료 데이터 세트  FREE DATA SET", "타이틀과 메뉴 그림", {"Title and menu pictures", kDevelopers, ""}},
    {"무료 데이터 세트  FREE DATA SET", "글꼴 시트", {"Font sheets in three colours", kDevelopers, ""}},
    {"무료 데이터 세트  FREE DATA SET", "효과음", {"65 sound effects in sound.dll", kDevelopers, ""}},
    {"무료 데이터 세트  FREE DATA SET", "음악", {"21 music tracks", kDevelopers, ""}},
    {"무료 데이터 세트  FREE DATA SET", "오프닝 동영상", {"The opening prologue", kDevelopers, ""}},
    {"무료 데이터 세트  FREE DATA SET", "엔딩", {"Epilogues, photographs and credits", kDevelopers, ""}},
    {"도구  TOOLS", "kestrel-forge", {"무료 데이터 세트를 빚는 대장간", "The forge that builds the free data set", kDevelopers}},
    {"도구  TOOLS", "kestrel-tool", {"pxr2png  png2pxr  grid-dump  dll-list  text", "The modder's knife", kDevelopers}},
    {"도구  TOOLS", "시험과 측정", {"Tests, benchmarks and fuzzing", kDevelopers, ""}},
    {"함께한 라이브러리  LIBRARIES", "SDL2", {"창, 입력, 화면 출력", "Window, input and presentation", ""}},
    {"함께한 라이브러리  LIBRARIES", "SDL2_mixer", {"효과음과 음악 재생", "Mixing sound effects and music", ""}},
    {"함께한 라이브러리  LIBRARIES", "FFmpeg", {"오프닝 동영상 재생", "libavformat  libavcodec  libswscale", ""}},
    {"함께한 라이브러리  LIBRARIES", "FreeType", {"데이터 세트의 글자 그리기", "Lettering of the free data set", ""}},
    {"함께한 라이브러리  LIBRARIES", "libpng", {"PNG 그림과 스크린샷", "PNG pictures and screenshots", ""}},
    {"함께한 라이브러리  LIBRARIES", "zlib", {"압축", "Compression", ""}},
    {"함께한 라이브러리  LIBRARIES", "libvorbis", {"음악 인코딩과 재생", "Ogg Vorbis music", ""}},
    {"함께한 라이브러리  LIBRARIES", "GoogleTest", {"시험", "Unit and end-to-end tests", ""}},
    {"함께한 라이브러리  LIBRARIES", "Google Benchmark", {"성능 측정", "Benchmarks", ""}},
    {"글꼴  TYPEFACE", "나눔 글꼴", {"데이터 세트의 한글 글꼴", "Nanum fonts", ""}},
    {"", "끝까지 함께해 주셔서 감사합니다", {"Thank you for playing", "", ""}},
}};

}  // namespace kestrel::forge::ending
