#pragma once
// What the framework core calls in the UI: the scene fade and the language
// library. The start-up code installs it with InstallUiServices().

#include "framework/services/IUiServices.h"

namespace GameFramework {

class UiServices : public IUiServices {
 public:
  void TransitionHide(std::function<void()> onOver) override;
  void SetLocalLangLibrary(int library, int defaultLang) override;
};

void InstallUiServices();

}  // namespace GameFramework
