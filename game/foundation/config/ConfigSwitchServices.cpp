#include "game/foundation/config/ConfigSwitchServices.h"

#include "framework/settings/AppSetting.h"
#include "game/foundation/config/TableConfigSwitches.h"

namespace Tolvane {

std::unique_ptr<IConfigSwitches> FlowTableSwitchServices::MakeSwitches(ConfigMgr& mgr) {
  return std::make_unique<TableConfigSwitches>(mgr, GameFramework::AppSetting::EPlatformType());
}

GameFramework::Seam<IConfigSwitchServices>& ConfigSwitchServices() {
  // Unset, the shipped flow tables are the safe answer.
  static GameFramework::Seam<IConfigSwitchServices> s("ConfigSwitchServices",
                                                      [] { return std::make_unique<FlowTableSwitchServices>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (ConfigSwitchServices(), true);
}  // namespace

}  // namespace Tolvane
