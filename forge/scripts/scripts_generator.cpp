// The "scripts" kind: every stage's script, assembled from its hand-written
// text or from the stand-in the forge writes for it.
#include <stdexcept>
#include <string>
#include <vector>

#include "forge/common/authored_text.h"
#include "forge/forge.h"
#include "forge/inputs.h"
#include "forge/scripts/script_files.h"
#include "forge/scripts/stand_in_script.h"
#include "forge/work_pool.h"
#include "platform/file_reader.h"
#include "script/script_text.h"

namespace kestrel::forge::scripts {

namespace {
// An error of the assembler names the text and the line and column of the
// fault; the forge stops on it.
std::vector<uint8_t> assemble(std::string_view text, const std::string& name) {
  auto bytes = kestrel::script::assembleScript(text, name);
  if (!bytes) throw std::runtime_error(bytes.error().reason);
  return std::move(*bytes);
}

void run(Output& out) {
  const auto texts = handWrittenScripts();
  // A text added or taken away changes which stages are stand-ins.
  noteInput(textsRoot() / "scripts");
  for (const auto& [base, path] : texts) {
    noteInput(path);
    const auto content = readWholeFile(path);
    if (!content) throw std::runtime_error(path.string() + ": " + content.error().reason);
    out.write(
        scriptGameName(base),
        assemble(std::string_view(reinterpret_cast<const char*>(content->data()), content->size()), path.string()));
  }
  // Each stand-in lays out its stage's map, so they share the forge's threads.
  const std::vector<int> stages = standInStages(texts);
  parallelFor(stages.size(), [&](std::size_t i) {
    const std::string base = stageScriptName(stages[i]);
    out.write(scriptGameName(base), assemble(standInScript(stages[i]), base + " (stand-in)"));
  });
}

int files() {
  const auto texts = handWrittenScripts();
  return static_cast<int>(texts.size() + standInStages(texts).size());
}

const Registration reg{
    {"scripts", "script/scriptNN.sct: every stage's script, hand-written or a stand-in", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::scripts
