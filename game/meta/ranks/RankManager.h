#pragma once
// Owner of the rank record, saved in "RankManager.txt". An unreadable file is
// kept aside as a copy before the fresh record is saved over it.

#include <optional>
#include <string>

#include "framework/text/BigNumExtension.h"
#include "game/foundation/data/DataManagerBase.h"
#include "game/meta/ranks/RankData.h"

namespace Tolvane {

class StaticRankInfoParser;

class RankManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;
  // Today 00:00:00 to 23:59:59, local.
  void UpdateLimTimeSpan();

  std::optional<RankData> rankData;
  // The live score in hundredths; written back as its exact digits.
  GameFramework::BigInteger score = 0;
  // Set by the rank control; written back into the record's lists on save.
  StaticRankInfoParser* levelNames = nullptr;
  StaticRankInfoParser* archiNames = nullptr;
};

void RegisterRankDataManager();

}  // namespace Tolvane
