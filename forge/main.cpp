// kestrel-forge OUT [--only KIND,KIND...] [--texts DIR] [--force] [--jobs N]:
// writes the free data set, its words read from the source's data/ folder
// or from DIR. A kind whose files are current (the same forge, the same
// texts and typefaces, its files as it left them) is skipped.
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "forge/common/authored_text.h"
#include "forge/forge.h"
#include "forge/runner.h"
#include "forge/stamp.h"
#include "forge/work_pool.h"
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
  bool force = false;
  unsigned jobs = 0;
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
  app.add_flag("--force", force, "forge every chosen kind again, even those whose files are current");
  app.add_option("--jobs", jobs, "work on N cores (default: all this process may use)")
      ->type_name("N")
      ->check(CLI::Range(1u, 256u).description(""));
  app.footer(kindList());
  if (const auto end = kestrel::cli::parseCommandLine(app, argc, argv)) return *end;

  setTextsRoot(texts);
  const std::set<std::string> only(kinds.begin(), kinds.end());
  if (std::error_code e; !std::filesystem::is_directory(textsRoot(), e)) {
    std::fprintf(stderr, "kestrel-forge: no texts folder %s\n", textsRoot().string().c_str());
    return 2;
  }
  if (jobs != 0) WorkPool::setCores(jobs);
  Progress progress(stdout, Progress::styleFor(stdout));
  ForgeRun run;
  run.out = outDir;
  run.force = force;
  run.build = buildIdentity();
  run.progress = &progress;
  for (const auto& g : generators()) {
    if (only.empty() || only.contains(std::string(g.name))) run.kinds.push_back(&g);
  }
  ForgeSummary summary;
  try {
    summary = runForge(run);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "kestrel-forge: %s\n", e.what());
    return 1;
  }
  int skipped = 0;
  for (const KindResult& k : summary.kinds) skipped += k.skipped ? 1 : 0;
  std::printf("kestrel-forge: %d files written, %d unchanged, %d up to date (%d of %zu kinds skipped) in %s\n",
              summary.written, summary.unchanged, summary.current, skipped, summary.kinds.size(), outDir.c_str());
  return 0;
}
