/*
 * Turns the running story, the party and the save slots into JSON, only reading the state and
 * changing none of it. The story's dump takes its sections from the runner, from the runner's
 * scene and from shared values such as story and transition, while the party and slot dumps read
 * shared tables alone. Fields appear in the order they are assigned, so moving a statement changes
 * the dump's layout.
 */
#include "app/story_dump.h"

#include <string>

#include "battle/actor_list.h"
#include "battle/battle_scene.h"
#include "battle/dialogue_box.h"
#include "battle/script_link.h"
#include "battle/transitions.h"
#include "rules/party.h"
#include "saves/save_files.h"
#include "story/script_runner.h"
#include "text/text_encoding.h"

namespace kestrel {

namespace {

using Json = nlohmann::ordered_json;

Json runnerJson(const ScriptRunner& r) {
  Json j;
  j["state"] = r.state;
  j["blocked"] = r.blocked;
  j["turnMarker"] = r.turnMarker;
  j["markerSeen"] = r.markerSeen;
  // Without a reader the three fields are left out, not written as null.
  if (r.reader) {
    j["file"] = r.reader->file;
    j["pos"] = r.reader->pos;
    j["size"] = r.reader->size;
  }
  return j;
}

Json transitionJson() {
  Json j;
  j["mode"] = transition.transitionMode;
  j["busy"] = transition.transitionBusy;
  j["delay"] = transition.transitionDelay;
  j["lastStrip"] = transition.strips.back();
  j["animClock"] = transition.animClock;
  j["panelDone"] = {transition.panelDone1, transition.panelDone2};
  j["musicStopped"] = transition.musicStopped;
  j["loadScreenOpen"] = transition.loadScreenOpen;
  return j;
}

// The box's text as it is drawn: its bytes up to the first NUL.
std::string boxText(const DialogueBox& box) {
  // The loop below stops at textLength as well as at a NUL, so text that fills its buffer without
  // one is not overrun.
  if (!box.text) return {};
  std::string s;
  for (int i = 0; i < box.textLength && box.text[i] != 0; ++i) s += static_cast<char>(box.text[i]);
  return s;
}

Json dialogueJson(const DialogueBox& box) {
  Json j;
  j["open"] = box.open;
  j["position"] = box.position;
  j["portrait"] = box.portrait;
  j["choice"] = box.choice;
  // The hover zone comes from the shared dialogue state, not from this box.
  j["hoverZone"] = dialogueShared.hoverZone;
  // The Johab text in UTF-8; bytes that are no Johab show as U+FFFD.
  const std::string johab = boxText(box);
  // Text that does not convert goes in as raw bytes. The U+FFFD appears only when writeStateDump
  // serializes with its replace handler; the library's default handler would throw on such bytes.
  j["text"] = wellFormedJohabToUtf8(johab).value_or(johab);
  Json loaded = Json::array();
  // The indices of the loaded portraits are listed, so flags of yes, no, yes give [0, 2], and none
  // loaded gives an empty array.
  for (int n = 0; n < static_cast<int>(box.portraits.size()); ++n)
    if (box.portraits[static_cast<size_t>(n)].loaded) loaded.push_back(n);
  j["portraitsLoaded"] = loaded;
  return j;
}

Json actorsJson(const ActorList& list) {
  Json actors = Json::array();
  // The walk follows the next links and stops at the list's end marker or at a null link,
  // whichever comes first.
  for (const Actor* a = list.first(); a && a != list.end(); a = a->next) {
    Json j;
    j["character"] = a->character;
    j["cell"] = {a->cellX, a->cellY};
    j["pos"] = {a->posX, a->posY};
    j["state"] = a->state;
    j["facing"] = a->facing;
    j["mark"] = a->mark;
    j["altitude"] = a->altitude;
    // Only the file name is kept, so the dump does not depend on where the game folder lies. An
    // actor without a picture gets an empty string and keeps the field.
    j["picture"] = a->picture ? a->picture->file.filename().string() : std::string();
    actors.push_back(j);
  }
  Json j;
  j["list"] = actors;
  Json pictures = Json::array();
  // These flags are a shared table apart from the actor list, so a picture can be listed here with
  // no actor showing it.
  for (int c = 0; c < static_cast<int>(actorPictureLoaded.size()); ++c)
    if (actorPictureLoaded[static_cast<size_t>(c)]) pictures.push_back(c);
  j["picturesLoaded"] = pictures;
  return j;
}

}  // namespace

Json storyDumpJson(const ScriptRunner& runner) {
  Json j;
  j["runner"] = runnerJson(runner);
  j["scriptChoice"] = story.scriptChoice;
  j["outcomeCode"] = story.outcomeCode;
  j["stageBonus"] = story.stageBonus;
  j["stageOverride"] = story.stageOverride;
  j["lateStory"] = story.lateStory;
  j["transition"] = transitionJson();
  const BattleScene& scene = runner.scene();
  // A scene without a dialogue box or story figures leaves that key out, so a reader of the dump
  // must allow for its absence.
  if (scene.dialogue) j["dialogue"] = dialogueJson(*scene.dialogue);
  if (scene.scriptSprites) j["actors"] = actorsJson(*scene.scriptSprites);
  return j;
}

Json slotsDumpJson() {
  Json slots = Json::array();
  // Each inner pair starts with a string, so the library makes the braces an object; two bare
  // numbers, as in an actor's cell, become an array.
  for (const SlotSummary& s : slotSummaries)
    slots.push_back({{"stage", s.stage}, {"turn", s.turn}, {"stagesEntered", s.stagesEntered}, {"choice", s.choice}});
  return slots;
}

Json partyDumpJson() {
  Json j;
  j["gold"] = party.partyGold;
  j["stock"] = party.ConsumableStock;
  j["roster"] = party.CharacterRoster;
  j["items"] = party.CharacterItems;
  return j;
}

}  // namespace kestrel
