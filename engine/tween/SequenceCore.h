#pragma once
// A timeline of nested tweens, intervals and callbacks. The sequence owns
// what it holds; nested tweens are driven by the sequence's play head and
// never by the manager. Endless loops of nested tweens play once.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() : TweenCore(true) { ease = Ease::Linear; }

  struct Item {
    double at = 0;
    std::unique_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    double Span() const { return tween ? tween->delay + tween->FullDuration() : 0; }
  };

  // Adds a tween (taken over) starting at the given time.
  void Add(std::unique_ptr<TweenCore> tween, double at);
  void AddCallback(std::function<void()> fn, double at);
  void Prepend(double interval);
  double lastAppendedAt = 0;  // where Join places the next tween

  std::vector<Item> items;

  // Marks the sequence and everything nested in it killed; nested tweens
  // get their OnKill.
  template <class F>
  void ForEachNested(F&& f) {
    for (auto& item : items) {
      if (!item.tween) continue;
      f(*item.tween);
      if (item.tween->isSequence) static_cast<SequenceCore&>(*item.tween).ForEachNested(f);
    }
  }

 protected:
  void Startup() override;
  void Render(int loopIndex, double loopPos) override;

 private:
  // Moves the timeline to local time `to`; callbacks fire only when it moves
  // forward and fire is set. False when interrupted.
  bool RenderTo(double to, bool fire);
  std::vector<size_t> order_;  // items by start time, stable
  double local_ = -1;          // -1: at the start, callbacks at 0 still due
  int lastLoop_ = 0;
};

}  // namespace engine::detail
