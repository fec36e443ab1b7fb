#include "engine/assets/AssetStore.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Job {
  int frame;
  std::function<void()> run;
};

struct State {
  std::vector<Job> jobs;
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
  FrameLoop::Instance().AddSystem(FramePhase::EarlyUpdate, [] { RunDue(); });
  FrameLoop::Instance().AddResetHandler([] {
    State& st = S();
    auto resets = st.resets;
    for (auto& r : resets) r();
    st.jobs.clear();
    st.orphans.clear();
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
  // Jobs may schedule more jobs; those wait for a later frame.
  std::vector<Job> due;
  std::vector<Job> keep;
  for (auto& j : s.jobs) (j.frame < now ? due : keep).push_back(std::move(j));
  s.jobs = std::move(keep);
  for (auto& j : due) j.run();
}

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
