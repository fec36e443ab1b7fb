#pragma once
// A booster over its own saved record and data manager.

#include <memory>

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/level/boosters/MainFunPropManager.h"
#include "game/level/boosters/PropControlBase.h"

namespace Tolvane {

template <class Manager>
class MainFunPropControl : public PropControlBase {
 public:
  using PropControlBase::PropControlBase;

  int curHaveNum() const override { return manager ? manager->data.curHaveNum : 0; }
  void SetCurHaveNum(int n) override {
    if (!manager || manager->data.curHaveNum == n) return;
    manager->data.curHaveNum = n;
    manager->OnSave();
  }
  bool IsUnlock() const override { return manager && manager->data.isUnlock; }
  void SetIsUnlock(bool on) override {
    if (!manager || manager->data.isUnlock == on) return;
    manager->data.isUnlock = on;
    manager->OnSave();
  }

  Manager* manager = nullptr;

 protected:
  void FetchManager() {
    manager = GameFramework::DataManagerPool::Instance().GetModel<Manager>();
    if (manager) return;
    // Not registered for this game: the booster works for the run and keeps nothing.
    GameFramework::CLog::Error(std::string("道具数据管理器不存在：") + ItemTypeName(propType));
    own_ = std::make_unique<Manager>();
    own_->UpdateDataCallBack("");
    own_->isNeedSaveData = false;
    manager = own_.get();
  }
  // The older single record of all boosters, while its file has content.
  static const PropData* Legacy() {
    auto* old = GameFramework::DataManagerPool::Instance().GetModel<PropManager>();
    return old ? old->propData() : nullptr;
  }

 private:
  std::unique_ptr<Manager> own_;
};

}  // namespace Tolvane
