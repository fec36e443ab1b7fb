#pragma once
// The step clock of the play-time reports: unscaled seconds, frames longer
// than one second dropped, a step every 30 seconds with whole seconds. Pause
// and Stop hand over what was counted so far.

#include <functional>

namespace ZanthSDK {

class Timer {
 public:
  static constexpr float kStepSeconds = 30.0f;
  using StepCallback = std::function<void(int stepSeconds, int totalSeconds)>;

  explicit Timer(StepCallback TriggerTimerStep) : TriggerTimerStep(std::move(TriggerTimerStep)) {}

  void Start();
  void Stop();
  void Pause();
  void Continue();
  void Reset();
  // Once per frame with the engine's unscaled frame time.
  void Update();
  // The same with a given frame time (tests, other clocks).
  void Update(float unscaledDelta);

  int TotalTime() const { return static_cast<int>(m_totalTime); }
  int StepTime() const { return static_cast<int>(m_StepTime); }
  bool IsStarted() const { return m_IsStart; }
  bool IsPaused() const { return m_IsPause; }

 private:
  void FireStep();

  float m_totalTime = 0;
  float m_StepTime = 0;
  bool m_IsPause = false;
  bool m_IsStart = false;
  StepCallback TriggerTimerStep;
};

}  // namespace ZanthSDK
