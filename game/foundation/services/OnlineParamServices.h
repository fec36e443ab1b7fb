#pragma once
// What the configuration manager's post-processing needs of the online
// feature parameters: the level-table variant of the level-list parameter.

#include <optional>

#include "framework/services/Seam.h"

namespace Tolvane {

class IOnlineParamServices {
 public:
  virtual ~IOnlineParamServices() = default;
  // levelTypeIndex of the level-list parameter (read at the post-load); nullopt: no parameters.
  virtual std::optional<int> LevelListTypeIndex() = 0;
};

// No online parameters: the flow row's level table stays.
class NoOnlineParams : public IOnlineParamServices {
 public:
  std::optional<int> LevelListTypeIndex() override { return std::nullopt; }
};

GameFramework::Seam<IOnlineParamServices>& OnlineParamServices();

}  // namespace Tolvane
