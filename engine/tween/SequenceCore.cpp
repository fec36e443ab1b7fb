/*
 * Plays a timeline by moving a play head across its items. The add methods place items and stretch
 * the duration, and Startup then fixes the order in which they are visited. Render converts a loop
 * number and position into local time and lets RenderTo sweep there, passing positions on to
 * nested tweens. The last local time and loop are kept between calls, since they decide the
 * direction and which callbacks are due.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <numeric>

namespace engine::detail {

void SequenceCore::Add(std::unique_ptr<TweenCore> tween, double at) {
  tween->parent = this;
  // Has to precede Span, which reads the full duration.
  if (tween->loops < 0) tween->loops = 1;
  tween->playing = true;
  Item item;
  item.at = std::max(0.0, at);
  item.tween = std::move(tween);
  lastAppendedAt = item.at;
  duration = std::max(duration, item.at + item.Span());
  items.push_back(std::move(item));
}

// Leaves lastAppendedAt alone, so Join still refers to the last tween.
void SequenceCore::AddCallback(std::function<void()> fn, double at) {
  Item item;
  item.at = std::max(0.0, at);
  item.callback = std::move(fn);
  duration = std::max(duration, item.at);
  items.push_back(std::move(item));
}

void SequenceCore::Prepend(double interval) {
  if (interval <= 0) return;
  for (auto& item : items) item.at += interval;
  lastAppendedAt += interval;
  duration += interval;
}

// Sorts indices rather than items; equal times keep the order in which they were added.
void SequenceCore::Startup() {
  order_.resize(items.size());
  std::iota(order_.begin(), order_.end(), size_t{0});
  std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return items[a].at < items[b].at; });
}

bool SequenceCore::RenderTo(double to, bool fire) {
  // Callbacks and nested tweens can kill or render this sequence again. A changed serial reveals
  // that, and the outer sweep then stops before overwriting local_.
  const std::uint64_t serial = renderSerial;
  auto interrupted = [&] { return killed || renderSerial != serial; };
  const double from = local_;
  if (to >= from) {
    for (size_t i : order_) {
      Item& item = items[i];
      if (item.callback) {
        // A callback at the very start waits for the play head to leave it,
        // so rewinding onto it does not run it twice.
        if (fire && from < item.at && item.at <= to && (to > 0 || duration <= 0)) {
          Invoke(item.callback);
          if (interrupted()) return false;
        }
        continue;
      }
      TweenCore& t = *item.tween;
      if (t.killed) continue;
      const double begin = item.at + t.delay;
      const double target = std::clamp(to - begin, 0.0, t.FullDuration());
      // A tween starts once the head reaches it, even if the sweep passes its end. With begin 1.5
      // and full duration 2, moving to 2 gives position 0.5, and moving to 5 gives 2. Finished
      // tweens are not rendered again.
      if (t.started ? t.position != target : to >= begin) {
        if (t.TargetGone()) continue;
        t.Goto(target);
        if (interrupted()) return false;
      }
    }
  } else {
    // Unwinds in reverse, so where several tweens drive one property, the earliest has the last
    // word.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      Item& item = items[*it];
      if (!item.tween || item.tween->killed || !item.tween->started || item.tween->TargetGone()) continue;
      TweenCore& t = *item.tween;
      const double target = std::clamp(to - (item.at + t.delay), 0.0, t.FullDuration());
      if (t.position != target) {
        t.Goto(target);
        if (interrupted()) return false;
      }
    }
  }
  // Back at the start of a timeline: callbacks at 0 are due again.
  local_ = (to > 0 || duration <= 0) ? to : -1;
  return true;
}

void SequenceCore::Render(int loopIndex, double loopPos) {
  const bool yoyo = loopType == LoopType::Yoyo;
  auto localAt = [&](int loop, double pos) {
    // With duration 3, position 1 of an odd yoyo loop is local time 2.
    double local = (yoyo && (loop & 1)) ? duration - pos : pos;
    if (duration > 0 && ease != Ease::Linear) local = EasedProgress(static_cast<float>(local / duration)) * duration;
    return local;
  };
  if (loopIndex > lastLoop_) {
    // Finish the loop that was playing, then start the new one afresh.
    const bool wasBackward = yoyo && (lastLoop_ & 1);
    if (!RenderTo(wasBackward ? 0 : duration, !wasBackward)) return;
    // The silent rewind makes callbacks at 0 due again. A yoyo loop needs none, as it begins where
    // the previous one ended.
    if (!yoyo && !RenderTo(0, false)) return;
  } else if (loopIndex < lastLoop_) {
    // Going back (restart, rewind): unwind to the start.
    if (!RenderTo(0, false)) return;
  }
  // Set before the final sweep, because a callback in it may render again and must compare against
  // this loop.
  lastLoop_ = loopIndex;
  RenderTo(localAt(loopIndex, loopPos), true);
}

}  // namespace engine::detail
