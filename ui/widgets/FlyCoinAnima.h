#pragma once
// The coin-fly effect: the coins under a root burst a little apart, then fly
// to a counter icon on unscaled time; when the slowest arrives the caller's
// action runs and the group hides and resets for the next run.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"

namespace GameFramework {

class FlyCoinAnima {
 public:
  FlyCoinAnima(engine::GameObject* coinRoot, engine::Transform* target, std::function<void()> onStart,
               std::function<void()> onOver);
  FlyCoinAnima(engine::GameObject* coinRoot, engine::Vector3 targetPos, std::function<void()> onStart,
               std::function<void()> onOver);
  ~FlyCoinAnima();
  FlyCoinAnima(const FlyCoinAnima&) = delete;
  FlyCoinAnima& operator=(const FlyCoinAnima&) = delete;

  void StartFlyCoin();
  void KillAnimaSqe();
  void UpdateTargetPos(engine::Vector3 position) { targetPos_ = position; }
  void SetAfterCoinFlyCom(std::function<void()> action) { onOver_ = std::move(action); }
  bool IsRunning() const { return running_; }

  float minFlyTime = 0.5f;
  float maxFlyTime = 0.7f;

 private:
  void Finish();

  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::Transform> target_;
  engine::Vector3 targetPos_{};
  std::function<void()> onStart_, onOver_;
  engine::Sequence sequence_;
  bool running_ = false;
  std::vector<engine::Ref<engine::RectTransform>> rects_;
  // The sequence's completion may come after this object is gone.
  std::shared_ptr<FlyCoinAnima*> self_ = std::make_shared<FlyCoinAnima*>(this);
};

}  // namespace GameFramework
