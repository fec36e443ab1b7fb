#pragma once
// The skin screen's record: the video-coin cool-down and the collected food
// pieces with the day each was first collected.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/data/DataManagerBase.h"

namespace Tolvane {

struct NewSkinUIData {
  int curTimeCount = 0;
  std::int64_t startTimeSpan = 0;  // UTC milliseconds of the cool-down's start, 0: none
  std::vector<int> unlockFoods;
  std::vector<int> alreadyShowFoods;
  std::vector<std::string> recodUnlockFoodDatas;  // "id_year/month/day"

  static std::optional<NewSkinUIData> FromJson(const std::string& text);
  std::string ToJson() const;
};

class NewSkinUIManager final : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;

  std::optional<NewSkinUIData> newSkinUIData;
  bool isLoadSuccess = false;
  // Writes the food days back into the record before it is saved.
  std::function<void(NewSkinUIData&)> beforeSave;
};

struct HeadSkinUIData {
  int curTimeCount = 0;
  std::int64_t lastExitTimeSpan = 0;

  static std::optional<HeadSkinUIData> FromJson(const std::string& text);
  std::string ToJson() const;
};

class HeadSkinUIManager final : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;

  std::optional<HeadSkinUIData> headSkinUIData;
  bool isLoadSuccess = false;
};

void RegisterSkinUIDataManagers();

}  // namespace Tolvane
