/*
 * Names stage scripts and finds the stages that lack a text. Stages and texts are matched by file
 * stem, so the two-digit padding decides which texts count.
 */
#include "forge/scripts/script_files.h"

#include <cstdio>

#include "forge/common/authored_text.h"
#include "rules/stage_table.h"

namespace kestrel::forge::scripts {

std::string stageScriptName(int stage) {
  char b[16];
  std::snprintf(b, sizeof b, "script%02d", stage);
  return b;
}

std::string scriptGameName(std::string_view base) { return ".\\script\\" + std::string(base) + ".sct"; }

std::map<std::string, std::filesystem::path> handWrittenScripts() {
  std::map<std::string, std::filesystem::path> texts;
  const std::filesystem::path folder = textsRoot() / "scripts";
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty map, not a throw.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      texts.emplace(entry.path().stem().string(), entry.path());
  return texts;
}

std::vector<int> standInStages(const std::map<std::string, std::filesystem::path>& handWritten) {
  std::vector<int> stages;
  for (int s = 1; s < kStageCount; ++s)
    if (isStageNumber(s) && !handWritten.contains(stageScriptName(s))) stages.push_back(s);
  return stages;
}

}  // namespace kestrel::forge::scripts
