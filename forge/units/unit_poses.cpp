#include "forge/units/unit_poses.h"

#include <array>
#include <cstddef>

#include "battle/battle_picture_layout.h"

namespace kestrel::forge::units {

namespace bl = kestrel::battle_layout;

namespace {
// bob, stride, lean, crouch, arm, weapon, sweep, otherArm, pull, arrow, glow, reel
// clang-format off
// A cut: drawn back over the shoulder, raised, brought down ahead, followed through.
constexpr std::array<Pose, 5> kSwing = {{
  {0, 0.3f, 0.5f, 1.0f, 45, 120, 0.3f, 30, 0, false, 0, false},
  {0.5f, 0.5f, -1.5f, 0.5f, 190, 245, 0.9f, 40, 0, false, 0, false},
  {0.5f, 0.6f, 0, 0, 160, 112, 0.5f, 35, 0, false, 0, false},
  {-0.5f, 0.8f, 3.0f, 2.0f, 85, 95, -0.4f, 20, 0, false, 0, false},
  {-0.5f, 0.7f, 2.0f, 1.5f, 35, 45, -0.9f, 25, 0, false, 0, false},
}};
// A shot: the bow raised, the string drawn, loosed, lowered.
constexpr std::array<Pose, 5> kShot = {{
  {0, 0.2f, 0, 0.5f, 80, 90, 0.2f, 70, 0.2f, true, 0, false},
  {0, 0.3f, -0.5f, 0.5f, 90, 90, 0.2f, 85, 0.6f, true, 0, false},
  {0, 0.3f, -1.0f, 0.5f, 92, 92, 0.2f, 88, 1.0f, true, 0, false},
  {0, 0.3f, 0.5f, 0.5f, 90, 90, 0.2f, 60, 0, false, 0, false},
  {0, 0.2f, 0.5f, 0.5f, 65, 70, 0.1f, 30, 0, false, 0, false},
}};
// A thrust: the spear levelled, drawn back, driven ahead, recovered.
constexpr std::array<Pose, 5> kThrust = {{
  {0, 0.3f, 0, 0.5f, 60, 92, 0.2f, 70, 0, false, 0, false},
  {0, 0.0f, -2.0f, 1.0f, 30, 92, 0.1f, 60, 0, false, 0, false},
  {0, 0.5f, -0.5f, 1.5f, 45, 90, 0.2f, 70, 0, false, 0, false},
  {-0.5f, 0.9f, 4.0f, 2.0f, 95, 90, 0.4f, 95, 0, false, 0, false},
  {0, 0.6f, 2.0f, 1.0f, 70, 85, 0.3f, 75, 0, false, 0, false},
}};
// A caster's casting, columns 7 to 13: the hands come up, the light
// gathers and swells over them, held, then the spell is flung ahead.
constexpr std::array<Pose, kCasterCastFrames> kCasterCast = {{
  {0, 0.1f, 0, 0.5f, 60, 120, 0.1f, 70, 0, false, 0, false},
  {0.3f, 0.1f, -0.5f, 0.5f, 80, 150, 0.2f, 110, 0, false, 1, false},
  {0.6f, 0.1f, -1.0f, 0, 95, 165, 0.2f, 140, 0, false, 1, false},
  {1.0f, 0.1f, -1.5f, 0, 105, 175, 0.2f, 155, 0, false, 2, false},
  {1.2f, 0.1f, -1.5f, 0, 110, 180, 0.2f, 160, 0, false, 2, false},
  {0.4f, 0.5f, 2.0f, 1.0f, 100, 110, 0.4f, 100, 0, false, 2, false},
  {0, 0.6f, 2.5f, 1.5f, 90, 95, 0.5f, 85, 0, false, 1, false},
}};
// clang-format on

// How each gear is carried at rest.
float restWeapon(Gear gear) {
  switch (gear) {
    case Gear::Sword:
    case Gear::Greatsword: return 140;
    case Gear::Axe: return 150;
    case Gear::Claws: return 60;
    case Gear::Bow: return 30;
    case Gear::Spear:
    case Gear::Staff: return 176;
  }
  return 140;
}

const std::array<Pose, 5>& blowOf(Gear gear) {
  if (gear == Gear::Bow) return kShot;
  if (gear == Gear::Spear) return kThrust;
  return kSwing;
}
}  // namespace

Pose casterCastPose(int step, Gear gear) {
  Pose p = kCasterCast[static_cast<std::size_t>(step)];
  // A staff rides up with the hand; any other weapon keeps its own angle.
  if (gear != Gear::Staff) p.weapon = 100;
  return p;
}

Pose poseOf(int column, Gear gear, bool caster) {
  if (caster && column >= bl::kFrameBlow && column < bl::kFrameBlankFirst)
    return casterCastPose(column - bl::kFrameBlow, gear);
  Pose p;
  p.weapon = restWeapon(gear);
  const bool longShaft = gear == Gear::Spear || gear == Gear::Staff;
  p.arm = longShaft ? 12 : 20;
  switch (column) {
    case bl::kFrameIdle + 1: p.bob = 0.8f; break;
    case bl::kFrameWalk:
    case bl::kFrameWalk + 1: {
      const float phase = column == bl::kFrameWalk ? 1.0f : -1.0f;
      p.stride = phase;
      p.bob = 0.6f;
      p.arm += 10 * phase;
      p.otherArm -= 14 * phase;
      break;
    }
    case bl::kFrameDodge:
      p.lean = -4;
      p.crouch = 2.5f;
      p.stride = -0.6f;
      p.arm = 55;
      p.otherArm = 60;
      p.sweep = -0.6f;
      break;
    case bl::kFrameStruck:
      p.lean = -3;
      p.bob = -1;
      p.crouch = 1;
      p.arm = 50;
      p.otherArm = 70;
      p.sweep = 0.8f;
      p.reel = true;
      break;
    case bl::kFrameCast:
    case bl::kFrameCast + 1:
      // The free hand raised to the light; a staff held up before the
      // face, any other weapon held level, clear of the frame's top.
      p.arm = gear == Gear::Staff ? 110 : 150;
      p.otherArm = 155;
      p.weapon = gear == Gear::Staff ? 180 : 100;
      p.sweep = 0.2f;
      p.bob = column == bl::kFrameCast ? 0.3f : 1.0f;
      p.glow = column == bl::kFrameCast ? 1 : 2;
      break;
    default:
      if (column >= bl::kFrameBlow && column < bl::kFrameCast)
        p = blowOf(gear)[static_cast<std::size_t>(column - bl::kFrameBlow)];
      break;
  }
  return p;
}

}  // namespace kestrel::forge::units
