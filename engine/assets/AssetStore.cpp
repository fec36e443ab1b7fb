#include "engine/assets/AssetStore.h"

#include <deque>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int kMappedBlockBytes = 256 * 1024;

struct Job {
  int frame;
  std::function<void()> run;
};

struct State {
  std::deque<Job> jobs;  // in the order queued, so by frame too
  int jobsPerFrame = AssetStore::kJobsPerFrame;
  std::vector<std::unique_ptr<Object>> orphans;
  std::vector<std::function<void()>> resets;
  bool started = false;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void AssetStore::EnsureStarted() {
  State& s = S();
  if (s.started) return;
  s.started = true;
#if defined(__GLIBC__)
  // A fixed threshold: the allocator's own one rises after each large free,
  // and the blocks it then keeps in the heap stay resident after an unload.
  ::mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
  FrameLoop::Instance().AddSystem(FramePhase::EarlyUpdate, [] { RunDue(); });
  FrameLoop::Instance().AddResetHandler([] {
    State& st = S();
    auto resets = st.resets;
    for (auto& r : resets) r();
    st.jobs.clear();
    st.orphans.clear();
    st.jobsPerFrame = kJobsPerFrame;
  });
}

void AssetStore::OnReset(std::function<void()> reset) { S().resets.push_back(std::move(reset)); }

void AssetStore::Schedule(std::function<void()> job) {
  EnsureStarted();
  S().jobs.push_back({Time::FrameCount(), std::move(job)});
}

void AssetStore::RunDue() {
  State& s = S();
  const int now = Time::FrameCount();
  // Jobs may schedule more jobs (queued behind, for a later frame) or reset
  // the store: each job leaves the queue before it runs.
  for (int ran = 0; !s.jobs.empty() && s.jobs.front().frame < now && (s.jobsPerFrame <= 0 || ran < s.jobsPerFrame);
       ++ran) {
    Job j = std::move(s.jobs.front());
    s.jobs.pop_front();
    j.run();
  }
}

void AssetStore::SetJobsPerFrame(int jobs) { S().jobsPerFrame = jobs; }
int AssetStore::JobsPerFrame() { return S().jobsPerFrame; }
std::size_t AssetStore::Pending() { return S().jobs.size(); }

void AssetStore::AddOrphans(std::vector<std::unique_ptr<Object>> objects) {
  for (auto& o : objects) {
    if (o) S().orphans.push_back(std::move(o));
  }
}

std::size_t AssetStore::FreeOrphans() {
  auto orphans = std::move(S().orphans);
  S().orphans.clear();
  return orphans.size();
}

}  // namespace engine
