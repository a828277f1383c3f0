#include "forge/work_pool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

#include "forge/inputs.h"

namespace kestrel::forge {

namespace {
unsigned& sharedCores() {
  static unsigned cores = 0;
  return cores;
}

// One call of parallelFor: the next index to hand out and how many have
// ended. Helpers that start after the last index was handed out find
// nothing to do; the shared pointer keeps the batch alive for them.
struct Batch {
  std::size_t count = 0;
  const std::function<void(std::size_t)>* fn = nullptr;
  InputLog* log = nullptr;
  std::function<void()> ended;  // wakes the caller when the last call has ended
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::atomic<bool> failed{false};
  std::mutex lock;
  std::exception_ptr failure;

  void work() {
    const InputLogScope scope(log);
    for (std::size_t i = next++; i < count; i = next++) {
      if (!failed) {
        try {
          (*fn)(i);
        } catch (...) {
          std::lock_guard hold(lock);
          if (!failure) failure = std::current_exception();
          failed = true;
        }
      }
      if (++done == count) ended();
    }
  }
};
}  // namespace

unsigned usableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

WorkPool::WorkPool(unsigned threads) {
  for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
}

WorkPool::~WorkPool() {
  {
    std::lock_guard hold(lock_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& w : workers_) w.join();
}

void WorkPool::submit(std::function<void()> task) {
  {
    std::lock_guard hold(lock_);
    tasks_.push_back(std::move(task));
  }
  ready_.notify_one();
}

void WorkPool::work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock hold(lock_);
      ready_.wait(hold, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}

void WorkPool::parallelFor(std::size_t count, const std::function<void(std::size_t)>& fn) {
  if (count == 0) return;
  auto batch = std::make_shared<Batch>();
  batch->count = count;
  batch->fn = &fn;
  batch->log = currentInputLog();
  batch->ended = [this] {
    { const std::lock_guard hold(lock_); }
    ready_.notify_all();
  };
  const std::size_t helpers = std::min<std::size_t>(count - 1, workers_.size());
  for (std::size_t h = 0; h < helpers; ++h) submit([batch] { batch->work(); });
  batch->work();
  // While the batch's last calls end on other threads, this thread takes up
  // the work waiting in the pool (another kind, the pieces of one), so no
  // core idles while there is work.
  std::unique_lock hold(lock_);
  while (batch->done < count) {
    if (tasks_.empty()) {
      ready_.wait(hold);
      continue;
    }
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    hold.unlock();
    task();
    hold.lock();
  }
  hold.unlock();
  if (batch->failure) std::rethrow_exception(batch->failure);
}

WorkPool& WorkPool::shared() {
  static WorkPool pool(std::max(1u, sharedCores() != 0 ? sharedCores() : usableCores()) - 1);
  return pool;
}

void WorkPool::setCores(unsigned cores) { sharedCores() = cores; }

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& fn) {
  WorkPool::shared().parallelFor(count, fn);
}

}  // namespace kestrel::forge
