#pragma once

// The forge's threads: one pool as large as the cores the process may run
// on. The generators run on it side by side, and a generator whose work
// splits (a map at a time, a track at a time) hands the pieces to the same
// pool, so the machine is kept busy without more threads than cores.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrel::forge {

// The cores this process may run on (taskset and cgroups included).
unsigned usableCores();

class WorkPool {
 public:
  // With no threads, parallelFor runs everything on its caller.
  explicit WorkPool(unsigned threads);
  ~WorkPool();
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  unsigned threads() const { return static_cast<unsigned>(workers_.size()); }
  void submit(std::function<void()> task);

  // Runs fn(0) .. fn(count - 1), on this thread and on any of the pool's
  // threads that fall idle, and returns when all have ended. The calls share
  // the calling thread's input log. The first exception thrown is thrown
  // again here, once the calls already started have ended; the calls not yet
  // started are not made.
  void parallelFor(std::size_t count, const std::function<void(std::size_t)>& fn);

  // The process's pool, made on first use. Its callers work too, so it has
  // one thread fewer than the cores to keep busy: usableCores() unless
  // setCores said otherwise before.
  static WorkPool& shared();
  static void setCores(unsigned cores);

 private:
  void work();

  std::mutex lock_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// WorkPool::shared().parallelFor(count, fn).
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& fn);

}  // namespace kestrel::forge
