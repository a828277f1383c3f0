#include "forge/sounds/sound_recipes.h"

#include <cmath>
#include <numbers>

namespace kestrel::forge {

namespace {

using namespace synth;

// Rises over `in` seconds and falls over the last `out` seconds.
void swell(Signal& s, double in, double out) {
  const size_t a = std::min(s.size(), samplesIn(in));
  for (size_t i = 0; i < a; ++i) s[i] = static_cast<float>(s[i] * static_cast<double>(i) / static_cast<double>(a));
  fadeOut(s, out);
}

double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A low knock: a falling sine with a puff of dark noise.
Signal thud(double freq, double seconds, uint32_t seed) {
  Signal s = tone(Wave::Sine, freq * 1.8, freq, seconds);
  attackDecay(s, 0.001, seconds / 5);
  Signal n = lowPass(noise(seconds, seed), 900, 300);
  attackDecay(n, 0.001, seconds / 8);
  mixAt(s, n, 0, 0.8);
  return s;
}

// Air moving: noise through a band that sweeps, rising and falling.
Signal whoosh(double seconds, double from, double to, uint32_t seed, double q = 1.5) {
  Signal s = bandPass(noise(seconds, seed), from, to, q);
  swell(s, seconds * 0.4, seconds * 0.6);
  return s;
}

// A metal ring: the inharmonic partials of a struck bar.
Signal clang(double base, double seconds) {
  Signal s = partials(base, {1.0, 2.76, 5.40, 8.93, 13.3}, seconds, seconds / 3);
  attackDecay(s, 0.0005, seconds / 2);
  return s;
}

// A bell-like note.
Signal chime(double freq, double seconds) {
  Signal s = partials(freq, {1.0, 2.0, 3.01, 4.2, 5.43}, seconds, seconds / 2.5);
  attackDecay(s, 0.002, seconds / 2.5);
  return s;
}

// Notes one after another, each ringing on.
Signal arpeggio(const std::vector<int>& notes, double step, double ring, double (*voiceOf)(int) = nullptr) {
  Signal s;
  for (size_t i = 0; i < notes.size(); ++i) {
    const double f = voiceOf ? voiceOf(notes[i]) : note(notes[i]);
    mixAt(s, chime(f, ring), step * static_cast<double>(i));
  }
  return s;
}

// A brass-like note: a saw with its brightness opening and closing.
Signal horn(double freq, double seconds) {
  Signal s = tone(Wave::Saw, freq, freq, seconds);
  mixAt(s, tone(Wave::Saw, freq * 1.004, freq * 1.004, seconds), 0, 0.7);
  s = lowPass(s, 700, 2600);
  swell(s, 0.03, std::min(0.2, seconds / 2));
  return s;
}

// A shout: a voice with a breathy edge.
Signal shout(double pitch, double pitchEnd, char from, char to, double seconds, uint32_t seed) {
  Signal s = voice(pitch, pitchEnd, from, to, seconds);
  Signal breath = bandPass(noise(seconds, seed), 1800, 1400, 1.2);
  mixAt(s, breath, 0, 0.6);
  swell(s, 0.03, seconds * 0.45);
  return s;
}

// A beast: a low voice driven into growl, with a rough tremble.
Signal growl(double pitch, double pitchEnd, char from, char to, double seconds, uint32_t seed) {
  Signal s = voice(pitch, pitchEnd, from, to, seconds);
  drive(s, 3.0);
  tremolo(s, 23, 0.45);
  mixAt(s, lowPass(noise(seconds, seed), 600, 300), 0, 0.35);
  swell(s, 0.05, seconds * 0.5);
  return s;
}

// Sparkles: short high tinkles scattered over the time given.
Signal sparkle(double seconds, double low, double high, int count, uint32_t seed) {
  Noise n(seed);
  Signal s = silence(seconds);
  for (int i = 0; i < count; ++i) {
    const double at = (0.5 + 0.5 * n.next()) * seconds * 0.8;
    const double f = low + (high - low) * (0.5 + 0.5 * n.next());
    Signal t = tone(Wave::Sine, f, f, 0.12);
    attackDecay(t, 0.001, 0.03);
    mixAt(s, t, at, 0.5);
  }
  return s;
}

// Rumble: deep noise, rising and falling, gently shaken.
Signal rumble(double seconds, double cutoff, uint32_t seed) {
  Signal s = lowPass(noise(seconds, seed), cutoff, cutoff * 0.6);
  tremolo(s, 7, 0.4);
  swell(s, seconds * 0.15, seconds * 0.6);
  return s;
}

// Crackle: sparse random pops, as of burning wood.
Signal crackle(double seconds, int count, uint32_t seed) {
  Noise n(seed);
  Signal s = silence(seconds);
  for (int i = 0; i < count; ++i) {
    const double at = (0.5 + 0.5 * n.next()) * seconds * 0.9;
    Signal pop = highPass(noise(0.01, seed + 100 + static_cast<uint32_t>(i)), 1500);
    attackDecay(pop, 0.0003, 0.002);
    mixAt(s, pop, at, 0.6 + 0.4 * n.next());
  }
  return s;
}

// ---- the effects ----

Signal walk() {  // two footsteps
  Signal s;
  for (int i = 0; i < 2; ++i) {
    Signal step = lowPass(noise(0.09, 11 + static_cast<uint32_t>(i)), 1400, 400);
    attackDecay(step, 0.004, 0.025);
    mixAt(step, thud(95, 0.09, 12), 0, 0.6);
    mixAt(s, step, 0.2 * i, i == 0 ? 1.0 : 0.85);
  }
  return s;
}

Signal fly() {  // wing beats
  Signal s = bandPass(noise(0.6, 21), 500, 500, 0.9);
  tremolo(s, 9, 0.95);
  swell(s, 0.05, 0.2);
  return s;
}

Signal devil() { return growl(70, 55, 'o', 'a', 0.9, 31); }

Signal warm() {  // a crawling, squelching thing
  Signal s = bandPass(noise(0.55, 41), 300, 900, 6);
  tremolo(s, 6, 0.8);
  mixAt(s, tone(Wave::Sine, 90, 140, 0.55), 0, 0.3);
  swell(s, 0.05, 0.25);
  return s;
}

Signal pixy() { return sparkle(0.7, 2200, 4200, 14, 51); }

Signal liv() {  // life returning: a shimmer rising
  Signal s = tone(Wave::Triangle, note(0), note(12), 0.6);
  tremolo(s, 14, 0.5);
  mixAt(s, sparkle(0.6, 1800, 3600, 6, 61), 0, 0.5);
  swell(s, 0.1, 0.25);
  return s;
}

Signal kill() {  // a killing blow and a fall
  Signal s = thud(70, 0.35, 71);
  mixAt(s, clang(520, 0.3), 0, 0.4);
  Signal fall = tone(Wave::Triangle, 300, 60, 0.5);
  attackDecay(fall, 0.01, 0.2);
  mixAt(s, fall, 0.08, 0.5);
  return s;
}

Signal sword() {  // swish and ring
  Signal s = whoosh(0.16, 800, 3500, 81, 2.5);
  mixAt(s, clang(880, 0.3), 0.12, 0.5);
  return s;
}

Signal hit() {
  Signal s = thud(110, 0.2, 91);
  Signal snap = highPass(noise(0.04, 92), 1200);
  attackDecay(snap, 0.0005, 0.01);
  mixAt(s, snap, 0, 0.7);
  return s;
}

Signal chop() {  // axe into wood
  Signal s = thud(150, 0.22, 101);
  Signal wood = bandPass(noise(0.12, 102), 1100, 700, 5);
  attackDecay(wood, 0.0005, 0.03);
  mixAt(s, wood, 0.0, 1.0);
  return s;
}

Signal sphere() {  // an orb flying past
  Signal s = tone(Wave::Sine, 300, 900, 0.4);
  tremolo(s, 18, 0.6);
  mixAt(s, whoosh(0.4, 400, 2000, 111), 0, 0.6);
  swell(s, 0.12, 0.2);
  return s;
}

Signal hand() {  // a fist
  Signal s = thud(130, 0.15, 121);
  Signal slap = bandPass(noise(0.05, 122), 2000, 1500, 1.5);
  attackDecay(slap, 0.0005, 0.012);
  mixAt(s, slap, 0, 0.8);
  return s;
}

Signal fireAttack() {  // a burst of flame
  Signal s = whoosh(0.5, 300, 1500, 131, 0.8);
  mixAt(s, crackle(0.5, 18, 132), 0, 0.7);
  mixAt(s, rumble(0.5, 200, 133), 0, 0.6);
  return s;
}

Signal stick() {  // a staff knocking
  Signal s = partials(620, {1.0, 2.3, 4.1}, 0.2, 0.04);
  attackDecay(s, 0.0005, 0.05);
  mixAt(s, thud(160, 0.12, 141), 0, 0.4);
  return s;
}

Signal arrow() {  // whizz and thunk
  Signal s = whoosh(0.22, 4000, 1500, 151, 4);
  mixAt(s, thud(180, 0.15, 152), 0.2, 0.8);
  return s;
}

Signal bomb() {  // an explosion
  Signal s = lowPass(noise(1.0, 161), 3000, 120);
  attackDecay(s, 0.002, 0.25);
  mixAt(s, thud(50, 0.6, 162), 0, 0.9);
  return s;
}

Signal ni() {  // teeth and claws
  Signal s;
  for (int i = 0; i < 3; ++i) {
    Signal scratch = bandPass(noise(0.07, 171 + static_cast<uint32_t>(i)), 3000, 1800, 3);
    attackDecay(scratch, 0.002, 0.02);
    mixAt(s, scratch, 0.06 * i);
  }
  return s;
}

Signal alive() { return arpeggio({-9, -5, -2, 3, 7}, 0.1, 0.6); }

// The heroes' battle cries: each its own pitch and vowels.
struct Cry {
  double pitch, pitchEnd;
  char from, to;
  double seconds;
};
constexpr Cry kCries[] = {
    {150, 120, 'a', 'o', 0.45},  // 19
    {125, 100, 'o', 'a', 0.5},   // 20
    {110, 95, 'a', 'u', 0.5},    // 21
    {290, 250, 'e', 'a', 0.4},   // 22
    {100, 85, 'u', 'a', 0.55},   // 23
    {320, 280, 'i', 'a', 0.38},  // 24
    {170, 140, 'a', 'e', 0.45},  // 25
    {270, 300, 'a', 'i', 0.42},  // 26
    {300, 240, 'e', 'o', 0.4},   // 27
    {135, 110, 'o', 'u', 0.5},   // 28
    {160, 120, 'e', 'a', 0.45},  // 29
    {180, 150, 'i', 'o', 0.45},  // 30
    {90, 75, 'o', 'o', 0.6},     // 31
};
template <int N>
Signal cry() {
  const Cry& c = kCries[N - 19];
  return shout(c.pitch, c.pitchEnd, c.from, c.to, c.seconds, 190 + N);
}

Signal man() { return shout(130, 105, 'a', 'u', 0.4, 321); }
Signal women() { return shout(260, 220, 'a', 'e', 0.4, 331); }

Signal siring() {  // a shriek
  Signal s = voice(700, 1100, 'i', 'e', 0.6);
  drive(s, 2.0);
  swell(s, 0.04, 0.3);
  return s;
}

Signal mon1() { return growl(60, 45, 'a', 'o', 0.8, 351); }
Signal mon2() { return growl(140, 100, 'e', 'a', 0.6, 361); }

Signal click() {  // a choice made: a tick and a short bright tone
  Signal s = tone(Wave::Triangle, 1320, 1320, 0.12);
  attackDecay(s, 0.001, 0.03);
  Signal tick = highPass(noise(0.01, 371), 2000);
  attackDecay(tick, 0.0003, 0.002);
  mixAt(s, tick, 0, 0.8);
  return s;
}

Signal point() {  // the cursor arriving on a choice
  Signal s = tone(Wave::Sine, 880, 990, 0.08);
  attackDecay(s, 0.002, 0.025);
  return s;
}

Signal wind() {  // a long wind, gusting
  const double seconds = 6.0;
  Signal s = bandPass(noise(seconds, 391), 350, 700, 2.5);
  Signal high = bandPass(noise(seconds, 392), 1300, 900, 4);
  mixAt(s, high, 0, 0.4);
  // Gusts: two slow swells that do not line up.
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double gust = 0.55 + 0.3 * std::sin(2 * std::numbers::pi * 0.23 * t) + 0.15 * std::sin(2 * std::numbers::pi * 0.61 * t + 1.0);
    s[i] = static_cast<float>(s[i] * gust);
  }
  swell(s, 0.8, 1.5);
  return s;
}

Signal leaf() {
  Signal s = highPass(noise(0.8, 401), 2500);
  tremolo(s, 13, 0.8);
  swell(s, 0.2, 0.4);
  mixAt(s, sparkle(0.8, 1500, 2600, 5, 402), 0, 0.8);
  return s;
}

Signal light() {  // lightning: a crack and rolling thunder
  Signal crack = highPass(noise(0.15, 411), 800);
  attackDecay(crack, 0.001, 0.04);
  Signal s = crack;
  mixAt(s, rumble(1.0, 250, 412), 0.05, 1.2);
  return s;
}

Signal fire() {  // a roaring fire spell
  Signal s = whoosh(1.0, 200, 900, 421, 0.7);
  mixAt(s, crackle(1.0, 40, 422), 0, 0.6);
  mixAt(s, rumble(1.0, 180, 423), 0, 0.8);
  return s;
}

Signal heal() { return arpeggio({3, 7, 10, 15}, 0.12, 0.7); }

Signal spell() {  // casting: a shimmer that swells
  Signal s = tone(Wave::Triangle, note(-5), note(-5), 0.8);
  mixAt(s, tone(Wave::Triangle, note(2) * 1.003, note(2), 0.8), 0, 0.6);
  tremolo(s, 11, 0.6);
  mixAt(s, sparkle(0.8, 2000, 3500, 8, 441), 0, 0.6);
  swell(s, 0.3, 0.35);
  return s;
}

Signal angel() {  // a choir
  Signal s;
  for (int n : {-12, -5, 0, 4}) {
    mixAt(s, voice(note(n), note(n) * 1.002, 'a', 'a', 1.5), 0, 0.5);
  }
  swell(s, 0.4, 0.7);
  return s;
}

Signal ice() {  // crystals forming and breaking
  Signal s = sparkle(0.9, 3000, 5000, 16, 461);
  Signal shatter = highPass(noise(0.4, 462), 3000);
  attackDecay(shatter, 0.002, 0.08);
  mixAt(s, shatter, 0.45, 0.7);
  return s;
}

Signal holy() {  // a bell chord
  Signal s = chime(note(-9), 1.4);
  mixAt(s, chime(note(-5), 1.4), 0, 0.8);
  mixAt(s, chime(note(-2), 1.4), 0, 0.7);
  return s;
}

Signal dlay() {  // darkness settling
  Signal s = tone(Wave::Saw, 110, 55, 1.0);
  s = lowPass(s, 1200, 200);
  tremolo(s, 4, 0.5);
  mixAt(s, whoosh(1.0, 600, 150, 481), 0, 0.5);
  swell(s, 0.2, 0.4);
  return s;
}

Signal st() {  // stone grinding
  Signal s = lowPass(noise(0.9, 491), 700, 400);
  tremolo(s, 17, 0.7);
  mixAt(s, thud(70, 0.4, 492), 0.45, 0.9);
  swell(s, 0.05, 0.2);
  return s;
}

Signal stup() {  // strength rising
  Signal s = tone(Wave::Square, 220, 880, 0.6);
  s = lowPass(s, 1500, 3000);
  swell(s, 0.02, 0.2);
  return s;
}

Signal death() {  // an ominous fall
  Signal s = tone(Wave::Saw, 220, 70, 1.2);
  mixAt(s, tone(Wave::Saw, 233, 74, 1.2), 0, 0.8);
  s = lowPass(s, 1500, 250);
  swell(s, 0.1, 0.6);
  return s;
}

Signal mwind() {  // a whirling magic wind
  Signal s = bandPass(noise(1.2, 521), 400, 2500, 5);
  tremolo(s, 5, 0.7);
  mixAt(s, bandPass(noise(1.2, 522), 2200, 500, 5), 0, 0.7);
  swell(s, 0.3, 0.5);
  return s;
}

Signal llay() {  // light spreading
  Signal s = tone(Wave::Sine, note(3), note(15), 1.0);
  mixAt(s, tone(Wave::Sine, note(10), note(22), 1.0), 0, 0.5);
  tremolo(s, 16, 0.4);
  mixAt(s, sparkle(1.0, 2500, 4500, 10, 531), 0, 0.5);
  swell(s, 0.2, 0.4);
  return s;
}

Signal nutral() {  // a pulsing, even tone
  Signal s = tone(Wave::Triangle, note(-12), note(-12), 0.9);
  mixAt(s, tone(Wave::Sine, note(-5), note(-5), 0.9), 0, 0.7);
  tremolo(s, 6, 0.7);
  swell(s, 0.1, 0.3);
  return s;
}

Signal ele() {  // electric zaps
  Signal s;
  for (int i = 0; i < 4; ++i) {
    Signal zap = tone(Wave::Square, 90 + 30 * i, 60, 0.15);
    mixAt(zap, highPass(noise(0.15, 551 + static_cast<uint32_t>(i)), 1500), 0, 0.5);
    attackDecay(zap, 0.001, 0.05);
    mixAt(s, zap, 0.17 * i);
  }
  return s;
}

Signal leq() { return rumble(1.3, 140, 561); }  // the earth shaking

Signal penta() { return arpeggio({0, 2, 4, 7, 9}, 0.13, 0.6); }  // five notes of a star

Signal rleaf() {  // leaves whirling round
  Signal s = highPass(noise(0.9, 581), 2000);
  s = bandPass(s, 2500, 6000, 2);
  tremolo(s, 7, 0.9);
  swell(s, 0.2, 0.4);
  return s;
}

Signal ftone() {  // a fire stone falling and bursting
  Signal s = tone(Wave::Sine, 1800, 300, 0.5);
  swell(s, 0.05, 0.05);
  Signal boom = lowPass(noise(0.7, 591), 2500, 150);
  attackDecay(boom, 0.002, 0.2);
  mixAt(boom, thud(55, 0.5, 592), 0, 0.9);
  mixAt(s, boom, 0.5, 1.0);
  return s;
}

Signal levelup() { return arpeggio({-9, -5, -2, 3, 7, 3, 7, 15}, 0.09, 0.5); }

Signal item() {
  Signal s = chime(note(10), 0.4);
  mixAt(s, chime(note(15), 0.4), 0.1);
  return s;
}

Signal mperror() {  // a buzzer: two low notes falling
  Signal s = tone(Wave::Square, 220, 220, 0.15);
  mixAt(s, tone(Wave::Square, 165, 165, 0.2), 0.18);
  swell(s, 0.005, 0.03);
  return s;
}

Signal menu() {  // a menu opening
  Signal s = whoosh(0.12, 800, 2500, 631, 1.2);
  Signal blip = tone(Wave::Sine, 660, 660, 0.1);
  attackDecay(blip, 0.002, 0.03);
  mixAt(s, blip, 0.06, 0.8);
  return s;
}

// A fanfare: notes (semitones from A4) with their starts and lengths.
struct FanfareNote {
  int note;
  double at, length;
};
Signal fanfare(const std::vector<FanfareNote>& notes) {
  Signal s;
  for (const auto& n : notes) mixAt(s, horn(note(n.note), n.length), n.at, 0.5);
  return s;
}

Signal start() {  // the battle begins
  return fanfare({{-9, 0.0, 0.2}, {-9, 0.25, 0.2}, {-2, 0.5, 0.3}, {3, 0.85, 1.1}, {-2, 0.85, 1.1}});
}

Signal clear() {  // stage cleared: a fanfare of some three seconds
  return fanfare({{-2, 0.0, 0.18}, {-2, 0.2, 0.18}, {-2, 0.4, 0.18}, {-2, 0.6, 0.5},
                  {-6, 1.1, 0.4}, {0, 1.5, 0.4}, {-2, 1.9, 0.25}, {0, 2.15, 0.15},
                  {3, 2.3, 1.2}, {-2, 2.3, 1.2}, {-9, 2.3, 1.2}});
}

}  // namespace

const SoundRecipe kSoundRecipes[65] = {
    {"s_walk", walk},       {"s_fly", fly},         {"s_devil", devil},       {"s_warm", warm},
    {"s_pixy", pixy},       {"s_liv", liv},         {"s_kill", kill},         {"s_sword", sword},
    {"s_hit", hit},         {"s_chop", chop},       {"s_sphere", sphere},     {"s_hand", hand},
    {"s_fire_attack", fireAttack}, {"s_stick", stick}, {"s_arrow", arrow},    {"s_bomb", bomb},
    {"s_ni", ni},           {"s_alive", alive},     {"s_soun", cry<19>},      {"s_nautes", cry<20>},
    {"s_marid", cry<21>},   {"s_espri", cry<22>},   {"s_bencho", cry<23>},    {"s_tiara", cry<24>},
    {"s_seron", cry<25>},   {"s_mirwing", cry<26>}, {"s_serit", cry<27>},     {"s_ribul", cry<28>},
    {"s_zertel", cry<29>},  {"s_zinkis", cry<30>},  {"s_zoiruz", cry<31>},    {"s_man", man},
    {"s_women", women},     {"s_siring", siring},   {"s_mon1", mon1},         {"s_mon2", mon2},
    {"s_click", click},     {"s_point", point},     {"s_wind", wind},         {"s_leaf", leaf},
    {"s_light", light},     {"s_fire", fire},       {"s_heal", heal},         {"s_spell", spell},
    {"s_angel", angel},     {"s_ice", ice},         {"s_holy", holy},         {"s_dlay", dlay},
    {"s_st", st},           {"s_stup", stup},       {"s_death", death},       {"s_mwind", mwind},
    {"s_llay", llay},       {"s_nutral", nutral},   {"s_ele", ele},           {"s_leq", leq},
    {"s_penta", penta},     {"s_rleaf", rleaf},     {"s_ftone", ftone},       {"s_levelup", levelup},
    {"s_item", item},       {"s_mperror", mperror}, {"s_menu", menu},         {"s_start", start},
    {"s_clear", clear},
};

Signal makeSound(int index) {
  Signal s = kSoundRecipes[index].make();
  normalise(s);
  return s;
}

}  // namespace kestrel::forge
