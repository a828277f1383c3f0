#include "launcher/program_starter.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "launcher/stand_in_programs.h"
#include "support/headless_rig.h"

namespace kestrel::launcher {
namespace {

using kestrel::testing::TempFolder;
using testing::waitForNote;
using testing::writeStandIn;

// Resolves symbolic links, as the folder a child reports may be spelled differently from the
// temporary path the test holds.
std::string canonicalName(const std::filesystem::path& p) { return std::filesystem::canonical(p).string(); }

TEST(ProgramStarter, FindsTheProgramRegardlessOfCaseAndRunsItInTheDiscFolder) {
  TempFolder disc;
  writeStandIn(disc / "SETUP.EXE", disc / "note");
  ProgramStarter starter(disc.path(), {});
  starter.start("Setup.exe");
  ASSERT_EQ(starter.started().size(), 1u);
  EXPECT_TRUE(starter.started()[0].started);
  // The path keeps the disc's spelling, not the one asked for.
  EXPECT_EQ(starter.started()[0].path, (disc / "SETUP.EXE").string());
  const auto note = waitForNote(disc / "note");
  ASSERT_TRUE(note);
  EXPECT_EQ(*note, canonicalName(disc.path()) + "|");
}

TEST(ProgramStarter, StartsThroughTheRunnerWhenOneIsSet) {
  TempFolder disc, tools;
  writeStandIn(disc / "dx61kor.exe", disc / "wrong");  // must not run by itself
  writeStandIn(tools / "loader", tools / "note");
  ProgramStarter starter(disc.path(), {(tools / "loader").string(), "--quiet"});
  starter.start("dx61kor.exe");
  EXPECT_TRUE(starter.started()[0].started);
  const auto note = waitForNote(tools / "note");
  ASSERT_TRUE(note);
  // The runner gets its own arguments first and the program's full path last, and it works in the
  // disc folder, not in its own.
  EXPECT_EQ(*note, canonicalName(disc.path()) + "|--quiet " + (disc / "dx61kor.exe").string());
  EXPECT_FALSE(std::filesystem::exists(disc / "wrong"));
}

// A folder name full of shell syntax stays a name: nothing in it runs.
TEST(ProgramStarter, NoShellSeesTheFolderName) {
  TempFolder parent;
  const auto disc = parent / "a b;touch pwned;$(touch pwned2)";
  std::filesystem::create_directories(disc);
  writeStandIn(disc / "indeo51.exe", parent / "note");
  const auto here = std::filesystem::current_path();
  // A shell would create the files relative to a working folder, so this one is set to a place the
  // checks below can look in.
  std::filesystem::current_path(parent.path());
  ProgramStarter starter(disc, {});
  starter.start("indeo51.exe");
  ASSERT_TRUE(waitForNote(parent / "note"));
  EXPECT_FALSE(std::filesystem::exists(parent / "pwned"));
  EXPECT_FALSE(std::filesystem::exists(disc / "pwned"));
  EXPECT_FALSE(std::filesystem::exists(parent / "pwned2"));
  std::filesystem::current_path(here);
}

TEST(ProgramStarter, AProgramThatCannotStartIsPassedOverSilently) {
  TempFolder disc;
  std::ofstream(disc / "indeo51.exe") << "not a program";  // not executable
  std::filesystem::create_directories(disc / "dx61kor.exe");  // a folder of that name
  ProgramStarter starter(disc.path(), {});
  // This has to come before Setup.exe is written further down, or the name would be found.
  starter.start("Setup.exe");  // not on the disc
  starter.start("indeo51.exe");
  starter.start("dx61kor.exe");
  ProgramStarter noRunner(disc.path(), {"/nonexistent/loader"});
  std::ofstream(disc / "Setup.exe") << "#!/bin/sh\n";
  // The program exists this time, so the missing runner alone makes the start fail.
  noRunner.start("Setup.exe");
  for (const auto* s : {&starter, &noRunner}) {
    for (const auto& p : s->started()) EXPECT_FALSE(p.started) << p.name;
    EXPECT_EQ(s->running(), 0u);
  }
  // An empty path means the name was not found. A file that was found but could not be run keeps
  // its path.
  EXPECT_EQ(starter.started()[0].path, "");
  EXPECT_EQ(starter.started()[1].path, (disc / "indeo51.exe").string());
}

TEST(ProgramStarter, LeavesNoZombieAndNoOpenFileBehind) {
  TempFolder disc;
  const int fd = ::open((disc / "open-file").c_str(), O_CREAT | O_WRONLY, 0600);  // inheritable
  // Descriptors 0 to 2 are the standard streams, which a child may rightly share, so the probe
  // must be a higher one.
  ASSERT_GE(fd, 3);
  const std::string check =
      "if [ -e /proc/$$/fd/" + std::to_string(fd) + " ]; then echo inherited > '" + (disc / "fd").string() + "'; fi\n";
  writeStandIn(disc / "Setup.exe", disc / "note", check);
  ProgramStarter starter(disc.path(), {});
  starter.start("Setup.exe");
  ASSERT_TRUE(waitForNote(disc / "note"));
  const pid_t pid = starter.started()[0].pid;
  // Polls for at most 500 * 10 ms, about five seconds, because the child may still be ending after
  // its note is written.
  for (int i = 0; i < 500 && starter.running() > 0; ++i) {
    starter.reap();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(starter.running(), 0u);
  // Already collected: nothing is left to wait for.
  int status = 0;
  // ECHILD shows that the starter has already waited for this child. WNOHANG keeps the test from
  // hanging if it has not.
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  EXPECT_FALSE(std::filesystem::exists(disc / "fd"));
  ::close(fd);
}

}  // namespace
}  // namespace kestrel::launcher
