/*
 * Finds which kinds are stale, forges them in parallel and adds up the results. runForge checks
 * each kind's stamp in turn, marks the current ones skipped and queues the rest as jobs. forgeKind
 * then does one job: it drops the old stamp, runs the generator, checks the file count and writes
 * a new stamp. A job fills only its own KindResult, so the lock guards just the shared failure.
 */
#include "forge/runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "forge/stamp.h"
#include "forge/work_pool.h"

namespace kestrel::forge {

namespace {
std::string seconds(double s) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f s", s);
  return b;
}

// Forges one kind into its own Output (its files and inputs are its stamp)
// and writes the stamp once everything is written.
void forgeKind(const ForgeRun& run, const Generator& g, KindResult& result) {
  const auto stamp = stampFile(run.out, g.name);
  // Removed before the generator runs, so a run that throws or is cut off leaves no stamp vouching
  // for half-finished files.
  std::filesystem::remove(stamp);
  const auto started = std::chrono::steady_clock::now();
  Output out(run.out);
  if (run.progress) out.onFile([&](const std::string& path) { run.progress->file(g.name, path); });
  {
    const InputLogScope scope(&out.inputs());
    g.run(out);
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  result.files = out.written() + out.unchanged();
  result.written = out.written();
  // The progress total is summed from files(), so a generator that miscounts is an error, thrown
  // before any stamp is written.
  if (result.files != g.files())
    throw std::logic_error(std::string(g.name) + " wrote " + std::to_string(result.files) + " files but counts " +
                           std::to_string(g.files()));
  Stamp s;
  s.build = run.build;
  s.seconds = result.seconds;
  for (const auto& file : out.inputs().files()) {
    const auto r = recordInput(file);
    if (!r) throw std::runtime_error(std::string(g.name) + ": cannot read back " + file.string());
    s.inputs.push_back(*r);
  }
  s.files = out.files();
  writeStamp(stamp, s);
}
}  // namespace

ForgeSummary runForge(const ForgeRun& run) {
  ForgeSummary summary;
  // Sized once, before the loop, because the jobs keep pointers to these elements and growing the
  // vector would invalidate them.
  summary.kinds.resize(run.kinds.size());
  struct Job {
    const Generator* g;
    KindResult* result;
    double lastSeconds;
  };
  std::vector<Job> jobs;
  int total = 0;
  for (std::size_t i = 0; i < run.kinds.size(); ++i) {
    const Generator& g = *run.kinds[i];
    KindResult& r = summary.kinds[i];
    r.name = std::string(g.name);
    const auto stamp = readStamp(stampFile(run.out, g.name));
    if (stamp && !run.force) {
      r.why = whyStale(*stamp, run.build, run.out);
      if (r.why.empty()) {
        r.skipped = true;
        r.files = static_cast<int>(stamp->files.size());
        summary.current += r.files;
        if (run.progress) run.progress->line(r.name + ": up to date, " + std::to_string(r.files) + " files");
        continue;
      }
    }
    // The longest kinds start first, so that the last to end is a short one.
    jobs.push_back({&g, &r, stamp ? stamp->seconds : std::numeric_limits<double>::infinity()});
    total += g.files();
  }
  // A kind without a stamp counts as infinitely long and goes first: last times of 2.0, none and
  // 9.5 run as none, 9.5, 2.0. Ties keep the run's order.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.lastSeconds > b.lastSeconds; });
  if (jobs.empty()) return summary;

  if (run.progress) {
    for (const Job& j : jobs)
      if (!j.result->why.empty()) run.progress->line(j.result->name + ": forging again, " + j.result->why);
    run.progress->start(total);
  }
  std::mutex lock;
  std::exception_ptr failure;
  // Each kind is one piece of work on the pool; the pieces a kind splits its
  // own work into join the same pool.
  parallelFor(jobs.size(), [&](std::size_t i) {
    {
      std::lock_guard hold(lock);
      // After a failure, jobs not yet begun return at once, while those already running go on to
      // their end.
      if (failure) return;
    }
    KindResult& r = *jobs[i].result;
    try {
      forgeKind(run, *jobs[i].g, r);
    } catch (...) {
      std::lock_guard hold(lock);
      // Only the first failure is kept; later ones are dropped.
      if (!failure) failure = std::current_exception();
      return;
    }
    if (run.progress)
      run.progress->line(r.name + ": " + std::to_string(r.files) + " files, " + std::to_string(r.written) +
                         " written, " + seconds(r.seconds));
  });
  // Comes before the rethrow so that the bar's line is ended on failure too.
  if (run.progress) run.progress->finish();
  if (failure) std::rethrow_exception(failure);
  // Skipped kinds have no job, so their files count only in current.
  for (const Job& j : jobs) {
    summary.written += j.result->written;
    summary.unchanged += j.result->files - j.result->written;
  }
  return summary;
}

}  // namespace kestrel::forge
