/*
 * The feature name goes only to the UI log; the player sees the shared Home_PageSoon text,
 * whatever was tapped.
 */
#include "game/screens/home/ComingSoonTip.h"

#include "framework/CLog.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/level/TipUI.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

void ComingSoonTip::Show(const std::string& feature) {
  GameFramework::CLog::UILog("ComingSoon:" + feature);
  UtilityHelper::ShowTips<UI::MainMenu::TipUI>(LangSource::Get("Home_PageSoon"), false);
}

}  // namespace Tolvane
