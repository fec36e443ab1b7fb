#pragma once
// What the framework core needs of the UI layer: the screen transition and the
// language module's library and texts. The UI layer installs its implementation on the
// start-up road.

#include <functional>
#include <string>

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
};

Seam<IUiServices>& UiServices();

}  // namespace GameFramework
