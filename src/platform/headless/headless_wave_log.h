#pragma once

#include <vector>

namespace kestrel {

// The headless stand-in for playing a WAVE resource: nothing sounds, the
// numbers asked for are kept in order for the run's dump.
class HeadlessWaveLog {
 public:
  void play(int id) { played_.push_back(id); }
  const std::vector<int>& played() const { return played_; }

 private:
  std::vector<int> played_;
};

}  // namespace kestrel
