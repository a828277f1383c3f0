#pragma once

// A run of the forge: the chosen generators side by side on the work pool,
// each skipped when its stamp says its files are current.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "forge/forge.h"
#include "forge/progress.h"

namespace kestrel::forge {

struct ForgeRun {
  std::filesystem::path out;
  std::vector<const Generator*> kinds;
  bool force = false;  // forge every chosen kind, current or not
  std::string build;   // buildIdentity(), or what a test stands in for it
  Progress* progress = nullptr;
};

struct KindResult {
  std::string name;
  bool skipped = false;
  std::string why;  // why it was forged again; empty when there was no stamp or --force
  int files = 0;
  int written = 0;
  double seconds = 0;
};

struct ForgeSummary {
  int written = 0;
  int unchanged = 0;
  int current = 0;                // files of the kinds skipped
  std::vector<KindResult> kinds;  // in the order of the run's kinds
};

// Throws the first generator's failure once the generators already running
// have ended; a failed kind keeps no stamp, so the next run forges it again.
ForgeSummary runForge(const ForgeRun& run);

}  // namespace kestrel::forge
