#include "game/meta/rewards/ThreeRatioUIManager.h"

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

void ThreeRatioUIManager::UpdateDataCallBack(const std::string& text) {
  std::optional<ThreeRatioUIData> read;
  if (!text.empty()) read = ThreeRatioUIData::FromJson(text);
  if (!text.empty() && !read) {
    GameFramework::CLog::Error("ThreeRatioUIData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  threeRatioUIData = read ? *read : ThreeRatioUIData{};
}

void ThreeRatioUIManager::OnSave() {
  if (!threeRatioUIData || !canSave) return;
  if (!FreshRecordAsked() && !ProcessControl::I()->curProcessData.isOpenThreeRatioCtrl) return;
  // A count-down saved while it runs carries the moment of the save: a game
  // that ends without pausing (closed, killed) then has the time away taken
  // off at its next start, as after a pause, instead of a count that never runs.
  ThreeRatioUIData saved = *threeRatioUIData;
  if (saved.curTimeCount > 0 && saved.lastTimeSpan == 0) saved.lastTimeSpan = UtilityWays::Instance().GetCurTimeSpan();
  SaveLocalData(saved.ToJson());
}

void RegisterThreeRatioDataManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<ThreeRatioUIManager>("ThreeRatioUIManager", game);
}

}  // namespace Tolvane
