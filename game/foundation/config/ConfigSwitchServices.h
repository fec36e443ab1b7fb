#pragma once
// Where the configuration manager gets its feature switches: the
// feature-switch control installs its own on the start-up road. A road or
// test without that control installs FlowTableSwitchServices, which reads
// the shipped channel and flow tables.

#include <memory>

#include "framework/services/Seam.h"
#include "game/foundation/config/IConfigSwitches.h"

namespace Tolvane {

class ConfigMgr;

class IConfigSwitchServices {
 public:
  virtual ~IConfigSwitchServices() = default;
  // The switches one manager instance reads for as long as it lives.
  virtual std::unique_ptr<IConfigSwitches> MakeSwitches(ConfigMgr& mgr) = 0;
};

GameFramework::Seam<IConfigSwitchServices>& ConfigSwitchServices();

// TableConfigSwitches over the manager's own tables, for the platform of the settings.
class FlowTableSwitchServices final : public IConfigSwitchServices {
 public:
  std::unique_ptr<IConfigSwitches> MakeSwitches(ConfigMgr& mgr) override;
};

}  // namespace Tolvane
