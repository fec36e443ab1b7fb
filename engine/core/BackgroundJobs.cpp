#include "engine/core/BackgroundJobs.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>

#include "engine/core/FrameLoop.h"

namespace engine {

BackgroundJobs& BackgroundJobs::Instance() {
  static BackgroundJobs jobs;
  [[maybe_unused]] static const bool hooked = [] {
    FrameLoop::Instance().AddSystem(FramePhase::EarlyUpdate, [] { Instance().Drain(); });
    FrameLoop::Instance().AddResetHandler([] { Instance().Reset(); });
    pthread_atfork(&BeforeFork, &AfterForkParent, &AfterForkChild);
    return true;
  }();
  return jobs;
}

BackgroundJobs::~BackgroundJobs() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_->notify_all();
  for (std::thread* w : workers_) {
    if (w->joinable()) w->join();
    delete w;
  }
}

void BackgroundJobs::Post(Job job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    ++pending_;
    StartWorkers();
  }
  wake_->notify_one();
}

// Called with the lock held: one worker per job waiting or running, up to the most.
void BackgroundJobs::StartWorkers() {
  static const std::size_t most =
      std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, kMaxWorkers);
  while (workers_.size() < most && workers_.size() < queue_.size() + running_)
    workers_.push_back(new std::thread([this] { Loop(); }));
}

void BackgroundJobs::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_->wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    std::function<void()> done = job();
    job = nullptr;  // its captures go on this thread, before the main thread hears of it
    lock.lock();
    finished_.push_back(std::move(done));
    --running_;
    done_->notify_all();
  }
}

void BackgroundJobs::Drain() {
  std::deque<std::function<void()>> ready;
  const std::uint64_t generation = generation_;
  {
    std::lock_guard lock(mutex_);
    if (finished_.empty()) {
      if (!queue_.empty()) StartWorkers();  // a child process after fork() starts its own
      return;
    }
    ready.swap(finished_);
  }
  for (auto& done : ready) {
    if (generation_ != generation) return;  // a reset inside an earlier completion dropped these
    {
      std::lock_guard lock(mutex_);
      --pending_;
    }
    if (done) done();
  }
}

void BackgroundJobs::WaitIdle() {
  std::unique_lock lock(mutex_);
  if (!queue_.empty()) StartWorkers();
  done_->wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

bool BackgroundJobs::WaitFinished(int milliseconds) {
  std::unique_lock lock(mutex_);
  if (pending_ == 0) return false;
  if (!queue_.empty()) StartWorkers();
  return done_->wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return !finished_.empty(); });
}

std::size_t BackgroundJobs::Pending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

void BackgroundJobs::Reset() {
  WaitIdle();
  std::lock_guard lock(mutex_);
  finished_.clear();
  pending_ = 0;
  ++generation_;
}

void BackgroundJobs::BeforeFork() { Instance().mutex_.lock(); }

void BackgroundJobs::AfterForkParent() { Instance().mutex_.unlock(); }

// The child has only the forking thread: the workers, and whatever jobs they
// were running, stay with the parent. Jobs still queued run on new workers.
void BackgroundJobs::AfterForkChild() {
  BackgroundJobs& j = Instance();
  // The parent's threads and the waits they may be in are not ours to join or
  // free in this process: kept where a leak check still sees them.
  struct Orphans {
    std::vector<std::thread*> threads;
    std::vector<std::unique_ptr<std::condition_variable>> waits;
  };
  static auto* orphans = new Orphans();
  orphans->threads.insert(orphans->threads.end(), j.workers_.begin(), j.workers_.end());
  j.workers_.clear();
  orphans->waits.push_back(std::move(j.wake_));
  orphans->waits.push_back(std::move(j.done_));
  j.wake_ = std::make_unique<std::condition_variable>();
  j.done_ = std::make_unique<std::condition_variable>();
  j.pending_ -= j.running_;
  j.running_ = 0;
  j.mutex_.unlock();
}

}  // namespace engine
