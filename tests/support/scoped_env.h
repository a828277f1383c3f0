#pragma once

// An environment variable set, or unset, for one scope: the settings file's
// place and the home it expands come from the environment.

#include <cstdlib>
#include <optional>
#include <string>

namespace kestrel::testing {

class ScopedEnv {
 public:
  // Sets `name` to `value`, or unsets it for nullptr, until the end of the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace kestrel::testing
