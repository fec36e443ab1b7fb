/*
 * Turns a stick's height into piece sizes and back, and draws each colour's random look from its
 * resource row. ApplySettings and SetSources feed it. CalBallH then stores the piece size, which
 * foodH() and GetCupHByBallH read, so they show the last layout until it runs again. The look
 * getters store nothing and draw anew at each call, so a caller that needs a stable look must keep
 * the result.
 */
#include "game/board/core/StickMeasures.h"

#include <algorithm>
#include <string>

#include "game/board/core/BoardLog.h"

namespace Tolvane {

namespace {
constexpr float kMaxFoodH = 112.0f;
}  // namespace

void StickMeasures::ApplySettings(const StickSettings& s) {
  oriPickDownGapH = static_cast<float>(s.StickDownGap);
  foodUpH = static_cast<float>(s.BallUpH);
  FoodupSpParam = static_cast<float>(s.BallupSpParam);
  FoodUpTimeLimt = static_cast<float>(s.ballUpTimeLimt) / 1000.0f;
  FoodMoveSpParam = static_cast<float>(s.BallMoveSpParam);
  FoodDownSpParam = static_cast<float>(s.BallDownSpParam);
  FoodDownTimeLimt = static_cast<float>(s.balldownTimeLimt) / 1000.0f;
  foodGapRatio = static_cast<float>(s.ballGapRatio);
  curCupOffsetSp.clear();
  if (s.curCupOffsetSp.empty()) BoardLog::Error("Error[SettingConfig]: curCupOffsetSp is empty; sticks stand without a row gap");
  for (std::size_t i = 0; i < s.curCupOffsetSp.size(); ++i) {
    const auto& p = s.curCupOffsetSp[i];
    // A short or zero pair would divide by zero or read past its end: it counts as no gap.
    if (p.size() < 2 || p[0] == 0) {
      BoardLog::Error("Error[SettingConfig]: curCupOffsetSp entry " + std::to_string(i) + " is not a pair of non-zero numbers");
      // The placeholder keeps later entries at their index, which GetCupRankGap derives from the
      // sticks per row.
      curCupOffsetSp.emplace_back(0, 0);
      continue;
    }
    curCupOffsetSp.emplace_back(p[0], p[1]);
  }
}

void StickMeasures::SetSources(RandomInt random, ResLookup res, CapacitySource capacity) {
  random_ = std::move(random);
  res_ = std::move(res);
  capacity_ = std::move(capacity);
}

// Ends given in the wrong order are swapped. Without a random source the lower end comes back, so
// results are then fixed.
int StickMeasures::Rand(int a, int b) const {
  if (b < a) std::swap(a, b);
  return random_ ? random_(a, b) : a;
}

void StickMeasures::RefreshCupSizeByCupHW(float stickH) {
  CalBallH(stickH);
  comEffScaleVstickH_value.SetCurValue(stickH, false);
}

// Solves the stick height for the piece height: n pieces and n - 1 gaps share the filled part
// above the bottom gap. With a gap of 40, fill 0.94, gap ratio 0 and 4 layers, a stick of 440
// gives 400 * 0.94 / 4 = 94. An unknown capacity keeps the previous size.
void StickMeasures::CalBallH(float stickH) {
  const int n = Capacity();
  if (n <= 0) return;
  const float nf = static_cast<float>(n);
  const float h = std::min(kMaxFoodH, (stickH - oriPickDownGapH) * stickFillRatio / (foodGapRatio * (nf - 1.0f) + nf));
  foodGapH = foodGapRatio * h;
  foodHW_value.SetCurValue(h, true);
}

// The inverse of CalBallH: four pieces of 94 give 40 + 376 / 0.94 = 440. If the piece height was
// capped, the result is shorter than the stick it came from.
float StickMeasures::GetCupHByBallH() const {
  const float n = static_cast<float>(std::max(1, Capacity()));
  const float h = foodH();
  return oriPickDownGapH + (h * n + foodGapRatio * h * (n - 1.0f)) / stickFillRatio;
}

// Beyond this height the pieces stay at kMaxFoodH, so a taller stick would only add empty rod.
float StickMeasures::SetCurCupSizeH(float maxH) const {
  const float n = static_cast<float>(std::max(1, Capacity()));
  return std::min(maxH, oriPickDownGapH + (n * kMaxFoodH + foodGapRatio * kMaxFoodH * (n - 1.0f)) / stickFillRatio);
}

float StickMeasures::GetCupRankGap(int sticksPerRow) const {
  if (curCupOffsetSp.empty()) return 0.0f;
  // Two sticks per row use entry 0; counts outside the list use its nearest end.
  const int at = std::clamp(sticksPerRow - 2, 0, static_cast<int>(curCupOffsetSp.size()) - 1);
  const auto& p = curCupOffsetSp[static_cast<std::size_t>(at)];
  if (p.first == 0) return 0.0f;
  return static_cast<float>(p.second) / static_cast<float>(p.first);
}

float StickMeasures::GetPickItemRangeAngle(int colorId) const {
  const StickResLook* row = Row(colorId);
  if (!row || row->rAngleRange.empty()) return 0.0f;
  const auto& r = row->rAngleRange;
  // One entry is a limit to either side. Several are a choice, then multiplied by -1, 0 or 1: 10
  // and 20 can give -20, -10, 0, 10 or 20.
  if (r.size() == 1) return static_cast<float>(Rand(-r[0], r[0]));
  const int a = r[static_cast<std::size_t>(Rand(0, static_cast<int>(r.size()) - 1))];
  return static_cast<float>(a * Rand(-1, 1));
}

float StickMeasures::GetPickItemRangeSize(int colorId) const {
  const StickResLook* row = Row(colorId);
  if (!row || row->rSizeRange.size() != 2) return 1.0f;
  return static_cast<float>(Rand(row->rSizeRange[0], row->rSizeRange[1])) / 100.0f;
}

StickInsertType StickMeasures::InsertType(const std::vector<int>& types, const std::vector<int>& values, float& value,
                                          const RandomInt& random) {
  value = 0.0f;
  if (types.empty()) return StickInsertType::None;
  std::size_t i = 0;
  if (types.size() > 1) i = static_cast<std::size_t>(random ? random(0, static_cast<int>(types.size()) - 1) : 0);
  const int t = types[i];
  // A type the views do not know draws the plain rod.
  if (t < 0 || t > 3) return StickInsertType::None;
  const auto type = static_cast<StickInsertType>(t);
  // The value shares the index of the drawn type, so both lists must run in parallel. An entry of
  // 35 becomes 0.35; a missing one leaves 0.
  if (type != StickInsertType::None && i < values.size()) value = static_cast<float>(values[i]) / 100.0f;
  return type;
}

StickInsertType StickMeasures::GetPickItemStickInsertType(int colorId, float& value) const {
  const StickResLook* row = Row(colorId);
  value = 0.0f;
  if (!row) return StickInsertType::None;
  return InsertType(row->rStickInsertRange, row->rStickInsertValue, value, random_);
}

StickInsertType StickMeasures::GetImgCapInsertType(int colorId, float& value) const {
  const StickResLook* row = Row(colorId);
  value = 0.0f;
  if (!row) return StickInsertType::None;
  return InsertType(row->rStickInsertRange_com, row->rStickInsertValue_com, value, random_);
}

const std::vector<int>* StickMeasures::LivePair(int colorId) const {
  const StickResLook* row = Row(colorId);
  // GetImgCapNum divides by the second entry, so a zero there makes the row unusable.
  if (!row || row->isLiveChangeCom.size() < 2 || row->isLiveChangeCom[1] == 0) return nullptr;
  return &row->isLiveChangeCom;
}

bool StickMeasures::CheckIsChangeLiveRes(int colorId) const {
  const auto* p = LivePair(colorId);
  return p && (*p)[1] < 0;
}

int StickMeasures::GetImgCapNum(int colorId, float stickH) const {
  const auto* p = LivePair(colorId);
  if (!p) return 1;
  return static_cast<int>(stickFillRatio * (stickH - 2.0f * oriPickDownGapH) / static_cast<float>((*p)[1]));
}

std::pair<float, float> StickMeasures::CapPieceSize(int colorId) const {
  const auto* p = LivePair(colorId);
  if (!p) return {foodW(), foodH()};
  return {static_cast<float>((*p)[0]), static_cast<float>((*p)[1])};
}

}  // namespace Tolvane
