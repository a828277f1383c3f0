/*
 * Fixes at compile time what each unit type can do and how it looks and sounds in a fight. A type
 * number is used directly as the index into the table, so the order of the rows is part of the
 * data: a row put in the middle would renumber those after it. The flags and reach describe
 * movement and attack, the two texts are shown to the player, and the last four numbers choose the
 * effect and sounds. The table is constant, so what changes during a battle belongs in the unit's
 * own record.
 */
#pragma once

// The unit types 0..90: the ten party characters, then allies, enemies and
// story figures. Every unit and enemy carries its type number in one byte.

#include <array>
#include <cstdint>

#include "text/johab.h"

namespace kestrel {

namespace reach {
// Also the value in the rows with noWeapon set, so a reach of 0 does not by itself mean that the
// unit can strike; noWeapon has to be looked at too.
inline constexpr uint8_t kMelee = 0;
// Rows 6, 12, 47, 48 and 85 have it, and each pairs it with hit effect 12 and attack sound 15.
inline constexpr uint8_t kBow = 1;    // ranged; the target cannot counter
// Held by walking and flying types alike, such as rows 13 and 7. Each spear row uses hit effect 3
// and attack sound 11.
inline constexpr uint8_t kSpear = 2;  // also strikes the cell behind the target
}  // namespace reach

// The rows are filled by position, so the order of these fields must match the order of the
// numbers in the table. Swapping two of the byte fields would still compile and quietly change the
// meaning of the rows. Row 6, for example, ends in 12, 15, 24, 1: hit effect 12, attack sound 15,
// hurt sound 24, step sound 1.
struct UnitTypeInfo {
  // Independent of reach: row 7 flies with a spear, while row 68 flies with melee reach.
  uint8_t flying;    // 1: every cell costs one movement point
  // Rows with this set keep reach, hitEffect and attackSound at 0. The reverse does not hold: row
  // 44 has those same zeros with noWeapon at 0, so the flag cannot be worked out from the other
  // fields.
  uint8_t noWeapon;  // 1: never makes a weapon attack nor counter-attacks
  // One of the reach constants above. The value is a choice among three kinds of attack, not a
  // distance in cells, so it must not be compared as a range.
  uint8_t reach;
  // Not a unique key: rows 49 and 50 share a name, as do 60 and 63, and 86 and 87. Identify a type
  // by its index. The pointer refers to static text, so a unit may keep it without owning or
  // freeing it.
  const char* name;
  // Written by hand for each row and not derived from the flags, so a change to flying, noWeapon
  // or reach needs a matching change here. Flying rows put the flight sentence before "^" and the
  // attack sentence after it. Rows 65 and 66 have noWeapon set but a text of their own, unlike the
  // other unarmed types.
  const char* description;  // "^" breaks the line
  // Zero cannot be read as "unarmed", since row 0 pairs effect 0 with attack sound 8 and does use
  // a weapon.
  uint8_t hitEffect;        // effect kind spawned on the target when the weapon hits
  // Kept apart from hitEffect because neither decides the other: effect 2 goes with sound 10 in
  // row 5 but with 12 in row 78, and effect 37 goes with 16 in row 40 but 17 in row 41.
  uint8_t attackSound;
  // Each of the party rows 0..9 has a number found in no other row, while later types mostly share
  // theirs. It is the only difference between rows 65 and 66, and between 86 and 87.
  uint8_t hurtSound;
  // Follows the way of moving: flying rows use 2, 3 or 5, and no walking row uses those. A type
  // whose flying flag changes would therefore need another number here. Rows 44 and 90 hold 0.
  uint8_t stepSound;
};

// Must equal the number of rows. Too many rows fail to compile, but too few are accepted and leave
// zeroed entries at the end whose name and description are null. The last valid index is 90, which
// fits the one-byte type number; that byte could not number more than 256 types.
inline constexpr int kUnitTypeCount = 91;

// clang-format off
inline constexpr std::array<UnitTypeInfo, kUnitTypeCount> UnitTypeTable = {{
    // flying, noWeapon, reach, name, description, hitEffect, attackSound, hurtSound, stepSound
    {0, 0, 0, johab<"소운">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 19, 1},
    {0, 0, 0, johab<"나우테스">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 4, 12, 20, 1},
    {0, 0, 0, johab<"리블">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 28, 1},
    {0, 0, 0, johab<"마리드">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 6, 14, 21, 1},
    {0, 0, 0, johab<"에스프리">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 6, 14, 22, 1},
    {0, 0, 0, johab<"벤쵸">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 2, 10, 23, 1},
    {0, 0, 1, johab<"티아라">.c_str(), johab<"활로 멀리서 공격한다.">.c_str(), 12, 15, 24, 1},
    {1, 0, 2, johab<"미르윙">.c_str(), johab<"하늘을 날아 지형을 가리지 않는다.^창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 26, 2},
    {0, 0, 0, johab<"세론">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 25, 1},
    {0, 0, 0, johab<"제르텔">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 6, 14, 29, 1},
    {0, 0, 0, johab<"진키스">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 30, 1},
    {0, 0, 0, johab<"세릿">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 6, 14, 27, 1},
    {0, 0, 1, johab<"조이루즈">.c_str(), johab<"활로 멀리서 공격한다.">.c_str(), 12, 15, 31, 1},
    {0, 0, 2, johab<"메가스">.c_str(), johab<"창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 32, 1},
    {0, 1, 0, johab<"프로메">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 33, 1},
    {0, 0, 0, johab<"토샤">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 1, 0, johab<"유베린">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 33, 1},
    {0, 0, 2, johab<"케이슨">.c_str(), johab<"창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 32, 1},
    {0, 0, 0, johab<"피리코">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 6, 14, 33, 1},
    {0, 0, 2, johab<"시링">.c_str(), johab<"창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 34, 1},
    // flying, noWeapon, reach, name, description, hitEffect, attackSound, hurtSound, stepSound
    {1, 0, 2, johab<"베르칸">.c_str(), johab<"하늘을 날아 지형을 가리지 않는다.^창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 32, 2},
    {0, 0, 0, johab<"오쇼">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 6, 14, 32, 1},
    {0, 1, 0, johab<"루가">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 32, 1},
    {0, 0, 0, johab<"가람">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"데든">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 4, 12, 32, 1},
    {0, 1, 0, johab<"히르메">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 33, 1},
    {0, 0, 0, johab<"호메시오">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 2, 10, 32, 1},
    {0, 0, 0, johab<"드루일">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 2, 10, 32, 1},
    {0, 1, 0, johab<"문타인">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 32, 1},
    {0, 0, 0, johab<"아브람">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"린가">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"그로폰">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 5, 13, 36, 1},
    {0, 0, 0, johab<"브랙폰">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 5, 13, 36, 1},
    {0, 0, 0, johab<"브로폰">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 5, 13, 36, 1},
    {0, 0, 0, johab<"퀴버">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"파우니">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 33, 1},
    {0, 0, 0, johab<"웨카">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 4, 12, 32, 1},
    {0, 0, 0, johab<"우르페인">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 1, 0, johab<"에스로">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 32, 1},
    {0, 0, 0, johab<"크랩">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    // flying, noWeapon, reach, name, description, hitEffect, attackSound, hurtSound, stepSound
    {0, 0, 0, johab<"코사툰">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 37, 16, 36, 6},
    {0, 0, 0, johab<"니골">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 37, 17, 36, 6},
    {0, 0, 0, johab<"프레이스">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 6, 14, 33, 1},
    {0, 0, 0, johab<"류이버">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"카다바라">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 0, 0, 0},
    {0, 0, 2, johab<"슈신">.c_str(), johab<"창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 32, 1},
    {0, 0, 0, johab<"드워프">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 2, 10, 32, 1},
    {0, 0, 1, johab<"궁병">.c_str(), johab<"활로 멀리서 공격한다.">.c_str(), 12, 15, 32, 1},
    {0, 0, 1, johab<"석궁병">.c_str(), johab<"활로 멀리서 공격한다.">.c_str(), 12, 15, 32, 1},
    {0, 1, 0, johab<"흑마사">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 33, 1},
    {0, 1, 0, johab<"흑마사">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 33, 1},
    {0, 1, 0, johab<"성직자">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 33, 1},
    {0, 1, 0, johab<"성직자">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 33, 1},
    {0, 0, 0, johab<"수병">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"연화병">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"기사">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"기사">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"중장기사">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 2, 10, 32, 1},
    {0, 0, 2, johab<"창기사">.c_str(), johab<"창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 32, 1},
    {0, 0, 0, johab<"친위대">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    // flying, noWeapon, reach, name, description, hitEffect, attackSound, hurtSound, stepSound
    {0, 0, 0, johab<"일반병">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"돌격병">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 4, 12, 32, 1},
    {0, 0, 0, johab<"철갑병">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 0, johab<"일반병">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 32, 1},
    {0, 0, 2, johab<"장창병">.c_str(), johab<"창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 32, 1},
    {0, 1, 0, johab<"주민">.c_str(), johab<"싸울 힘이 없는 주민이다.">.c_str(), 0, 0, 33, 1},
    {0, 1, 0, johab<"주민">.c_str(), johab<"싸울 힘이 없는 주민이다.">.c_str(), 0, 0, 32, 1},
    {0, 0, 0, johab<"코볼트">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 9, 35, 1},
    {1, 0, 0, johab<"변이코볼트">.c_str(), johab<"하늘을 날아 지형을 가리지 않는다.^가까이 다가와 무기로 공격한다.">.c_str(), 0, 9, 36, 3},
    {0, 0, 2, johab<"데빌피쉬">.c_str(), johab<"창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 35, 1},
    {0, 0, 0, johab<"리자드맨">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 4, 12, 35, 1},
    {0, 0, 0, johab<"다크웜">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 4, 12, 35, 4},
    {0, 0, 0, johab<"고스트">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 9, 35, 6},
    {0, 0, 0, johab<"스켈레톤">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 35, 1},
    {0, 0, 0, johab<"스켈레톤 나이트">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 36, 1},
    {0, 1, 0, johab<"리베너">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 35, 6},
    {0, 1, 0, johab<"리치">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 36, 6},
    {0, 1, 0, johab<"흡혈귀">.c_str(), johab<"무기 대신 마법으로 싸운다.">.c_str(), 0, 0, 35, 6},
    {1, 0, 0, johab<"가고일">.c_str(), johab<"하늘을 날아 지형을 가리지 않는다.^가까이 다가와 무기로 공격한다.">.c_str(), 2, 12, 36, 3},
    {1, 0, 0, johab<"헬데몬">.c_str(), johab<"하늘을 날아 지형을 가리지 않는다.^가까이 다가와 무기로 공격한다.">.c_str(), 2, 12, 36, 3},
    // flying, noWeapon, reach, name, description, hitEffect, attackSound, hurtSound, stepSound
    {0, 0, 0, johab<"드래곤">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 5, 13, 35, 1},
    {0, 0, 0, johab<"파이어드래곤">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 5, 13, 36, 1},
    {0, 0, 0, johab<"화이트드래곤">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 5, 13, 36, 1},
    {1, 0, 0, johab<"실피드">.c_str(), johab<"하늘을 날아 지형을 가리지 않는다.^가까이 다가와 무기로 공격한다.">.c_str(), 4, 12, 33, 5},
    {1, 0, 0, johab<"실프">.c_str(), johab<"하늘을 날아 지형을 가리지 않는다.^가까이 다가와 무기로 공격한다.">.c_str(), 4, 12, 33, 5},
    {0, 0, 1, johab<"엘프">.c_str(), johab<"활로 멀리서 공격한다.">.c_str(), 12, 15, 33, 1},
    {1, 0, 2, johab<"비족">.c_str(), johab<"하늘을 날아 지형을 가리지 않는다.^창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 33, 2},
    {1, 0, 2, johab<"비족">.c_str(), johab<"하늘을 날아 지형을 가리지 않는다.^창으로 두 칸을 함께 찌른다.">.c_str(), 3, 11, 32, 2},
    {0, 0, 0, johab<"포브">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 6, 14, 32, 1},
    {0, 0, 0, johab<"마검전사">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 0, 8, 33, 1},
    {0, 0, 0, johab<"클러츠">.c_str(), johab<"가까이 다가와 무기로 공격한다.">.c_str(), 8, 0, 0, 0},
}};
// clang-format on

}  // namespace kestrel
