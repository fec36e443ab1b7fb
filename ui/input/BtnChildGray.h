#pragma once
// Press feedback for a button: while the pointer is down every graphic of the
// button, its icons and texts included, is tinted with the button's pressed
// colour, and the button shrinks to 0.9 and springs back on release (in real
// time). The button's own colour transition is switched off.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace GameFramework {

class BtnChildGray : public engine::Behaviour,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerDownHandler {
 public:
  bool isOpenGrayAnim = true;
  bool isOpenScaleAnim = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;

  void ApplyPressColors(bool pressed);
  const std::optional<std::vector<engine::Color>>& savedColors() const { return savedColors_; }

 private:
  bool Interactable() const;
  void Collect();
  bool collected_ = false;
  engine::Ref<engine::Button> targetButton_;
  std::vector<engine::Ref<engine::Graphic>> childGraphics_;
  std::optional<std::vector<engine::Color>> savedColors_;
  engine::Tween scaleTween_;
};

}  // namespace GameFramework
