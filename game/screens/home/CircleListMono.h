#pragma once
// The drag surface and track of the ball-level list: a closed U-shaped track
// (a line down the right, a bowl at the bottom, a line up the left, the two
// tops joined) along which the level items ride. It turns drags into track
// distance and runs timed go-to moves; the list controller moves the items.

#include <functional>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

// What the track asks of the list controller (StickModelLevelUICtrl).
class ICircleListOwner {
 public:
  virtual ~ICircleListOwner() = default;
  // Moves every item by a distance; true when the list stands at one of its ends.
  virtual bool SetItemPos(float distance, bool animate, bool fromGoto) = 0;
  virtual void NormalItemPos() = 0;
  virtual void CheckBtnGotoShow() = 0;
};

class CircleListMono : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  static constexpr float kNone = std::numeric_limits<float>::max();

  float arcTopY = 300, rightX = 300, leftX = -300, topY = 900;
  float halfScreenW = 360;
  int dragDir = 1;
  float proGap = 0.25f;
  bool isGoto = false;
  float gotoRemain = 0;
  int gotoDir = 1;
  bool isPassEvent = false;
  float gotoSpeed = 20;
  std::function<void()> gotoEndAction;
  engine::Ref<engine::GameObject> parentHandler;
  ICircleListOwner* owner = nullptr;
  // Run when a go-to ends (NHomeMenuUICtrl.isShowLevelPro = false).
  std::function<void()> onGotoCleared;

  void Awake() override;
  void InitData(float arcTop, float right, float left, float top, float gap);
  // The point reached from pos after moving distance along the track; onWrap(true)
  // each time a forward move passes the left top, onWrap(false) for a backward
  // move past the right top.
  engine::Vector2 GetPointPos(engine::Vector2 pos, float distance, const std::function<void(bool)>& onWrap) const;
  float GetCurNormalAddMovePro(engine::Vector2 pos, int count, int levelIndex) const;
  float GetCurNormalSubMovePro(engine::Vector2 pos, int count, int levelIndex) const;
  void StartGoto(float distance, std::function<void()> onEnd);
  void StepGoto(float dt);

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void Update() override;

 private:
  engine::Vector2 OnLine(engine::Vector2 pos, float distance, const std::function<void(bool)>& onWrap, int depth) const;
  engine::Vector2 OnBowl(engine::Vector2 pos, float distance, const std::function<void(bool)>& onWrap, int depth) const;
};

}  // namespace Tolvane
