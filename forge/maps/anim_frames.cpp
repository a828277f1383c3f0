/*
 * Paints the frames of a map's background animation into one picture and prepares the map around
 * them. animationPicture sizes the picture, lets opaqueGroup or additiveGroup fill it group by
 * group, then converts it, giving opaque frames a second conversion at their map position.
 * opaqueGroup both reads and changes the background: its frames start as crops of it, and the
 * starting frame is drawn back into it. animationFixtures and paintAnimationGround supply the
 * still parts, props and falling water; the water shows in the frames if it is on the canvas
 * before they are cropped.
 */
#include "forge/maps/anim_frames.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "forge/common/picture.h"
#include "forge/common/shapes.h"
#include "forge/common/texture.h"
#include "forge/maps/anim_scenery.h"

namespace kestrel::forge::maps {

namespace {
// One turn: a sine of a whole multiple of kTau * t ends the loop where it began.
constexpr float kTau = 6.2831853f;

// How much of an opaque frame's own change shows at (x, y) of a w x h
// frame: none at the border, so the frame meets the background seamlessly.
float inner(int x, int y, int w, int h) {
  // Distance to the nearest border pixel, with full strength from 8 pixels in: d = 4 gives 0.5, d
  // = 0 gives 0.
  const int d = std::min({x, y, w - 1 - x, h - 1 - y});
  return std::clamp(static_cast<float>(d) / 8.0f, 0.0f, 1.0f);
}

// One opaque frame: the background under the object with its water, lava
// or fire set moving; t runs 0..1 over the loop.
Canvas opaqueFrame(const Canvas& bg, const GroundMap& ground, Scenery scenery, const AnimObject& o, float t,
                   uint32_t seed) {
  // The crop carries what earlier objects have already drawn into bg; the parts of it beyond the
  // map are set to black below.
  Canvas f = bg.crop({o.mx, o.my, o.mx + o.w, o.my + o.h});
  for (int y = 0; y < o.h; ++y)
    for (int x = 0; x < o.w; ++x) {
      const int mx = o.mx + x, my = o.my + y;
      if (mx < 0 || my < 0 || mx >= bg.width() || my >= bg.height()) {
        f.set(x, y, rgb(0x000000));
        continue;
      }
      const float k = inner(x, y, o.w, o.h);
      const Ground g = ground(mx, my);
      const float fx = static_cast<float>(mx), fy = static_cast<float>(my);
      Colour c = f.colour(x, y);
      if ((scenery == Scenery::Water || scenery == Scenery::Waterfall) && wet(g)) {
        const float n = fractalNoise(fx / 40, fy / 40, 2, seed);
        if (scenery == Scenery::Waterfall && ground(mx, my - 20) != g) {
          // Spray where the falling water meets the pool.
          const float foam = valueNoise(fx / 5, fy / 5 - t * 8, seed + 1);
          c = mix(c, rgb(0xF0F8FF), k * std::clamp((foam - 0.45f) * 2, 0.0f, 0.8f));
        }
        // Two wave trains, the second running the other way at double speed. Just their crests
        // lighten the water: with both at 1 the lift is 0.25 * 1.6 + 0.15 * 1.4 = 0.61, held to
        // 0.5.
        const float wave = std::sin(kTau * t + fx * 0.12f + fy * 0.21f + n * 8);
        const float wave2 = std::sin(-kTau * t * 2 + fx * 0.05f - fy * 0.17f + n * 5);
        const float lift = (std::max(0.0f, wave - 0.75f) * 1.6f + std::max(0.0f, wave2 - 0.85f) * 1.4f);
        c = mix(c, rgb(0xE0F0FF), k * std::min(0.5f, lift));
        c = scaled(c, 1 + k * 0.05f * std::sin(kTau * t + n * 6));
      } else if (scenery == Scenery::Lava && g == Ground::Lava) {
        const float n = fractalNoise(fx / 24, fy / 24, 3, seed);
        // The sign picks the colour, pale yellow or dark red, and the size how much of it, up to
        // 0.45; at zero the two meet without a jump.
        const float pulse = std::sin(kTau * t + n * 9);
        c = mix(c, pulse > 0 ? rgb(0xFFE070) : rgb(0x801808), k * std::abs(pulse) * 0.45f);
        // The sample point travels a circle of radius 2 through the noise and returns to its start
        // at the end of the loop, where a straight path would jump.
        const float bubble = valueNoise(fx / 6 + std::cos(kTau * t) * 2, fy / 6 + std::sin(kTau * t) * 2, seed + 5);
        if (bubble > 0.82f) c = mix(c, rgb(0xFFF4B0), k * (bubble - 0.82f) * 4);
      }
      f.set(x, y, clamped(c));
    }
  if (scenery == Scenery::Flames) {
    // Tongues of fire rising from the wreck at the frame's middle, each
    // with its own flicker.
    for (int i = 0; i < 7; ++i) {
      const float phase = kTau * t + static_cast<float>(i) * 1.7f;
      // The hashes depend on i and seed but not on t, so a tongue keeps its place and basic size
      // through the loop while the sines sway and stretch it.
      const float cx = static_cast<float>(o.w) * (0.2f + 0.6f * latticeHash(i, 0, seed)) + std::sin(phase) * 2;
      const float base = static_cast<float>(o.h) * 0.82f;
      const float height =
          static_cast<float>(o.h) * (0.35f + 0.25f * latticeHash(i, 1, seed)) * (0.8f + 0.25f * std::sin(phase * 2));
      const float half = 5 + 4 * latticeHash(i, 2, seed);
      Mask m(o.w, o.h);
      const Point tip{cx + std::sin(phase * 1.3f) * 4, base - height};
      const Point pts[] = {{cx - half, base},
                           {cx - half * 0.6f, base - height * 0.5f},
                           tip,
                           {cx + half * 0.6f, base - height * 0.55f},
                           {cx + half, base}};
      fillPolygon(m, pts);
      f.paint(m, 0, 0,
              verticalGradient(static_cast<int>(base - height), static_cast<int>(base),
                               {rgb(0xFFF2A0), rgb(0xFF9A28), rgb(0xC83A10)}),
              0.9f);
    }
  }
  return f;
}

// A glow: light fading from the middle, with a flicker of strength.
void glowFrame(Canvas& pic, const Rect& r, Colour colour, float strength) {
  // The radius is half the shorter side, so the glow stays inside the frame; pixels at or beyond
  // it are left untouched.
  const float cx = static_cast<float>(r.width()) / 2, cy = static_cast<float>(r.height()) / 2, rad = std::min(cx, cy);
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rad, dy = (static_cast<float>(y) + 0.5f - cy) / rad;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d >= 1) continue;
      // Steep fall-off: halfway out 0.5^2.2 is about 0.22, so a strength of 0.75 leaves about 0.16
      // there.
      const float i = strength * std::pow(1 - d, 2.2f);
      const Colour c = scaled(colour, i);
      if (std::max({c.r, c.g, c.b}) * 31 >= 1) pic.set(r.left + x, r.top + y, clamped(c));
    }
}

// Campfire flames to be added over the logs: bright tongues on black.
void flameFrame(Canvas& pic, const Rect& r, float t, int f) {
  // The tongues are first painted on a canvas of their own, because overlaps and soft edges need
  // alpha, which is then turned into brightness.
  Canvas fl = Canvas::transparent(r.width(), r.height());
  for (int i = 0; i < 4; ++i) {
    const float phase = kTau * t + static_cast<float>(i) * 1.9f;
    const float cx = static_cast<float>(r.width()) * (0.3f + 0.14f * static_cast<float>(i)) + std::sin(phase) * 1.5f;
    const float base = static_cast<float>(r.height()) - 2;
    const float height = static_cast<float>(r.height()) *
                         (0.55f + 0.3f * std::sin(phase + static_cast<float>(f)) * 0.5f + 0.15f * latticeHash(i, f, 3));
    Mask m(r.width(), r.height());
    const Point pts[] = {{cx - 5, base},
                         {cx - 3, base - height * 0.5f},
                         {cx + std::sin(phase * 1.7f) * 3, base - height},
                         {cx + 3, base - height * 0.45f},
                         {cx + 5, base}};
    fillPolygon(m, pts);
    fl.paint(m, 0, 0,
             verticalGradient(static_cast<int>(base - height), static_cast<int>(base),
                              {rgb(0x802010), rgb(0xFF8020), rgb(0xFFE080)}));
  }
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      const float a = fl.alpha(x, y);
      // Half-covered flame becomes a pixel at half brightness: as added light, darker does the
      // work of more transparent.
      if (a > 0.05f) pic.set(r.left + x, r.top + y, scaled(fl.colour(x, y), a));
    }
}

// Draws a four-pointed star that grows and shrinks over f = 0 to 11. The half frame added to f
// keeps s above zero at both ends: about 0.13 at f = 0, an arm of 3 pixels, and 0.99 at f = 5, an
// arm of almost 10.
void sparkleFrame(Canvas& pic, const Rect& r, int f) {
  const float s = std::sin(3.14159f * (static_cast<float>(f) + 0.5f) / 12.0f);
  Mask m(r.width(), r.height());
  // The centre is fixed at (10, 10), so the longest arm just fits a frame at least 20 pixels wide
  // and high.
  const float c = 10;
  const float arm = 2 + 8 * s, waist = 0.8f + 1.2f * s;
  const Point star[] = {{c, c - arm}, {c + waist, c - waist}, {c + arm, c}, {c + waist, c + waist},
                        {c, c + arm}, {c - waist, c + waist}, {c - arm, c}, {c - waist, c - waist}};
  fillPolygon(m, star);
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      if (m.at(x, y) > 0.5f) pic.set(r.left + x, r.top + y, mix(rgb(0x9AD8FF), rgb(0xFFFFFF), m.at(x, y)));
}

void surfFrame(Canvas& pic, const Rect& r, float t, uint32_t seed) {
  // A line of foam that runs up the beach and draws back.
  const float reach = 0.5f + 0.5f * std::cos(kTau * t);  // 1 far out, 0 at the beach
  const float line = 22 + reach * 34;
  const float thick = 3 + 4 * (1 - reach);
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      const float wob = (valueNoise(static_cast<float>(x) / 14, t * 3, seed) - 0.5f) * 10;
      const float d = std::abs(static_cast<float>(y) - line - wob);
      const float lace = valueNoise(static_cast<float>(x) / 4, static_cast<float>(y) / 3 + t * 5, seed + 1);
      // Rises from 0 at the left and right sides to 1 ten pixels in. Compared with a hash per
      // pixel, it thins the foam toward the sides, so the frame shows no straight cut.
      const float edge = std::min(1.0f, std::min(static_cast<float>(x), static_cast<float>(r.width() - 1 - x)) / 10);
      if (d < thick && lace > 0.35f + 0.3f * edge * 0 && edge > latticeHash(x, y, seed + 2) * 0.9f)
        pic.set(r.left + x, r.top + y, mix(rgb(0xC8E4F0), rgb(0xFFFFFF), lace));
      else if (static_cast<float>(y) > line + thick && static_cast<float>(y) < line + thick + 6 && lace > 0.72f &&
               edge > 0.5f)
        pic.set(r.left + x, r.top + y, rgb(0xDCEEF6));
    }
}

// The `surge` frames play a surge of dark light up and down the obelisk; the
// picture after them is its resting glimmer.
void beamFrame(Canvas& pic, const Rect& r, int f, int surge) {
  const bool resting = f >= surge;
  // With surge = 10, s runs from 0.16 at f = 0 to 0.99 at f = 4 and 5 and back down; f = 10 is the
  // resting picture with its fixed 0.15.
  const float s = resting ? 0.15f : std::sin(3.14159f * (static_cast<float>(f) + 0.5f) / static_cast<float>(surge));
  // The resting aura is faint, so it shows from a lower strength.
  const float shows = resting ? 0.09f : 0.45f;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      // Column 32 is the axis of the obelisk that animationFixtures draws on its 64-pixel canvas;
      // the aura falls to zero 32 pixels to either side.
      const float dx = std::abs(static_cast<float>(x) - 32) / 32;
      const float bolt = std::abs(static_cast<float>(x) - 32 -
                                  std::sin(static_cast<float>(y) * 0.15f + static_cast<float>(f) * 1.3f) * 10 * s);
      const float aura =
          (1 - dx) * s *
          (0.6f + 0.4f * valueNoise(static_cast<float>(x) / 6, static_cast<float>(y) / 9 - static_cast<float>(f), 55));
      if (bolt < 1.5f + 1.5f * s && !resting) pic.set(r.left + x, r.top + y, rgb(0xF0D8FF));
      else if (aura > shows)
        pic.set(r.left + x, r.top + y, mix(rgb(0x4A1A7A), rgb(0xB070F0), std::min(1.0f, (aura - shows) * 3)));
    }
}

// The extent starts at 1 x 1 because animationPicture writes the pixel at (0, 0) even if there are
// no frames.
Rect pictureExtent(const BackgroundAnimation& a, const std::vector<AnimGroup>& groups) {
  Rect e{0, 0, 1, 1};
  for (const AnimGroup& g : groups)
    for (const AnimObject& o : g.objects)
      for (int f = 0; f < framesInPicture(a, o); ++f) {
        const Rect fr = animFrameRect(o, f);
        e.right = std::max(e.right, fr.right);
        e.bottom = std::max(e.bottom, fr.bottom);
      }
  return e;
}

// Pastes an opaque frame where another object shows the same strip, and
// fades its edge pixels into the background around it.
void pasteFrame(Canvas& bg, const Canvas& frame, int mx, int my) {
  constexpr int kMargin = 8;
  for (int y = -kMargin; y < frame.height() + kMargin; ++y)
    for (int x = -kMargin; x < frame.width() + kMargin; ++x) {
      const int bx = mx + x, by = my + y;
      if (bx < 0 || by < 0 || bx >= bg.width() || by >= bg.height()) continue;
      // Outside the frame the nearest edge pixel is repeated, fading with distance: 3 pixels out a
      // is 1 - 3/9 = 0.67, 8 pixels out 0.11. Inside, d is 0 and the frame is blended at full
      // strength.
      const int fx = std::clamp(x, 0, frame.width() - 1), fy = std::clamp(y, 0, frame.height() - 1);
      const int d = std::max(std::abs(x - fx), std::abs(y - fy));
      const float a = 1 - static_cast<float>(d) / static_cast<float>(kMargin + 1);
      bg.blend(bx, by, frame.colour(fx, fy), a);
    }
}

// An opaque frame kept to be quantised with the dither of the place it is
// drawn, so its pixels match the background's pixel for pixel.
struct PlacedFrame {
  Rect in;
  Canvas frame;
  int mx, my;
};

// Objects are taken in order, since an object that shares a strip reads frames its owner has
// already painted into pic.
void opaqueGroup(Canvas& pic, Canvas& bg, const GroundMap& ground, const BackgroundAnimation& a, const AnimGroup& g,
                 std::vector<PlacedFrame>& placed) {
  const std::vector<AnimObject>& objects = g.objects;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const AnimObject& o = objects[i];
    const int n = framesInPicture(a, o);
    const AnimObject* owner = &o;
    // The same corner and layout mean the same strip. A match among the earlier objects, whichever
    // it is, means the strip is already painted.
    for (std::size_t j = 0; j < i; ++j)
      if (objects[j].x0 == o.x0 && objects[j].y0 == o.y0 && objects[j].layout == o.layout) owner = &objects[j];
    if (owner == &o) {
      // All frames are made before bg is touched; otherwise the later ones would be crops of an
      // animated frame instead of the still ground.
      std::vector<Canvas> frames;
      for (int f = 0; f < n; ++f)
        frames.push_back(opaqueFrame(bg, ground, g.scenery, o, static_cast<float>(f) / static_cast<float>(n),
                                     static_cast<uint32_t>(a.number * 40 + static_cast<int>(i))));
      for (int f = 0; f < n; ++f) {
        const Rect fr = animFrameRect(o, f);
        for (int y = 0; y < o.h; ++y)
          for (int x = 0; x < o.w; ++x)
            pic.set(fr.left + x, fr.top + y, frames[static_cast<std::size_t>(f)].colour(x, y));
        placed.push_back({fr, frames[static_cast<std::size_t>(f)], o.mx, o.my});
      }
      // The background shows the frame the object starts on.
      const Canvas& first = frames[static_cast<std::size_t>(o.phase % n)];
      for (int y = 0; y < o.h; ++y)
        for (int x = 0; x < o.w; ++x)
          if (o.mx + x >= 0 && o.my + y >= 0 && o.mx + x < bg.width() && o.my + y < bg.height())
            bg.set(o.mx + x, o.my + y, first.colour(x, y));
    } else {
      // The strip was painted from the owner's surroundings, so its border need not match here and
      // has to be faded in.
      const Rect fr = animFrameRect(o, o.phase % n);
      pasteFrame(bg, pic.crop(fr), o.mx, o.my);
    }
  }
}

void additiveGroup(Canvas& pic, const BackgroundAnimation& a, const AnimGroup& g) {
  for (const AnimObject& o : g.objects) {
    const int n = framesInPicture(a, o);
    for (int f = 0; f < n; ++f) {
      const Rect fr = animFrameRect(o, f);
      // A painted middle pixel marks a strip filled by an earlier object. Keyed groups skip this
      // test and paint their frames again.
      if (pic.alpha(fr.left + o.w / 2, fr.top + o.h / 2) > 0 && g.method != AnimMethod::Keyed)
        continue;  // a shared strip, done
      const float t = static_cast<float>(f) / static_cast<float>(n);
      switch (g.scenery) {
        case Scenery::Campfire: flameFrame(pic, fr, t, f); break;
        case Scenery::Brazier:
          if (a.number == 64) glowFrame(pic, fr, rgb(0x6AA0FF), 0.55f + 0.35f * std::sin(kTau * t));
          else glowFrame(pic, fr, rgb(0xFF9A3A), f % 2 == 0 ? 0.75f : 0.6f);
          break;
        case Scenery::HolyFire: glowFrame(pic, fr, rgb(0xFFD890), f % 2 == 0 ? 0.7f : 0.58f); break;
        case Scenery::Glints: sparkleFrame(pic, fr, f); break;
        case Scenery::Surf: surfFrame(pic, fr, t, 9); break;
        // a.frames is the surge length, so a further frame in the picture comes out as the resting
        // one.
        case Scenery::Beam: beamFrame(pic, fr, f, a.frames); break;
        default: break;
      }
    }
  }
}

// The animation of a map the forge paints: the game's own.
const BackgroundAnimation& animationOf(const MapUse& use) {
  // Throws for an unknown number, where animationFixtures and paintAnimationGround take it as a
  // map without animation and do nothing.
  const BackgroundAnimation* a = backgroundAnimation(use.animation);
  if (a == nullptr)
    throw std::logic_error("map animation " + std::to_string(use.animation) + " is not in the game's table");
  return *a;
}
}  // namespace

std::vector<PlacedSprite> animationFixtures(const MapUse& use, const Palette& palette) {
  std::vector<PlacedSprite> out;
  const BackgroundAnimation* a = backgroundAnimation(use.animation);
  if (a == nullptr) return out;
  // Each stands where the game draws its animation: in front of units, a
  // made thing, fixed.
  auto fixture = [&](SceneSprite sprite, int x, int y) { out.push_back({std::move(sprite), x, y, true, true, true}); };
  for (const AnimGroup& g : animGroups(*a))
    for (const AnimObject& o : g.objects) {
      switch (g.scenery) {
        case Scenery::Brazier:
          // The glows of animation 64 rise from crystals.
          if (a->number == 64) fixture(propSprite(Prop::Crystal, palette, 1), o.mx + o.w / 2, o.my + o.h / 2 + 18);
          else fixture(propSprite(Prop::Brazier, palette, 0), o.mx + o.w / 2, o.my + o.h / 2 + 20);
          break;
        case Scenery::HolyFire:
          if (o.my >= 0) fixture(propSprite(Prop::Altar, palette, 0), o.mx + o.w / 2, o.my + o.h / 2 + 30);
          break;
        case Scenery::Campfire: fixture(propSprite(Prop::Bonfire, palette, 0), o.mx + o.w / 2, o.my + o.h + 2); break;
        case Scenery::Flames: fixture(propSprite(Prop::Bonfire, palette, 1), o.mx + o.w / 2, o.my + o.h * 5 / 6); break;
        case Scenery::Beam: {
          // The 32 and 186 come back in the fixture call as offsets from the object's corner;
          // change them together or the obelisk shifts against the light of beamFrame.
          SceneSprite s{Canvas::transparent(64, 190), 32, 186, 20};
          const Colour dark = rgb(0x1A1424), lit = rgb(0x5A4A6A);
          Mask m(64, 190);
          const Point pts[] = {{32, 6}, {44, 22}, {42, 176}, {22, 176}, {20, 22}};
          fillPolygon(m, pts);
          s.canvas.paint(m, 0, 0, horizontalGradient(18, 46, {lit, dark, scaled(dark, 0.7f)}));
          box(s.canvas, 12, 174, 52, 188, rgb(0x2A2430));
          for (int k = 0; k < 8; ++k)
            box(s.canvas, 29, 34 + static_cast<float>(k) * 17, 35, 40 + static_cast<float>(k) * 17, rgb(0x8A50C0));
          fixture(std::move(s), o.mx + 32, o.my + 186);
          break;
        }
        default: break;
      }
    }
  return out;
}

void paintAnimationGround(Canvas& canvas, const MapUse& use, const GroundMap& ground) {
  const BackgroundAnimation* a = backgroundAnimation(use.animation);
  if (a == nullptr) return;
  // The falling water: pale streaks down the upper part of each object,
  // where the water drops from the lip of rock.
  for (const AnimGroup& g : animGroups(*a)) {
    if (g.scenery != Scenery::Waterfall) continue;
    for (const AnimObject& o : g.objects) {
      const int top = o.my, bottom = o.my + o.h * 2 / 3;
      for (int y = std::max(0, top); y < std::min(canvas.height(), bottom); ++y)
        for (int x = std::max(0, o.mx + 8); x < std::min(canvas.width(), o.mx + o.w - 8); ++x) {
          if (!wet(ground(x, y))) continue;
          // Hashing x / 2 without y gives streaks two pixels wide that keep their shade all the
          // way down.
          const float streak = latticeHash(x / 2, 0, 77);
          const float t = static_cast<float>(y - top) / static_cast<float>(std::max(1, bottom - top));
          canvas.blend(x, y, mix(rgb(0x8AB8D8), rgb(0xF4FAFF), streak), 0.55f + 0.3f * (1 - t));
        }
    }
  }
}

PxrPicture animationPicture(const MapUse& use, Canvas& background, const GroundMap& ground) {
  const BackgroundAnimation& a = animationOf(use);
  const std::vector<AnimGroup> groups = animGroups(a);
  const Rect e = pictureExtent(a, groups);
  Canvas pic = Canvas::transparent(e.right, e.bottom);
  std::vector<PlacedFrame> placed;
  for (const AnimGroup& g : groups) {
    if (g.method == AnimMethod::Opaque) opaqueGroup(pic, background, ground, a, g, placed);
    else additiveGroup(pic, a, g);
  }
  // Converts the whole picture first; the opaque frames in it are then overwritten with versions
  // converted at their map position, so this order must stay.
  PxrPicture out = toPxr(pic, Keying::ColourKeyed);
  for (const PlacedFrame& p : placed) {
    const PxrPicture f = toPxr(p.frame, Keying::Opaque, p.mx, p.my);
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) out.at(p.in.left + x, p.in.top + y) = f.at(x, y);
  }
  // Comes last, as a frame placed at the corner would overwrite the key.
  out.at(0, 0) = 0;  // the picture's colour key
  return out;
}

}  // namespace kestrel::forge::maps
