/*
 * Shows and hides objects by writing alpha 1 or 0 to a canvas group or a single graphic. The
 * component is looked up on first use and then kept, so SetActive also works before Awake has run.
 * A separate timer adds up frame time and then shows its whole list once.
 */
#include "ui/widgets/ActivieCtrlMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/input/UIExtension.h"

namespace GameFramework {

// Each run writes the default alpha and input flags again, so it also overrides an earlier
// SetActive. A missing canvas group is added, while a missing graphic leaves everything as it is.
void ActivieCtrlMono::SetUp() {
  if (!isSingleGraphics) {
    if (!m_canvasGroup) {
      auto* g = gameObject().GetComponent<engine::CanvasGroup>();
      m_canvasGroup = g ? g : gameObject().AddComponent<engine::CanvasGroup>();
    }
    m_canvasGroup->SetAlpha(static_cast<float>(defaultAlpha));
    m_canvasGroup->SetInteractable(interactabel);
    m_canvasGroup->SetBlocksRaycasts(blocksRaycasts);
    isActive = m_canvasGroup->alpha() == 1.0f;
  } else {
    if (!m_graphics) m_graphics = gameObject().GetComponent<engine::Graphic>();
    if (m_graphics) {
      UIExtension::SetAlpha(m_graphics.Get(), static_cast<float>(defaultAlpha));
      m_graphics->SetRaycastTarget(raycastTarget);
      isActive = defaultAlpha == 1;
    }
  }
}

engine::CanvasGroup* ActivieCtrlMono::M_canvasGroup() {
  if (!m_canvasGroup) SetUp();
  return m_canvasGroup.Get();
}

engine::Graphic* ActivieCtrlMono::M_graphics() {
  if (!m_graphics) SetUp();
  return m_graphics.Get();
}

// Changes alpha only; the raycast and interactable settings from SetUp stay. Without a graphic to
// act on, isActive keeps its old value.
void ActivieCtrlMono::SetActive(bool on) {
  float a = on ? 1.0f : 0.0f;
  if (isSingleGraphics) {
    if (auto* g = M_graphics()) {
      isActive = on;
      UIExtension::SetAlpha(g, a);
    }
  } else if (auto* cg = M_canvasGroup()) {
    isActive = on;
    cg->SetAlpha(a);
  }
}

void WaitFrameShow::Awake() {
  // Milliseconds to seconds: 1500 gives 1.5.
  delay_ = static_cast<float>(autoShowMT) / 1000.0f;
  elapsed_ = 0.0f;
}

void WaitFrameShow::Update() {
  if (!isAutoShow) return;
  // The test comes before the addition, so the show falls on the update after the delay is
  // reached: with a delay of 1.0 and frames of 0.4 the sum goes 0.4, 0.8, 1.2 and the fourth
  // update shows.
  if (elapsed_ < delay_) {
    elapsed_ += engine::Time::DeltaTime();
  } else if (elapsed_ > 0.0f) {
    ShowOperaObjs(true);
    isAutoShow = false;
  }
}

void WaitFrameShow::ShowOperaObjs(bool on) {
  for (auto& part : activieCtrlMonos)
    if (part) part->SetActive(on);
}

}  // namespace GameFramework
