// The enemy list: placing enemies, their knock-back and fall, drawing them,
// and the end of the enemy phase.
#include "battle/enemy_list.h"

#include <algorithm>
#include <cstdio>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/party_list.h"
#include "battle/scene_states.h"
#include "battle/stage_end.h"
#include "map/draw_list.h"
#include "media/sound_bank.h"
#include "rules/random.h"
#include "rules/stat_block.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr int kDemonFirst = 40;
constexpr int kDemonLast = 41;
constexpr int kNoSpell = 58;
constexpr int kDyingFrames = 3;

// The knock-back after a blow: (ms since the blow, pixels along the blow's
// direction); the offsets add up to 0.
struct KnockStep {
  int time;
  int offset;
};
constexpr KnockStep kKnockBack[] = {{20, -10}, {40, 19}, {60, -17}, {80, 15}, {100, -13}, {120, 11},
                                    {140, -9}, {160, 7}, {180, -5}, {200, 3}, {220, -1},  {0, 0}};

bool lateLook(int type) {
  return (battleHost.lateStory && type < 10 && type != 7) || (battleHost.stage > 22 && (type == 2 || type == 11));
}

bool drawnThrough(const BattleScene& scene, const EnemyUnit& e) {
  if (!scene.map->contains(e.cellX, e.cellY) || scene.map->transeInfo.empty()) return false;
  const int t = scene.map->transeInfo[e.cellY][e.cellX];
  return e.state == 1 ? t > 1 : t >= 3;
}

}  // namespace

Sprite* UnitPictureCache::acquire(int type) {
  Entry& entry = entries_[static_cast<std::size_t>(type)];
  if (!entry.picture) {
    char name[32];
    std::snprintf(name, sizeof name, ".\\char\\ch%02d%s.pxr", type, lateLook(type) ? "b" : "");
    entry.picture = std::make_unique<Sprite>(name, 0, 0, 0, 0, 0, 1);
  }
  ++entry.users;
  return entry.picture.get();
}

void UnitPictureCache::release(int type) {
  Entry& entry = entries_[static_cast<std::size_t>(type)];
  if (entry.users > 0 && --entry.users == 0) entry.picture.reset();
}

EnemyList::EnemyList(BattleScene& scene) : scene_(scene) { sentinel.next = sentinel.prev = &sentinel; }

EnemyList::~EnemyList() {
  for (EnemyUnit* e = sentinel.next; e != &sentinel;) {
    EnemyUnit* next = e->next;
    delete e;
    e = next;
  }
}

EnemyUnit* EnemyList::createEnemy(const EnemyPlacement& p) {
  if (p.type < 0 || p.type >= kUnitTypeCount || (p.type >= kDemonFirst && p.type <= kDemonLast)) return nullptr;
  auto* e = new EnemyUnit{};
  e->stats[enemy_stat::kSpells] = kNoSpell;
  e->knockDir = 1;
  e->type = static_cast<uint8_t>(p.type);
  e->facing = static_cast<int8_t>(p.facing);
  e->cellX = p.column;
  e->cellY = p.row;
  e->goalX = p.goalColumn;
  e->goalY = p.goalRow;
  e->mode = static_cast<uint8_t>(p.mode == 0 ? 1 : p.mode);
  e->drop = p.drop;
  e->animRate = (rand() % 4 + 4) / 1000.0;
  auto& s = e->stats;
  s[enemy_stat::kLevel] = p.level;
  s[enemy_stat::kMaxHp] = std::max(1, p.maxHp);
  s[enemy_stat::kHp] = s[enemy_stat::kMaxHp];
  s[enemy_stat::kMaxMp] = std::max(1, p.maxMp);
  s[enemy_stat::kMp] = s[enemy_stat::kMaxMp];
  s[enemy_stat::kMove] = p.move;
  s[enemy_stat::kAttack] = p.attack;
  s[enemy_stat::kDefence] = p.defence;
  s[enemy_stat::kIntellect] = p.intellect;
  s[enemy_stat::kResistance] = p.resistance;
  s[enemy_stat::kAgility] = p.agility;
  if (p.firstSpell != 0) {
    s[enemy_stat::kSpells] = p.firstSpell;
    s[enemy_stat::kSpells + 1] = kNoSpell;
    s[enemy_stat::kSpellCount] = 1;
    if (p.secondSpell != 0) {
      s[enemy_stat::kSpells + 1] = p.secondSpell;
      s[enemy_stat::kSpells + 2] = kNoSpell;
      s[enemy_stat::kSpellCount] = 2;
    }
  }
  pictures.acquire(p.type);
  e->posX = e->cellX * kCellWidth - e->offsetX;
  e->posY = e->cellY * kCellHeight - e->offsetY;
  e->centreX = static_cast<int>(e->posX) + e->width / 2;
  e->centreY = static_cast<int>(e->posY) + e->height / 2;
  scene_.map->occupy(e->cellX, e->cellY, kOccupantEnemy);
  e->next = sentinel.next;
  e->prev = &sentinel;
  sentinel.next->prev = e;
  sentinel.next = e;
  return e;
}

EnemyUnit* EnemyList::enemyAt(int x, int y) {
  EnemyUnit* best = nullptr;
  long bestDistance = 0;
  for (EnemyUnit* e = sentinel.next; e != &sentinel; e = e->next) {
    const long dx = x - e->centreX, dy = y - e->centreY;
    if (dx <= -15 || dx >= 15 || dy <= -25 || dy >= 25) continue;
    const long d = dx * dx + dy * dy;
    if (!best || d < bestDistance) {
      best = e;
      bestDistance = d;
    }
  }
  return best;
}

EnemyUnit* EnemyList::enemyOnCell(int column, int row) {
  for (EnemyUnit* e = sentinel.next; e != &sentinel; e = e->next)
    if (e->cellX == column && e->cellY == row) return e;
  return nullptr;
}

void EnemyList::freeEnemy(EnemyUnit* enemy) {
  if (!enemy || enemy == &sentinel) return;
  if (acting == enemy) acting = nullptr;
  if (fellowTarget == enemy) fellowTarget = nullptr;
  if (scene_.menu) scene_.menu->forgetEnemy(enemy);
  if (scene_.party && scene_.party->enemyTarget == enemy) scene_.party->enemyTarget = nullptr;
  enemy->prev->next = enemy->next;
  enemy->next->prev = enemy->prev;
  pictures.release(enemy->type);
  delete enemy;
}

void EnemyList::knockBack(EnemyUnit& e) {
  e.animClock = 0;
  e.timer += scene_.frameDeltaMs;
  const KnockStep& step = kKnockBack[e.shakeStep];
  if (step.time == 0 || step.time >= e.timer) return;
  if (e.shakeStep == 3) PlayEffect(e.state == 6 ? 18 : UnitTypeTable[e.type].hurtSound);
  const int d = step.offset;
  switch (e.knockDir) {
    case 1: e.posY += d; break;
    case 2: e.posY -= d; break;
    case 3: e.posX += d; break;
    default: e.posX -= d; break;
  }
  ++e.shakeStep;
  if (kKnockBack[e.shakeStep].time == 0) {
    // The counter-attack joins with the opponents' rules: the blow ends here.
    e.timer = 0;
    e.shakeStep = 0;
    e.state = 0;
  }
}

void EnemyList::dyingStep(EnemyUnit& e) {
  if (++e.timer < kDyingFrames) return;
  scene_.map->vacate(e.cellX, e.cellY, kOccupantEnemy);
  freeEnemy(&e);
  checkStageEnd();
}

void EnemyList::update() {
  const double dt = scene_.frameDeltaMs;
  forEach([&](EnemyUnit& e) {
    e.animClock += dt * e.animRate;
    if (e.animClock >= 2) e.animClock -= 2 * static_cast<int>(e.animClock / 2);
    e.statusClock += dt * 0.007;
    switch (e.state) {
      case 3:
      case 6:
      case 10: knockBack(e); break;
      case 9: dyingStep(e); break;
      default: break;
    }
  });
  if (scene_.phase == kPhaseEnemy && battleShared.unitsBusy == 0 && scene_.menu) scene_.menu->nextPhase();
}

void EnemyList::draw() {
  const int scrollX = static_cast<int>(scene_.map->scrollX);
  const int scrollY = static_cast<int>(scene_.map->scrollY);
  for (EnemyUnit* e = sentinel.next; e != &sentinel; e = e->next) {
    if (e->state != 0) battleShared.unitsBusy = 1;
    const int sx = static_cast<int>(e->posX) - scrollX;
    const int sy = static_cast<int>(e->posY - e->altitude) - scrollY;
    if (sx + e->width <= 0 || sy + e->height <= 0 || sx >= kScreenWidth || sy >= kScreenHeight) continue;
    int frame = 0;
    if (e->state == 6) frame = 4;
    else if (e->state == 3 || e->state == 10 || e->state == 9) frame = 5;
    else if (e->status == 3) frame = 6;
    frame += 20 * (e->facing - 1);
    const Sprite* picture = pictures.get(e->type);
    if (!picture || !picture->sp_surface) continue;
    const Rect source{100 * (frame % 20), 72 * (frame / 20), 100 * (frame % 20) + 100, 72 * (frame / 20) + 72};
    const Rect dest{sx, sy, sx + 100, sy + 72};
    const int kind = drawnThrough(scene_, *e) ? kDrawSeeThrough : kDrawKeyed;
    scene_.queueDraw(kind, sy + static_cast<int>(2 * e->altitude), source, dest, picture->sp_surface.get());
  }
}

}  // namespace kestrel
