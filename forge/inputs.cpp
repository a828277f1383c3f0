/*
 * Collects the files read on behalf of a generator, using a thread-local pointer to find the log
 * and a mutex in the log because several threads may share it.
 */
#include "forge/inputs.h"

namespace kestrel::forge {

namespace {
thread_local InputLog* current = nullptr;
}  // namespace

void InputLog::note(const std::filesystem::path& file) {
  std::lock_guard hold(lock_);
  files_.insert(file);
}

std::vector<std::filesystem::path> InputLog::files() const {
  std::lock_guard hold(lock_);
  return {files_.begin(), files_.end()};
}

void noteInput(const std::filesystem::path& file) {
  if (current != nullptr) current->note(file);
}

InputLog* currentInputLog() { return current; }

// Scopes nest: each restores the log it found, so they must end in reverse order on the thread
// that opened them.
InputLogScope::InputLogScope(InputLog* log) : previous_(current) { current = log; }
InputLogScope::~InputLogScope() { current = previous_; }

}  // namespace kestrel::forge
