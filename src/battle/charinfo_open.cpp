// Opening and leaving the character screen: the copy of the party it
// shows, kept in step with item moves, and the way back to the battle.
#include <algorithm>

#include "battle/battle_scene.h"
#include "battle/character_screen.h"
#include "battle/scene_states.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace {

constexpr int kSpellEnd = 58;  // the mark after a unit's last known spell
constexpr int kMaxSpells = 10;
// The battle cursor keeps its whole arrow on the screen.
constexpr int kBattleCursorMaxX = 609;
constexpr int kBattleCursorMaxY = 449;

int percentOf(int value, int maximum) { return maximum > 0 ? static_cast<int>(100LL * value / maximum) : 0; }

const char* textOr(const char* text) { return text ? text : ""; }

}  // namespace

// One party unit's values into its character's block. The spell copy stops
// at the end mark, and after ten: the page has ten places.
void CharacterScreen::copyUnit(const Unit& unit) {
  if (unit.character >= characters.size()) return;
  Character& c = characters[unit.character];
  const auto& s = unit.stats;
  c = Character{};
  c.present = true;
  c.hp = s[stat::kHp];
  c.mp = s[stat::kMp];
  c.move = s[stat::kMove];
  c.attack = s[stat::kAttack];
  c.defence = s[stat::kDefence];
  c.intellect = s[stat::kIntellect];
  c.resistance = s[stat::kResistance];
  c.agility = s[stat::kAgility];
  c.attackBonus = s[stat::kAttackBonus];
  c.defenceBonus = s[stat::kDefenceBonus];
  c.intellectBonus = s[stat::kIntellectBonus];
  c.resistanceBonus = s[stat::kResistanceBonus];
  c.agilityBonus = s[stat::kAgilityBonus];
  c.maxHp = s[stat::kMaxHp];
  c.maxMp = s[stat::kMaxMp];
  c.hpPercent = percentOf(c.hp, c.maxHp);
  c.mpPercent = percentOf(c.mp, c.maxMp);
  c.exp = s[stat::kExp];
  c.level = s[stat::kLevel];
  for (int i = 0; i < kSlotCount; ++i)
    c.slots[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(stat::kWeapon + i)];
  for (int i = 0; i < kMaxSpells; ++i) {
    const int spell = s[static_cast<std::size_t>(stat::kSpells + i)];
    if (spell == kSpellEnd) break;
    c.spells[static_cast<std::size_t>(c.spellCount++)] = spell;
  }
  c.name = textOr(unit.name);
  c.className = textOr(unit.className);
  c.race = textOr(unit.race);
  c.description = textOr(unit.description);
}

bool CharacterScreen::openCharInfo() {
  scene_.state = kSceneCharacterScreen;
  if (scene_.menu) {
    battleCursorX = scene_.menu->cursorX;
    battleCursorY = scene_.menu->cursorY;
    // Ours: the screen's cursor starts where the battle's was.
    cursorX = std::clamp(battleCursorX, 0, 635);
    cursorY = std::clamp(battleCursorY, 0, 475);
  }
  for (Character& c : characters) c.present = false;
  presentCount = 0;
  if (scene_.party) {
    for (Unit* u = scene_.party->units.next; u != &scene_.party->units; u = u->next) copyUnit(*u);
  }
  for (const Character& c : characters) presentCount += c.present ? 1 : 0;
  page = 1;
  hoverButton = hover = 0;
  current = presentAt(0);
  toolFirst = 0;
  toolCount = countStocked();
  selectedSlot = 0;
  dialog = 0;
  dialogTimer = pickTimer = 0;
  if (current < 0) {
    current = 0;
    scene_.state = kScenePlay;
    return false;
  }
  return true;
}

// Ours: the worn items' bonuses follow the move too, so the person page
// shows what the unit now has.
void CharacterScreen::slotsChanged(int character, const std::array<int32_t, 10>& slots) {
  if (character < 0 || character >= static_cast<int>(characters.size())) return;
  Character& c = characters[static_cast<std::size_t>(character)];
  c.slots = slots;
  if (const Unit* u = scene_.partyUnitOf(character)) {
    c.attackBonus = u->stats[stat::kAttackBonus];
    c.defenceBonus = u->stats[stat::kDefenceBonus];
    c.intellectBonus = u->stats[stat::kIntellectBonus];
    c.resistanceBonus = u->stats[stat::kResistanceBonus];
    c.agilityBonus = u->stats[stat::kAgilityBonus];
  }
}

// Page 6: back to the battle, its cursor where the screen's was.
void CharacterScreen::leave() {
  if (scene_.state <= kSceneCharacterScreen) scene_.state = kScenePlay;
  if (scene_.menu) {
    scene_.menu->cursorX = std::min(cursorX, kBattleCursorMaxX);
    scene_.menu->cursorY = std::min(cursorY, kBattleCursorMaxY);
  }
}

// The index-th present character (from 0), -1 when there are fewer.
int CharacterScreen::presentAt(int index) const {
  for (int c = 0; c < static_cast<int>(characters.size()); ++c) {
    if (!characters[static_cast<std::size_t>(c)].present) continue;
    if (index-- == 0) return c;
  }
  return -1;
}

// The party's consumables: the ids whose count is not 0, in id order.
int CharacterScreen::countStocked() const {
  if (!scene_.party) return 0;
  int n = 0;
  for (int id = 0; id < battle_stock::kKinds; ++id) n += scene_.party->stock[static_cast<std::size_t>(id)] != 0 ? 1 : 0;
  return n;
}

// The id shown in row `row` of the whole list (from 0), -1 past its end.
int CharacterScreen::stockedId(int row) const {
  if (!scene_.party || row < 0) return -1;
  for (int id = 0; id < battle_stock::kKinds; ++id) {
    if (scene_.party->stock[static_cast<std::size_t>(id)] == 0) continue;
    if (row-- == 0) return id;
  }
  return -1;
}

}  // namespace kestrel
