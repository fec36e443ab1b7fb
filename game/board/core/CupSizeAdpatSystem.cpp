/*
 * Fits a tube into the height and width a board offers, then scales the other measures from that
 * one size. The height and width pair is the master value: fitting sets it first, and a refresh
 * then pushes it through the dependent pairs. A refresh also reloads the skin row, which rebuilds
 * the skin-based pairs at their reference sizes before they are scaled. In stick mode the stick
 * measures take part in both the fitting and the refresh.
 */
#include "game/board/core/CupSizeAdpatSystem.h"

#include <algorithm>
#include <utility>

namespace Tolvane {

namespace {
constexpr float kRefH = 640.0f;
constexpr float kRefW = 168.0f;

// A zero divisor yields 0, so an unset measure gives a zero ratio instead of infinity or NaN.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

CupSizeAdpatSystem::CupSizeAdpatSystem(SkinLookup skinRow, float liftRatio)
    : skinRow_(std::move(skinRow)), liftRatio_(liftRatio) {
  RefreshCupSkin();
}

// Replacing the pairs drops the sizes they were scaled to, so a call must be followed by the
// scaling in RefreshAllSizeValues.
void CupSizeAdpatSystem::UpdateCurCupSiveV() {
  if (!skinRow_) return;
  auto row = skinRow_();
  if (!row) return;  // a skin without a size row keeps the previous measures
  skin_ = std::move(*row);
  capInitPos_ = skin_.capInitPos;
  const auto f = [](int v) { return static_cast<float>(v); };
  cupHorMinGapWcupW_value = {f(skin_.horMinGap), kRefW};
  cupTopGapWcupH_value = {f(skin_.topGap), kRefH};
  cupDownGapWcupH_value = {f(skin_.bottomGap), kRefH};
  cupLeftTopGapWcupW_value = {f(skin_.leftTopGap), kRefW};
  cupRightTopGapWcupW_value = {f(skin_.rightTopGap), kRefW};
  cupTapBottonGcupH_value = {f(skin_.tapBotomGap), kRefH};
  cupCapTopCupGcupH_value = {f(skin_.capTopDisGap), kRefH};
  cupCapWcupW_value = {f(skin_.capW), kRefW};
  cupCapWH_value = {f(skin_.capW), f(skin_.capH)};
  cupCapTopHcapH_value = {f(skin_.capTopEmpGap), f(skin_.capH)};
  cupMidLineWcupW_value = {f(skin_.pushLineW), kRefW};
}

void CupSizeAdpatSystem::RefreshCupSkin() {
  UpdateCurCupSiveV();
  cupHcupW_value.SetCurValue(CupH(), true);
  RefreshAllSizeValues();
}

void CupSizeAdpatSystem::RefreshAllSizeValues() {
  UpdateCurCupSiveV();
  const float w = CupW();
  const float h = CupH();
  // These pairs have the tube's width as their second measure; the next group has its height
  // there.
  for (auto* pair : {&cupFrameWcupW_value, &cupMidLineWcupW_value, &cupHorMinGapWcupW_value,
                     &cupLeftTopGapWcupW_value, &cupRightTopGapWcupW_value, &cupWaterWaveParScupW_value,
                     &cupWaterWavePar02ScupW_value, &cupCapWcupW_value, &cupTapWcupW_value,
                     &cupTopComWcupW_value, &cupInsideMaskScupW}) {
    pair->SetCurValue(w, false);
  }
  for (auto* pair : {&cupDownGapWcupH_value, &cupTopGapWcupH_value, &cupWaterWaveHcupH_value,
                     &cupTapBottonGcupH_value, &cupCapTopCupGcupH_value, &cupMidLineYScupH_value}) {
    pair->SetCurValue(h, false);
  }
  // From here each pair feeds on one scaled just before, so the order matters: tube width gives
  // the cap width, that gives the cap height, and that gives the gap at the cap's top. The tap,
  // its swift part and the top piece follow in the same way.
  cupCapWH_value.SetCurValue(cupCapWcupW_value.CurValue01, true);
  cupCapTopHcapH_value.SetCurValue(cupCapWH_value.CurValue02, false);
  cupTapWH_value.SetCurValue(cupTapWcupW_value.CurValue01, true);
  cupTapSwiftWtapW_value.SetCurValue(cupTapWH_value.CurValue02, false);
  cupTapSwiftWH_value.SetCurValue(cupTapSwiftWtapW_value.CurValue01, true);
  cupTapSwiftPosYtapH_value.SetCurValue(cupTapWH_value.CurValue02, false);
  cupTopComWH_value.SetCurValue(cupTopComWcupW_value.CurValue01, true);
  // Comes last and hands over the height that the tube pairs were just scaled to.
  if (stick_) stick_->RefreshCupSizeByCupHW(h);
}

void CupSizeAdpatSystem::SetCurCupSizeVByCupH(float height) {
  cupHcupW_value.SetCurValue(height, true);
  RefreshAllSizeValues();
}

// Passing 0 for maxPerRow means the widest row of the level set through SetLevelShape. The skin's
// side space is taken off the total width before anything is fitted.
void CupSizeAdpatSystem::SetCurCupSizeV(float maxHeight, float totalWidth, int maxPerRow) {
  cupHcupW_value.isCancel = false;
  const int n = maxPerRow == 0 ? widestRow_ : maxPerRow;
  // Must be stored before the fitting, because CupRankSpaceW looks up its gap by this count.
  maxLineNum_ = n;
  const float w = totalWidth - static_cast<float>(skin_.sideSpace);
  // A level without tubes is laid out as one tube wide.
  const float count = static_cast<float>(std::max(n, 1));
  if (stick_) {
    cupHcupW_value.SetCurValue(stick_->SetCurCupSizeH(maxHeight), true);
    RefreshAllSizeValues();
    cupHcupW_value.SetCurSpecialValue(stick_->foodW(), false);
    // The row is too wide at full height, so the piece width is cut until count pieces with their
    // gaps fill exactly w. The tube height is then derived again from the smaller piece.
    if (w < CupRankSpaceW() * count) {
      stick_->foodHW_value.SetCurValue(SafeDiv(w, (1.0f + stick_->GetCupRankGap(n)) * count), false);
      cupHcupW_value.SetCurSpecialValue(stick_->foodW(), false);
      cupHcupW_value.SetCurSpecialValue(stick_->GetCupHByBallH(), true);
      cupHcupW_value.SetCurValue(CupH(), true);
      RefreshAllSizeValues();
    }
    // A level's board keeps this size unless its rows are crowded; the guide's
    // demo board always makes room for the hovering pieces.
    const bool guide = guideLoading_ && guideLoading_();
    // Outside the guide, only a board of three or more rows whose tube height has reached
    // maxHeight goes on to the reduced height below.
    if (!guide && (rowCount_ < 3 || CupH() < maxHeight)) return;
    cupHcupW_value.SetCurSpecialValue((1.0f - stick_->foodUpH / 100.0f - 0.20895523f) * maxHeight, true);
  } else if (rowCount_ < 3) {
    const float g = GetCupRankGap(n);
    const float side = 1.0f - 2.0f * static_cast<float>(skin_.horMinGap) / kRefW;
    // A row is count tubes plus count - 1 gaps, each gap being g tube widths. With w 600, 4 tubes
    // and g 1/3 this gives 600 / 5 = 120 for the visible tube. A horMinGap of 21 makes side 0.75,
    // so the full width with its empty margins is 160, still under the limit of 168.
    float width = SafeDiv(w, g * (count - 1.0f) + count);
    if (side > 0.0f) width /= side;
    cupHcupW_value.SetCurValue(std::min(width, kRefW), false);
    // The height that follows from the width may still be too tall for the row, so it is capped
    // again by the row height and the reference height.
    cupHcupW_value.SetCurValue(std::min({maxHeight, kRefH, CupH()}), true);
  } else {
    cupHcupW_value.SetCurValue(maxHeight, true);
    // With three or more rows the height leads, and the width takes over only when count full
    // widths do not fit. The gaps between tubes are not counted here.
    if (w < CupW() * count) cupHcupW_value.SetCurValue(w / count, false);
  }
  // Feeds the final height back through the master pair before the dependent measures are scaled.
  cupHcupW_value.SetCurValue(CupH(), true);
  RefreshAllSizeValues();
}

// Based on the current layer height, so it has to run after the tube size and capacity are set;
// RefreshAllSizeValues does not call it. A layer height of 110 gives 70 as the diamond's second
// measure, and the first one is passed on to the effect pair.
void CupSizeAdpatSystem::SetDiamondSize() {
  diamondWH.SetCurValue(CurPerWaterH() * 0.7f / 1.1f, false);
  diamondWEff.SetCurValue(diamondWH.CurValue01, true);
}

float CupSizeAdpatSystem::InnerH() const {
  return CupH() - cupDownGapWcupH_value.CurValue01 - cupTopGapWcupH_value.CurValue01 - 2.0f * Frame();
}

float CupSizeAdpatSystem::CupRealH() const {
  return CupH() - cupDownGapWcupH_value.CurValue01 - cupTopGapWcupH_value.CurValue01;
}

// Layers share 85 percent of the inner height: an inner height of 400 and n of 4 give 85 each. A
// capacity of 0 or less gives 0.
float CupSizeAdpatSystem::GetPerWaterH(int n) const {
  return n > 0 ? InnerH() * 0.85f / static_cast<float>(n) : 0.0f;
}

float CupSizeAdpatSystem::CurPerWaterW() const { return InnerH() * 3.0f; }

float CupSizeAdpatSystem::CurCupWRemoveMinGap() const { return CupW() - 2.0f * MinSide(); }

// Space one tube takes in a row, its gap included. It depends on the row count stored by the last
// SetCurCupSizeV.
float CupSizeAdpatSystem::CupRankSpaceW() const {
  if (stick_) return (1.0f + stick_->GetCupRankGap(maxLineNum_)) * stick_->foodW();
  return CurCupWRemoveMinGap() * (1.0f + GetCupRankGap(maxLineNum_));
}

// Entry 0 serves rows of up to two tubes, entry 1 rows of three, and so on; rows wider than the
// table use its last entry. The result is a share of the tube width, so the pair (4, 1) means a
// gap of 0.25.
float CupSizeAdpatSystem::GetCupRankGap(int n) const {
  const auto& gaps = skin_.cupOffsetSp;
  if (gaps.empty()) return 0.0f;
  const int at = std::clamp(n - 2, 0, static_cast<int>(gaps.size()) - 1);
  const auto& entry = gaps[static_cast<std::size_t>(at)];
  return SafeDiv(static_cast<float>(entry.second), static_cast<float>(entry.first));
}

float CupSizeAdpatSystem::cupInsideMaskH() const { return SafeDiv(CupH(), cupInsideMaskScupW.CurValue01); }
float CupSizeAdpatSystem::cupInsideMaskW() const { return SafeDiv(CupW(), cupInsideMaskScupW.CurValue01); }

int CupSizeAdpatSystem::GetCurCupRot(int capacity, int index) const {
  // Every capacity other than 4 reads the second table. An index outside the chosen table gives
  // angle 0.
  const auto& table = capacity == 4 ? skin_.fourWaterAngle : skin_.fifWaterAngle;
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return 0;
  return table[static_cast<std::size_t>(index)];
}

SizeVec2 CupSizeAdpatSystem::GetCurPushCupPivot(PushDir dir) const {
  const float y = 1.0f - SafeDiv(cupTopGap() + Frame() + PourLine() * 0.5f, CupH());
  switch (dir) {
    case PushDir::Left: return {SafeDiv(Frame() + cupLeftTopGapWcupW_value.CurValue01, CupW()), y};
    case PushDir::Right: return {1.0f - SafeDiv(Frame() + cupRightTopGapWcupW_value.CurValue01, CupW()), y};
    case PushDir::None: break;
  }
  return {0.5f, 0.5f};
}

void CupSizeAdpatSystem::SetMidLinePivot(PushDir dir, SizeVec2& anchorMin, SizeVec2& anchorMax,
                                         SizeVec2& position) const {
  // The same point as in GetCurPushCupPivot, but as a distance from the top corner instead of a
  // share. The two must change together or the line leaves the point the tube turns around.
  const float y = -(cupTopGap() + Frame() + PourLine() * 0.5f);
  switch (dir) {
    case PushDir::Left:
      anchorMin = anchorMax = {0.0f, 1.0f};
      position = {cupLeftTopGapWcupW_value.CurValue01 + Frame(), y};
      return;
    case PushDir::Right:
      anchorMin = anchorMax = {1.0f, 1.0f};
      position = {-(cupRightTopGapWcupW_value.CurValue01 + Frame()), y};
      return;
    case PushDir::None: break;
  }
  anchorMin = anchorMax = {0.5f, 0.0f};
  position = {0.0f, cupTapBottonGcupH_value.CurValue01};
}

SizeVec2 CupSizeAdpatSystem::GetCurPushWaterItemPivot(PushDir dir, SizeVec2& offset) const {
  // Half the tube's width without its side gaps; the offset is negative for Left and positive for
  // Right.
  const float half = 0.5f * CurCupWRemoveMinGap();
  switch (dir) {
    case PushDir::Left: offset = {-half, 0.0f}; return {0.5f, 0.0f};
    case PushDir::Right: offset = {half, 0.0f}; return {0.5f, 0.0f};
    case PushDir::None: break;
  }
  offset = {0.0f, 0.0f};
  return {0.5f, 0.5f};
}

}  // namespace Tolvane
