// The rating prompt's entries of the user services: the gate, the three
// openings and the rewarded review.

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/services/evaluate/EvaluateUI.h"
#include "sdk/services/report/ReportManager.h"
#include "sdk/services/user/AppUserManager.h"

namespace ZanthSDK {

using GameFramework::CLog;
using GameFramework::GlobalData;

namespace {

// Without AppInfoManager the text is empty and matches none of the special values below, so the
// gate treats the prompt as an ordinary rating.
std::string Param() {
  return AppInfoManager::Instance ? AppInfoManager::Instance->GetOnlineConfigParams("pingjia2020") : std::string();
}

bool Refuse(const char* why) {
  CLog::SDKLog(why);
  return false;
}

// std::to_string writes six decimals: 2.5 arrives as "2.500000" and leaves as "2.5", while 60
// shrinks to "60." and then "60". The dot stops the loop before it can eat the zeros of a whole
// number.
std::string F(float v) {
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string GroupName(DomainGroup g) { return GameFramework::ResourceCollection::GroupName(g); }

}  // namespace

// More than a query: for "3.4" and "3.5" it may open the rewarded review itself and still return
// false. Callers must therefore open nothing after a false.
bool AppUserManager::IsCanShowEvaluate() {
  const std::string param = Param();
  auto* tool = SDKToolManager::Instance;
  if (!tool || tool->GetNetworkingStateStatic() == 0) return Refuse("显示评价失败----网络未打开");
  if (GlobalData::IsShowEvaluate() == 1) return Refuse("显示评价失败----已经弹出了评价");
  // Runs before Day() is read, as in EvaluateUI::Open, which stores the day compared here. With
  // day 4 stored, day 4 is refused and day 5 passes.
  GlobalData::CheckNewDay();
  if (GlobalData::LastShowEvaluateUIDay() >= GlobalData::Day()) return Refuse("显示评价失败----今天已经弹出了评价了");
  if (!SDKExtension::IsOpen(SDKOpenFunction::ShowEvaluate, false)) return Refuse("显示评价失败----评价开关被关闭");
  if (param == "0") return Refuse("显示评价失败----pingjia2020在线参数为0");
  if (!SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return Refuse("显示评价失败----开了审核");
  const float runTime = static_cast<float>(tool->GetDurationTimeStatic());
  const bool longEnough = runTime >= FirstEvaluateTimes;
  CLog::SDKLog("App运行时长为[" + F(runTime) + "],设置的评价第一次显示时间为[" + F(FirstEvaluateTimes) +
               "] 是否显示评价[" + (longEnough ? "True" : "False") + "]");
  if (!longEnough) return Refuse("显示评价失败----时长还未达到");
  if (param != "3.4" && param != "3.5") return true;
  const int origin = GetOrganicInstallStatic();
  // An unknown install type falls back to the ordinary dialog; EvaluateVersionOf then turns "3.4"
  // or "3.5" into the 2.5 style.
  if (origin == -1) {
    CLog::SDKLog("在线参数配置了激励评价，但是平台获取不到用户类型。使用2.5评价");
    return true;
  }
  CLog::SDKLog("使用激励评价");
  if (origin == 0) return Refuse("显示激励评价失败----该用户是自然量用户");
  if (!driveEvaluate) return Refuse("显示激励评价失败----激励评价流程未赋值，请调用:SetDriveEvaluateProcedure");
  // Once an ordinary dialog has been counted, the rewarded one is no longer offered, and this
  // false means no dialog at all.
  if (GlobalData::ShowEvaluateUICount() != 0) return Refuse("显示激励评价失败----已经显示了普通评价");
  StartDriveEvaluate(param);
  // The rewarded review replaces the ordinary dialog: no second prompt beside it.
  return false;
}

// Needs driveEvaluate to be set, which the gate has checked. The threshold goes in before the UI
// opens because DriveEvaluateUserChoise compares the tapped stars with it.
void AppUserManager::StartDriveEvaluate(const std::string& param) {
  if (param == "3.4") {
    driveEvaluate->style = EvaluateVersion::new3Point4;
    driveEvaluate->starThreshold = 4;
  } else if (param == "3.5") {
    driveEvaluate->style = EvaluateVersion::new3Point5;
    driveEvaluate->starThreshold = 5;
  }
  driveEvaluate->OpenDirveEvaluateUI();
}

// With a threshold of 4, a choice of 4 calls ShowEvaluate and schedules the reward, while 3 just
// closes the dialog. Both set the flag on which IsCanShowEvaluate refuses from then on.
void AppUserManager::DriveEvaluateUserChoise(int StarNum) {
  if (!driveEvaluate) {
    CLog::SDKLog("激励评价流程未赋值，请调用:SetDriveEvaluateProcedure");
    return;
  }
  auto p = driveEvaluate;
  // Only the first choice counts; a second tap would otherwise report and reward again.
  if (p->chosen) return;
  p->chosen = true;
  if (ReportManager::Instance) ReportManager::Instance->ReportEvent("jilihaoping", std::to_string(StarNum) + "X", 0);
  if (StarNum >= p->starThreshold) {
    ShowEvaluate();
    engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), RewardLater(p));
  }
  p->CloseDirveEvaluateUI();
  GlobalData::SetIsShowEvaluate(1);
  GameFramework::UserDataPrefs::OnSave();
}

// The routine holds its own shared pointer, so the procedure outlives the wait even if
// driveEvaluate is replaced meanwhile.
engine::Routine AppUserManager::RewardLater(std::shared_ptr<IDriveEvaluateProcedure> p) {
  co_await engine::WaitForSecondsRealtime(5.0f);
  p->SendReward();
}

bool AppUserManager::ShowEvaluate_M(std::function<void()> CloseBackCall) {
  if (!IsCanShowEvaluate()) return false;
  // The build's collection may name a rating layout of its domain group; else the default one.
  engine::GameObject* layout = nullptr;
  if (auto collection = GameFramework::ResourceCollection::Load()) {
    // With no domain group, no resource name or no loadable template, layout stays null and
    // EvaluateUI::Build loads its default.
    if (collection->domainGroup != DomainGroup::None && !collection->Evaluate.empty()) {
      if (auto* tpl = engine::Resources::Load<engine::ObjectTemplate>(collection->Evaluate))
        layout = tpl->Instantiate();
      else
        CLog::Warning("线上评价异常：no template " + collection->Evaluate);
    }
    CLog::SDKLog("评价采取域名[" + GroupName(collection->domainGroup) + "]的资源[" + collection->Evaluate + "]");
  }
  EvaluateUI::Open(Param(), layout, std::move(CloseBackCall));
  return true;
}

// The caller names the domain group here, so a missing template is a failure: it returns false and
// does not fall back to the default layout.
bool AppUserManager::ShowEvaluate_M(DomainGroup domainGroup, std::function<void()> CloseBackCall) {
  if (!IsCanShowEvaluate()) return false;
  auto* tpl = engine::Resources::Load<engine::ObjectTemplate>(std::string("Evaluate") + GroupName(domainGroup));
  if (!tpl) {
    CLog::Warning(std::string("显示评价失败：请导入对应域名[") + GroupName(domainGroup) + "]的相应评价资源");
    return false;
  }
  EvaluateUI::Open(Param(), tpl->Instantiate(), std::move(CloseBackCall));
  return true;
}

// The layout is handed on as given; when the gate refuses, it is left untouched.
bool AppUserManager::ShowEvaluate_M(engine::GameObject* layout, std::function<void()> CloseBackCall) {
  const std::string param = Param();
  if (!IsCanShowEvaluate()) return false;
  EvaluateUI::Open(param, layout, std::move(CloseBackCall));
  return true;
}

}  // namespace ZanthSDK
