#include "game/meta/activities/windows/WindowRecords.h"

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

namespace {
const SettingConfig* Settings() { return ConfigMgr::Instance().settingConfig.get(); }
bool KeyAndBoxOn() { return ProcessControl::I()->curProcessData.isOpenNTreasure; }
}  // namespace

bool TreasureLevelData::InRange() const {
  return ActivityLevelDataBase::InRange() && startTimeSpan >= 0 && curTimeCount >= 0;
}

bool NTreasureLevelData::InRange() const {
  return lastTimeSpan >= 0 && curTimeCount >= 0 && curInitTimeCount >= 0 && culComLevelNum >= 0 && haveKeyNum >= 0;
}

bool FitBoxStates(std::vector<int>& states) {
  bool changed = states.size() != NTreasureLevelData::kBoxNum;
  states.resize(NTreasureLevelData::kBoxNum, 0);
  for (int& s : states) {
    if (s == 0 || s == 1) continue;
    s = 0;
    changed = true;
  }
  return changed;
}

GiftLevelData GiftLevelManager::Fresh() const {
  GiftLevelData d;
  d.startLevelIndex = d.endLevelIndex = Settings() ? Settings()->GiftStartLevel : 0;
  return d;
}

TreasureLevelData TreasureLevelManager::Fresh() const {
  TreasureLevelData d;
  if (Settings()) {
    d.startLevelIndex = Settings()->BoxStartLevel;
    d.endLevelIndex = Settings()->BoxStartLevel + Settings()->BoxStartToKey;
  }
  return d;
}

bool TreasureLevelManager::SaveAllowed() const { return !KeyAndBoxOn(); }

void NTreasureLevelManager::Repair(NTreasureLevelData& d) const {
  // A short list would be read past its end by the box screens.
  const std::size_t stored = d.curBoxStates.size();
  if (FitBoxStates(d.curBoxStates))
    GameFramework::CLog::Warning("NTreasureLevelManager: curBoxStates " + std::to_string(stored) +
                                 " entries, kept as 3 boxes");
}

bool NTreasureLevelManager::SaveAllowed() const { return KeyAndBoxOn(); }

void RegisterWindowDataManagers() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<GiftLevelManager>("GiftLevelManager", game);
  GameFramework::DataManagerPool::RegisterType<TreasureLevelManager>("TreasureLevelManager", game);
  GameFramework::DataManagerPool::RegisterType<NTreasureLevelManager>("NTreasureLevelManager", game);
}

}  // namespace Tolvane
