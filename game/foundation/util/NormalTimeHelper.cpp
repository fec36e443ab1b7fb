/*
 * Starts and removes one module timer and remembers its id, with -1 meaning none is held. The
 * timer type picks the module call and the handlers passed on, and removal depends on that same
 * type.
 */
#include "game/foundation/util/NormalTimeHelper.h"

#include <climits>

#include "framework/GameFrameEntry.h"

namespace Tolvane {

using GameFramework::TimeModule;

TimeModule* NormalTimeHelper::Module() const {
  return moduleSource ? moduleSource() : GameFramework::GameFrameEntry::GetModule<TimeModule>();
}

void NormalTimeHelper::AddTimeCount(TimeModule::CompleteHandler onComplete, TimeModule::EveryHandle onEvery,
                                    std::function<void()> action) {
  // The id stays set after a count-down has run out, so RemoveTimeCount must come before the next
  // start.
  if (timeId_ != -1) return;
  TimeModule* m = Module();
  if (!m) return;
  // Cut to an integer (a duration beyond the int range stays at its edge).
  const int whole = !(duration_ > -2147483648.0f) ? INT_MIN
                    : duration_ >= 2147483647.0f  ? INT_MAX
                                                  : static_cast<int>(duration_);
  // NaN was cut to INT_MIN, so no count-down starts for it. A duration of 0.5 becomes 0 and starts
  // no plain second count-down, while the engine type uses the uncut 0.5.
  switch (type_) {
    case TimeType::SecTimeCount:
      if (whole >= 1) timeId_ = m->SetCountDown(whole, std::move(onComplete), std::move(onEvery));
      break;
    case TimeType::SecTimeCount_Engine:
      if (duration_ > 0) timeId_ = m->AddEngineTimer(duration_, engineFlag_, std::move(action), nullptr, nullptr);
      break;
    case TimeType::MillTimeCount:
      if (whole >= 1) timeId_ = m->SetCountDownByMillisecond(whole, std::move(onComplete), std::move(onEvery));
      break;
    case TimeType::EverySec:
      timeId_ = m->SetEverySecond(std::move(onEvery), 1);
      break;
    case TimeType::EverySec_Engine:
      timeId_ = m->AddEngineEverySecondTimer(engineFlag_, std::move(action));
      break;
  }
}

void NormalTimeHelper::RemoveTimeCount() {
  if (timeId_ == -1) return;
  if (TimeModule* m = Module()) {
    // Engine timers have their own removal call, so the id must be read together with type_.
    if (type_ == TimeType::SecTimeCount_Engine || type_ == TimeType::EverySec_Engine)
      m->RemoveEngineTimer(timeId_);
    else
      m->RemoveTime(timeId_);
  }
  timeId_ = -1;
}

}  // namespace Tolvane
