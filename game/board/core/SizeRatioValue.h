#pragma once

namespace Tolvane {

// Two measures tied by the ratio fixed at creation.
struct SizeRatioValue {
  float OriValue01 = 0.0f;
  float OriValue02 = 0.0f;
  float ValueRatio = 0.0f;
  float CurValue01 = 0.0f;
  float CurValue02 = 0.0f;
  bool isCancel = false;

  SizeRatioValue() = default;
  SizeRatioValue(float first, float second)
      : OriValue01(first), OriValue02(second), ValueRatio(second != 0.0f ? first / second : 0.0f),
        CurValue01(first), CurValue02(second) {}

  // A pair whose second creation value is 0 has ratio 0; its second value then stays 0.
  void SetCurValue(float value, bool isFirst) {
    if (isFirst) {
      CurValue01 = value;
      CurValue02 = ValueRatio != 0.0f ? value / ValueRatio : 0.0f;
    } else {
      CurValue02 = value;
      CurValue01 = value * ValueRatio;
    }
  }

  void SetCurSpecialValue(float value, bool isFirst) {
    if (isFirst) {
      CurValue01 = value;
    } else {
      CurValue02 = value;
    }
    isCancel = true;
  }
};

}  // namespace Tolvane
