#pragma once
// What the framework core needs of the UI layer: the screen transition and the
// language module's library and texts. The UI layer installs its implementation on the
// start-up road.

#include <functional>
#include <string>

#include "engine/core/Vector2.h"
#include "framework/services/Seam.h"

namespace GameFramework {

class IUiServices {
 public:
  virtual ~IUiServices() = default;
  // TransitionAnima.I.Hide(onOver): plays the hide animation, then onOver.
  virtual void TransitionHide(std::function<void()> onOver) = 0;
  // LangModule.SetLocalLangLibrary(library, defaultLang)
  virtual void SetLocalLangLibrary(int library, int defaultLang) = 0;
  // The language module's text of a key (the key itself while it has none).
  virtual std::string LangText(const std::string& key) = 0;
  // Whether a UI ray-cast at the screen point hits any UI element (true when
  // the scene has no UI event system).
  virtual bool IsPointerOverUI(engine::Vector2 screenPoint) = 0;
};

Seam<IUiServices>& UiServices();

}  // namespace GameFramework
