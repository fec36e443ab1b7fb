#pragma once
// One stick on screen: the rod, its pieces' container, the top point where a
// lifted run hovers, the completion caps and effect, and the put flag. A click
// runs the action of the stick's current state.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"
#include "game/board/core/CupItemData.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class StickItemCtrl;
class PickComItem;

class StickItem : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  static constexpr const char* kPath = "ui/MainMenu/items/StickItem";

  StickItemCtrl* stickCtrl = nullptr;
  int originSortingOrder = 12;
  std::function<void()> onClick;

  std::unique_ptr<StickItemCtrl> SetData(const CupItemData& data, bool isGuideItem);
  // The prop guide's board: a guide stick drawn inside the guide's canvas, no taps, no rod.
  std::unique_ptr<StickItemCtrl> SetData(const CupItemData& data, const std::string& name);
  void SetCupSize(bool keepPieces);
  void ShowCap(bool show);
  void ShowComState();
  void PlayComAnim();
  void ShowFlag(bool show, bool can);
  void ResetCup();
  void ResetSortingOrder();
  void AddSortingOrder();
  int sortingOrder() const;
  engine::Vector2 initUpPos() const;
  engine::Vector3 initUpWorldPos() const;
  engine::Vector2 initUpScreenPos() const;
  engine::RectTransform* BallParent() const;
  engine::RectTransform* rect() const;
  void SetInitPos(float x, float y);
  void Recycle();
  void OnItemClick();
  void OnPointerClick(engine::PointerEventData& e) override;

  int capCount() const;
  float capAlpha() const;
  float picksAlpha() const;
  bool flagShown() const;
  bool flagCan() const;

 private:
  void Bind();
  void ShowCapPieces(int k, int colorId);
  void OnCapDelivered(engine::GameObject* go, int colorId);
  void LayoutCaps();
  void SetFade(float caps);
  engine::GameObject* Obj(const char* name) const;

  engine::Ref<engine::RectTransform> objInitTopPoint_;
  engine::Ref<engine::RectTransform> imgCap_;
  engine::Ref<engine::RectTransform> objPicks_;
  engine::Ref<engine::CanvasGroup> capGroup_;
  engine::Ref<engine::CanvasGroup> picksGroup_;
  engine::Ref<engine::Canvas> canvas_;
  std::vector<engine::Ref<PickComItem>> caps_;
  engine::Tween capTween_;
  engine::RoutineHandle comTimer_;
  bool bound_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
