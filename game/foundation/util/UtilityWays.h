#pragma once
// Time stamps (milliseconds from the framework's epoch), date spans and the
// festival period check.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"
#include "framework/LocalClock.h"
#include "game/foundation/util/SingleClass.h"

namespace Tolvane {

class UtilityWays : public SingleClass<UtilityWays> {
 public:
  using DateTime = GameFramework::LocalDateTime;

  int64_t GetCurTimeSpan() const;
  int64_t GetCurTimeSpanZero() const;
  DateTime GetCurDataTime() const;
  // |a - b| in whole seconds (truncated).
  int64_t GetGapTimeSec(DateTime a, DateTime b) const;
  int64_t GetCurGapTimeSec(DateTime date) const;
  int64_t GetCurGapTimeSec(int year, int month, int day, int hour, int minute, int second) const;
  // From the start day 00:00:00 to the end day 23:59:59 local, both included;
  // isOver when now is after the end.
  bool CheckCurDayInDuring_newYear(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay,
                                   bool& isOver) const;
  bool CheckCurDayInDuring_newYear(DateTime start, DateTime end, bool& isOver) const;

  // The pop-up entrance: scale 0.5 to 1 in 0.2 s (activating the object at
  // the first step), on real time unless keepTimeScale; one at a time, a new
  // call cuts the running one off.
  void UI_scaleShow(engine::Transform* obj, std::function<void()> onComplete, bool keepTimeScale);

 private:
  std::optional<engine::Tweener<float>> scaleTween_;
};

}  // namespace Tolvane
