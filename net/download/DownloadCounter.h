#pragma once
// The current download speed: bytes recorded over the last RecordInterval
// seconds of real time, recomputed every UpdateInterval seconds.

#include <cstdint>
#include <deque>

namespace GameFramework {

class DownloadCounter {
 public:
  struct DownloadCounterNode {
    std::int64_t DownloadedLength = 0;
    float ElapseSeconds = 0;
  };

  DownloadCounter(float updateInterval, float recordInterval);

  float UpdateInterval() const { return updateInterval_; }
  void SetUpdateInterval(float seconds);
  float RecordInterval() const { return recordInterval_; }
  void SetRecordInterval(float seconds);
  float CurrentSpeed() const { return currentSpeed_; }

  void RecordDownloadedLength(std::int64_t length);
  void Update(float elapseSeconds, float realElapseSeconds);
  void Reset();

 private:
  std::deque<DownloadCounterNode> nodes_;
  float updateInterval_;
  float recordInterval_;
  float currentSpeed_ = 0;
  float accumulator_ = 0;
  float timeLeft_ = 0;
};

}  // namespace GameFramework
