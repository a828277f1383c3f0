/*
 * Holds the spell data as a compile-time table in which a spell's id is its row index;
 * SpellLearnTable stores these ids, so rows must keep their places. A row joins the rules of a
 * spell (strength, cost, reach, the status it may cause) with its presentation (text, sound, tints
 * and up to three picture layers). The kind picks which sort of action the numbers describe, and
 * layerCount tells how much of the layer array is in use.
 */
#pragma once

// The spells 0..57; id 0 is a placeholder nobody casts, 49..57 are the
// special attacks (circle 0 except 57), whose power is a weapon multiplier.

#include <array>
#include <cstdint>

#include "text/johab.h"

namespace kestrel {

namespace spell_kind {
// Go by this value and not by the spell's name: spell 5 is named as a heal, yet it has kind 0 and
// its text says it damages an enemy. The placeholder row 0 has this value too.
inline constexpr int32_t kHarmful = 0;
// Spells 2 and 27..29. All four have power 15 and differ in cost, range and area: one ally, allies
// within 1 or 2 cells, or the whole screen.
inline constexpr int32_t kHeal = 1;
// Spells 40..43 lift paralysis, freezing, poison and confusion, in that order. Their inflict is 0,
// so the id and the text tell which status is meant, not a status field.
inline constexpr int32_t kCure = 2;
// Spells 44..48 raise attack, defence, magic resistance, movement and agility, the same order in
// which storeUnit takes the five raises off. All have power 10, so the rows do not set one raise
// apart from another by strength.
inline constexpr int32_t kRaise = 3;  // a stat raised for three turns
}  // namespace spell_kind

struct SpellLayer {
  // A value from 100 up must be resolved before it is used as a picture number. Spell 34 has
  // layers 34, 35 and 101: the third takes layer 1's picture, 35. Such a reference points to an
  // earlier layer of the same spell.
  int32_t picture;  // magic picture 1..42, or 100 + i to reuse layer i's picture
  // Delays rise from layer to layer within a spell. Spell 3 shows picture 33 at step 0 and,
  // through its reference 100, the same picture again at step 3.
  int32_t delay;    // start delay in layer steps
};

// Rows fill these fields by position, and most neighbours are int32_t, so two swapped numbers
// still compile. A field added or moved here needs the same change in every row and in the column
// comments of the table.
struct SpellInfo {
  // Spell 1's 21 stands for 2.1; dividing as integers would cut it to 2. For a special attack, 26
  // means 2.6 times the weapon.
  int32_t power;       // strength x 10
  // The circle follows the element in the text: 1 wind and lightning, 2 fire, 3 light and support,
  // 4 ice, 5 nature, 6 darkness. A test for 0 does not pick out the special attacks exactly, since
  // the placeholder has 0 and spell 57 has 2.
  int32_t circle;      // 0 special attack, 1..6 the casting circle drawn under the caster
  // Levels need not rise along a character's list: the list starting 27, 28, 29, 40 has levels 5,
  // 15, 25, 12. A level above 0 does not mean that someone learns the spell; 14, 53 and 57 are in
  // no list.
  int32_t learnLevel;  // level at which a character that lists it learns it; 0 never
  int32_t kind;
  // The three texts have static storage, as a constexpr table requires, so copying a SpellInfo
  // copies pointers and nobody frees them.
  const char* name;
  const char* desc1;
  const char* desc2;
  int32_t casterEffect;  // effect kind on the caster while casting, 0 none
  int32_t mpCost;
  int32_t range;  // casting range in cells
  // 4 and 5 are codes, not distances, and must be told apart before area is compared with a
  // distance. Spells 6 and 14 use 4 against enemies; spell 2 uses 5 to heal.
  int32_t area;   // 0 one cell, 1..3 cells within that distance, 4 whole screen, 5 whole screen for the caster's side
  // Not tied to the freezing status: spell 1 has 8 here and inflicts nothing, while spell 37 can
  // freeze its target and has 0.
  int32_t freezeTint;
  int32_t quakeTint;
  int32_t quakePattern;
  // By the texts, 1 is poison, 2 confusion, 3 freezing and 4 paralysis. Rows with a value here
  // name the status in desc2, so change both together. The row holds no chance of success.
  int32_t inflict;  // status the spell may inflict, 0 none
  int32_t sound;
  // Counts the leading layers in use; the entries after them are {0, 0} filler, not pictures. It
  // is 0 for spells 49..56, and only spell 34 uses all three.
  int32_t layerCount;
  std::array<SpellLayer, 3> layers;
};

// Also the array's size, so a new row needs a higher count. kSpellListEnd has the same value, the
// first id past the table: raising the count makes 58 a real spell, and the end mark must then
// move too. Code walking a list must test for the mark before it indexes SpellTable.
inline constexpr int kSpellCount = 58;
// Stored after the last known spell of a spell list.
inline constexpr int32_t kSpellListEnd = 58;

// clang-format off
inline constexpr std::array<SpellInfo, kSpellCount> SpellTable = {{
    // power, circle, learnLevel, kind, name, desc1, desc2, casterEffect, mpCost, range, area, freezeTint, quakeTint, quakePattern, inflict, sound, layerCount, layers {picture, delay} x3
    {0, 0, 0, 0, johab<"">.c_str(), johab<"">.c_str(), johab<"">.c_str(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
    {21, 3, 41, 0, johab<"엔젤 블래스트">.c_str(), johab<"적 하나에게 빛의 피해를 준다.">.c_str(), johab<"">.c_str(), 9, 100, 5, 0, 8, 4, 0, 0, 45, 1, {{{26, 0}, {0, 0}, {0, 0}}}},
    {15, 3, 38, 1, johab<"홀리 라이트">.c_str(), johab<"화면 안 모든 아군의 HP를 회복한다.">.c_str(), johab<"">.c_str(), 9, 75, 6, 5, 8, 4, 0, 0, 47, 1, {{{42, 0}, {0, 0}, {0, 0}}}},
    {25, 6, 41, 0, johab<"다크 레이">.c_str(), johab<"적 하나에게 어둠의 피해를 준다.">.c_str(), johab<"중독 상태로 만들기도 한다.">.c_str(), 0, 92, 5, 0, 8, 4, 1, 1, 48, 2, {{{33, 0}, {100, 3}, {0, 0}}}},
    {22, 3, 0, 0, johab<"아스트럴 레이">.c_str(), johab<"적 하나에게 빛의 피해를 준다.">.c_str(), johab<"마비 상태로 만들기도 한다.">.c_str(), 0, 65, 5, 0, 8, 4, 1, 4, 53, 2, {{{28, 0}, {33, 4}, {0, 0}}}},
    {5, 3, 0, 0, johab<"포스 힐">.c_str(), johab<"적 하나에게 빛의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 45, 0, 0, 8, 4, 1, 0, 43, 1, {{{24, 0}, {0, 0}, {0, 0}}}},
    {36, 6, 0, 0, johab<"뉴트럴 매직">.c_str(), johab<"화면 안의 모든 적에게 어둠의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 0, 6, 4, 8, 4, 0, 0, 54, 1, {{{30, 0}, {0, 0}, {0, 0}}}},
    {26, 5, 36, 0, johab<"엘레맨탈 블레이드">.c_str(), johab<"적 하나에게 자연의 피해를 준다.">.c_str(), johab<"마비 상태로 만들기도 한다.">.c_str(), 0, 110, 5, 0, 6, 2, 1, 4, 55, 1, {{{40, 0}, {0, 0}, {0, 0}}}},
    {13, 4, 5, 0, johab<"아이스 스피어">.c_str(), johab<"적 하나에게 얼음의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 18, 5, 0, 8, 4, 1, 0, 46, 1, {{{15, 0}, {0, 0}, {0, 0}}}},
    {22, 4, 17, 0, johab<"아이스 플러스">.c_str(), johab<"적 하나에게 얼음의 피해를 준다.">.c_str(), johab<"냉동 상태로 만들기도 한다.">.c_str(), 0, 46, 4, 0, 8, 4, 1, 3, 46, 2, {{{15, 0}, {100, 3}, {0, 0}}}},
    {19, 4, 31, 0, johab<"아이스 그라운드">.c_str(), johab<"주변 1칸의 적에게 얼음의 피해를 준다.">.c_str(), johab<"냉동 상태로 만들기도 한다.">.c_str(), 0, 75, 3, 1, 8, 4, 1, 3, 46, 1, {{{15, 0}, {0, 0}, {0, 0}}}},
    {13, 6, 5, 0, johab<"다크 소울">.c_str(), johab<"적 하나에게 어둠의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 20, 5, 0, 8, 4, 0, 0, 51, 2, {{{29, 0}, {100, 8}, {0, 0}}}},
    {15, 6, 15, 0, johab<"다크 사이클">.c_str(), johab<"적 하나에게 어둠의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 42, 4, 0, 8, 4, 1, 0, 51, 2, {{{27, 0}, {100, 10}, {0, 0}}}},
    {19, 6, 25, 0, johab<"암흑마진">.c_str(), johab<"주변 1칸의 적에게 어둠의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 82, 3, 1, 8, 4, 0, 0, 57, 1, {{{22, 0}, {0, 0}, {0, 0}}}},
    {27, 6, 48, 0, johab<"레퀴엠">.c_str(), johab<"화면 안의 모든 적에게 어둠의 피해를 준다.">.c_str(), johab<"혼란 상태로 만들기도 한다.">.c_str(), 0, 450, 6, 4, 8, 4, 1, 2, 56, 1, {{{29, 0}, {0, 0}, {0, 0}}}},
    {24, 6, 35, 0, johab<"다크 블래스트">.c_str(), johab<"적 하나에게 어둠의 피해를 준다.">.c_str(), johab<"마비 상태로 만들기도 한다.">.c_str(), 0, 110, 4, 0, 8, 4, 1, 4, 45, 1, {{{18, 0}, {0, 0}, {0, 0}}}},
    {15, 5, 5, 0, johab<"리프 커터">.c_str(), johab<"적 하나에게 자연의 피해를 준다.">.c_str(), johab<"혼란 상태로 만들기도 한다.">.c_str(), 0, 15, 6, 0, 6, 2, 1, 2, 40, 2, {{{16, 0}, {100, 2}, {0, 0}}}},
    {17, 5, 19, 0, johab<"레일 리프">.c_str(), johab<"주변 1칸의 적에게 자연의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 40, 5, 1, 6, 2, 1, 0, 58, 2, {{{17, 0}, {100, 4}, {0, 0}}}},
    {21, 5, 35, 0, johab<"우드 스피어">.c_str(), johab<"주변 1칸의 적에게 자연의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 80, 5, 1, 6, 2, 1, 0, 58, 2, {{{36, 0}, {100, 4}, {0, 0}}}},
    {15, 1, 10, 0, johab<"라이트닝">.c_str(), johab<"주변 1칸의 적에게 바람과 번개의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 20, 4, 1, 7, 3, 1, 0, 41, 1, {{{39, 0}, {0, 0}, {0, 0}}}},
    // power, circle, learnLevel, kind, name, desc1, desc2, casterEffect, mpCost, range, area, freezeTint, quakeTint, quakePattern, inflict, sound, layerCount, layers {picture, delay} x3
    {19, 1, 27, 0, johab<"라이트닝 그라운드">.c_str(), johab<"주변 2칸의 적에게 바람과 번개의 피해를 준다.">.c_str(), johab<"마비 상태로 만들기도 한다.">.c_str(), 0, 40, 4, 2, 7, 3, 1, 4, 41, 1, {{{39, 0}, {0, 0}, {0, 0}}}},
    {27, 1, 37, 0, johab<"라이트닝 레이">.c_str(), johab<"적 하나에게 바람과 번개의 피해를 준다.">.c_str(), johab<"마비 상태로 만들기도 한다.">.c_str(), 0, 80, 5, 0, 7, 3, 1, 4, 53, 2, {{{23, 0}, {6, 5}, {0, 0}}}},
    {14, 1, 5, 0, johab<"윈드 커터">.c_str(), johab<"적 하나에게 바람과 번개의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 18, 6, 0, 7, 3, 1, 0, 52, 2, {{{20, 0}, {21, 5}, {0, 0}}}},
    {19, 1, 18, 0, johab<"커터 그라운드">.c_str(), johab<"주변 1칸의 적에게 바람과 번개의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 36, 5, 1, 7, 3, 1, 0, 52, 2, {{{20, 0}, {21, 5}, {0, 0}}}},
    {21, 1, 37, 0, johab<"풍인난무">.c_str(), johab<"주변 2칸의 적에게 바람과 번개의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 72, 4, 2, 7, 3, 1, 0, 52, 2, {{{20, 0}, {21, 5}, {0, 0}}}},
    {12, 6, 5, 0, johab<"데스 라운드">.c_str(), johab<"적 하나에게 어둠의 피해를 준다.">.c_str(), johab<"중독 상태로 만들기도 한다.">.c_str(), 0, 38, 4, 0, 8, 4, 0, 1, 51, 2, {{{31, 0}, {100, 2}, {0, 0}}}},
    {16, 6, 15, 0, johab<"데스 웨이브">.c_str(), johab<"주변 1칸의 적에게 어둠의 피해를 준다.">.c_str(), johab<"혼란 상태로 만들기도 한다.">.c_str(), 0, 66, 4, 1, 8, 4, 1, 2, 51, 2, {{{32, 0}, {100, 1}, {0, 0}}}},
    {15, 3, 5, 1, johab<"힐">.c_str(), johab<"아군 하나의 HP를 회복한다.">.c_str(), johab<"">.c_str(), 0, 15, 4, 0, 8, 4, 0, 0, 43, 2, {{{19, 0}, {100, 2}, {0, 0}}}},
    {15, 3, 15, 1, johab<"힐링">.c_str(), johab<"주변 1칸 아군의 HP를 회복한다.">.c_str(), johab<"">.c_str(), 0, 30, 3, 1, 8, 4, 0, 0, 43, 2, {{{19, 0}, {100, 2}, {0, 0}}}},
    {15, 3, 25, 1, johab<"힐링 플러스">.c_str(), johab<"주변 2칸 아군의 HP를 회복한다.">.c_str(), johab<"">.c_str(), 0, 60, 3, 2, 8, 4, 0, 0, 43, 1, {{{19, 0}, {0, 0}, {0, 0}}}},
    {14, 2, 5, 0, johab<"파이어">.c_str(), johab<"적 하나에게 불꽃의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 20, 4, 0, 1, 1, 1, 0, 42, 2, {{{35, 0}, {100, 3}, {0, 0}}}},
    {17, 2, 17, 0, johab<"플레임 토네이도">.c_str(), johab<"적 하나에게 불꽃의 피해를 준다.">.c_str(), johab<"혼란 상태로 만들기도 한다.">.c_str(), 0, 40, 4, 0, 1, 1, 1, 2, 59, 2, {{{37, 0}, {100, 2}, {0, 0}}}},
    {19, 2, 25, 0, johab<"플레임 봄버">.c_str(), johab<"주변 1칸의 적에게 불꽃의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 80, 4, 1, 1, 1, 1, 0, 42, 1, {{{35, 0}, {0, 0}, {0, 0}}}},
    {19, 2, 38, 0, johab<"프레아 샤워">.c_str(), johab<"주변 3칸의 적에게 불꽃의 피해를 준다.">.c_str(), johab<"">.c_str(), 10, 120, 6, 3, 8, 1, 1, 0, 16, 2, {{{38, 0}, {35, 6}, {0, 0}}}},
    {27, 2, 29, 0, johab<"플레임 엣지">.c_str(), johab<"적 하나에게 불꽃의 피해를 준다.">.c_str(), johab<"마비 상태로 만들기도 한다.">.c_str(), 10, 95, 5, 0, 8, 4, 1, 4, 42, 3, {{{34, 0}, {35, 8}, {101, 12}}}},
    {17, 2, 41, 0, johab<"폭염지옥">.c_str(), johab<"주변 3칸의 적에게 불꽃의 피해를 준다.">.c_str(), johab<"">.c_str(), 10, 200, 7, 3, 8, 1, 1, 0, 42, 1, {{{35, 0}, {0, 0}, {0, 0}}}},
    {10, 1, 15, 0, johab<"스턴">.c_str(), johab<"적 하나에게 바람과 번개의 피해를 준다.">.c_str(), johab<"마비 상태로 만들기도 한다.">.c_str(), 0, 30, 4, 0, 0, 0, 0, 4, 49, 1, {{{6, 0}, {0, 0}, {0, 0}}}},
    {10, 4, 21, 0, johab<"브리자드">.c_str(), johab<"적 하나에게 얼음의 피해를 준다.">.c_str(), johab<"냉동 상태로 만들기도 한다.">.c_str(), 0, 30, 4, 0, 0, 0, 0, 3, 49, 1, {{{7, 0}, {0, 0}, {0, 0}}}},
    {10, 5, 5, 0, johab<"포이즌">.c_str(), johab<"적 하나에게 자연의 피해를 준다.">.c_str(), johab<"중독 상태로 만들기도 한다.">.c_str(), 0, 25, 4, 0, 0, 0, 0, 1, 49, 1, {{{8, 0}, {0, 0}, {0, 0}}}},
    {10, 6, 15, 0, johab<"콘퓨즈">.c_str(), johab<"적 하나에게 어둠의 피해를 준다.">.c_str(), johab<"혼란 상태로 만들기도 한다.">.c_str(), 0, 25, 4, 0, 0, 0, 0, 2, 49, 1, {{{9, 0}, {0, 0}, {0, 0}}}},
    // power, circle, learnLevel, kind, name, desc1, desc2, casterEffect, mpCost, range, area, freezeTint, quakeTint, quakePattern, inflict, sound, layerCount, layers {picture, delay} x3
    {10, 3, 12, 2, johab<"큐어 스턴">.c_str(), johab<"아군 하나의 마비를 풀어 준다.">.c_str(), johab<"">.c_str(), 0, 30, 3, 0, 0, 0, 0, 0, 49, 2, {{{13, 0}, {6, 2}, {0, 0}}}},
    {10, 3, 14, 2, johab<"히트 보디">.c_str(), johab<"아군 하나의 냉동을 풀어 준다.">.c_str(), johab<"">.c_str(), 0, 30, 3, 0, 0, 0, 0, 0, 49, 2, {{{8, 0}, {11, 2}, {0, 0}}}},
    {10, 3, 5, 2, johab<"안티도우트">.c_str(), johab<"아군 하나의 중독을 풀어 준다.">.c_str(), johab<"">.c_str(), 0, 25, 3, 0, 0, 0, 0, 0, 49, 2, {{{9, 0}, {13, 2}, {0, 0}}}},
    {10, 3, 15, 2, johab<"리마인드">.c_str(), johab<"아군 하나의 혼란을 풀어 준다.">.c_str(), johab<"">.c_str(), 0, 25, 3, 0, 0, 0, 0, 0, 49, 2, {{{13, 0}, {9, 2}, {0, 0}}}},
    {10, 3, 15, 3, johab<"스트라이킹">.c_str(), johab<"3턴 동안 공격력을 올린다.">.c_str(), johab<"">.c_str(), 0, 20, 3, 0, 0, 0, 0, 0, 50, 1, {{{1, 0}, {0, 0}, {0, 0}}}},
    {10, 3, 5, 3, johab<"매직실드">.c_str(), johab<"3턴 동안 방어력을 올린다.">.c_str(), johab<"">.c_str(), 0, 20, 3, 0, 0, 0, 0, 0, 50, 1, {{{2, 0}, {0, 0}, {0, 0}}}},
    {10, 3, 10, 3, johab<"안티매직">.c_str(), johab<"3턴 동안 항마력을 올린다.">.c_str(), johab<"">.c_str(), 0, 20, 3, 0, 0, 0, 0, 0, 50, 1, {{{3, 1}, {0, 0}, {0, 0}}}},
    {10, 3, 25, 3, johab<"퀵무브">.c_str(), johab<"3턴 동안 이동력을 올린다.">.c_str(), johab<"">.c_str(), 0, 20, 3, 0, 0, 0, 0, 0, 50, 1, {{{4, 0}, {0, 0}, {0, 0}}}},
    {10, 3, 15, 3, johab<"헤이스트">.c_str(), johab<"3턴 동안 민첩성을 올린다.">.c_str(), johab<"">.c_str(), 0, 20, 2, 0, 0, 0, 0, 0, 50, 1, {{{5, 0}, {0, 0}, {0, 0}}}},
    {26, 0, 12, 0, johab<"필살류 투검무">.c_str(), johab<"온 힘을 다해 펼치는 필살기.">.c_str(), johab<"">.c_str(), 1, 55, 1, 0, 0, 0, 0, 0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
    {42, 0, 38, 0, johab<"성검기 폭렬참">.c_str(), johab<"온 힘을 다해 펼치는 필살기.">.c_str(), johab<"">.c_str(), 0, 110, 1, 0, 0, 0, 0, 0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
    {28, 0, 13, 0, johab<"투기 연파무">.c_str(), johab<"온 힘을 다해 펼치는 필살기.">.c_str(), johab<"">.c_str(), 1, 55, 1, 0, 0, 0, 0, 0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
    {45, 0, 38, 0, johab<"대지폭렬파">.c_str(), johab<"온 힘을 다해 펼치는 필살기.">.c_str(), johab<"">.c_str(), 0, 110, 1, 0, 0, 0, 0, 0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
    {38, 0, 90, 0, johab<"정령섬광시">.c_str(), johab<"온 힘을 다해 펼치는 필살기.">.c_str(), johab<"">.c_str(), 0, 95, 7, 0, 0, 0, 0, 0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
    {43, 0, 15, 0, johab<"백열참">.c_str(), johab<"온 힘을 다해 펼치는 필살기.">.c_str(), johab<"">.c_str(), 1, 75, 1, 0, 0, 0, 0, 0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
    {35, 0, 30, 0, johab<"연살검영">.c_str(), johab<"온 힘을 다해 펼치는 필살기.">.c_str(), johab<"">.c_str(), 0, 95, 1, 0, 0, 0, 0, 0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
    {38, 0, 0, 0, johab<"마령섬광시">.c_str(), johab<"온 힘을 다해 펼치는 필살기.">.c_str(), johab<"">.c_str(), 0, 95, 7, 0, 0, 0, 0, 0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
    {45, 2, 5, 0, johab<"광검폭렬파">.c_str(), johab<"주변 1칸의 적에게 불꽃의 피해를 준다.">.c_str(), johab<"">.c_str(), 0, 90, 4, 1, 1, 1, 1, 0, 16, 1, {{{41, 0}, {0, 0}, {0, 0}}}},
}};
// clang-format on

}  // namespace kestrel
