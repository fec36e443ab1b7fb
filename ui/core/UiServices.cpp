/*
 * Forwards the framework core's UI calls to the transition screen and the language module.
 * InstallUiServices registers this forwarder with CoreServices and installs the effect player
 * along with it.
 */
#include "ui/core/UiServices.h"

#include <memory>

#include "framework/GameFrameEntry.h"
#include "framework/services/CoreServices.h"
#include "ui/core/TransitionAnima.h"
#include "ui/effects/EffectModulePlayer.h"
#include "ui/lang/LangModule.h"

namespace GameFramework {

void UiServices::TransitionHide(std::function<void()> onOver) { TransitionAnima::I()->Hide(std::move(onOver)); }

void UiServices::SetLocalLangLibrary(int library, int defaultLang) {
  // The number is checked before the cast; one that names no language becomes ZH_CN.
  ELangType lang = IsValidLang(defaultLang) ? static_cast<ELangType>(defaultLang) : ELangType::ZH_CN;
  GameFrameEntry::GetModule<LangModule>()->SetLocalLangLibrary(library, lang);
}

void InstallUiServices() {
  CoreServices::InstallUi(std::make_unique<UiServices>());
  InstallEffectPlayer();
}

}  // namespace GameFramework
