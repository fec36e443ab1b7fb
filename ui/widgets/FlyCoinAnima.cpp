/*
 * Runs one coin burst at a time as a single tween sequence. StartFlyCoin gathers the rects under
 * the root and gives each coin its own path and duration, and the sequence's completion calls
 * Finish, which resets state for the next run. running_ guards against overlapping runs, and self_
 * lets a late completion find out that the object is gone.
 */
#include "ui/widgets/FlyCoinAnima.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameFramework {

// With a live target its position is read at start; UpdateTargetPos has an effect when there is
// none.
FlyCoinAnima::FlyCoinAnima(engine::GameObject* coinRoot, engine::Transform* target, std::function<void()> onStart,
                           std::function<void()> onOver)
    : root_(coinRoot), target_(target), onStart_(std::move(onStart)), onOver_(std::move(onOver)) {}

FlyCoinAnima::FlyCoinAnima(engine::GameObject* coinRoot, engine::Vector3 targetPos, std::function<void()> onStart,
                           std::function<void()> onOver)
    : root_(coinRoot), targetPos_(targetPos), onStart_(std::move(onStart)), onOver_(std::move(onOver)) {}

FlyCoinAnima::~FlyCoinAnima() {
  *self_ = nullptr;
  // self_ is nulled first, so a completion fired from here on does nothing.
  if (sequence_.IsActive()) sequence_.Kill(false);
}

void FlyCoinAnima::StartFlyCoin() {
  if (running_) return;
  // Runs before the root is checked, so onStart_ is called even when the root is gone.
  if (onStart_) onStart_();
  if (!root_) return;
  root_->SetActive(true);
  rects_.clear();
  for (auto* rt : root_->GetComponentsInChildren<engine::RectTransform>()) rects_.emplace_back(rt);

  sequence_ = engine::Tweens::NewSequence();
  sequence_.Pause();
  engine::Transform* rootTf = &root_->transform();
  for (auto& ref : rects_) {
    engine::RectTransform* coin = ref.Get();
    // The root may be in the gathered rects, and moving it would drag the coins along.
    if (!coin || coin == rootTf) continue;
    float angle = engine::Random::Range(0.0f, 360.0f) * 3.14159265f / 180.0f;
    engine::Vector3 from = coin->position();
    // The burst point lies one unit from the start in a random direction; 90 degrees gives an
    // offset of (0, 1).
    engine::Vector3 burst = from + engine::Vector3{std::cos(angle), std::sin(angle), 0.0f};
    engine::Vector3 end = target_ ? target_->position() : targetPos_;
    float duration = engine::Random::Range(minFlyTime, maxFlyTime);
    // Inserting at time 0 makes the coins fly together, so the sequence lasts as long as its
    // longest path.
    sequence_.Insert(0.0f, engine::TweenPath(coin, {burst, end}, duration));
  }
  std::weak_ptr<FlyCoinAnima*> self = self_;
  sequence_.OnComplete([self] {
    if (auto p = self.lock(); p && *p) (*p)->Finish();
  });
  sequence_.SetAutoKill(true);
  sequence_.SetUpdate(true);  // flies while the game is paused
  running_ = true;
  sequence_.Play();
}

void FlyCoinAnima::Finish() {
  // running_ is still true here, so a StartFlyCoin call made inside onOver_ returns at once.
  if (onOver_) onOver_();
  if (root_) root_->SetActive(false);
  for (auto& ref : rects_) {
    if (!ref) break;
    ref->SetAnchoredPosition({0.0f, 0.0f});
  }
  sequence_ = engine::Sequence();
  running_ = false;
}

// Ends the run without calling Finish, so the root is not hidden and the coins are not reset here.
void FlyCoinAnima::KillAnimaSqe() {
  if (!running_) return;
  if (sequence_.IsActive()) sequence_.Kill(false);
  sequence_ = engine::Sequence();
  running_ = false;
}

}  // namespace GameFramework
