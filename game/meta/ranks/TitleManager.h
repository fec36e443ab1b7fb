#pragma once
// Owner of the title record, saved in "TitleManager.txt" while player
// information is switched on. An unreadable file is kept aside as a copy
// before the fresh record is saved over it.

#include <optional>
#include <string>

#include "game/foundation/data/DataManagerBase.h"
#include "game/meta/ranks/TitleData.h"

namespace Tolvane {

class TitleManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;

  std::optional<TitleData> titleData;
  // Set by the title control; writes the earn dates back on save.
  GetTitleDataParser* dates = nullptr;
};

void RegisterTitleDataManager();

}  // namespace Tolvane
