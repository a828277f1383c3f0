/*
 * Copies a running battle into one ordered JSON object. battleDumpJson reads the scene, its menu,
 * map, unit lists and effects, and passes units, enemies and effects one at a time to small
 * converters that each return an object. Keys come out in the order they are first assigned, so
 * moving an assignment moves its key in the output. The scene's parts are dereferenced here, so
 * they must exist before the call.
 */
#include "app/battle_dump.h"

#include "battle/battle_scene.h"
#include "rules/party.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace {

// Serves party and allied units alike; battleDumpJson appends the allies' extra keys to the object
// it returns.
nlohmann::ordered_json unitJson(const Unit& u) {
  nlohmann::ordered_json j;
  j["character"] = u.character;
  // Column first, the reverse of the map's terrain[row][col] indexing.
  j["cell"] = {u.col, u.row};
  j["x"] = u.x;
  j["y"] = u.y;
  j["state"] = u.state;
  j["status"] = u.status;
  j["facing"] = u.facing;
  j["done"] = u.done;
  j["stats"] = u.stats;
  return j;
}

nlohmann::ordered_json enemyJson(const EnemyUnit& e) {
  nlohmann::ordered_json j;
  j["type"] = e.type;
  j["cell"] = {e.cellX, e.cellY};
  j["x"] = e.posX;
  j["y"] = e.posY;
  j["state"] = e.state;
  j["status"] = e.status;
  j["facing"] = e.facing;
  j["acted"] = e.acted;
  j["mode"] = e.mode;
  // Also present in stats below; the named keys spare a reader the index.
  j["hp"] = e.stats[enemy_stat::kHp];
  j["mp"] = e.stats[enemy_stat::kMp];
  j["stats"] = e.stats;
  return j;
}

nlohmann::ordered_json effectJson(const Effect& e) {
  nlohmann::ordered_json j;
  j["kind"] = e.kind;
  j["x"] = e.x;
  j["y"] = e.y;
  j["param"] = e.param;
  j["clock"] = e.clock;
  return j;
}

}  // namespace

nlohmann::ordered_json battleDumpJson(BattleScene& scene) {
  nlohmann::ordered_json j;
  j["sceneState"] = scene.state;
  j["phase"] = scene.phase;
  const BattleMenu& menu = *scene.menu;
  j["menuState"] = menu.state;
  j["turn"] = menu.turn;
  j["cursor"] = {menu.cursorX, menu.cursorY};
  j["cursorShape"] = menu.cursorShape;
  j["messageKind"] = menu.messageKind;
  // Who the information boxes show: a "unit" (party or allied), an "ally", an
  // "enemy" or nobody.
  using Json = nlohmann::ordered_json;
  // An empty Json prints as null, for nobody. A hovered unit wins if an enemy is set too.
  j["smallBox"] = menu.hoverUnit ? Json("unit") : menu.hoverEnemy ? Json("enemy") : Json();
  j["largeBox"] = menu.clickedAlly ? Json("ally") : menu.clickedEnemy ? Json("enemy") : Json();
  j["camera"] = {scene.map->scrollX, scene.map->scrollY};
  j["scrollSpeed"] = scene.map->scrollSpeed;
  j["zoomStage"] = scene.zoomStage;
  nlohmann::ordered_json units = nlohmann::ordered_json::array();
  scene.party->forEach([&](Unit& u) { units.push_back(unitJson(u)); });
  j["party"] = units;
  // The selected unit's character number, or null when none is selected.
  j["selected"] = scene.party->selected ? nlohmann::ordered_json(scene.party->selected->character) : nullptr;
  nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
  scene.enemies->forEach([&](EnemyUnit& e) { enemies.push_back(enemyJson(e)); });
  j["enemies"] = enemies;
  nlohmann::ordered_json allies = nlohmann::ordered_json::array();
  scene.allies->forEach([&](Unit& u) {
    nlohmann::ordered_json a = unitJson(u);
    a["type"] = u.character;  // an allied unit's record keeps its unit type there
    a["mode"] = u.mode;
    a["acted"] = u.acted;
    a["hp"] = u.stats[stat::kHp];
    a["mp"] = u.stats[stat::kMp];
    allies.push_back(a);
  });
  j["allies"] = allies;
  j["escaped"] = scene.allies->escaped;
  j["stock"] = scene.party->stock;
  // This is the global party record, not the scene's list of party units.
  j["partyGold"] = party.partyGold;
  nlohmann::ordered_json effects = nlohmann::ordered_json::array();
  for (const Effect& e : scene.effects->effects) effects.push_back(effectJson(e));
  j["effects"] = effects;
  j["spellIdle"] = scene.spells->idle;
  j["arrowState"] = scene.effects->arrowState;
  j["circleState"] = scene.effects->circleState;
  return j;
}

}  // namespace kestrel
