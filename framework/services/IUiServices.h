#pragma once
// What the framework core calls in the UI layer: the screen transition and the
// language module's library. Least form: the transition ends at once.

#include <functional>

namespace GameFramework {

class IUiServices {
 public:
  virtual ~IUiServices() = default;
  // TransitionAnima.I.Hide(onOver): plays the hide animation, then onOver.
  virtual void TransitionHide(std::function<void()> onOver) {
    if (onOver) onOver();
  }
  // LangModule.SetLocalLangLibrary(library, defaultLang)
  virtual void SetLocalLangLibrary(int library, int defaultLang) {}
};

}  // namespace GameFramework
