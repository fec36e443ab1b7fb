#include "game/startup/boot/GameLanguage.h"

#include "framework/GameFrameEntry.h"
#include "game/foundation/util/LangSource.h"
#include "ui/lang/LangModule.h"

namespace Tolvane {

void FollowChosenLanguage() {
  LangSource::Instance().currentLang = [] { return GameFramework::LangModule::LangTypeStatic; };
  // The game's texts are the language module's, once it is there.
  LangSource::Instance().get = [](const std::string& key) {
    auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
    return lang ? lang->Get(key) : key;
  };
}

}  // namespace Tolvane
