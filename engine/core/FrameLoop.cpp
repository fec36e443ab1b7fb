#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

FrameLoop& FrameLoop::Instance() {
  static FrameLoop loop;
  return loop;
}

int FrameLoop::AddSystem(FramePhase phase, std::function<void()> run, int order) {
  auto& list = phases_[static_cast<int>(phase)];
  System s{nextId_++, order, seq_++, std::move(run)};
  auto at = std::upper_bound(list.begin(), list.end(), s, [](const System& a, const System& b) {
    return a.order < b.order || (a.order == b.order && a.seq < b.seq);
  });
  list.insert(at, std::move(s));
  return s.id;
}

void FrameLoop::RemoveSystem(int id) {
  for (auto& list : phases_) {
    std::erase_if(list, [id](const System& s) { return s.id == id; });
  }
}

void FrameLoop::AddResetHandler(std::function<void()> reset) { resets_.push_back(std::move(reset)); }

void FrameLoop::ResetAll() {
  // Copy: a reset handler may register further systems or handlers.
  auto resets = resets_;
  for (auto& r : resets) r();
  Time::Reset();
}

void FrameLoop::RunPhase(FramePhase phase) {
  current_ = phase;
  // Systems are long-lived; copy the callables so a system may add or remove
  // systems while it runs without invalidating the walk.
  auto list = phases_[static_cast<int>(phase)];
  for (auto& s : list) s.run();
}

void FrameLoop::RunFrame(double realDelta) {
  inFrame_ = true;
  Time::Advance(realDelta);
  for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p) RunPhase(static_cast<FramePhase>(p));
  inFrame_ = false;
}

}  // namespace engine
