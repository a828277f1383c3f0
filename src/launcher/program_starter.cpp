#include "launcher/program_starter.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "platform/game_files.h"

extern char** environ;

namespace kestrel::launcher {

ProgramStarter::ProgramStarter(std::filesystem::path disc, std::vector<std::string> runner)
    : runner_(std::move(runner)) {
  // The child runs in the disc folder; a relative path would not survive that.
  std::error_code ec;
  disc_ = std::filesystem::absolute(disc, ec);
  if (ec) disc_ = std::move(disc);
}

void ProgramStarter::start(std::string_view name) {
  StartedProgram p;
  p.name = std::string(name);
  if (const auto file = GameFiles(disc_).resolve(name); file && std::filesystem::is_regular_file(*file)) {
    p.path = file->string();
    p.started = spawn(p.path, p.pid);
    if (p.started) running_.push_back(p.pid);
  }
  started_.push_back(std::move(p));
}

bool ProgramStarter::spawn(const std::string& path, pid_t& pid) const {
  std::vector<std::string> words = runner_;
  words.push_back(path);
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  // The installers inherit nothing of ours but the standard streams.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawn_file_actions_addchdir_np(&actions, disc_.c_str());
  // A runner is a command found on the search path; a disc program is the file itself.
  const int result = runner_.empty() ? posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                                     : posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return result == 0;
}

void ProgramStarter::reap() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;  // ended (collected now) or no longer ours
  });
}

}  // namespace kestrel::launcher
