#pragma once
// Work too long for one frame (hashing a downloaded file) runs on a few
// worker threads; its completion runs on the main thread, in the EarlyUpdate phase of
// a later frame, in the order the work finished. The work itself must touch
// no engine or game state: it gets its inputs by value and hands back a result.
//
// A test reset waits for the work under way and drops completions not yet run.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class BackgroundJobs {
 public:
  static BackgroundJobs& Instance();
  ~BackgroundJobs();

  // work runs on the worker; done(result) runs later on the main thread.
  template <class R>
  void Run(std::function<R()> work, std::function<void(R)> done) {
    Post([work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
      auto result = std::make_shared<R>(work());
      return [done = std::move(done), result] { done(std::move(*result)); };
    });
  }

  // The completions of the work finished so far (the frame calls it).
  void Drain();
  // Blocks until every job posted so far has finished (tools, tests, exit).
  void WaitIdle();
  // Waits up to milliseconds for a completion to be ready (tools and loopback
  // tests, beside WebRequestManager::WaitAndPoll; the frame never waits).
  bool WaitFinished(int milliseconds);
  // Jobs posted whose completion has not run yet.
  std::size_t Pending() const;

 private:
  using Job = std::function<std::function<void()>()>;
  static constexpr std::size_t kMaxWorkers = 4;
  BackgroundJobs() = default;
  void Post(Job job);
  void Loop();
  void StartWorkers();
  void Reset();
  static void BeforeFork();
  static void AfterForkParent();
  static void AfterForkChild();

  mutable std::mutex mutex_;
  // Held by pointer: a child process made by fork() gets fresh ones.
  std::unique_ptr<std::condition_variable> wake_ = std::make_unique<std::condition_variable>();
  std::unique_ptr<std::condition_variable> done_ = std::make_unique<std::condition_variable>();
  std::deque<Job> queue_;
  std::deque<std::function<void()>> finished_;
  std::size_t running_ = 0;   // taken off the queue, not finished
  std::size_t pending_ = 0;   // posted, completion not yet run or dropped
  std::vector<std::thread*> workers_;  // started as work comes, up to kMaxWorkers
  std::uint64_t generation_ = 0;  // main thread only: bumped by each reset
  bool stopping_ = false;
};

}  // namespace engine
