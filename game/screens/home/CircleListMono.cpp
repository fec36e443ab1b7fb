/*
 * Maps distances to points on the track and turns drags and timed moves into such distances. A
 * distance of 1 is one full line and 2 * proGap is the whole bowl; positive runs down the right,
 * leftward through the bowl and up the left. OnLine and OnBowl hand each other the distance left
 * over until it is used up. Drags and go-to steps both reach the items through owner->SetItemPos,
 * and a drag that meets the list's end goes to the parent for the rest of the gesture.
 */
#include "game/screens/home/CircleListMono.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "ui/widgets/DragPass.h"

namespace Tolvane {

using engine::Vector2;

namespace {
// A move of many laps recurses once per line or bowl; this bounds a garbage distance.
constexpr int kMaxSegments = 4096;
}  // namespace

void CircleListMono::Awake() { halfScreenW = static_cast<float>(engine::Screen::width()) / 2; }

// OnLine needs top above arcTop, and OnBowl needs right above left and a positive gap; otherwise
// they return the point unmoved.
void CircleListMono::InitData(float arcTop, float right, float left, float top, float gap) {
  arcTopY = arcTop;
  rightX = right;
  leftX = left;
  topY = top;
  proGap = gap;
  isPassEvent = false;
}

// With the default sizes, (300, 900) moved by 1.6 uses 1 on the right line and 0.5 on the bowl.
// The last 0.1 is 60 units up the left line from y 301, giving (-300, 361).
Vector2 CircleListMono::GetPointPos(Vector2 pos, float distance, const std::function<void(bool)>& onWrap) const {
  return pos.y > arcTopY ? OnLine(pos, distance, onWrap, 0) : OnBowl(pos, distance, onWrap, 0);
}

Vector2 CircleListMono::OnLine(Vector2 pos, float distance, const std::function<void(bool)>& onWrap, int depth) const {
  const float len = topY - arcTopY;
  if (len <= 0 || depth > kMaxSegments) return pos;  // no line to move along
  const bool right = pos.x > 0;
  // f is the share of the line already travelled in the forward direction, so it grows downward on
  // the right and upward on the left.
  const float f = right ? (topY - pos.y) / len : (pos.y - arcTopY) / len;
  const float s = f + distance;
  if (s >= 0 && s <= 1) return right ? Vector2{pos.x, pos.y - len * distance} : Vector2{pos.x, pos.y + len * distance};
  if (s > 1 && right) return OnBowl({pos.x, arcTopY}, s - 1, onWrap, depth + 1);
  if (s > 1) {
    if (onWrap) onWrap(true);
    return OnLine({-pos.x, topY}, s - 1, onWrap, depth + 1);
  }
  if (!right) return OnBowl({pos.x, arcTopY}, s, onWrap, depth + 1);
  if (onWrap) onWrap(false);
  return OnLine({-pos.x, topY}, s, onWrap, depth + 1);
}

Vector2 CircleListMono::OnBowl(Vector2 pos, float distance, const std::function<void(bool)>& onWrap, int depth) const {
  const float span = rightX - leftX;
  if (span <= 0 || proGap <= 0 || depth > kMaxSegments) return pos;
  const float t = std::fabs(pos.x - rightX) / span + distance * 0.5f / proGap;
  if (t >= 0 && t <= 1) {
    const float x = rightX - span * t;
    // With the default sizes x = 300 or -300 gives y = 300, which meets the lines, and x = 0 gives
    // y = 0.
    return {x, x * x / arcTopY};
  }
  // Starting one unit above arcTopY keeps the result on the line however small the remainder is,
  // so the next GetPointPos takes it for a line point.
  if (t > 1) return OnLine({leftX, arcTopY + 1}, 2 * proGap * (t - 1), onWrap, depth + 1);
  return OnLine({rightX, arcTopY + 1}, 2 * proGap * t, onWrap, depth + 1);
}

float CircleListMono::GetCurNormalAddMovePro(Vector2 pos, int, int levelIndex) const {
  if (levelIndex <= 0 || pos.y > arcTopY || rightX <= leftX) return kNone;
  const float t = std::fabs(pos.x - rightX) / (rightX - leftX);
  // The distance that brings a bowl point to the middle, the inverse of OnBowl's step. With proGap
  // 0.25 and t = 0.3 it is 0.1. This method answers only for forward moves and
  // GetCurNormalSubMovePro only for backward ones; a point exactly in the middle gets kNone from
  // both.
  const float v = 2 * proGap * (0.5f - t);
  return v > 0 ? v : kNone;
}

float CircleListMono::GetCurNormalSubMovePro(Vector2 pos, int, int levelIndex) const {
  if (levelIndex <= 0 || pos.y > arcTopY || rightX <= leftX) return kNone;
  const float t = std::fabs(pos.x - rightX) / (rightX - leftX);
  const float v = 2 * proGap * (0.5f - t);
  return v < 0 ? v : kNone;
}

void CircleListMono::StartGoto(float distance, std::function<void()> onEnd) {
  if (distance == 0) return;
  gotoEndAction = std::move(onEnd);
  gotoRemain = distance;
  gotoDir = distance > 0 ? 1 : -1;
  isGoto = true;
}

void CircleListMono::StepGoto(float dt) {
  if (!isGoto) return;
  // The cap keeps a slow frame from jumping more than one proGap. The last step is not trimmed:
  // with steps of 0.1, a move of 0.25 ends after the third.
  const float step = std::min(dt * proGap * gotoSpeed, proGap);
  gotoRemain -= step * static_cast<float>(gotoDir);
  if (owner) owner->SetItemPos(step * static_cast<float>(gotoDir), false, true);
  // isGoto is tested again because the owner's call above may have cleared it.
  if (isGoto && gotoRemain * static_cast<float>(gotoDir) <= 0) {
    isGoto = false;
    if (onGotoCleared) onGotoCleared();
    if (owner) {
      owner->CheckBtnGotoShow();
      owner->NormalItemPos();
    }
    if (gotoEndAction) {
      // Runs a copy, since the action may call StartGoto and replace gotoEndAction while it is
      // still running.
      auto done = gotoEndAction;
      done();
    }
  }
}

void CircleListMono::Update() { StepGoto(engine::Time::DeltaTime()); }

void CircleListMono::OnBeginDrag(engine::PointerEventData& e) {
  isPassEvent = false;
  GameFramework::PassToParent<engine::IBeginDragHandler>(parentHandler.Get(), e);
}

void CircleListMono::OnDrag(engine::PointerEventData& e) {
  if (isPassEvent) {
    GameFramework::PassToParent<engine::IDragHandler>(parentHandler.Get(), e);
    return;
  }
  isGoto = false;
  const float dx = e.delta.x, dy = e.delta.y;
  if (std::fabs(dx) < 1 && std::fabs(dy) < 1) return;
  const float w = std::max(1.0f, static_cast<float>(engine::Screen::width()));
  const float h = std::max(1.0f, static_cast<float>(engine::Screen::height()));
  float step = 0;
  int sign = 1;
  if (std::fabs(dx) > std::fabs(dy)) {
    step = std::fabs(dx) / w;
    // Signs follow the track: a drag to the left is forward, as is one down on the right half or
    // up on the left half.
    sign = dx > 0 ? -1 : 1;
  } else {
    step = std::fabs(dy) / h;
    const bool rightHalf = e.position.x > halfScreenW;
    sign = dy > 0 ? (rightHalf ? -1 : 1) : (rightHalf ? 1 : -1);
  }
  dragDir = sign;
  // Returns while the list can still move. At an end, or without an owner, this event and the
  // later ones go to the parent.
  if (step != 0 && owner && !owner->SetItemPos(step * static_cast<float>(sign), false, false)) return;
  isPassEvent = true;
  GameFramework::PassToParent<engine::IDragHandler>(parentHandler.Get(), e);
}

void CircleListMono::OnEndDrag(engine::PointerEventData& e) {
  isGoto = false;
  if (owner) owner->NormalItemPos();
  if (isPassEvent) {
    isPassEvent = false;
    GameFramework::PassToParent<engine::IEndDragHandler>(parentHandler.Get(), e);
  }
}

}  // namespace Tolvane
