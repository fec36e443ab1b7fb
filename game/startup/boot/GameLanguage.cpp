#include "game/startup/boot/GameLanguage.h"

#include "game/foundation/util/LangSource.h"
#include "ui/lang/LangModule.h"

namespace Tolvane {

void FollowChosenLanguage() {
  LangSource::Instance().currentLang = [] { return GameFramework::LangModule::LangTypeStatic; };
}

}  // namespace Tolvane
