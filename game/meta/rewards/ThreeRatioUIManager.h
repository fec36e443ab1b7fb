#pragma once
// Owner of the triple pour-speed record, saved in "ThreeRatioUIManager.txt"
// while the feature is switched on. An unreadable file is kept aside as a copy
// before the fresh record is saved over it.

#include <optional>
#include <string>

#include "game/foundation/data/DataManagerBase.h"
#include "game/meta/rewards/ThreeRatioUIData.h"

namespace Tolvane {

class ThreeRatioUIManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;

  std::optional<ThreeRatioUIData> threeRatioUIData;
  bool canSave = true;
};

void RegisterThreeRatioDataManager();

}  // namespace Tolvane
