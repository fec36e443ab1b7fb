#pragma once
// The frame rate over the last interval of real time.

namespace GameFramework {

class FpsCounter {
 public:
  explicit FpsCounter(float updateInterval);
  float UpdateInterval() const { return m_UpdateInterval; }
  void SetUpdateInterval(float seconds);
  float CurrentFps() const { return m_CurrentFps; }
  void Update(float elapseSeconds, float realElapseSeconds);

 private:
  void Reset();
  float m_UpdateInterval = 0;
  float m_CurrentFps = 0;
  int m_Frames = 0;
  float m_Accumulator = 0;
  float m_TimeLeft = 0;
};

}  // namespace GameFramework
