#pragma once
// An operation that finishes on a later frame: scene loads, bundle loads and
// asset requests, web requests. Producers and awaiters share it, so it is held
// by std::shared_ptr.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : progress_; }
  int Priority() const { return priority_; }
  void SetPriority(int p) { priority_ = p; }
  // Scene loads hold at 0.9 until this is true.
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool on) { allowActivation_ = on; }

  // Runs when the operation completes; at once when it already has.
  void OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) {
      fn(*this);
      return;
    }
    completed_.push_back(std::move(fn));
  }

  // --- for the producer ---
  void SetProgress(float p) { progress_ = p; }
  void Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& fn : callbacks) fn(*this);
  }

 private:
  bool done_ = false;
  bool allowActivation_ = true;
  float progress_ = 0.0f;
  int priority_ = 0;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
