#pragma once

// Which stage scripts the forge makes and from what: every text of the
// texts folder's scripts/ (named as the file it makes, "script23-1.txt"
// makes ".\script\script23-1.sct"), and a stand-in for every stage of the
// stage table that has no text of its own.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::forge::scripts {

// The base name of a stage's script: stage 7 is "script07".
std::string stageScriptName(int stage);
// The game's name of the file a base name makes: ".\script\script07.sct".
std::string scriptGameName(std::string_view base);

// The hand-written texts, by the base name of the file each makes.
std::map<std::string, std::filesystem::path> handWrittenScripts();

// The stages of the stage table whose script the forge writes as a
// stand-in, in increasing order.
std::vector<int> standInStages(const std::map<std::string, std::filesystem::path>& handWritten);

}  // namespace kestrel::forge::scripts
