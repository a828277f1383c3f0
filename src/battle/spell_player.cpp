// The spell player's preparation, its playing layers and their drawing.
#include "battle/spell_player.h"

#include <algorithm>
#include <cmath>

#include "battle/area_ring_table.h"
#include "battle/battle_scene.h"
#include "battle/scene_states.h"
#include "battle/stage_end.h"
#include "media/sound_bank.h"
#include "rules/combat.h"
#include "rules/magic_picture_table.h"
#include "rules/random.h"
#include "rules/spell_table.h"

namespace kestrel {

namespace {
// The whole-screen areas show no pattern under the cursor.
int areaPattern(int area) { return area == 4 || area == 5 ? 0 : area; }
int screenModeOf(int area) { return area == 4 ? kScreenHarmful : area == 5 ? kScreenHelpful : 0; }

// A frame counts for at most 100 ms, so after a stall a layer at the default speed of 0.015 moves
// on by 1.5 frames at most instead of skipping through its strip.
constexpr double kLongestFrameMs = 100;
constexpr double kClockPerMs = 0.01;
// A layer shakes the screen during its first 1.5 seconds.
constexpr double kQuakeClock = 15;
constexpr int kLaterStepMs = 300;
constexpr int kLaterStepSpread = 200;
}  // namespace

// The empty list is the sentinel linked to itself, so walks end on its address and remove() needs
// no null test.
SpellPlayer::SpellPlayer(BattleScene& scene) : scene_(scene) { nodes.next = nodes.prev = &nodes; }

SpellPlayer::~SpellPlayer() {
  while (nodes.next != &nodes) remove(nodes.next);
}

void SpellPlayer::prepareSpell(int spell, int column, int row) {
  // An unknown number returns before anything is written, so the values of the spell prepared
  // before stay.
  if (spell < 0 || spell >= kSpellCount) return;
  const SpellInfo& info = SpellTable[static_cast<std::size_t>(spell)];
  spellId = spell;
  areaCount = areaCountOf(info.area);
  screenMode = screenModeOf(info.area);
  casterX = column;
  casterY = row;
  scene_.ranges->markSpellRange(column, row, info.range, areaPattern(info.area));
  step = 0;
  freezeTint = info.freezeTint;
  quakeTint = info.quakeTint;
  quakePattern = info.quakePattern;
  const bool helpful = info.kind != spell_kind::kHarmful;
  // The side comes from the caster's cell alone: a cell without a friend, even one off the map,
  // counts as an enemy's. The caster must therefore already stand there.
  side = holdsFriend(column, row) ? (helpful ? spell_side::kUnitOnUnit : spell_side::kUnitOnEnemy)
                                  : (helpful ? spell_side::kEnemyOnEnemy : spell_side::kEnemyOnUnit);
}

// Nodes hold bare pointers, so this must run before the unit is freed. The layer plays on, and
// land() then passes over it.
void SpellPlayer::forget(const Unit* unit) {
  for (SpellNode* n = nodes.next; n != &nodes; n = n->next)
    if (n->unit == unit) n->unit = nullptr;
}

void SpellPlayer::forget(const EnemyUnit* enemy) {
  for (SpellNode* n = nodes.next; n != &nodes; n = n->next)
    if (n->enemy == enemy) n->enemy = nullptr;
}

std::size_t SpellPlayer::nodeCount() const {
  std::size_t count = 0;
  forEachNode([&](const SpellNode&) { ++count; });
  return count;
}

// ---- playing ----------------------------------------------------------------------

void SpellPlayer::update() {
  if (idle) return;
  const double dt = std::min(static_cast<double>(scene_.frameDeltaMs), kLongestFrameMs);
  for (SpellNode* n = nodes.next; n != &nodes;) {
    // Read first, because remove() deletes n.
    SpellNode* next = n->next;
    advance(*n, dt);
    // A layer whose frame has gone beyond its strip has played: it lands.
    if (n->frame > MagicPictureTable[static_cast<std::size_t>(n->pictureNumber - 1)].frames) {
      // Only layer 1 lands, so a cell's layers strike it once between them. Landing reads the node
      // and so comes before its removal.
      if (n->layerIndex == 1) land(*n);
      remove(n);
    } else if (n->fromStep <= step && n->clock < kQuakeClock && scene_.state < kFirstTransitionState) {
      scene_.state = kSceneQuake;
    }
    n = next;
  }
  stepTimer += dt;
  // The overshoot is dropped: with a 350 ms step and 16 ms frames, the step comes at 352 ms and
  // the timer restarts from 0.
  if (stepTimer > nextStepTime) {
    ++step;
    stepTimer = 0;
    nextStepTime = kLaterStepMs + kestrel::rand() % kLaterStepSpread;
    // The counter can run past the last struck step while layers finish. With stepsMade 3, the
    // sound plays here for steps 1 and 2 only.
    if (step < stepsMade) PlayEffect(SpellTable[static_cast<std::size_t>(spellId)].sound);
  }
  // Nodes waiting for a later step are still listed, so the list is empty only when no step has
  // anything left to play.
  if (nodes.next == &nodes) finish();
}

// A node waits twice: its clock stands still until its step comes, and its frames until the clock
// reaches startDelay. A delay of 5 is 500 ms after the step came.
void SpellPlayer::advance(SpellNode& node, double dt) {
  if (node.fromStep > step) return;
  node.clock += dt * kClockPerMs;
  if (node.clock >= node.startDelay) node.frame += dt * node.speed;
}

void SpellPlayer::land(const SpellNode& node) {
  if (node.unit == nullptr && node.enemy == nullptr) return;
  landSpell(node.unit, node.enemy, side);
}

void SpellPlayer::remove(SpellNode* node) {
  node->prev->next = node->next;
  node->next->prev = node->prev;
  delete node;
}

// Runs only with the list empty, since the nodes point into layerPictures. The target goes back to
// (0, 0), which means none aimed.
void SpellPlayer::finish() {
  idle = 1;
  targetX = targetY = 0;
  freezeTint = 0;
  for (auto& picture : layerPictures) picture.reset();
  // An enemy that fell while the spell still played left the stage-end
  // test to the spell's end, whoever cast it.
  checkDeferredStageEnd();
}

// ---- drawing ----------------------------------------------------------------------

void SpellPlayer::draw() {
  if (idle) return;
  forEachNode([&](const SpellNode& n) {
    const int frames = MagicPictureTable[static_cast<std::size_t>(n.pictureNumber - 1)].frames;
    // Frame 0 has not started; a frame at the strip's end is past its last picture.
    if (n.frame == 0 || static_cast<int>(n.frame) >= frames) return;
    if (n.picture == nullptr || !n.picture->sp_surface) return;
    // The fraction is cut off: frame 2.7 of a strip 64 wide starts at x = 128.
    const int sx = static_cast<int>(n.frame) * n.frameWidth;
    Rect source{sx, 0, sx + n.frameWidth, n.frameHeight};
    Rect dest{n.screenX, n.screenY, n.screenX + n.frameWidth, n.screenY + n.frameHeight};
    clipRequestToScreen(source, dest);
    if (dest.right <= dest.left || dest.bottom <= dest.top) return;
    scene_.queueDraw(kDrawAdditive, n.depth, source, dest, n.picture->sp_surface.get());
  });
}

// ---- cells ------------------------------------------------------------------------

int SpellPlayer::terrainAt(int column, int row) const {
  const StageMap& map = *scene_.map;
  return map.contains(column, row) ? map.terrain[row][column] : 0;
}

bool SpellPlayer::holdsEnemy(int column, int row) const {
  const int t = terrainAt(column, row);
  // Both bounds are exclusive, while holdsFriend() takes in kOccupantParty itself, so no cell
  // holds both.
  return t > kOccupantEnemy && t < kOccupantParty;
}

bool SpellPlayer::holdsFriend(int column, int row) const { return terrainAt(column, row) >= kOccupantParty; }

int SpellPlayer::cameraX() const { return static_cast<int>(scene_.map->scrollX); }
int SpellPlayer::cameraY() const { return static_cast<int>(scene_.map->scrollY); }

}  // namespace kestrel
