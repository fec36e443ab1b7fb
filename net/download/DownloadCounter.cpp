/*
 * Measures speed over a sliding window of real time by keeping received bytes in slices, oldest
 * first. RecordDownloadedLength fills the newest slice, while Update ages the slices, drops
 * expired ones and recomputes the stored speed at intervals. Time advances only through Update, so
 * it has to be called regularly even when no bytes arrive.
 */
#include "net/download/DownloadCounter.h"

#include <algorithm>

#include "framework/base/GameFrameworkException.h"

namespace GameFramework {

DownloadCounter::DownloadCounter(float updateInterval, float recordInterval) {
  if (updateInterval <= 0) throw GameFrameworkException("Update interval is invalid.");
  if (recordInterval <= 0) throw GameFrameworkException("Record interval is invalid.");
  updateInterval_ = updateInterval;
  recordInterval_ = recordInterval;
  Reset();
}

void DownloadCounter::SetUpdateInterval(float seconds) {
  if (seconds <= 0) throw GameFrameworkException("Update interval is invalid.");
  updateInterval_ = seconds;
  Reset();
}

void DownloadCounter::SetRecordInterval(float seconds) {
  if (seconds <= 0) throw GameFrameworkException("Record interval is invalid.");
  recordInterval_ = seconds;
  Reset();
}

void DownloadCounter::RecordDownloadedLength(std::int64_t length) {
  if (length <= 0) return;
  // Bytes join the newest slice until it is updateInterval_ old, which keeps the list short
  // however often data arrives.
  if (!nodes_.empty() && nodes_.back().ElapseSeconds < updateInterval_) {
    nodes_.back().DownloadedLength += length;
    return;
  }
  nodes_.push_back({length, 0});
}

void DownloadCounter::Update(float, float realElapseSeconds) {
  if (nodes_.empty()) return;
  // Time counts from the first bytes and is capped at the window, so early speeds are not diluted:
  // 3000 bytes after 0.5 s give 6000 per second, where dividing by a 10 s window would give 300.
  accumulator_ = std::min(accumulator_ + realElapseSeconds, recordInterval_);
  timeLeft_ -= realElapseSeconds;
  for (auto& n : nodes_) n.ElapseSeconds += realElapseSeconds;
  while (!nodes_.empty() && nodes_.front().ElapseSeconds >= recordInterval_) nodes_.pop_front();
  if (nodes_.empty()) {
    // With the window empty the speed falls to 0, and the next bytes start a new measurement.
    Reset();
    return;
  }
  if (timeLeft_ <= 0) {
    std::int64_t total = 0;
    for (auto& n : nodes_) total += n.DownloadedLength;
    currentSpeed_ = accumulator_ > 0 ? static_cast<float>(total) / accumulator_ : 0;
    timeLeft_ += updateInterval_;
  }
}

void DownloadCounter::Reset() {
  nodes_.clear();
  currentSpeed_ = 0;
  accumulator_ = 0;
  timeLeft_ = 0;
}

}  // namespace GameFramework
