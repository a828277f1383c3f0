#pragma once

// Runs one of the built programs as a user would, for end-to-end tests.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace kestrel::testing {

struct ProgramResult {
  // Stays -1 when the spawn fails; a normal exit gives 0 to 255.
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts `program` with `args` (no shell), waits, and collects its exit code
// and both output streams.
inline ProgramResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                                const std::filesystem::path& scratch) {
  const auto outFile = scratch / "stdout.txt";
  const auto errFile = scratch / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all{program.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers borrow the strings' own buffers, so `all` must be complete before this loop and
  // outlive the spawn.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ProgramResult r;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal is numbered as shells do: SIGABRT, 6, gives 134.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  r.out = slurp(outFile);
  r.err = slurp(errFile);
  return r;
}

// Existence is not checked here; a missing program shows only when it is run.
inline std::filesystem::path builtProgram(const char* name) { return std::filesystem::path(KESTREL_BIN_DIR) / name; }

// The build's own free data set, complete.
inline std::filesystem::path buildDataFolder() { return std::filesystem::path(KESTREL_BIN_DIR) / "data"; }

}  // namespace kestrel::testing
