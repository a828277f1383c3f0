#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::launcher {

// One program the launcher was asked to start.
struct StartedProgram {
  std::string name;   // as the menu names it
  std::string path;   // the file found on the disc; empty when none was
  bool started = false;
  pid_t pid = -1;
};

// Starts the disc's installers. A program is looked up by name in the disc
// folder regardless of case (folders copied from a disc come in mixed case)
// and started directly, with no shell in between, so no name or folder can
// become a command. It runs in the disc folder with none of the launcher's
// open files, is not waited for, and a failure is ignored.
class ProgramStarter {
 public:
  // `runner`: a command (program and its words) that every program is
  // started through, such as a loader for Windows programs; empty to start
  // the file as it is.
  ProgramStarter(std::filesystem::path disc, std::vector<std::string> runner);

  void start(std::string_view name);
  // Collects the programs that have ended, so none lingers as a zombie.
  void reap();

  const std::vector<StartedProgram>& started() const { return started_; }
  // Programs started and not yet collected.
  size_t running() const { return running_.size(); }

 private:
  bool spawn(const std::string& path, pid_t& pid) const;

  std::filesystem::path disc_;
  std::vector<std::string> runner_;
  std::vector<StartedProgram> started_;
  std::vector<pid_t> running_;
};

}  // namespace kestrel::launcher
