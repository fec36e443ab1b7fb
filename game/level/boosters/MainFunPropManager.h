#pragma once
// The data manager of one booster's record. A saved text that cannot be read
// leaves a fresh record, saved from then on; the damaged file is kept aside
// as a copy first.

#include <optional>
#include <string>

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerBase.h"
#include "game/level/boosters/MainFunPropData.h"

namespace Tolvane {

template <class T>
class MainFunPropManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override {
    if (isNeedSaveData) SaveLocalData(nlohmann::ordered_json(data).dump());
  }
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override {
    DataManagerBase::UpdateDataCallBack(text);
    std::optional<T> parsed;
    if (!text.empty()) {
      try {
        parsed = nlohmann::json::parse(text).get<T>();
      } catch (const std::exception&) {
        parsed.reset();
      }
    }
    if (!text.empty() && !parsed) {
      GameFramework::CLog::Error("MainFunPropManager数据解析出错：" + text);
      MarkLocalDataDamaged();
    }
    if (parsed) {
      data = *parsed;
    } else {
      data = T{};
      Init();
    }
  }
  // Once, when a fresh record is made.
  virtual void Init() {}

  T data;
  bool isNeedSaveData = true;
};

class RevoItemManager : public MainFunPropManager<RevoItemData> {};
class RearrItemManager : public MainFunPropManager<RearrItemData> {};
class TipItemManager : public MainFunPropManager<TipItemData> {};
class TapItemManager : public MainFunPropManager<TapItemData> {
 public:
  void Init() override { data.showGuideTime = 2; }
};
class AddCupManager : public MainFunPropManager<AddCupItemData> {};

}  // namespace Tolvane
