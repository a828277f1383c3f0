#pragma once

#include <nlohmann/json.hpp>

namespace kestrel {

class ScriptRunner;

// The running stage's story as the headless dump shows it: the script (its
// state and where it reads), the story values, the transition, the dialogue
// box and the story figures with their pictures.
nlohmann::ordered_json storyDumpJson(const ScriptRunner& runner);

// The party's tables: the gold, the consumable stock and the roster.
nlohmann::ordered_json partyDumpJson();

// The save slots' summaries as the load screen lists them.
nlohmann::ordered_json slotsDumpJson();

}  // namespace kestrel
