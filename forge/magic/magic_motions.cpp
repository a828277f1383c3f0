#include "forge/magic/magic_motions.h"

#include <algorithm>
#include <cmath>

#include "forge/common/texture.h"

namespace kestrel::forge::magic {

namespace {
constexpr float kTau = 6.2831853f;

float fract(float v) { return v - std::floor(v); }

// Particle i's own clock: each starts at its own moment and lives `life`
// of the strip, so the frame is never all born or all dying at once.
float lifeOf(const MagicFrame& m, int i, float life) { return fract((m.t + m.scatter(i, 0)) / life); }

// Where particle i stands round the cell: within the frame's half width.
float spreadX(const MagicFrame& m, int i, float share) {
  return m.cell.x + (2 * m.scatter(i, 1) - 1) * share * 0.5f * m.width();
}
}  // namespace

float MagicFrame::scatter(int i, int k) const { return latticeHash(i, k, 9100u + static_cast<uint32_t>(picture)); }

// Rings rising round the unit, a pale column between them, motes climbing.
void paintAura(const MagicFrame& m) {
  const float rx = m.width() * 0.34f, ry = rx * 0.32f, top = 8;
  for (int k = 0; k < 4; ++k) {
    const float rise = fract(m.t * 2.5f + 0.25f * static_cast<float>(k));
    const float y = m.ground - (m.ground - top - ry) * rise;
    halo(m.light, m.cell.x, y, rx * (1 - 0.3f * rise), ry * (1 - 0.3f * rise), 2.4f, m.heat(1 - rise));
  }
  for (int x = static_cast<int>(m.cell.x - rx); x < static_cast<int>(m.cell.x + rx); x += 2) {
    const float u = (static_cast<float>(x) - m.cell.x) / rx, across = 1 - u * u;
    streak(m.light, {static_cast<float>(x), m.ground}, {static_cast<float>(x), top + 20}, 2.0f,
           scaled(m.heat(0.3f), 0.12f * across));
  }
  for (int i = 0; i < 14; ++i) {
    const float life = lifeOf(m, i, 0.4f);
    m.light.glow(spreadX(m, i, 0.6f), m.ground - (m.ground - top) * life, 3.0f, scaled(m.heat(1), 1 - life));
  }
}

// A jagged bolt from the top of the frame to the cell, struck anew every
// frame, with a branch and a flash where it lands; every third frame it
// flickers dim.
void paintBolt(const MagicFrame& m) {
  const int strike = m.index;
  const float flash = m.index % 3 == 2 ? 0.5f : 1.0f;
  Point at{m.cell.x + (m.scatter(strike, 2) - 0.5f) * 20, 0};
  const int steps = 9;
  for (int s = 1; s <= steps; ++s) {
    const float v = static_cast<float>(s) / steps;
    const Point next{m.cell.x + (m.scatter(strike * 16 + s, 3) - 0.5f) * 34 * (1 - v), m.ground * v};
    streak(m.light, at, next, 5.0f, scaled(m.heat(0.2f), 0.5f * flash));
    streak(m.light, at, next, 1.8f, scaled(m.heat(1), flash));
    if (s == 4) {
      const Point end{next.x + (m.scatter(strike, 4) - 0.5f) * 60, next.y + 30};
      streak(m.light, next, end, 1.2f, scaled(m.heat(0.7f), 0.8f * flash));
    }
    at = next;
  }
  m.light.glow(m.cell.x, m.ground, m.width() * 0.3f, scaled(m.heat(0.8f), flash));
  for (int i = 0; i < 8; ++i) {
    const float a = kTau * m.scatter(strike * 8 + i, 5), r = m.width() * 0.35f * m.scatter(i, 6);
    m.light.glow(m.cell.x + r * std::cos(a), m.ground + 0.4f * r * std::sin(a), 2.5f, m.heat(1));
  }
}

// Ice splinters driven in from every side at the cell, bursting into
// glittering chips, and a frost ring on the ground.
void paintShards(const MagicFrame& m) {
  const float reach = std::min(m.width(), m.height()) * 0.5f;
  for (int i = 0; i < 16; ++i) {
    const float life = lifeOf(m, i, 0.5f);
    const float a = kTau * m.scatter(i, 2);
    const Point dir{std::cos(a), -std::abs(std::sin(a))};
    const float d = reach * (1 - life);
    const Point tip{m.cell.x + dir.x * d, m.cell.y + dir.y * d * 1.4f};
    const Point tail{tip.x + dir.x * 16, tip.y + dir.y * 22};
    streak(m.light, tip, tail, 2.6f, scaled(m.heat(0.4f), 0.8f));
    streak(m.light, tip, tail, 1.0f, m.heat(1));
    if (life > 0.85f) glint(m.light, m.cell, 6 + 10 * m.scatter(i, 3), m.heat(1));
  }
  halo(m.light, m.cell.x, m.ground - 4, m.width() * 0.3f, m.width() * 0.1f, 3, m.heat(0.6f));
  m.light.glow(m.cell.x, m.cell.y, reach * 0.45f, scaled(m.heat(0.5f), 0.5f));
}

// Tongues of flame licking up from the cell's floor, turning from the core
// colour to the fringe as they climb; the tornado's wheel round its axis.
void paintFlames(const MagicFrame& m) {
  const float top = std::max(4.0f, m.ground - m.height() * 0.85f);
  for (int i = 0; i < 40; ++i) {
    const float life = lifeOf(m, i, 0.3f);
    const float a = kTau * (m.scatter(i, 2) + m.t * 3);
    const float swirl = m.width() * 0.28f * (1 - 0.6f * life);
    const float x = m.cell.x + swirl * std::cos(a) * (0.5f + m.scatter(i, 3));
    const float y = m.ground - (m.ground - top) * life + 4 * std::sin(a);
    m.light.glow(x, y, 10 * (1 - life) + 3, scaled(m.heat(1 - life), 0.7f));
  }
  m.light.glow(m.cell.x, m.ground - 8, m.width() * 0.35f, scaled(m.heat(0.9f), 0.6f));
}

// Burning stones falling from high above with trails, each bursting as it
// meets the cell.
void paintFirefall(const MagicFrame& m) {
  for (int i = 0; i < 10; ++i) {
    const float life = lifeOf(m, i, 0.45f);
    const float x = m.cell.x + (m.scatter(i, 1) - 0.5f) * m.width() * 0.5f;
    const float fall = std::min(1.0f, life * 1.4f);
    const Point head{x, m.ground * fall};
    if (fall < 1) {
      streak(m.light, {head.x, head.y - 60}, head, 3.0f, scaled(m.heat(0.2f), 0.6f));
      m.light.glow(head.x, head.y, 7, m.heat(1));
    } else {
      const float burst = (life * 1.4f - 1) / 0.4f;
      m.light.glow(head.x, m.ground - 6, 8 + 22 * burst, scaled(m.heat(1 - burst), 1 - burst));
    }
  }
  m.light.glow(m.cell.x, m.ground - 10, m.width() * 0.4f, scaled(m.heat(0.6f), 0.4f));
}

// Dark orbs wheeling inwards on a spiral round the cell, trailing their
// fringe, round a core that pulses.
void paintSpiral(const MagicFrame& m) {
  const float reach = std::min(m.width(), m.height()) * 0.46f;
  for (int i = 0; i < 18; ++i) {
    const float life = lifeOf(m, i, 0.5f);
    const float a = kTau * (m.scatter(i, 2) + life * 1.5f);
    const float r = reach * (1 - life);
    const Point at{m.cell.x + r * std::cos(a), m.cell.y + 0.6f * r * std::sin(a)};
    const float b = a - 0.5f, rb = r * 1.1f;
    streak(m.light, {m.cell.x + rb * std::cos(b), m.cell.y + 0.6f * rb * std::sin(b)}, at, 2.2f,
           scaled(m.heat(0.2f), 0.7f));
    m.light.glow(at.x, at.y, 5, m.heat(1));
  }
  const float pulse = 0.6f + 0.4f * std::sin(m.t * kTau * 4);
  m.light.glow(m.cell.x, m.cell.y, reach * 0.5f * pulse, scaled(m.heat(0.5f), 0.8f));
  halo(m.light, m.cell.x, m.cell.y, reach * (1 - m.t), reach * 0.6f * (1 - m.t), 2, m.heat(0.3f));
}

// Crescent blades of wind sweeping round the cell at three heights.
void paintGust(const MagicFrame& m) {
  const float rx = m.width() * 0.4f;
  for (int k = 0; k < 3; ++k) {
    const float start = kTau * (m.t * 1.8f + static_cast<float>(k) / 3);
    const float cy = m.cell.y - static_cast<float>(k - 1) * m.height() * 0.15f, ry = rx * 0.35f;
    Point prev{m.cell.x + rx * std::cos(start), cy + ry * std::sin(start)};
    for (int s = 1; s <= 10; ++s) {
      const float a = start + 0.22f * static_cast<float>(s);
      const Point next{m.cell.x + rx * std::cos(a), cy + ry * std::sin(a)};
      const float u = static_cast<float>(s) / 10;
      streak(m.light, prev, next, 1 + 3 * u, m.heat(u));
      prev = next;
    }
  }
  for (int i = 0; i < 10; ++i) {
    const float life = lifeOf(m, i, 0.3f);
    const float y = m.cell.y + (m.scatter(i, 3) - 0.5f) * m.height() * 0.6f;
    const float x = m.cell.x + (life - 0.5f) * m.width();
    streak(m.light, {x - 14, y}, {x, y}, 1.0f, scaled(m.heat(0.6f), 1 - std::abs(2 * life - 1)));
  }
}

// Leaves whirling round the cell and closing on it: small tilted blades,
// each catching the light as it turns.
void paintLeaves(const MagicFrame& m) {
  const float reach = std::min(m.width(), m.height()) * 0.45f;
  for (int i = 0; i < 22; ++i) {
    const float life = lifeOf(m, i, 0.6f);
    const float a = kTau * (m.scatter(i, 2) + life * 2);
    const float r = reach * (1 - 0.7f * life);
    const Point at{m.cell.x + r * std::cos(a), m.cell.y + 0.5f * r * std::sin(a) - 20 * (1 - life)};
    const float tilt = a + kTau * life * 3;
    const Point half{4 * std::cos(tilt), 4 * std::sin(tilt)};
    const float glint = 0.5f + 0.5f * std::abs(std::sin(tilt));
    streak(m.light, {at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}, 2.4f, scaled(m.heat(glint), 0.9f));
  }
  m.light.glow(m.cell.x, m.cell.y, reach * 0.4f, scaled(m.heat(0.3f), 0.4f));
}

// Spikes of wood bursting up from the ground one after another, then
// sinking back.
void paintThorns(const MagicFrame& m) {
  for (int i = 0; i < 7; ++i) {
    const float start = 0.08f * static_cast<float>(i);
    const float grow = std::clamp((m.t - start) * 5, 0.0f, 1.0f) * std::clamp((1 - m.t) * 4, 0.0f, 1.0f);
    if (grow <= 0) continue;
    const float x = m.cell.x + (m.scatter(i, 1) - 0.5f) * m.width() * 0.6f;
    const float tall = (0.4f + 0.6f * m.scatter(i, 2)) * (m.ground - 10) * grow;
    const float lean = (m.scatter(i, 3) - 0.5f) * 20 * grow;
    streak(m.light, {x, m.ground}, {x + lean, m.ground - tall}, 4.5f, scaled(m.heat(0.3f), 0.7f));
    streak(m.light, {x, m.ground}, {x + lean, m.ground - tall}, 1.6f, m.heat(1));
  }
  halo(m.light, m.cell.x, m.ground, m.width() * 0.35f, m.width() * 0.1f, 3, m.heat(0.5f));
}

// Glints rising in a soft column over the unit: the sparkle of a cure.
void paintSparkles(const MagicFrame& m) {
  const float top = std::max(6.0f, m.ground - m.height() * 0.9f);
  const float half = m.width() * 0.3f;
  for (int x = static_cast<int>(m.cell.x - half); x < static_cast<int>(m.cell.x + half); x += 2) {
    const float u = (static_cast<float>(x) - m.cell.x) / half;
    streak(m.light, {static_cast<float>(x), m.ground}, {static_cast<float>(x), top}, 1.2f,
           scaled(m.heat(0.2f), 0.18f * (1 - u * u)));
  }
  for (int i = 0; i < 16; ++i) {
    const float life = lifeOf(m, i, 0.45f);
    const float twinkle = 0.5f + 0.5f * std::sin(kTau * (life * 3 + m.scatter(i, 4)));
    glint(m.light, {spreadX(m, i, 0.6f), m.ground - (m.ground - top) * life}, 3 + 5 * twinkle,
          scaled(m.heat(1 - 0.5f * life), 1 - life * life));
  }
}

// A column of light from the sky onto the cell, widening as it lands, rays
// fanning out from where it strikes.
void paintBeam(const MagicFrame& m) {
  const float open = std::min(1.0f, m.t * 4), half = m.width() * 0.18f * open;
  for (int x = static_cast<int>(m.cell.x - half); x <= static_cast<int>(m.cell.x + half); x += 2) {
    const float u = half > 0 ? (static_cast<float>(x) - m.cell.x) / half : 0;
    streak(m.light, {static_cast<float>(x), 0}, {static_cast<float>(x), m.ground}, 1.4f,
           scaled(m.heat(1 - std::abs(u)), 0.5f * (1 - u * u)));
  }
  const float spin = m.t * 1.5f;
  for (int k = 0; k < 10; ++k) {
    const float a = kTau * (static_cast<float>(k) / 10 + spin);
    const float len = m.width() * (0.3f + 0.15f * m.scatter(k, 2)) * open;
    streak(m.light, m.cell, {m.cell.x + len * std::cos(a), m.cell.y + 0.7f * len * std::sin(a)}, 1.5f, m.heat(0.6f));
  }
  m.light.glow(m.cell.x, m.cell.y, m.width() * 0.3f, m.heat(1));
}

// Bubbles rising from the ground, each popping in a ring.
void paintBubbles(const MagicFrame& m) {
  const float top = std::max(6.0f, m.ground - m.height() * 0.7f);
  for (int i = 0; i < 14; ++i) {
    const float life = lifeOf(m, i, 0.5f);
    const float x = spreadX(m, i, 0.55f), y = m.ground - (m.ground - top) * life;
    const float r = 3 + 5 * m.scatter(i, 3);
    if (life < 0.85f) {
      halo(m.light, x, y, r, r, 1.3f, m.heat(0.8f));
      m.light.glow(x - r * 0.3f, y - r * 0.3f, r * 0.4f, m.heat(1));
    } else {
      const float pop = (life - 0.85f) / 0.15f;
      halo(m.light, x, y, r * (1 + 2 * pop), r * (1 + 2 * pop), 1, scaled(m.heat(0.5f), 1 - pop));
    }
  }
  m.light.glow(m.cell.x, m.ground - 6, m.width() * 0.35f, scaled(m.heat(0.2f), 0.5f));
}

// Drops falling onto the cell and splashing in widening rings.
void paintDrops(const MagicFrame& m) {
  for (int i = 0; i < 12; ++i) {
    const float life = lifeOf(m, i, 0.4f);
    const float x = spreadX(m, i, 0.6f), land = m.ground - 6 * m.scatter(i, 4);
    if (life < 0.7f) {
      const float y = land * life / 0.7f;
      streak(m.light, {x, y - 10}, {x, y}, 2.0f, m.heat(0.8f));
    } else {
      const float splash = (life - 0.7f) / 0.3f;
      halo(m.light, x, land, 4 + 16 * splash, 2 + 5 * splash, 1.4f, scaled(m.heat(0.7f), 1 - splash));
    }
  }
}

// Stones thrown up from the cell and falling back, in a ring of dust.
void paintRocks(const MagicFrame& m) {
  for (int i = 0; i < 16; ++i) {
    const float life = lifeOf(m, i, 0.55f);
    const float dir = (m.scatter(i, 2) - 0.5f) * m.width() * 0.8f;
    const float lift = m.height() * (0.3f + 0.4f * m.scatter(i, 3));
    const Point at{m.cell.x + dir * life, m.ground - 4 * lift * life * (1 - life)};
    m.light.glow(at.x, at.y, 3 + 3 * m.scatter(i, 4), m.heat(1));
  }
  const float dust = fract(m.t * 2);
  halo(m.light, m.cell.x, m.ground, m.width() * 0.45f * dust, m.width() * 0.12f * dust, 4, scaled(m.heat(0.4f), 1 - dust));
  m.light.glow(m.cell.x, m.ground, m.width() * 0.25f, scaled(m.heat(0.5f), 0.5f));
}

// A sphere of force swelling round the unit, its shell breaking into
// sparks at the end.
void paintShell(const MagicFrame& m) {
  const float reach = std::min(m.width(), m.height()) * 0.46f;
  const float r = reach * std::min(1.0f, 0.2f + m.t * 1.3f);
  halo(m.light, m.cell.x, m.cell.y, r, r * 0.9f, 3.5f, m.heat(1));
  halo(m.light, m.cell.x, m.cell.y, r * 0.7f, r * 0.63f, 2, m.heat(0.4f));
  m.light.glow(m.cell.x, m.cell.y, r * 0.8f, scaled(m.heat(0.5f), 0.5f));
  for (int i = 0; i < 12; ++i) {
    const float a = kTau * m.scatter(i, 2);
    glint(m.light, {m.cell.x + r * std::cos(a), m.cell.y + 0.9f * r * std::sin(a)}, 2 + 4 * m.t, m.heat(1));
  }
}

void paintMotion(Motion motion, const MagicFrame& frame) {
  switch (motion) {
    case Motion::Aura: return paintAura(frame);
    case Motion::Bolt: return paintBolt(frame);
    case Motion::Shards: return paintShards(frame);
    case Motion::Flames: return paintFlames(frame);
    case Motion::Firefall: return paintFirefall(frame);
    case Motion::Spiral: return paintSpiral(frame);
    case Motion::Gust: return paintGust(frame);
    case Motion::Leaves: return paintLeaves(frame);
    case Motion::Thorns: return paintThorns(frame);
    case Motion::Sparkles: return paintSparkles(frame);
    case Motion::Beam: return paintBeam(frame);
    case Motion::Bubbles: return paintBubbles(frame);
    case Motion::Drops: return paintDrops(frame);
    case Motion::Rocks: return paintRocks(frame);
    case Motion::Shell: return paintShell(frame);
  }
}

}  // namespace kestrel::forge::magic
