/*
 * Counts frames and real time until an interval has passed, then publishes their quotient, which
 * stands until the next interval ends.
 */
#include "debug/core/FpsCounter.h"

#include "framework/CLog.h"

namespace GameFramework {

FpsCounter::FpsCounter(float updateInterval) {
  if (updateInterval <= 0) {
    CLog::Error("FpsCounter:Update interval is invalid.");
    return;
  }
  m_UpdateInterval = updateInterval;
  Reset();
}

void FpsCounter::SetUpdateInterval(float seconds) {
  if (seconds <= 0) {
    CLog::Error("FpsCounter:Update interval is invalid.");
    return;
  }
  m_UpdateInterval = seconds;
  Reset();
}

void FpsCounter::Update(float, float realElapseSeconds) {
  ++m_Frames;
  m_Accumulator += realElapseSeconds;
  m_TimeLeft -= realElapseSeconds;
  // Reset leaves no time, so the first update publishes at once. After 30 frames in 0.5 s the rate
  // is 60.
  if (m_TimeLeft > 0) return;
  m_CurrentFps = m_Accumulator > 0 ? static_cast<float>(m_Frames) / m_Accumulator : 0;
  m_Frames = 0;
  m_Accumulator = 0;
  // Adding instead of assigning carries the overshoot into the next interval.
  m_TimeLeft += m_UpdateInterval;
}

void FpsCounter::Reset() {
  m_CurrentFps = 0;
  m_Frames = 0;
  m_Accumulator = 0;
  m_TimeLeft = 0;
}

}  // namespace GameFramework
