// kestrel-forge OUT [--only a,b] [--texts DIR]: writes the free data set, its
// words read from the source's data/ folder or from DIR.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "forge/common/authored_text.h"
#include "forge/forge.h"

using namespace kestrel::forge;

namespace {
void usage(FILE* to) {
  std::fprintf(to, "usage: kestrel-forge OUT [--only KIND,KIND...] [--texts DIR]\n\n"
                   "  --texts DIR  read the texts from DIR (default %s)\n\nkinds:\n",
               textsRoot().string().c_str());
  for (const auto& g : generators()) {
    std::fprintf(to, "  %-10.*s %.*s\n", static_cast<int>(g.name.size()), g.name.data(), static_cast<int>(g.summary.size()),
                 g.summary.data());
  }
}
}  // namespace

int main(int argc, char** argv) {
  std::string outDir;
  std::set<std::string> only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      usage(stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      std::stringstream list(argv[++i]);
      for (std::string kind; std::getline(list, kind, ',');) only.insert(kind);
    } else if (std::strcmp(argv[i], "--texts") == 0 && i + 1 < argc) {
      setTextsRoot(argv[++i]);
    } else if (outDir.empty() && argv[i][0] != '-') {
      outDir = argv[i];
    } else {
      usage(stderr);
      return 2;
    }
  }
  if (outDir.empty()) {
    usage(stderr);
    return 2;
  }
  for (const auto& kind : only) {
    bool known = false;
    for (const auto& g : generators()) known = known || g.name == kind;
    if (!known) {
      std::fprintf(stderr, "kestrel-forge: unknown kind '%s'\n", kind.c_str());
      return 2;
    }
  }
  if (std::error_code e; !std::filesystem::is_directory(textsRoot(), e)) {
    std::fprintf(stderr, "kestrel-forge: no texts folder %s\n", textsRoot().string().c_str());
    return 2;
  }
  Output out(outDir);
  try {
    for (const auto& g : generators()) {
      if (!only.empty() && !only.contains(std::string(g.name))) continue;
      g.run(out);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrel-forge: %s\n", e.what());
    return 1;
  }
  std::printf("kestrel-forge: %d files written, %d unchanged in %s\n", out.written(), out.unchanged(), outDir.c_str());
  return 0;
}
