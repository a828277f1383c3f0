// The cast: the spell's layer pictures, the struck cells of its area one
// step after another, and what the whole-screen spells do at once.
#include <algorithm>
#include <string>

#include "battle/ally_list.h"
#include "battle/area_ring_table.h"
#include "battle/battle_scene.h"
#include "battle/scene_states.h"
#include "battle/party_list.h"
#include "battle/spell_player.h"
#include "media/sound_bank.h"
#include "platform/fatal_error.h"
#include "rules/combat.h"
#include "rules/magic_picture_table.h"
#include "rules/random.h"
#include "rules/spell_table.h"

namespace kestrel {

namespace {

constexpr int kReuse = 100;  // a layer's picture 100 + k is layer k's
constexpr int kViewColumns = 12;
constexpr int kViewRows = 11;
constexpr int kRandomCells = 20;
constexpr int kRandomBlock = 10;
constexpr int kFirstStepSpread = 50;
constexpr int kDrainSpell = 6;     // takes every friend's MP
constexpr int kRequiemSpell = 14;  // costs every friend 100 + d100 HP
constexpr int kHolyLightSpell = 2;  // heals every friend to full
constexpr int kRequiemBaseLoss = 100;
constexpr int kRequiemLossSpread = 100;
constexpr double kNumberRise = 35;
constexpr int8_t kStruckByMagic = 8;  // the same state number for units and enemies

const SpellInfo& spellOf(int id) { return SpellTable[static_cast<std::size_t>(id)]; }

// The layer whose picture layer `layer` shows (itself, or the earlier layer
// it reuses), or -1 when it names none the table has.
int pictureLayerOf(const SpellInfo& spell, int layer) {
  const int picture = spell.layers[static_cast<std::size_t>(layer)].picture;
  const int owner = picture >= kReuse ? picture - kReuse : layer;
  if (owner < 0 || owner > layer) return -1;
  const int own = spell.layers[static_cast<std::size_t>(owner)].picture;
  return magicPicture(own) != nullptr ? owner : -1;
}

std::string magicFileName(int number) {
  const std::string digits = number < 10 ? "0" + std::to_string(number) : std::to_string(number);
  return ".\\magic\\magic" + digits + ".pxr";
}

}  // namespace

void SpellPlayer::castSpell(int column, int row) {
  if (scene_.state < kFirstTransitionState) scene_.state = kScenePlay;
  scene_.map->frozen = 0;
  idle = 0;
  if (targetX == 0 && targetY == 0) {
    targetX = column;
    targetY = row;
  }
  loadLayers();
  const bool centre = centreGetsLayers();
  const int layers = spellOf(spellId).layerCount;
  if (centre)
    for (int i = 0; i < layers; ++i) addNode(targetX, targetY, i, 0);
  step = centre ? 1 : 0;
  if (screenMode == kScreenHarmful) {
    strikeInView();
    if (spellId == kDrainSpell) drainPartyMp();
    if (spellId == kRequiemSpell) requiemLoss();
    strikeAtRandom();
  } else if (screenMode == kScreenHelpful) {
    strikeFriendsInView();
    if (spellId == kHolyLightSpell) restorePartyHp();
  } else if (areaCount > 0) {
    strikeRing();
  }
  PlayEffect(spellOf(spellId).sound);
  scene_.startQuake();
  stepsMade = step;
  step = 0;
  stepTimer = 0;
  nextStepTime = kestrel::rand() % kFirstStepSpread;
}

// Each layer with a picture of its own loads the strip at the table's size.
void SpellPlayer::loadLayers() {
  const SpellInfo& spell = spellOf(spellId);
  for (int i = 0; i < spell.layerCount && i < static_cast<int>(layerPictures.size()); ++i) {
    const int number = spell.layers[static_cast<std::size_t>(i)].picture;
    const MagicPicture* table = magicPicture(number);
    if (table == nullptr) continue;
    auto picture = std::make_unique<Sprite>(magicFileName(number), 0, 0, table->frameWidth * table->frames,
                                            table->height);
    if (!picture->sp_surface) FatalError("magicSurface create failed", picture->failure);
    layerPictures[static_cast<std::size_t>(i)] = std::move(picture);
  }
}

// A unit's helpful spell needs a friend on the centre, its harmful one a
// cell without one; the enemies' spells always play on their centre.
bool SpellPlayer::centreGetsLayers() const {
  if (!scene_.map->contains(targetX, targetY)) return false;
  if (side == spell_side::kUnitOnUnit) return holdsFriend(targetX, targetY);
  if (side == spell_side::kUnitOnEnemy) return !holdsFriend(targetX, targetY);
  return true;
}

void SpellPlayer::strikeCell(int column, int row) {
  const int layers = spellOf(spellId).layerCount;
  for (int i = 0; i < layers; ++i) addNode(column, row, i, step);
  ++step;
}

void SpellPlayer::addNode(int column, int row, int layer, int fromStep) {
  const SpellInfo& spell = spellOf(spellId);
  const int owner = pictureLayerOf(spell, layer);
  if (owner < 0) return;
  const int number = spell.layers[static_cast<std::size_t>(owner)].picture;
  const MagicPicture& table = *magicPicture(number);
  auto* n = new SpellNode{};
  n->picture = layerPictures[static_cast<std::size_t>(owner)].get();
  n->pictureNumber = number;
  n->frameWidth = table.frameWidth;
  n->frameHeight = table.height;
  n->screenX = column * kCellWidth + table.offsetX - cameraX();
  n->screenY = row * kCellHeight + table.offsetY - cameraY();
  n->depth = row * kCellHeight - cameraY();
  n->startDelay = spell.layers[static_cast<std::size_t>(layer)].delay;
  n->layerIndex = 2 * layer + 1;
  n->fromStep = fromStep;
  if (layer == 0) {
    if (side == spell_side::kEnemyOnUnit || side == spell_side::kUnitOnUnit) {
      n->unit = scene_.party->unitOnCell(column, row);
      if (n->unit == nullptr) n->unit = scene_.allies->allyOnCell(column, row);
    } else {
      n->enemy = scene_.enemies->enemyOnCell(column, row);
    }
    // A foe without a status flinches under the spell; one already falling
    // keeps falling.
    if (side == spell_side::kEnemyOnUnit && n->unit && n->unit->status == 0 && n->unit->state != reaction::kDying)
      n->unit->state = kStruckByMagic;
    if (side == spell_side::kUnitOnEnemy && n->enemy && n->enemy->status == 0 && n->enemy->state != reaction::kDying)
      n->enemy->state = kStruckByMagic;
  }
  n->next = nodes.next;
  n->prev = &nodes;
  nodes.next->prev = n;
  nodes.next = n;
}

// ---- whole screen -----------------------------------------------------------------

// Every foe in view, row by row: friends for an enemy's spell, enemies for a unit's.
void SpellPlayer::strikeInView() {
  const StageMap& map = *scene_.map;
  const int c0 = cameraX() / kCellWidth, r0 = cameraY() / kCellHeight;
  for (int r = r0; r < std::min(r0 + kViewRows, map.height); ++r)
    for (int c = c0; c < std::min(c0 + kViewColumns, map.width); ++c)
      if (side == spell_side::kEnemyOnUnit ? holdsFriend(c, r) : holdsEnemy(c, r)) strikeCell(c, r);
}

// Twenty cells of the 10 x 10 block at the view's corner: any open cell
// without one of the caster's own side.
void SpellPlayer::strikeAtRandom() {
  const int c0 = cameraX() / kCellWidth, r0 = cameraY() / kCellHeight;
  for (int i = 0; i < kRandomCells; ++i) {
    const int c = c0 + kestrel::rand() % kRandomBlock;
    const int r = r0 + kestrel::rand() % kRandomBlock;
    if (!scene_.map->contains(c, r) || terrainAt(c, r) == 0) continue;
    if (side == spell_side::kEnemyOnUnit && !holdsEnemy(c, r)) strikeCell(c, r);
    if (side == spell_side::kUnitOnEnemy && !holdsFriend(c, r)) strikeCell(c, r);
  }
}

// Every friend of the caster in view but the caster itself.
void SpellPlayer::strikeFriendsInView() {
  const StageMap& map = *scene_.map;
  const int c0 = cameraX() / kCellWidth, r0 = cameraY() / kCellHeight;
  for (int r = r0; r < std::min(r0 + kViewRows, map.height); ++r)
    for (int c = c0; c < std::min(c0 + kViewColumns, map.width); ++c) {
      if (c == casterX && r == casterY) continue;
      if (side == spell_side::kEnemyOnEnemy ? holdsEnemy(c, r) : holdsFriend(c, r)) strikeCell(c, r);
    }
}

// The whole side is touched: the party's units and the allied units.
void SpellPlayer::drainPartyMp() {
  const auto drain = [](Unit& u) { u.stats[stat::kMp] = 0; };
  scene_.party->forEach(drain);
  if (scene_.allies) scene_.allies->forEach(drain);
}

void SpellPlayer::requiemLoss() {
  const auto lose = [&](Unit& u) {
    const int loss = kRequiemBaseLoss + kestrel::rand() % kRequiemLossSpread;
    u.stats[stat::kHp] -= loss;
    scene_.spawnEffect(u.centerX, u.centerY - kNumberRise, loss, effect_kind::kNumber);
    if (u.stats[stat::kHp] <= 0) {
      u.stats[stat::kHp] = 0;
      u.state = unit_state::kDying;
    }
  };
  scene_.party->forEach(lose);
  if (scene_.allies) scene_.allies->forEach(lose);
}

void SpellPlayer::restorePartyHp() {
  const auto restore = [](Unit& u) { u.stats[stat::kHp] = u.stats[stat::kMaxHp]; };
  scene_.party->forEach(restore);
  if (scene_.allies) scene_.allies->forEach(restore);
}

// ---- rings --------------------------------------------------------------------------

void SpellPlayer::strikeRing() {
  const StageMap& map = *scene_.map;
  for (int i = 0; i < ringCellsOf(areaCount); ++i) {
    const int c = targetX + AreaRingTable[static_cast<std::size_t>(i)].dx;
    const int r = targetY + AreaRingTable[static_cast<std::size_t>(i)].dy;
    // The ring stops short of the map's last row.
    if (c < 0 || c >= map.width || r < 0 || r > map.height - 2) continue;
    if (ringCellSuits(c, r)) strikeCell(c, r);
  }
}

bool SpellPlayer::ringCellSuits(int column, int row) const {
  const int t = terrainAt(column, row);
  switch (side) {
    case spell_side::kEnemyOnUnit:
    case spell_side::kUnitOnEnemy: {
      if (t == 0) return false;
      if (side == spell_side::kEnemyOnUnit ? holdsEnemy(column, row) : holdsFriend(column, row)) return false;
      // The widest ring leaves about half of its empty cells out.
      const bool empty = t < kOccupantEnemy;
      return !(areaCount == 48 && empty && kestrel::rand() % 10 < 5);
    }
    case spell_side::kEnemyOnEnemy: return holdsEnemy(column, row);
    case spell_side::kUnitOnUnit: return holdsFriend(column, row);
    default: return false;
  }
}

}  // namespace kestrel
