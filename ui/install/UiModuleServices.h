#pragma once
// The UI layer's answers to the framework core: the scene fade, the language
// library and its texts, the over-UI test. The start-up road installs them with InstallUiServices().

#include "framework/services/UiServices.h"

namespace GameFramework {

class UiModuleServices : public IUiServices {
 public:
  void TransitionHide(std::function<void()> onOver) override;
  void SetLocalLangLibrary(int library, int defaultLang) override;
  std::string LangText(const std::string& key) override;
  bool IsPointerOverUI(engine::Vector2 screenPoint) override;
};

void InstallUiServices();

}  // namespace GameFramework
