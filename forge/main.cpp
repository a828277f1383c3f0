// kestrel-forge OUT [--only KIND,KIND...] [--texts DIR]: writes the free data
// set, its words read from the source's data/ folder or from DIR.
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "forge/common/authored_text.h"
#include "forge/forge.h"
#include "platform/command_line.h"

using namespace kestrel::forge;

namespace {

std::vector<std::string> kindNames() {
  std::vector<std::string> names;
  for (const auto& g : generators()) names.emplace_back(g.name);
  return names;
}

// The kinds --only chooses from, each with what it writes.
std::string kindList() {
  std::string list = "kinds:\n";
  for (const auto& g : generators()) {
    char line[256];
    std::snprintf(line, sizeof line, "  %-10.*s %.*s\n", static_cast<int>(g.name.size()), g.name.data(),
                  static_cast<int>(g.summary.size()), g.summary.data());
    list += line;
  }
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir;
  std::vector<std::string> kinds;
  std::filesystem::path texts = textsRoot();
  CLI::App app("Writes the free data set, its words read from the source's data/ folder or from DIR.", "kestrel-forge");
  kestrel::cli::setUp(app);
  app.add_option("OUT", outDir, "the folder the data set is written to")->type_name("")->required();
  // Each --only takes one list; a second --only adds its kinds.
  app.add_option("--only", kinds, "write only these kinds (default: all)")
      ->type_name("KIND,KIND...")
      ->delimiter(',')
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(CLI::IsMember(kindNames()).description(""));
  app.add_option("--texts", texts, "read the texts from DIR (default " + textsRoot().string() + ")")->type_name("DIR");
  app.footer(kindList());
  if (const auto end = kestrel::cli::parseCommandLine(app, argc, argv)) return *end;

  setTextsRoot(texts);
  const std::set<std::string> only(kinds.begin(), kinds.end());
  if (std::error_code e; !std::filesystem::is_directory(textsRoot(), e)) {
    std::fprintf(stderr, "kestrel-forge: no texts folder %s\n", textsRoot().string().c_str());
    return 2;
  }
  Output out(outDir);
  std::vector<const Generator*> chosen;
  for (const auto& g : generators()) {
    if (only.empty() || only.contains(std::string(g.name))) chosen.push_back(&g);
  }
  try {
    // The whole set takes minutes: each kind says when it starts and what it
    // wrote, so a long build shows where it is.
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      const Generator& g = *chosen[i];
      std::printf("kestrel-forge: [%zu/%zu] %.*s\n", i + 1, chosen.size(), static_cast<int>(g.name.size()),
                  g.name.data());
      std::fflush(stdout);
      const int before = out.written() + out.unchanged();
      const int writtenBefore = out.written();
      g.run(out);
      std::printf("kestrel-forge: [%zu/%zu] %.*s: %d files, %d written\n", i + 1, chosen.size(),
                  static_cast<int>(g.name.size()), g.name.data(), out.written() + out.unchanged() - before,
                  out.written() - writtenBefore);
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrel-forge: %s\n", e.what());
    return 1;
  }
  std::printf("kestrel-forge: %d files written, %d unchanged in %s\n", out.written(), out.unchanged(), outDir.c_str());
  return 0;
}
