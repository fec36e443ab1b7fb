/*
 * Keeps a list of logic controls and passes the module's start-up, frame and shutdown calls on to
 * them in registration order. Controls registered while a frame pass runs wait in a second list
 * and join when the outermost pass ends, so registering does not alter the list being walked.
 */
#include "framework/MineGameLogicModule.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/base/TypeName.h"
#include "framework/services/FoundationServices.h"

namespace GameFramework {

void MineGameLogicModule::Init(const ArgList&) {
  controls_.clear();
  Complete();
}

void MineGameLogicModule::RegisterLogicCtr(IControl* control, bool initNow) {
  if (!control) return;
  bool known = std::find(controls_.begin(), controls_.end(), control) != controls_.end() ||
               std::find(late_.begin(), late_.end(), control) != late_.end();
  if (known) {
    engine::Debug::LogWarning("逻辑控制类[" + std::string(TypeName::Simple(TypeName::Of(typeid(*control)))) +
                              "]已经被注册");
    return;
  }
  // A registration made while the per-frame pass runs joins after the pass.
  (walking_ ? late_ : controls_).push_back(control);
  if (initNow) control->OnInit();
}

void MineGameLogicModule::InitCtrl(bool initControls) {
  auto& pool = FoundationServices().Get();
  pool.DataManagerPoolSetAutoCreate(initControls);
  pool.DataManagerPoolOnInit();
  // In this mode the pool is still initialised, but the controls' OnInit is not called here.
  if (!initControls) {
    CLog::Log("框架急速模式启动");
    return;
  }
  // By index, reading the length anew: a control registered by another's OnInit joins this pass.
  for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->OnInit();
}

void MineGameLogicModule::Update(float elapseSeconds, float realElapseSeconds) {
  // A counter, not a flag: if a control's Updata calls Update again, the inner pass leaves late_
  // for the outer one to merge.
  ++walking_;
  try {
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->Updata(elapseSeconds, realElapseSeconds);
  } catch (...) {
    // Must be undone on a throw too, or later registrations would keep going to late_.
    --walking_;
    throw;
  }
  --walking_;
  if (!walking_ && !late_.empty()) {
    controls_.insert(controls_.end(), late_.begin(), late_.end());
    late_.clear();
  }
}

void MineGameLogicModule::Shutdown() {
  FoundationServices().Get().DataManagerPoolOnRelease();
  // Works on a copy, so an OnDispose that registers a control does not disturb this loop.
  std::vector<IControl*> all = controls_;
  all.insert(all.end(), late_.begin(), late_.end());
  for (IControl* c : all) c->OnDispose();
  controls_.clear();
  late_.clear();
}

}  // namespace GameFramework
