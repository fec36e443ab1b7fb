#pragma once
// Shows or hides its object by alpha (on a canvas group or on its single
// graphic) while the object stays active; and a holder that shows a set of
// them after a delay of game time or when a screen asks.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace GameFramework {

class ActivieCtrlMono : public engine::Behaviour {
 public:
  int defaultAlpha = 1;
  bool interactabel = true;
  bool blocksRaycasts = true;
  bool raycastTarget = true;
  bool isSingleGraphics = false;
  bool isActive = false;

  void Awake() override { SetUp(); }
  void SetActive(bool on);
  engine::CanvasGroup* M_canvasGroup();
  engine::Graphic* M_graphics();

 private:
  void SetUp();
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  engine::Ref<engine::Graphic> m_graphics;
};

class WaitFrameShow : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ActivieCtrlMono>> activieCtrlMonos;
  bool isAutoShow = false;
  int autoShowMT = 1000;

  void Awake() override;
  void Update() override;
  void ShowOperaObjs(bool on);

 private:
  float delay_ = 1.0f;
  float elapsed_ = 1.0f;
};

}  // namespace GameFramework
