/*
 * Holds the texts whose key or source depends on a feature switch or on the level mode being
 * played. The switch-driven getters ask ConfigMgr's switches at every call and keep no answer, and
 * the no-way tip asks the mode services in the same way. Apart from the rank player name, the
 * result of a choice is a key, which LangSource then turns into text.
 */
#include "game/foundation/config/LangConfigHelper.h"

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/config/LangConfigHelperServices.h"
#include "game/foundation/services/SkinServices.h"

namespace Tolvane {

using GameFramework::ELangType;

std::string LangConfigHelper::PlayerName() const {
  if (ConfigMgr::Instance().Switches().IsOpenPlayerInfo()) return SkinServices()->RankPlayerName();
  return LangSource::Get("PlayerName");
}

std::string LangConfigHelper::NoWayTip() const {
  auto& modes = LangConfigHelperServices().Get();
  // Endless mode is asked first, so the endgame question is put only outside it. Endless type 1
  // takes the auto-reset tip and any other type the plain endless one.
  if (modes.IsInEndlessMode())
    return LangSource::Get(modes.CurEndlessType() == 1 ? "EndlessTip_NoWayAutoReset" : "EndlessNoWayTip");
  return LangSource::Get(modes.IsInEndgameMode() ? "NoWay_EndgameModel" : "NoWayTip");
}

std::string LangConfigHelper::SkinUI_SkinIsAllUnlock() const {
  return LangSource::Get(ConfigMgr::Instance().Switches().IsOpenArchieve() ? "SkinUI_CoinSkinAllUnlock"
                                                                          : "SkinUI_SkinIsAllUnlock");
}

std::string LangConfigHelper::SkinUI_tipCup() const {
  return LangSource::Get(ConfigMgr::Instance().Switches().IsOpenArchieve() ? "taskCupTip" : "SkinUI_tipCup");
}

std::string LangConfigHelper::GetMonthLang(int month, bool force) {
  monthKeyBuilder.clear();
  std::string twoDigits = ExtesionMethod::IntToString(month, true);
  monthKeyBuilder += "TrophyGetTime_";
  monthKeyBuilder += twoDigits;
  // Languages outside this list get the bare digits, unless force asks for the looked-up text.
  if (!force) {
    switch (LangSource::CurrentLang()) {
      case ELangType::EN:
      case ELangType::RU:
      case ELangType::SP:
      case ELangType::Fr:
      case ELangType::Po:
      case ELangType::Ge:
      case ELangType::It:
      case ELangType::Ma: break;
      default: return twoDigits;
    }
  }
  return LangSource::Get(monthKeyBuilder);
}

}  // namespace Tolvane
