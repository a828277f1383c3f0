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
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex lock;
  std::condition_variable allDone;
  std::size_t done = 0;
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
      std::lock_guard hold(lock);
      if (++done == count) allDone.notify_all();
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
  const std::size_t helpers = std::min<std::size_t>(count - 1, workers_.size());
  for (std::size_t h = 0; h < helpers; ++h) submit([batch] { batch->work(); });
  batch->work();
  std::unique_lock hold(batch->lock);
  batch->allDone.wait(hold, [&] { return batch->done == count; });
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
