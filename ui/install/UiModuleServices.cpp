/*
 * Passes the framework core's UI requests on to the scene transition, the language module and the
 * pointer test. InstallUiServices() hands the one adapter object over to UiServices(), then sets
 * up the effect player.
 */
#include "ui/install/UiModuleServices.h"

#include <memory>

#include "framework/GameFrameEntry.h"
#include "ui/core/ClickIsOverUI.h"
#include "ui/core/TransitionAnima.h"
#include "ui/effects/EffectModulePlayer.h"
#include "ui/lang/LangModule.h"

namespace GameFramework {

void UiModuleServices::TransitionHide(std::function<void()> onOver) { TransitionAnima::I()->Hide(std::move(onOver)); }

void UiModuleServices::SetLocalLangLibrary(int library, int defaultLang) {
  // A number that is no known language, such as -1, becomes ZH_CN before it reaches the module.
  ELangType lang = IsValidLang(defaultLang) ? static_cast<ELangType>(defaultLang) : ELangType::ZH_CN;
  GameFrameEntry::GetModule<LangModule>()->SetLocalLangLibrary(library, lang);
}

std::string UiModuleServices::LangText(const std::string& key) {
  // Without a language module the key itself is the answer.
  auto* lang = GameFrameEntry::HaveModule<LangModule>();
  return lang ? lang->Get(key) : key;
}

bool UiModuleServices::IsPointerOverUI(engine::Vector2 screenPoint) {
  return ClickIsOverUI::Instance().IsPointerOverUIObject(screenPoint);
}

void InstallUiServices() {
  UiServices().Install(std::make_unique<UiModuleServices>());
  InstallEffectPlayer();
}

}  // namespace GameFramework
