#include "launcher/launcher_dump.h"

#include <fstream>

namespace kestrel::launcher {

// An ordered object keeps the fields in the order they are set here, so every
// dump lists them alike.
nlohmann::ordered_json launcherDumpJson(const LauncherDump& d) {
  nlohmann::ordered_json j;
  j["hotItem"] = int{d.hotItems.hot};
  j["previousHotItem"] = int{d.hotItems.previous};
  j["sounds"] = d.sounds;
  nlohmann::ordered_json programs = nlohmann::ordered_json::array();
  for (const StartedProgram& p : d.programs) {
    programs.push_back({{"name", p.name}, {"path", p.path}, {"started", p.started}});
  }
  j["programs"] = std::move(programs);
  j["frames"] = d.frames;
  j["exitCode"] = d.exitCode;
  j["exitReason"] = d.exitReason;
  return j;
}

Result<> writeLauncherDump(const std::filesystem::path& file, const LauncherDump& dump) {
  std::ofstream out(file);
  // A file name on a copied disc need not be UTF-8; such bytes are written
  // as U+FFFD, so the file stays JSON and the launcher still ends cleanly.
  out << launcherDumpJson(dump).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  if (!out) return fail("cannot write " + file.string());
  return {};
}

}  // namespace kestrel::launcher
