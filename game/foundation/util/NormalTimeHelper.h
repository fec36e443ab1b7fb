#pragma once
// One timer of the time module held by its owner: a count-down in seconds or
// milliseconds, a per-second tick, or the same on engine time.

#include <functional>

#include "framework/TimeModule.h"

namespace Tolvane {

enum class TimeType { SecTimeCount = 0, SecTimeCount_Engine = 1, MillTimeCount = 2, EverySec = 3, EverySec_Engine = 4 };

class NormalTimeHelper {
 public:
  NormalTimeHelper(TimeType type, float duration, bool engineFlag) : type_(type), duration_(duration), engineFlag_(engineFlag) {}
  NormalTimeHelper(TimeType type, int duration, bool engineFlag)
      : NormalTimeHelper(type, static_cast<float>(duration), engineFlag) {}
  NormalTimeHelper(TimeType type, bool engineFlag) : NormalTimeHelper(type, -1.0f, engineFlag) {}

  // Which module the handle uses (the framework's unless set; tests).
  static inline std::function<GameFramework::TimeModule*()> moduleSource;

  void SetTimeV(float duration) { duration_ = duration; }
  void SetTimeV(int duration) { duration_ = static_cast<float>(duration); }

  // Starts the timer unless one runs.
  void AddTimeCount(GameFramework::TimeModule::CompleteHandler onComplete,
                    GameFramework::TimeModule::EveryHandle onEvery, std::function<void()> action);
  void RemoveTimeCount();
  int timeId() const { return timeId_; }

 private:
  GameFramework::TimeModule* Module() const;

  TimeType type_;
  float duration_;
  bool engineFlag_;
  int timeId_ = -1;
};

}  // namespace Tolvane
