#include "sdk/core/util/Timer.h"

#include "engine/core/Time.h"
#include "framework/CLog.h"

namespace ZanthSDK {

void Timer::Start() {
  m_totalTime = 0;
  m_StepTime = 0;
  m_IsPause = false;
  m_IsStart = true;
}

void Timer::Stop() {
  if (!m_IsStart) return;
  FireStep();
  m_IsPause = false;
  m_IsStart = false;
  m_totalTime = 0;
}

void Timer::Pause() {
  if (!m_IsStart) return;
  m_IsPause = true;
  FireStep();
}

void Timer::Continue() {
  if (m_IsStart) m_IsPause = false;
}

void Timer::Reset() {
  m_totalTime = 0;
  m_StepTime = 0;
}

void Timer::Update() { Update(engine::Time::UnscaledDeltaTime()); }

void Timer::Update(float unscaledDelta) {
  if (!m_IsStart || m_IsPause) return;
  if (unscaledDelta > 1.0f) return;  // a stall (loading, background) is not play time
  m_StepTime += unscaledDelta;
  m_totalTime += unscaledDelta;
  if (m_StepTime >= kStepSeconds) FireStep();
}

void Timer::FireStep() {
  const int step = static_cast<int>(m_StepTime);
  m_StepTime = 0;
  if (step == 0) {
    GameFramework::CLog::Warning("上报：计时器步长为0，不触发回调");
    return;
  }
  if (TriggerTimerStep) TriggerTimerStep(step, static_cast<int>(m_totalTime));
}

}  // namespace ZanthSDK
