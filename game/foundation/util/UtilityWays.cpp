/*
 * Turns clock readings into millisecond stamps, measures gaps between dates, checks a period and
 * runs a scale animation for UI objects. The overloads taking civil fields build a DateTime and
 * hand it to the overload that does the work. scaleTween_ is what one animation call leaves for
 * the next.
 */
#include "game/foundation/util/UtilityWays.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/TimeHelper.h"

namespace Tolvane {

using GameFramework::LocalClock;
using GameFramework::TimeHelper;

int64_t UtilityWays::GetCurTimeSpan() const { return TimeHelper::ToTimestampLong(LocalClock::Now()); }

// Reads UTC from the system clock instead of LocalClock, then uses the same stamp conversion.
int64_t UtilityWays::GetCurTimeSpanZero() const {
  auto utc = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return TimeHelper::ToTimestampLong(DateTime{utc.count()});
}

UtilityWays::DateTime UtilityWays::GetCurDataTime() const { return TimeHelper::ToDateTime(GetCurTimeSpan()); }

int64_t UtilityWays::GetGapTimeSec(DateTime a, DateTime b) const {
  int64_t d = TimeHelper::ToTimestampLong(a) - TimeHelper::ToTimestampLong(b);
  // The sign is dropped before dividing, so argument order doesn't matter; 1999 ms gives 1.
  return (d < 0 ? -d : d) / 1000;
}

int64_t UtilityWays::GetCurGapTimeSec(DateTime date) const { return GetGapTimeSec(LocalClock::Now(), date); }

int64_t UtilityWays::GetCurGapTimeSec(int year, int month, int day, int hour, int minute, int second) const {
  return GetCurGapTimeSec(DateTime::FromCivil(year, month, day, hour, minute, second));
}

bool UtilityWays::CheckCurDayInDuring_newYear(int sy, int sm, int sd, int ey, int em, int ed, bool& isOver) const {
  return CheckCurDayInDuring_newYear(DateTime::FromCivil(sy, sm, sd, 0, 0, 0), DateTime::FromCivil(ey, em, ed, 23, 59, 59),
                                     isOver);
}

bool UtilityWays::CheckCurDayInDuring_newYear(DateTime start, DateTime end, bool& isOver) const {
  // Whole seconds: the end second itself is inside.
  int64_t now = LocalClock::Now().ms / 1000;
  isOver = now > end.ms / 1000;
  return now >= start.ms / 1000 && now <= end.ms / 1000;
}

void UtilityWays::UI_scaleShow(engine::Transform* obj, std::function<void()> onComplete, bool keepTimeScale) {
  // The running tween is stopped before the null check, so a call with a null obj just cancels it.
  if (scaleTween_) scaleTween_->Kill();
  scaleTween_.reset();
  if (!obj) return;
  obj->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
  // The start callback runs later, so it holds a Ref and checks it instead of keeping a raw
  // pointer.
  engine::Ref<engine::GameObject> target(&obj->gameObject());
  auto tween = engine::TweenScale(obj, 1.0f, 0.2f);
  tween.SetUpdate(!keepTimeScale);
  tween.OnStart([target] {
    if (engine::GameObject* go = target.Get(); go && !go->activeSelf()) go->SetActive(true);
  });
  tween.OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  scaleTween_ = tween;
}

}  // namespace Tolvane
