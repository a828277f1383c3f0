#pragma once

// The effect layer's tables: where each kind of effect appears beside the
// point it is spawned at, the casting circles of the spells, and per kind
// its frame size, speed, lifetime, where its frames lie in which picture and
// how it is drawn.

#include <array>
#include <cstdint>

#include "battle/battle_picture_layout.h"
#include "battle/effect_layer.h"
#include "map/draw_list.h"

namespace kestrel::effect_tables {

// --- Facing offsets: kinds 0 to 18 are spawned beside the unit, on the side
// it faces, so that a slash lands on the struck cell and an arrow leaves the
// bow. Indexed by kind, then facing - 1.
struct Offset {
  int dx = 0;
  int dy = 0;
};
using FacingOffsets = std::array<Offset, 4>;

inline constexpr FacingOffsets kBladeOffsets{{{-38, -69}, {-43, -10}, {-82, -33}, {11, -33}}};
inline constexpr FacingOffsets kImpactOffsets{{{-24, -50}, {-24, -20}, {-30, -28}, {6, -28}}};
inline constexpr FacingOffsets kArrowOffsets{{{-10, -13}, {-17, -15}, {-27, -15}, {3, -15}}};
inline constexpr FacingOffsets kSparkOffsets{{{5, -42}, {-31, -42}, {-26, -39}, {-7, -36}}};
inline constexpr FacingOffsets kCentredOffsets{{{-13, -40}, {-13, -40}, {-13, -40}, {-13, -40}}};
inline constexpr FacingOffsets kSpark16Offsets{{{-27, -37}, {-1, -33}, {-24, -29}, {1, -33}}};
inline constexpr FacingOffsets kBowFlashOffsets{{{-10, -13}, {-17, -15}, {-27, -15}, {-3, -15}}};

inline constexpr int kFacedKinds = 19;  // kinds 0..18 take an offset
inline constexpr std::array<FacingOffsets, kFacedKinds> kFacingOffsets{{
    kBladeOffsets,     // 0
    kImpactOffsets,    // 1
    kBladeOffsets,     // 2
    kBladeOffsets,     // 3
    kBladeOffsets,     // 4
    kBladeOffsets,     // 5
    kBladeOffsets,     // 6
    kBladeOffsets,     // 7 (never spawned)
    kBladeOffsets,     // 8 (never spawned)
    kBladeOffsets,     // 9 (never spawned)
    kBladeOffsets,     // 10 (never spawned)
    kBladeOffsets,     // 11 (never spawned)
    kArrowOffsets,     // 12
    kSparkOffsets,     // 13
    kCentredOffsets,   // 14
    kCentredOffsets,   // 15
    kSpark16Offsets,   // 16
    kCentredOffsets,   // 17
    kBowFlashOffsets,  // 18
}};

// --- Casting circles, by the spell's `circle` (1..6): the frame size, how
// many frames play, and where the circle sits from the caster's point.
struct CircleRow {
  int height = 0;
  int width = 0;
  int frames = 0;
  int dx = 0;
  int dy = 0;
};
inline constexpr int kCircleCount = 6;
inline constexpr std::array<CircleRow, kCircleCount> kCircles{{
    {100, 100, 16, -23, -95},
    {140, 70, 19, -9, -74},
    {75, 100, 17, -24, -78},
    {90, 120, 19, -34, -81},
    {70, 70, 20, -8, -78},
    {88, 67, 24, -6, -52},
}};
// The row of circle `circle`, or null for a number outside 1..6.
constexpr const CircleRow* circleRow(int circle) {
  return circle >= 1 && circle <= kCircleCount ? &kCircles[static_cast<std::size_t>(circle - 1)] : nullptr;
}

// --- Effect kinds.
// The picture an effect's frames are cut from.
enum class Sheet : uint8_t { Slash, Number, Snow, Star, Circle };
// How an effect reaches the screen: drawn at once over the finished frame,
// queued among the sprites, or (slashes) drawn at once when struck sideways
// and queued by depth when struck up or down, where units may overlap it.
enum class Drawn : uint8_t { Direct, Request, DirectSideways };

// A lifetime that no clock ends: the arrow ends on arrival, the snow never.
inline constexpr int kNoLifetime = 0;
inline constexpr int kNoHold = -1;

struct KindRow {
  bool spawned = false;  // kinds without a row are ignored
  int width = 0;
  int height = 0;
  double rate = 0.015;         // frames per millisecond
  int lifetime = kNoLifetime;  // frames the clock runs before the effect ends
  Sheet sheet = Sheet::Slash;
  int left = 0;  // where frame 0 lies in the sheet
  int top = 0;
  int perRow = 1;  // frames a row of the sheet holds
  int base = 0;    // frame = clock + base + facingStep x facing ...
  int facingStep = 0;
  int holdAt = kNoHold;   // ... held on this frame once reached,
  int cycle = 0;          // ... or repeating every `cycle` frames,
  bool mirrored = false;  // ... or the item sparkle's rise and fall
  Drawn drawn = Drawn::Direct;
  int requestKind = kDrawKeyed;
  int depthOffset = 0;          // depth = screen y + this
  bool raisedFacingUp = false;  // facing 1: depth screen y - 30 instead
};

inline constexpr int kFacingUpDepth = -30;
inline constexpr int kOneRow = 1 << 20;  // a sheet whose frames all lie side by side
inline constexpr int kKindCount = effect::kKindCount;

namespace L = battle_layout;

// A weapon slash (kinds 0, 2 to 6): row facing - 1 of the slash sheet, the
// kind's own pair of columns reached through `base`.
constexpr KindRow slash(int base, int lifetime) {
  return {.spawned = true,
          .width = L::kSlashSize,
          .height = L::kSlashSize,
          .rate = 0.015,
          .lifetime = lifetime,
          .sheet = Sheet::Slash,
          .perRow = L::kSlashesPerRow,
          .base = base,
          .facingStep = L::kSlashesPerRow,
          .drawn = Drawn::DirectSideways,
          .requestKind = kDrawKeyed,
          .depthOffset = 0};
}
// A spark or the arrow: 25 x 25 frames of the slash sheet's spark rows,
// blinking among the sprites, drawn behind a unit when flying up.
constexpr KindRow spark(int base, double rate, int lifetime) {
  return {.spawned = true,
          .width = L::kSparkSize,
          .height = L::kSparkSize,
          .rate = rate,
          .lifetime = lifetime,
          .sheet = Sheet::Slash,
          .top = L::kSparkTop,
          .perRow = L::kSparksPerRow,
          .base = base,
          .drawn = Drawn::Request,
          .requestKind = kDrawBlinking,
          .depthOffset = 130,
          .raisedFacingUp = true};
}
// The arrow: the spark rows' frames 24..33 over and over; it ends on
// arrival, not by its clock.
constexpr KindRow arrow() {
  KindRow row = spark(24, 0.02, kNoLifetime);
  row.cycle = 10;
  return row;
}
// A stat label of the star sheet (kinds 24 to 32), one row each.
constexpr KindRow label(int kind) {
  return {.spawned = true,
          .width = L::kLabelWidth,
          .height = L::kLabelHeight,
          .rate = 0.015,
          .lifetime = 35,
          .sheet = Sheet::Star,
          .top = L::labelTop(kind),
          .perRow = L::kLabelFrames,
          .holdAt = L::kLabelFrames - 1,
          .drawn = Drawn::Request,
          .requestKind = kDrawKeyed,
          .depthOffset = 130};
}
// The miss mark and the cure sparkle of the number sheet (kinds 33, 34).
constexpr KindRow smallSparkle(int top, int lifetime) {
  return {.spawned = true,
          .width = L::kSmallSparkleWidth,
          .height = L::kSmallSparkleHeight,
          .rate = 0.015,
          .lifetime = lifetime,
          .sheet = Sheet::Number,
          .top = top,
          .perRow = L::kSmallSparklesPerRow,
          .holdAt = 11,
          .drawn = Drawn::Direct};
}

// The hit on the struck unit: three 24 x 24 frames per facing.
constexpr KindRow impact() {
  return {.spawned = true,
          .width = L::kImpactSize,
          .height = L::kImpactSize,
          .rate = 0.007,
          .lifetime = 3,
          .sheet = Sheet::Slash,
          .top = L::kImpactTop,
          .perRow = L::kImpactsPerRow,
          .base = -3,
          .facingStep = 3};
}
// A number: each digit an 11 x 26 frame, held on its last of twelve.
constexpr KindRow number() {
  return {.spawned = true,
          .width = L::kDigitWidth,
          .height = L::kDigitHeight,
          .rate = 0.015,
          .lifetime = 16,
          .sheet = Sheet::Number,
          .perRow = L::kDigitFrames,
          .holdAt = L::kDigitFrames - 1};
}
// A snowflake: four 5 x 5 frames, and it never ends.
constexpr KindRow flake() {
  return {.spawned = true,
          .width = L::kFlakeSize,
          .height = L::kFlakeSize,
          .rate = 0.015,
          .lifetime = kNoLifetime,
          .sheet = Sheet::Snow,
          .perRow = L::kSnowWidth / L::kFlakeSize};
}
// A burst of the slash sheet's last rows, over the sprites around it.
constexpr KindRow burst(int base, int cycle, int lifetime, int requestKind) {
  return {.spawned = true,
          .width = L::kBurstSize,
          .height = L::kBurstSize,
          .rate = 0.02,
          .lifetime = lifetime,
          .sheet = Sheet::Slash,
          .top = L::kBurstTop,
          .perRow = L::kBurstsPerRow,
          .base = base,
          .cycle = cycle,
          .drawn = Drawn::Request,
          .requestKind = requestKind,
          .depthOffset = 300};
}
// The item sparkle: 120 x 120, rising and falling, added over the sprites.
constexpr KindRow itemSparkle() {
  return {.spawned = true,
          .width = L::kSparkleSize,
          .height = L::kSparkleSize,
          .rate = 0.011,
          .lifetime = 37,
          .sheet = Sheet::Star,
          .perRow = L::kSparkleFrames,
          .mirrored = true,
          .drawn = Drawn::Request,
          .requestKind = kDrawAdditive,
          .depthOffset = 130};
}
// The casting circle: sized and ended by its circle's row; it still shows
// while the screen is frozen for the spell.
constexpr KindRow castingCircle() {
  return {.spawned = true,
          .rate = 0.01,
          .sheet = Sheet::Circle,
          .perRow = kOneRow,
          .drawn = Drawn::Request,
          .requestKind = kDrawOverFrozen,
          .depthOffset = 300};
}

inline constexpr KindRow kNoRow{};

// clang-format off
inline constexpr std::array<KindRow, kKindCount> kKinds{{
    slash(-18, 2),            // 0
    impact(),                 // 1
    slash(-20, 2),            // 2
    slash(-14, 2),            // 3
    slash(-16, 2),            // 4
    slash(-10, 3),            // 5: three frames
    slash(-12, 2),            // 6
    kNoRow, kNoRow, kNoRow, kNoRow, kNoRow,  // 7..11: no such effects
    arrow(),                  // 12
    spark(0, 0.01, 8),        // 13
    spark(8, 0.01, 8),        // 14
    spark(16, 0.01, 8),       // 15
    spark(40, 0.01, 8),       // 16
    spark(48, 0.01, 8),       // 17
    spark(0, 0.015, 5),       // 18: the bow's flash
    number(),                 // 19
    flake(),                  // 20
    burst(20, 0, 13, kDrawAdditive),  // 21: the death burst
    burst(0, 5, 10, kDrawScaled),     // 22: lightning, its five frames twice
    itemSparkle(),            // 23
    label(24), label(25), label(26), label(27), label(28), label(29), label(30), label(31), label(32),
    smallSparkle(L::kMissTop, 16),  // 33: the miss mark
    smallSparkle(L::kCureTop, 19),  // 34: the cure sparkle
    castingCircle(),          // 35
    kNoRow,                   // 36
}};
// clang-format on

// The row of `kind`, or null for a kind that is never spawned.
constexpr const KindRow* kindRow(int kind) {
  if (kind < 0 || kind >= kKindCount) return nullptr;
  const KindRow& row = kKinds[static_cast<std::size_t>(kind)];
  return row.spawned ? &row : nullptr;
}

// The item sparkle rises over frames 0..17, holds 17 for two frames and
// falls back as 37 - m.
inline constexpr int kSparkleTop = 17;
inline constexpr int kSparkleHoldEnd = 19;
inline constexpr int kSparkleTurn = 37;

}  // namespace kestrel::effect_tables
