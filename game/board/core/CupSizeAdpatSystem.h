#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "game/board/core/CupSizeSkin.h"
#include "game/board/core/PushDir.h"
#include "game/board/core/SizeRatioValue.h"
#include "game/board/core/StickMeasures.h"

namespace Tolvane {

struct SizeVec2 {
  float x = 0.0f;
  float y = 0.0f;
};

// Decides how large a tube is drawn and derives every other tube measure from
// that size. Pure: the skin's size row, the level's rows and capacity come in
// through setters or the skin lookup.
class CupSizeAdpatSystem {
 public:
  // skinRow answers the size row of the tube skin in use, or nothing.
  using SkinLookup = std::function<std::optional<CupSizeSkin>()>;

  CupSizeAdpatSystem(SkinLookup skinRow, float liftRatio);

  // The level being laid out: tubes per row, and its layers per tube.
  void SetLevelShape(int rowCount, int widestRow) { rowCount_ = rowCount; widestRow_ = widestRow; }
  void SetLevelCapacity(int capacity) { levelCapacity_ = capacity; }
  // The stick board's measures while sticks are laid out; null for tubes.
  void SetStickMode(StickMeasures* stick) { stick_ = stick; }
  StickMeasures* stickMode() const { return stick_; }
  // Answers whether the prop guide is loading its demo board: its sticks are
  // always fitted to the hover-reduced height. Unset: never.
  void SetGuideLoading(std::function<bool()> loading) { guideLoading_ = std::move(loading); }

  // Fitting.
  void SetCurCupSizeV(float maxHeight, float totalWidth, int maxPerRow);
  void SetCurCupSizeVByCupH(float height);
  void RefreshCupSkin();
  void SetDiamondSize();
  void RefreshAllSizeValues();

  // Measures.
  float CupH() const { return cupHcupW_value.CurValue01; }
  float CupW() const { return cupHcupW_value.CurValue02; }
  float CupRealH() const;
  float GetPerWaterH(int n) const;
  float CurPerWaterH() const { return GetPerWaterH(levelCapacity_); }
  float CurPerWaterW() const;
  float CurPushWaveW() const { return CupRealH() * 2.5f; }
  float CupUpH() const { return CupRealH() * liftRatio_; }
  float CupRankPosY() const { return CupH() * 0.5f; }
  float CurCupWRemoveMinGap() const;
  float CupRankSpaceW() const;
  float GetCupRankGap(int n) const;
  float CupCapInitUpOff() const { return CupH() * static_cast<float>(capInitPos_) / 100.0f; }
  float cupInsideMaskH() const;
  float cupInsideMaskW() const;
  float cupTopGap() const { return cupTopGapWcupH_value.CurValue01; }
  float cupTopComTarPos() const { return cupTopGap() - cupTopComWH_value.CurValue02; }
  float cupTopMoveDis() const { return cupTopComWH_value.CurValue02; }
  float curDiamondUpValue() const { return diamondWH.CurValue02 * 0.1f; }
  int GetCurCupRot(int capacity, int index) const;
  int maxLineNum() const { return maxLineNum_; }

  // Pivots of a pouring tube.
  SizeVec2 GetCurPushCupPivot(PushDir dir) const;
  void SetMidLinePivot(PushDir dir, SizeVec2& anchorMin, SizeVec2& anchorMax, SizeVec2& position) const;
  SizeVec2 GetCurPushWaterItemPivot(PushDir dir, SizeVec2& offset) const;

  // The pairs, readable by the views.
  SizeRatioValue cupHcupW_value{640.0f, 168.0f};
  SizeRatioValue cupFrameWcupW_value{5.0f, 168.0f};
  SizeRatioValue cupMidLineWcupW_value{20.0f, 168.0f};
  SizeRatioValue cupWaterWaveHcupH_value{16.0f, 640.0f};
  SizeRatioValue cupWaterWaveParScupW_value{150.0f, 168.0f};
  SizeRatioValue cupWaterWavePar02ScupW_value{1.0f, 168.0f};
  SizeRatioValue cupTapWcupW_value{88.0f, 168.0f};
  SizeRatioValue cupTapWH_value{88.0f, 168.0f};
  SizeRatioValue cupTapSwiftWtapW_value{156.0f, 88.0f};
  SizeRatioValue cupTapSwiftWH_value{156.0f, 32.0f};
  SizeRatioValue cupTapSwiftPosYtapH_value{55.0f, 168.0f};
  SizeRatioValue cupTopComWcupW_value{64.0f, 168.0f};
  SizeRatioValue cupTopComWH_value{64.0f, 96.0f};
  SizeRatioValue cupInsideMaskScupW{100.0f, 168.0f};
  SizeRatioValue cupMidLineYScupH_value{1.12f, 640.0f};
  SizeRatioValue diamondWH{172.8f, 121.6f};
  SizeRatioValue diamondWEff{172.8f, 1.0f};
  SizeRatioValue cupHorMinGapWcupW_value;
  SizeRatioValue cupTopGapWcupH_value;
  SizeRatioValue cupDownGapWcupH_value;
  SizeRatioValue cupLeftTopGapWcupW_value;
  SizeRatioValue cupRightTopGapWcupW_value;
  SizeRatioValue cupTapBottonGcupH_value;
  SizeRatioValue cupCapTopCupGcupH_value;
  SizeRatioValue cupCapWcupW_value;
  SizeRatioValue cupCapWH_value;
  SizeRatioValue cupCapTopHcapH_value;

  // The row-gap pairs in use, as the tuning tool shows them.
  const std::vector<std::pair<int, int>>& curCupOffsetSp() const { return skin_.cupOffsetSp; }

 private:
  void UpdateCurCupSiveV();
  float Frame() const { return cupFrameWcupW_value.CurValue01; }
  float MinSide() const { return cupHorMinGapWcupW_value.CurValue01; }
  float PourLine() const { return cupMidLineWcupW_value.CurValue01; }
  float InnerH() const;

  SkinLookup skinRow_;
  float liftRatio_;
  CupSizeSkin skin_;
  int capInitPos_ = 0;
  int levelCapacity_ = 4;
  int rowCount_ = 1;
  int widestRow_ = 0;
  int maxLineNum_ = 0;
  StickMeasures* stick_ = nullptr;
  std::function<bool()> guideLoading_;
};

}  // namespace Tolvane
