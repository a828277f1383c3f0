#include "forge/units/demon_sheet.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "battle/battle_picture_layout.h"
#include "forge/common/picture.h"
#include "forge/units/unit_figure.h"

namespace kestrel::forge::units {

namespace bl = kestrel::battle_layout;

namespace {
// The demons tower over the field: figure scales against the 48-pixel man.
constexpr std::array<float, 2> kScale{2.3f, 4.1f};
// The feet stand as on a unit sheet, 28 right of the cell's corner and 27
// below it.
constexpr float kFeetRight = 28;
constexpr float kFeetDown = 27;
// The blow's frames: the rest, the claws drawn back and raised, the blow
// landing at its strike frame, followed through, and back to the rest.
constexpr std::array<int, bl::kDemonFramesPerRow> kBlowSteps{-1, 0, 1, 2, 3, 4, 4, -1};
static_assert(kBlowSteps[bl::kDemonBlowStrikeFrame] == 3, "the blow lands on its strike frame");
// The casting's steps: the light gathered and held, then thrown.
constexpr std::array<int, bl::kDemonFramesPerRow> kCastSteps{0, 1, 2, 3, 4, 3, 5, 6};

int typeOf(int demon) { return 40 + demon; }

Pose poseAt(int row, int frame) {
  switch (row) {
    case bl::kDemonRowBlow: {
      const int step = kBlowSteps[static_cast<std::size_t>(frame)];
      return poseOf(step < 0 ? bl::kFrameIdle : bl::kFrameBlow + step, Gear::Claws);
    }
    case bl::kDemonRowCast: return casterCastPose(kCastSteps[static_cast<std::size_t>(frame)], Gear::Claws);
    case bl::kDemonRowStruck: return poseOf(frame % 2 == 0 ? bl::kFrameStruck : bl::kFrameDodge, Gear::Claws);
    case bl::kDemonRowDying: {
      Pose p = poseOf(bl::kFrameStruck, Gear::Claws);
      p.crouch = 1.0f + 0.6f * static_cast<float>(frame);  // sinking to its knees
      p.lean = -3 - 0.5f * static_cast<float>(frame);
      return p;
    }
    default: {
      // Breathing: up and down over the row, twice.
      Pose p = poseOf(bl::kFrameIdle, Gear::Claws);
      p.bob = frame % 4 < 2 ? 0.8f * static_cast<float>(frame % 2) : 0.8f * static_cast<float>(1 - frame % 2);
      return p;
    }
  }
}

// Struck, the body flushes red on every other frame; dying, it darkens
// and thins away.
void tintFrame(Canvas& frame, int row, int index) {
  if (row == bl::kDemonRowStruck && index % 2 == 0) {
    frame.adjust([](int, int, Colour c) { return mix(c, rgb(0xFF5040), 0.35f); });
  } else if (row == bl::kDemonRowDying) {
    const float dark = 0.08f * static_cast<float>(index);
    frame.adjust([dark](int, int, Colour c) { return mix(c, rgb(0x200818), dark); });
  }
}

Canvas demonFrameCanvas(int demon, int row, int index) {
  const bl::DemonSheet& size = bl::kDemonSheets[demon];
  const int type = typeOf(demon);
  const UnitLook& look = unitLook(type, false);
  Stance st;
  st.x = static_cast<float>(size.cellX) + kFeetRight;
  st.ground = static_cast<float>(size.cellY) + kFeetDown;
  st.scale = kScale[static_cast<std::size_t>(demon)];
  st.view = View::Front;
  Sketch sketch;
  sketchUnit(sketch, look, gearOf(type, look), false, poseAt(row, index), st);
  Canvas frame = Canvas::transparent(size.frameWidth, size.frameHeight);
  sketch.render(frame, rgb(kOutline));
  tintFrame(frame, row, index);
  return frame;
}
}  // namespace

PxrPicture demonSheet(int demon) {
  const bl::DemonSheet& size = bl::kDemonSheets[demon];
  Canvas sheet = Canvas::transparent(size.width, size.height);
  for (int row = 0; row < bl::kDemonRows; ++row)
    for (int f = 0; f < bl::kDemonFramesPerRow; ++f) {
      const Rect r = bl::demonFrame(demon, row, f);
      // The dying body fades as it falls: the last frames are half there.
      const float opacity = row == bl::kDemonRowDying ? 1.0f - 0.06f * static_cast<float>(f) : 1.0f;
      sheet.draw(demonFrameCanvas(demon, row, f), r.left, r.top, opacity);
    }
  PxrPicture out = toPxr(sheet, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::units
