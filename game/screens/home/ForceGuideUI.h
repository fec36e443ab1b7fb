#pragma once
// The forced guide's screen: the dark mask with its hole, the finger button
// over the target with a pulsing hand, and an optional text.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "game/screens/home/ForceGuideCtrl.h"
#include "ui/core/BaseUI.h"

namespace Tolvane {

// Draws the mask everywhere but inside the hole its material describes, and
// lets touches inside the hole through.
class GuideMaskGraphic : public engine::Graphic {
 public:
  void Populate(engine::UIDrawContext& ctx) override;
  bool HitTest(engine::Vector2 localPoint) const override;
  // The hole's centre and half sizes in this graphic's own space; false without a hole.
  bool LocalHole(engine::Vector2& center, engine::Vector2& half, bool& circle) const;
};

// Sends click, down and exit on to the target when the target lies under the
// pointer; up always.
class EventPermeate : public engine::Behaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::GameObject> target;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 private:
  // The target itself among everything under the pointer.
  bool TargetUnder(const engine::PointerEventData& e) const;
};

class GuideView : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> Target;
  engine::Ref<EventPermeate> guideEventPermeate;
  engine::Ref<engine::Material> material;
  void SetTarget(engine::RectTransform* target);
};

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

class ForceGuideUI : public GameFramework::BaseUI {
 public:
  ForceGuideUI();
  void InitializeComponent() override;
  void OpenLater() override;
  void CloseBefore() override;

  void UpdateForceGuideData(const ForceGuideData& data);
  void RefreshTexGuideContent(const std::string& text, engine::Vector2 position);
  void RefreshHandPos(engine::Vector2 position);
  void PlayHandScaleAnim();

  const ForceGuideData& data() const { return data_; }
  engine::Material* maskMaterial() const { return material_.get(); }
  GuideMaskGraphic* mask() const { return mask_.Get(); }

 private:
  ForceGuideData data_;
  std::unique_ptr<engine::Material> material_;  // the mask's own copy: the hole is written here
  engine::Ref<GuideMaskGraphic> mask_;
  engine::Ref<GuideView> view_;
  engine::Ref<engine::RectTransform> finger_;
  engine::Ref<engine::RectTransform> hand_;
  engine::Tween handTween_;
  std::optional<std::pair<std::string, engine::Vector2>> pendingText_;
  std::optional<engine::Vector2> pendingHand_;
  bool bound_ = false;
};

}  // namespace Tolvane::UI::MainMenu
