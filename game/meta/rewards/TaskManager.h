#pragma once
// Owner of the task record, saved in "TaskManager.txt" while achievements are
// switched on. An unreadable file is kept aside as a copy before the fresh
// record is saved over it.

#include <optional>
#include <string>

#include "game/foundation/data/DataManagerBase.h"
#include "game/meta/rewards/TaskData.h"

namespace Tolvane {

class TaskManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;

  std::optional<TaskData> taskData;
};

void RegisterTaskDataManager();

}  // namespace Tolvane
