#pragma once
// Measures and looks of the stick board: piece size from the stick height and
// the level's capacity, the hover height, piece speeds and time caps, the row
// gaps, and each colour's random tilt, size and rod look. Plain C++: settings,
// resource rows, the capacity and the random numbers come in from outside.

#include <functional>
#include <utility>
#include <vector>

#include "game/board/core/SizeRatioValue.h"

namespace Tolvane {

enum class StickInsertType { None = 0, Mid = 1, topDown = 2, Down = 3 };

// The settings row's stick fields, as read.
struct StickSettings {
  int StickDownGap = 40;
  int ballGapRatio = 0;
  int BallUpH = 0;
  int BallupSpParam = 0;
  int ballUpTimeLimt = 0;
  int BallMoveSpParam = 0;
  int BallDownSpParam = 0;
  int balldownTimeLimt = 0;
  std::vector<std::vector<int>> curCupOffsetSp;
};

// One colour's stick resource row.
struct StickResLook {
  std::vector<int> isLiveChangeCom;
  std::vector<int> rAngleRange;
  std::vector<int> rSizeRange;
  std::vector<int> rStickInsertRange;
  std::vector<int> rStickInsertValue;
  std::vector<int> rStickInsertRange_com;
  std::vector<int> rStickInsertValue_com;
};

class StickMeasures {
 public:
  // Both ends included.
  using RandomInt = std::function<int(int min, int max)>;
  // The colour's row, or null.
  using ResLookup = std::function<const StickResLook*(int colorId)>;
  // Layers per stick of the board being laid out; 0 when none is known.
  using CapacitySource = std::function<int()>;

  StickMeasures() = default;
  void ApplySettings(const StickSettings& s);
  void SetSources(RandomInt random, ResLookup res, CapacitySource capacity);

  float oriPickDownGapH = 40.0f;
  float stickFillRatio = 0.94f;
  SizeRatioValue foodHstickH_value{112.0f, 536.0f};
  SizeRatioValue foodHW_value{112.0f, 128.0f};
  SizeRatioValue comEffScaleVstickH_value{1.0f, 536.0f};
  float foodGapH = 0.0f;
  float foodUpH = 0.0f;
  float FoodupSpParam = 0.0f;
  float FoodUpTimeLimt = 0.0f;
  float FoodMoveSpParam = 0.0f;
  float FoodDownSpParam = 0.0f;
  float FoodDownTimeLimt = 0.0f;
  float foodGapRatio = 0.0f;
  // Validated pairs (both entries non-zero).
  std::vector<std::pair<int, int>> curCupOffsetSp;

  float foodH() const { return foodHW_value.CurValue01; }
  float foodW() const { return foodHW_value.CurValue02; }
  float foodRealH() const { return foodH() + foodGapH; }

  void RefreshCupSizeByCupHW(float stickH);
  void CalBallH(float stickH);
  float GetCupHByBallH() const;
  float SetCurCupSizeH(float maxH) const;
  // foodUpH percent of the current stick height.
  float FoodUpH(float stickH) const { return foodUpH / 100.0f * stickH; }
  float GetCupRankGap(int sticksPerRow) const;

  float GetPickItemRangeAngle(int colorId) const;
  float GetPickItemRangeSize(int colorId) const;
  StickInsertType GetPickItemStickInsertType(int colorId, float& value) const;
  StickInsertType GetImgCapInsertType(int colorId, float& value) const;
  bool CheckIsChangeLiveRes(int colorId) const;
  // Cap pieces of a completed stick of this height; at least 1 without a usable row.
  int GetImgCapNum(int colorId, float stickH) const;
  // The cap piece's width and height of the colour's row (0, 0 without one).
  std::pair<float, float> CapPieceSize(int colorId) const;

 private:
  int Capacity() const { return capacity_ ? capacity_() : 0; }
  int Rand(int a, int b) const;
  const StickResLook* Row(int colorId) const { return res_ ? res_(colorId) : nullptr; }
  // The live/cap pair when it is usable: two entries and a non-zero second one.
  const std::vector<int>* LivePair(int colorId) const;
  static StickInsertType InsertType(const std::vector<int>& types, const std::vector<int>& values, float& value,
                                    const RandomInt& random);

  RandomInt random_;
  ResLookup res_;
  CapacitySource capacity_;
};

}  // namespace Tolvane
