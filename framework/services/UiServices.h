#pragma once
// What the framework core needs of the UI layer: the screen transition and the
// language module's library. The UI layer installs its implementation on the
// start-up road.

#include <functional>

#include "framework/services/Seam.h"

namespace GameFramework {

class IUiServices {
 public:
  virtual ~IUiServices() = default;
  // TransitionAnima.I.Hide(onOver): plays the hide animation, then onOver.
  virtual void TransitionHide(std::function<void()> onOver) = 0;
  // LangModule.SetLocalLangLibrary(library, defaultLang)
  virtual void SetLocalLangLibrary(int library, int defaultLang) = 0;
};

Seam<IUiServices>& UiServices();

}  // namespace GameFramework
