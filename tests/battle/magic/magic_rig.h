#pragma once

// A battle for the spell player: an open field of grass (stage 34's 12 x 10
// by default, or a larger stage to look beyond the view), party units
// linked by hand, enemies placed by the enemy list, the magic pictures
// written at the table's sizes, and every effect the rules ask for recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actions/action_rig.h"
#include "battle/spell_player.h"
#include "rules/magic_picture_table.h"
#include "rules/spell_table.h"

namespace kestrel::testing {

class MagicRig {
 public:
  explicit MagicRig(int stage = 34) {
    rig.writeStage(stage);
    scene = std::make_unique<RecordingScene>(stage, rig.screen);
    battleShared.scene = scene.get();
    scene->loadStage(stage);
    scene->phase = 0;
    battleHost.input = &input;
    seedRandom(11);
  }
  ~MagicRig() {
    // The units belong to the rig, not to the list.
    scene->party->units.next = scene->party->units.prev = &scene->party->units;
  }
  MagicRig(const MagicRig&) = delete;
  MagicRig& operator=(const MagicRig&) = delete;

  SpellPlayer& spells() { return *scene->spells; }

  void writeMagicPicture(int n) const { rig.writeMagicPicture(n); }
  void writeSpellPictures(int spell) const { rig.writeSpellPictures(spell); }

  Unit& addUnit(int character, int c, int r, int facing = 4) {
    auto u = std::make_unique<Unit>();
    u->character = static_cast<uint8_t>(character);
    u->col = u->turnCol = c;
    u->row = u->turnRow = r;
    u->x = 56.0 * c - 22;
    u->y = 48.0 * r - 35;
    u->centerX = static_cast<int>(u->x) + 50;
    u->centerY = static_cast<int>(u->y) + 36;
    u->facing = u->restFacing = static_cast<int8_t>(facing);
    auto& s = u->stats;
    s[stat::kSpells] = 58;
    s[stat::kLevel] = 1;
    s[stat::kHp] = s[stat::kMaxHp] = 300;
    s[stat::kMp] = s[stat::kMaxMp] = 100;
    s[stat::kIntellect] = 40;
    s[stat::kResistance] = 5;
    Unit& sentinel = scene->party->units;
    u->prev = sentinel.prev;
    u->next = &sentinel;
    sentinel.prev->next = u.get();
    sentinel.prev = u.get();
    scene->map->occupy(c, r, kOccupantParty);
    units.push_back(std::move(u));
    return *units.back();
  }

  EnemyUnit& addEnemy(int c, int r, int hp = 500) {
    rig.writeUnitSheet(20);  // an enemy without its sheet is fatal
    EnemyPlacement p;
    p.column = c;
    p.row = r;
    p.type = 20;
    p.maxHp = hp;
    p.maxMp = 100;
    p.intellect = 40;
    p.resistance = 5;
    EnemyUnit* e = scene->enemies->createEnemy(p);
    EXPECT_NE(e, nullptr);
    return *e;
  }

  // A party unit's cast: prepared from its cell, aimed at (c, r), with the
  // unit as the battle's caster.
  void unitCasts(Unit& caster, int spell, int c, int r) {
    writeSpellPictures(spell);
    scene->party->selected = &caster;
    spells().prepareSpell(spell, caster.col, caster.row);
    spells().castSpell(c, r);
  }
  void enemyCasts(EnemyUnit& caster, int spell, int c, int r) {
    writeSpellPictures(spell);
    scene->enemies->acting = &caster;
    scene->enemies->spell = spell;
    scene->phase = 2;
    spells().prepareSpell(spell, caster.cellX, caster.cellY);
    spells().castSpell(c, r);
  }

  // One frame of the spell player.
  void play(int dtMs = 10) {
    scene->frameDeltaMs = dtMs;
    spells().update();
  }
  // Frames until the spell is over; the milliseconds it took.
  int playToEnd(int dtMs = 10, int limitMs = 60000) {
    int t = 0;
    while (!spells().idle && t < limitMs) {
      play(dtMs);
      t += dtMs;
    }
    return t;
  }

  // The cell a node lies on, from its place on the screen.
  std::pair<int, int> cellOf(const SpellNode& n) const {
    const MagicPicture& p = *magicPicture(n.pictureNumber);
    return {(n.screenX - p.offsetX + static_cast<int>(scene->map->scrollX)) / 56,
            (n.screenY - p.offsetY + static_cast<int>(scene->map->scrollY)) / 48};
  }
  // The first layers, oldest first (the list holds the newest first).
  std::vector<const SpellNode*> firstLayers() const {
    std::vector<const SpellNode*> out;
    scene->spells->forEachNode([&](const SpellNode& n) {
      if (n.layerIndex == 1) out.insert(out.begin(), &n);
    });
    return out;
  }

  std::vector<Spawn> spawnsOf(int kind) const {
    std::vector<Spawn> out;
    for (const Spawn& s : scene->spawned)
      if (s.kind == kind) out.push_back(s);
    return out;
  }

  SceneRig rig;
  std::unique_ptr<RecordingScene> scene;
  Input input;
  std::vector<std::unique_ptr<Unit>> units;
};

}  // namespace kestrel::testing
