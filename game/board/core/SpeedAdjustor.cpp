/*
 * Both ends of a link change together: SetMainDrive is the one public way to join or part two
 * adjustors, and it brings the drive's list and total up to date through AddDriven and
 * RemoveDriven. A speed change then goes one link up through NotifyMainDrive, which sums the
 * drive's sources afresh instead of adding a difference. Speeds never settle below MinSpeed.
 */
#include "game/board/core/SpeedAdjustor.h"

#include <algorithm>

namespace Tolvane {

// The drive is left first, so its list and total drop this adjustor. The driven ones are unlinked
// directly, since SetMainDrive on each would erase from the list being walked.
SpeedAdjustor::~SpeedAdjustor() {
  SetMainDrive(nullptr);
  for (auto* driven : drivenAdjustors_) {
    driven->mainDrive_ = nullptr;
    driven->curSpeed_ = MinSpeed;
  }
}

void SpeedAdjustor::SetCurSpeed(float value) {
  value = std::max(value, MinSpeed);
  if (value == curSpeed_) return;
  curSpeed_ = value;
  NotifyMainDrive();
}

void SpeedAdjustor::AddSpeed(float n) { SetCurSpeed(std::max(curSpeed_ + n, MinSpeed)); }

void SpeedAdjustor::SetMainDrive(SpeedAdjustor* drive) {
  if (drive == mainDrive_) return;
  if (mainDrive_) mainDrive_->RemoveDriven(this);
  mainDrive_ = drive;
  if (drive) drive->AddDriven(this);
}

// Two sources at 1 with a delta of 0.5 go to 1.5 each, and the total here becomes 3.
void SpeedAdjustor::AddSpeedDriveSpeed(float delta) {
  // Each changed source tells this adjustor, which sums its sources again.
  const auto driven = drivenAdjustors_;
  for (auto* d : driven) {
    const float next = std::max(d->curSpeed_ + delta, MinSpeed);
    if (next != d->curSpeed_) {
      d->curSpeed_ = next;
      d->NotifyMainDrive();
    }
  }
}

void SpeedAdjustor::RemoveDriven(SpeedAdjustor* driven) {
  auto it = std::find(drivenAdjustors_.begin(), drivenAdjustors_.end(), driven);
  if (it == drivenAdjustors_.end()) return;
  drivenAdjustors_.erase(it);
  driven->curSpeed_ = MinSpeed;
  RecalcSpeed();
}

void SpeedAdjustor::AddDriven(SpeedAdjustor* driven) {
  if (std::find(drivenAdjustors_.begin(), drivenAdjustors_.end(), driven) != drivenAdjustors_.end()) return;
  drivenAdjustors_.push_back(driven);
  RecalcSpeed();
}

void SpeedAdjustor::RecalcSpeed() {
  if (drivenAdjustors_.empty()) {
    curSpeed_ = MinSpeed;
    return;
  }
  const float next = std::max(DrivenSum(), MinSpeed);
  if (next == curSpeed_) return;
  curSpeed_ = next;
  NotifyMainDrive();
}

void SpeedAdjustor::NotifyMainDrive() {
  if (mainDrive_) mainDrive_->curSpeed_ = mainDrive_->DrivenSum();
}

float SpeedAdjustor::DrivenSum() const {
  float sum = 0.0f;
  for (auto* d : drivenAdjustors_) sum += d->curSpeed_;
  return sum;
}

}  // namespace Tolvane
