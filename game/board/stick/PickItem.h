#pragma once
// One piece threaded on a stick: its picture, random tilt and size, the rod
// drawn over it and the mask cover of mask levels.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class BallMoveReader;
class StickItemCtrl;

class PickItem : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "ui/MainMenu/items/PickItem";

  int ColorId = 0;
  int index = 0;
  BallMoveReader* moveReader = nullptr;
  StickItemCtrl* cupItem = nullptr;
  float sizeScale = 1.0f;
  float tilt = 0.0f;

  // Binds the children and the mover (once per object).
  void Bind();
  void SetData(int colorId, StickItemCtrl* stick);
  void SetCupItem(StickItemCtrl* stick);
  void RefreshBallSkin();
  void ResetSize(int slot);
  // The current piece size, where the piece stands.
  void ApplySize();
  void ShowMask(bool show);
  bool maskShown() const;
  void SetSpriteCom(bool completed);
  bool comMove() const;
  bool completedLook() const { return completed_; }
  void Recycle();
  engine::RectTransform* rect() const;

 private:
  void LoadSprite(bool completed);

  engine::Ref<engine::Image> img_;
  engine::Ref<engine::Image> imgMask_;
  engine::Ref<engine::Image> imgTopShow_;
  engine::Ref<engine::Image> imgDownShow_;
  bool bound_ = false;
  bool completed_ = false;
  bool looksDrawn_ = false;
};

class PickComItem : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "ui/mainmenu/items/PickComItem";
  int ColorId = 0;
  void SetCapImg(int colorId);
  void SetData(StickItemCtrl* stick);
  void Recycle();
  engine::RectTransform* rect() const;
};

}  // namespace Tolvane
