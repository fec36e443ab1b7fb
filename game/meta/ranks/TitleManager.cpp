#include "game/meta/ranks/TitleManager.h"

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

void TitleManager::UpdateDataCallBack(const std::string& text) {
  std::optional<TitleData> read;
  if (!text.empty()) read = TitleData::FromJson(text);
  // A damaged file is kept aside at the next save; the fresh record is saved from then on.
  if (!text.empty() && !read) {
    GameFramework::CLog::Error("TitleData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  titleData = read ? *read : TitleData{};
}

void TitleManager::OnSave() {
  if (!titleData || (!FreshRecordAsked() && !ProcessControl::I()->curProcessData.isOpenPlayerInfo)) return;
  if (dates) dates->SaveDataInfos();
  SaveLocalData(titleData->ToJson());
}

void RegisterTitleDataManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<TitleManager>("TitleManager", game);
}

}  // namespace Tolvane
