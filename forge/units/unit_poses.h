#pragma once

// The body poses of a unit sheet's frame columns: breathing, walking,
// dodging, being struck, the five steps of a blow and the two of a spell.
// Angles are in degrees in the plane the unit faces: 0 hangs down, 90
// points ahead, 180 points up, beyond that behind.

namespace kestrel::forge::units {

// What a unit holds, from its type: the weapon of its reach, a staff when
// it fights by magic, or its own melee weapon.
enum class Gear { Sword, Greatsword, Axe, Claws, Bow, Spear, Staff };

struct Pose {
  float bob = 0;        // the upper body raised (breathing), in pixels
  float stride = 0;     // -1..1: the near leg back or ahead
  float lean = 0;       // the upper body ahead (> 0) or back, in pixels
  float crouch = 0;     // the hips lowered, in pixels
  float arm = 20;       // the weapon arm
  float weapon = 140;   // the weapon's direction
  float sweep = 0;      // seen from front or back: the weapon hand across the body (-1) or out (1)
  float otherArm = 15;  // the empty arm
  float pull = 0;       // a bow's string drawn, 0..1
  bool arrow = false;   // an arrow on the string
  int glow = 0;         // the light of a spell: 0 none, 1 rising, 2 full
  bool reel = false;    // the head thrown back by a blow
};

// The pose of frame column `column` (0..13) for a unit holding `gear`.
// A caster (a type that fights by magic alone) has no blow: its columns 7
// to 13 are one long casting, since its spells are cast from column 7.
Pose poseOf(int column, Gear gear, bool caster = false);

// The frames of a caster's long casting: the hands rising, the light
// gathering, held high, then thrown ahead.
inline constexpr int kCasterCastFrames = 7;
Pose casterCastPose(int step, Gear gear);

}  // namespace kestrel::forge::units
