#pragma once
// A data manager over one mode record: reads it, range-checks it, and writes
// it when the pool saves. A text that is not a record, or one whose values
// are out of range (damaged or hand-edited), gives the mode's fresh record,
// a log line and a kept copy of the file, and the fresh record is saved.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerBase.h"

namespace Tolvane {

template <class R>
class ModeRecordManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnRelease() override {}
  void OnSave() override {
    if (data && canSave && (FreshRecordAsked() || SaveAllowed())) SaveLocalData(nlohmann::ordered_json(*data).dump());
  }
  void UpdateDataCallBack(const std::string& text) override {
    DataManagerBase::UpdateDataCallBack(text);
    data.reset();
    if (!text.empty()) {
      try {
        data = nlohmann::json::parse(text).get<R>();
      } catch (const std::exception&) {
        data.reset();
      }
    }
    if (!text.empty() && !data) {
      GameFramework::CLog::Error(RecordName() + "数据解析出错：" + text);
      MarkLocalDataDamaged();
    } else if (data && !InRange(*data)) {
      // Readable but impossible values: the copy keeps what was there, the mode starts fresh.
      GameFramework::CLog::Error(RecordName() + "数据超出范围，使用默认值：" + text);
      MarkLocalDataDamaged();
      data.reset();
    }
    if (!data) data = Fresh();
    Repair(*data);
  }

  std::optional<R> data;
  bool canSave = true;

 protected:
  virtual std::string RecordName() const = 0;
  virtual R Fresh() const { return R{}; }
  virtual bool InRange(const R&) const { return true; }
  // Fills what an older or partial record lacks.
  virtual void Repair(R&) const {}
  virtual bool SaveAllowed() const { return true; }
};

}  // namespace Tolvane
