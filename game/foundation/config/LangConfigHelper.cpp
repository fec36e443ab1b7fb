#include "game/foundation/config/LangConfigHelper.h"

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

using GameFramework::ELangType;

namespace {
LangConfigHelperServices& ServicesHolder() {
  static LangConfigHelperServices s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("LangConfigHelper", [] { LangConfigHelper::ResetServicesForTests(); });
  return s;
}
bool Ask(const std::function<bool()>& f) { return f && f(); }
}  // namespace

LangConfigHelperServices& LangConfigHelper::Services() { return ServicesHolder(); }
void LangConfigHelper::ResetServicesForTests() { ServicesHolder() = LangConfigHelperServices{}; }

std::string LangConfigHelper::PlayerName() const {
  if (ConfigMgr::Instance().Switches().IsOpenPlayerInfo() && Services().rankPlayerName) return Services().rankPlayerName();
  return LangSource::Get("PlayerName");
}

std::string LangConfigHelper::NoWayTip() const {
  if (Ask(Services().isInEndlessMode)) {
    int type = Services().curEndlessType ? Services().curEndlessType() : 0;
    return LangSource::Get(type == 1 ? "EndlessTip_NoWayAutoReset" : "EndlessNoWayTip");
  }
  return LangSource::Get(Ask(Services().isInEndgameMode) ? "NoWay_EndgameModel" : "NoWayTip");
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
