#pragma once
// The saved ad counters: the pacing counters, the rating stamp and the clock
// of the interstitial by time, kept across launches in "ADManager.txt".

#include <cstdint>
#include <optional>
#include <string>

#include "game/foundation/data/DataManagerBase.h"

namespace Tolvane {

struct ADData {
  std::int32_t showEvLevel = 0;
  std::int64_t getDayLimitTimeSpam = 0;
  std::int32_t lastShowCupInsertADT = -1000;
  std::int32_t culLevelNumHaveGS = -1;
  std::int32_t culLevelNumHaveStart = 0;
  std::int32_t culComCupNum = 0;

  // nullopt when the text is no record; a missing field reads 0.
  static std::optional<ADData> FromJson(const std::string& text);
  std::string ToJson() const;
};

class ADManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override;
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;

  // A counter changed: the record is worth writing even over a save that
  // could not be read (a copy of which is kept beside it first).
  void SaveChanged();

  std::optional<ADData> data;
  bool canSave = true;

  // The clock in milliseconds for the record, saturated to 32 bits.
  static std::int32_t ClockToMs(float seconds);
};

void RegisterAdDataManagers();

}  // namespace Tolvane
