#pragma once

#include <string_view>

namespace kestrel::forge::menu {

inline constexpr std::string_view kGameName = "KESTREL";
inline constexpr std::string_view kTitleSubtitle = "황혼의 날개";

// The title's entries in the order of their numbers: New game, Load game,
// Replay opening, Exit.
inline constexpr std::string_view kTitleEntries[4] = {"새로운 시작", "불러오기", "오프닝 보기", "끝내기"};

// The game-over screen's choices: start again from the first stage, load a
// saved game, quit the game.
inline constexpr std::string_view kGameOverLabels[3] = {"처음부터 다시", "불러오기", "게임 종료"};
inline constexpr std::string_view kGameOverHeading = "GAME OVER";
inline constexpr std::string_view kGameOverLine = "영웅들의 여정은 여기서 끝났다";

}  // namespace kestrel::forge::menu
