#pragma once

#include <vector>

namespace Tolvane {

// A tube's pour speed. While a tube pours, its adjustor is driven by the
// target's: the target runs at the sum of the speeds of the tubes pouring into it.
// Adjustors point at each other without owning; one that goes away detaches
// itself from both sides first.
class SpeedAdjustor {
 public:
  static constexpr float MinSpeed = 1.0f;

  SpeedAdjustor() = default;
  ~SpeedAdjustor();
  SpeedAdjustor(const SpeedAdjustor&) = delete;
  SpeedAdjustor& operator=(const SpeedAdjustor&) = delete;

  float CurSpeed() const { return curSpeed_; }
  void SetCurSpeed(float value);
  void AddSpeed(float n);

  SpeedAdjustor* MainDrive() const { return mainDrive_; }
  void SetMainDrive(SpeedAdjustor* drive);

  // A tap on the receiving tube: every source pouring into it speeds up by delta.
  void AddSpeedDriveSpeed(float delta);

  const std::vector<SpeedAdjustor*>& drivenAdjustors() const { return drivenAdjustors_; }

 private:
  void RemoveDriven(SpeedAdjustor* driven);
  void AddDriven(SpeedAdjustor* driven);
  void RecalcSpeed();
  void NotifyMainDrive();
  float DrivenSum() const;

  float curSpeed_ = 1.0f;
  std::vector<SpeedAdjustor*> drivenAdjustors_;
  SpeedAdjustor* mainDrive_ = nullptr;
};

}  // namespace Tolvane
