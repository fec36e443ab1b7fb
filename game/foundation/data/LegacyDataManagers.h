#pragma once
// The earlier version's five managers: each reads its old record once at
// start-up and writes empty text on every save, so the old file is emptied
// after the first save and its successor carries the record over once.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerBase.h"
#include "game/foundation/data/LegacyRecords.h"

namespace Tolvane {

template <class Record>
class OldRecordManager : public GameFramework::DataManagerBase {
 public:
  OldRecordManager() { emptyTextIsRecord = true; }
  void OnInit() override { UpdataData(true); }
  // Asked for a fresh record, the manager shows the old record's fields (a
  // player file then brings them field by field); a real save empties the file.
  void OnSave() override { SaveLocalData(FreshRecordAsked() ? nlohmann::json(Record{}).dump() : ""); }
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override {
    DataManagerBase::UpdateDataCallBack(text);
    if (text.empty()) return;
    // An old file that does not parse leaves the record absent (as with no
    // file), and its bytes are kept aside before the first save empties it.
    try {
      record = nlohmann::json::parse(text).get<Record>();
    } catch (const std::exception& e) {
      GameFramework::CLog::Error("旧存档[" + DataKey() + "]解析失败，忽略旧数据：" + e.what());
      MarkLocalDataDamaged();
    }
  }
  // Null until a non-empty, readable file was read.
  const Record* Data() const { return record ? &*record : nullptr; }

 protected:
  std::optional<Record> record;
};

class HomeLevelDataManager : public OldRecordManager<HomeLevelData> {
 public:
  const HomeLevelData* data() const { return Data(); }
};
class PropManager : public OldRecordManager<PropData> {
 public:
  const PropData* propData() const { return Data(); }
};
class RaceManager : public OldRecordManager<RaceData> {
 public:
  const RaceData* raceData() const { return Data(); }
};
class SkinManager : public OldRecordManager<SkinData> {
 public:
  const SkinData* skinData() const { return Data(); }
};
class SkinUIManager : public OldRecordManager<SkinUIData> {
 public:
  const SkinUIData* skinUIData() const { return Data(); }
};

// Registers the five with the data-manager pool under the game's name.
void RegisterLegacyDataManagers();

}  // namespace Tolvane
