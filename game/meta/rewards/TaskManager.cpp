#include "game/meta/rewards/TaskManager.h"

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

void TaskManager::UpdateDataCallBack(const std::string& text) {
  std::optional<TaskData> read;
  if (!text.empty()) read = TaskData::FromJson(text);
  // A damaged file is kept aside at the next save; the fresh record is saved from then on.
  if (!text.empty() && !read) {
    GameFramework::CLog::Error("TaskData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  taskData = read ? *read : TaskData{};
}

void TaskManager::OnSave() {
  if (!taskData || (!FreshRecordAsked() && !ProcessControl::I()->curProcessData.isOpenArchieve)) return;
  SaveLocalData(taskData->ToJson());
}

void RegisterTaskDataManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<TaskManager>("TaskManager", game);
}

}  // namespace Tolvane
