#include "launcher/launcher_dump.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace kestrel::launcher {

namespace {
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
      out += esc;
    } else {
      out += c;
    }
  }
  return out + "\"";
}
}  // namespace

std::string launcherDumpJson(const LauncherDump& d) {
  std::ostringstream j;
  j << "{\n";
  j << "  \"hotItem\": " << int{d.hotItems.hot} << ",\n";
  j << "  \"previousHotItem\": " << int{d.hotItems.previous} << ",\n";
  j << "  \"sounds\": [";
  for (size_t i = 0; i < d.sounds.size(); ++i) j << (i ? ", " : "") << d.sounds[i];
  j << "],\n";
  j << "  \"programs\": [";
  for (size_t i = 0; i < d.programs.size(); ++i) {
    const auto& p = d.programs[i];
    j << (i ? "," : "") << "\n    {\"name\": " << quoted(p.name) << ", \"path\": " << quoted(p.path)
      << ", \"started\": " << (p.started ? "true" : "false") << "}";
  }
  j << (d.programs.empty() ? "" : "\n  ") << "],\n";
  j << "  \"frames\": " << d.frames << ",\n";
  j << "  \"exitCode\": " << d.exitCode << ",\n";
  j << "  \"exitReason\": " << quoted(d.exitReason) << "\n";
  j << "}\n";
  return j.str();
}

bool writeLauncherDump(const std::filesystem::path& file, const LauncherDump& dump, std::string& error) {
  std::ofstream out(file);
  out << launcherDumpJson(dump);
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace kestrel::launcher
