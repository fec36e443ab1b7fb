#pragma once
// Owner of the triple pour-speed record, saved in "ThreeRatioUIManager.txt"
// while the feature is switched on. An unreadable file is never written over
// until a later read parses.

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
  // False after a stored text that could not be read.
  bool canSave = true;
};

void RegisterThreeRatioDataManager();

}  // namespace Tolvane
