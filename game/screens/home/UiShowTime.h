#pragma once
// The homes' show count-down: one delayed call at a time, in engine seconds;
// a start while one runs is ignored.

#include <functional>
#include <utility>

#include "engine/tween/Tweens.h"

namespace Tolvane {

class UiShowTime {
 public:
  explicit UiShowTime(float seconds) : seconds_(seconds) {}
  UiShowTime(const UiShowTime&) = delete;
  UiShowTime& operator=(const UiShowTime&) = delete;
  ~UiShowTime() { tween_.Kill(); }

  void Start(std::function<void()> done) {
    if (tween_.IsActive()) return;
    tween_ = engine::Tweens::DelayedCall(seconds_, [this, done = std::move(done)] {
      auto run = done;  // the handle below may hold the last copy
      tween_ = {};
      if (run) run();
    });
  }
  void Stop() {
    tween_.Kill();
    tween_ = {};
  }
  bool Running() const { return tween_.IsActive(); }
  float seconds() const { return seconds_; }

 private:
  float seconds_;
  engine::Tween tween_;
};

}  // namespace Tolvane
