/*
 * Carries the ad side's calls to AdsManager, AppUserManager and ReportManager. Each call reads the
 * manager's Instance afresh, so a manager that appears later is used from then on; while it is
 * null, Missing logs the operation and the caller gets a neutral result. Report looks the
 * operation name up in a table, and the sender found there fills the manager's shared record and
 * hands it over. TakeRecord only fills the record, and the video reports choose their method by
 * name without a record. The switches go to SDKExtension and need none of the three managers.
 */
#include "game/ads/services/SdkManagerAds.h"

#include <functional>
#include <map>

#include "framework/CLog.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/services/ads/AdsManager.h"
#include "sdk/services/report/ReportManager.h"
#include "sdk/services/user/AppUserManager.h"

namespace Tolvane {

using GameFramework::CLog;
using ZanthSDK::AdsManager;
using ZanthSDK::AppUserManager;
using ZanthSDK::ReportManager;
namespace JP = ZanthSDK::JP;

namespace {

// The report manager's shared record of the class, cleared, with the fields
// the ad control filled. A field the class does not have is logged and left.
template <class T>
T& Take(ReportManager& rm, const AdReport& r) {
  // The record stays with the manager. Finish with the reference before the next Take of the same
  // class, which clears it.
  auto& rec = rm.GetNewReportJsonData<T>(true, false);
  // The operation decides the class, not the key: a record keyed item_get but sent as
  // NewReport_item_use gets the warning and still fills an item_use record. An empty key is
  // accepted without a warning.
  if (!r.eventKey.empty() && r.eventKey != T::kEventKey)
    CLog::Warning(std::string("上报记录类型不符：") + r.eventKey + " -> " + T::kEventKey);
  for (const auto& [name, value] : r.fields)
    if (!rec.SetProperty(name, value))
      CLog::Warning(std::string("上报字段无法写入：") + T::kEventKey + "." + name + "=" + value);
  return rec;
}

using Sender = std::function<void(ReportManager&, const AdReport&, int)>;

// Built on the first call and only read afterwards. An operation without an entry here is refused
// by Report. The level reaches the manager only for the start, complete and fail reports; the
// other senders ignore it.
const std::map<std::string, Sender>& Senders() {
  static const std::map<std::string, Sender> table = [] {
    std::map<std::string, Sender> t;
    t["NewReportGameStart"] = [](ReportManager& rm, const AdReport& r, int lv) {
      rm.NewReportGameStart(&Take<JP::game_start>(rm, r), lv);
    };
    t["NewReportGameComplete"] = [](ReportManager& rm, const AdReport& r, int lv) {
      rm.NewReportGameComplete(&Take<JP::game_complete>(rm, r), lv);
    };
    t["NewReportGameFail"] = [](ReportManager& rm, const AdReport& r, int lv) {
      rm.NewReportGameFail(&Take<JP::game_fail>(rm, r), lv);
    };
    t["NewReportGameRevive"] = [](ReportManager& rm, const AdReport& r, int) {
      rm.NewReportGameRevive(&Take<JP::game_revive>(rm, r));
    };
    // This report takes no record, so fields filled in for it are not used.
    t["NewReportGameQuit"] = [](ReportManager& rm, const AdReport&, int) { rm.NewReportGameQuit(); };
// One token makes the operation name, the record class and the method: item_get gives the key
// "NewReport_item_get", the class JP::item_get and the call rm.NewReport_item_get. A new entry
// therefore compiles only if the class and the method both exist.
#define TOLVANE_AD_FAMILY(e)                                                         \
  t["NewReport_" #e] = [](ReportManager& rm, const AdReport& r, int) {               \
    rm.NewReport_##e(Take<JP::e>(rm, r));                                             \
  };
    TOLVANE_AD_FAMILY(item_get)
    TOLVANE_AD_FAMILY(item_cost)
    TOLVANE_AD_FAMILY(item_use)
    TOLVANE_AD_FAMILY(activity_start)
    TOLVANE_AD_FAMILY(activity_reset)
    TOLVANE_AD_FAMILY(activity_enter)
    TOLVANE_AD_FAMILY(activity_warmup)
    TOLVANE_AD_FAMILY(activity_unlock)
    TOLVANE_AD_FAMILY(activity_complete)
    TOLVANE_AD_FAMILY(activity_fail)
    TOLVANE_AD_FAMILY(activity_success)
    TOLVANE_AD_FAMILY(activity_reward)
#undef TOLVANE_AD_FAMILY
    return t;
  }();
  return table;
}

}  // namespace

// Warns once per operation for the life of this object, since insert reports success only for a
// name not yet in the set: a hundred ShowBanner calls leave one line. The manager's name is not
// part of the key, so operation names should differ between managers.
void SdkManagerAds::Missing(const char* manager, const std::string& op) {
  if (missed_.insert(op).second)
    CLog::Warning(std::string("SDK未启动：") + manager + "不在SDK对象上，" + op + "未执行");
}

// ---------------------------------------------------------------- ads manager

void SdkManagerAds::ShowBanner(int pos, bool filter) {
  // Returning the void call ends the method here, so Missing is reached only without a manager.
  // The methods below use the same form.
  if (auto* a = AdsManager::Instance) return a->ShowBanner(pos, filter);
  Missing("AdsManager", "ShowBanner");
}
void SdkManagerAds::HideBanner() {
  if (auto* a = AdsManager::Instance) return a->HideBanner();
  Missing("AdsManager", "HideBanner");
}
void SdkManagerAds::ShowInterstNew(const std::string& interName, bool isPauseGame) {
  if (auto* a = AdsManager::Instance) return a->ShowInterstNew(interName, isPauseGame);
  Missing("AdsManager", "ShowInterstNew");
}
void SdkManagerAds::ShowTimerInterst(const std::string& interName, bool isPauseGame) {
  if (auto* a = AdsManager::Instance) return a->ShowTimerInterst(interName, isPauseGame);
  Missing("AdsManager", "ShowTimerInterst");
}
// False can mean that no video is loaded or that there is no ads manager; only the log tells them
// apart.
bool SdkManagerAds::IsVideoReady() {
  if (auto* a = AdsManager::Instance) return a->isVideoReady();
  Missing("AdsManager", "isVideoReady");
  return false;
}
// Without the ads manager no answer can come: the video fails at once, so
// that no caller waits for it.
void SdkManagerAds::ShowVide(int flag, std::function<void(const std::string&, bool)> callBack) {
  // The callback is moved only inside this branch, so it is still whole for the failure call
  // below. The flag is cast without a range check, so callers must pass a number that VideFlag
  // knows.
  if (auto* a = AdsManager::Instance) return a->ShowVide(static_cast<ZanthSDK::VideFlag>(flag), std::move(callBack));
  Missing("AdsManager", "ShowVide");
  // Runs before ShowVide returns: flag 3 calls back with ("3", false) while the caller is still
  // inside its own call, so its state must be ready beforehand.
  if (callBack) callBack(std::to_string(flag), false);
}
float SdkManagerAds::GetBannerSizeScale(int pos) {
  if (auto* a = AdsManager::Instance) return a->GetBannerSizeScale(pos);
  Missing("AdsManager", "GetBannerSizeScale");
  // A scale of 0 means there is no manager to ask, so callers must not divide by it.
  return 0.0f;
}

// ---------------------------------------------------------------- SDK switches

bool SdkManagerAds::IsAdsVideoOpen() { return ZanthSDK::SDKExtension::IsOpen(ZanthSDK::SDKOpenFunction::AdsVideo, false); }
bool SdkManagerAds::IsVideoReadyOpen(bool refresh) {
  return ZanthSDK::SDKExtension::IsOpen(ZanthSDK::SDKOpenFunction::VideoIsReady, refresh);
}
void SdkManagerAds::BindVideoBtn(engine::Button* button) {
  ZanthSDK::SDKExtension::BindFunctionBtn(ZanthSDK::SDKOpenFunction::AdsVideo, std::vector<engine::Button*>{button});
  // Must follow the binding, or the new button would miss this push of the readiness.
  ZanthSDK::ZanthSDKManager::Instance().CheckVideoIsReady();
}

// ---------------------------------------------------------------- user services

bool SdkManagerAds::ShowEvaluate_M() {
  // The empty function means that nothing is to be run by the prompt; the caller has only the
  // returned bool.
  if (auto* u = AppUserManager::Instance) return u->ShowEvaluate_M(std::function<void()>{});
  Missing("AppUserManager", "ShowEvaluate_M");
  return false;
}

// ---------------------------------------------------------------- report manager

void SdkManagerAds::Report(const std::string& op, const AdReport& record, int level) {
  // The manager is checked before the name, so an unknown operation shows up as an error only once
  // the report manager exists. That error is logged on every call, unlike the single warning from
  // Missing.
  auto* rm = ReportManager::Instance;
  if (!rm) return Missing("ReportManager", op);
  const auto& senders = Senders();
  auto it = senders.find(op);
  if (it == senders.end()) {
    CLog::Error("上报失败：报告管理器没有操作[" + op + "]");
    return;
  }
  it->second(*rm, record, level);
}

// The pause and continue records are sent by the level report when the
// framework's pause changes; the ad control only fills them.
void SdkManagerAds::TakeRecord(const AdReport& record) {
  auto* rm = ReportManager::Instance;
  // The event key is part of the logged name, so a missed pause record and a missed continue
  // record get a warning each.
  if (!rm) return Missing("ReportManager", "TakeRecord " + record.eventKey);
  // The reference from Take is not needed, because filling the shared record is the whole effect.
  // Another Take of the same class before the record is sent would wipe these fields.
  if (record.eventKey == JP::game_pause::kEventKey)
    Take<JP::game_pause>(*rm, record);
  else if (record.eventKey == JP::game_continue::kEventKey)
    Take<JP::game_continue>(*rm, record);
  else
    CLog::Error("上报失败：不支持预填记录[" + record.eventKey + "]");
}

void SdkManagerAds::ReportEvent(const std::string& key, const std::string& label, int count) {
  if (auto* rm = ReportManager::Instance) return rm->ReportEvent(key, label, count);
  Missing("ReportManager", "ReportEvent");
}
void SdkManagerAds::TrackVideo(int type) {
  if (auto* rm = ReportManager::Instance) return rm->TrackVideo(type);
  Missing("ReportManager", "TrackVideo");
}

// The name must match exactly. The Unable and NoAds reports carry only the label, so p1 and p2 are
// dropped for them; the other five pass both on.
void SdkManagerAds::VideoReport(const std::string& op, const std::string& label, const std::string& p1,
                                const std::string& p2) {
  auto* rm = ReportManager::Instance;
  if (!rm) return Missing("ReportManager", op);
  if (op == "NewReportVideoUnable") return rm->NewReportVideoUnable(label);
  if (op == "NewReportVideoNoAds") return rm->NewReportVideoNoAds(label);
  if (op == "NewReportVideoShow") return rm->NewReportVideoShow(label, p1, p2);
  if (op == "NewReportVideoClick") return rm->NewReportVideoClick(label, p1, p2);
  if (op == "NewReportVideoSuccess") return rm->NewReportVideoSuccess(label, p1, p2);
  if (op == "NewReportVideoFail") return rm->NewReportVideoFail(label, p1, p2);
  if (op == "NewReportVideoPlay") return rm->NewReportVideoPlay(label, p1, p2);
  CLog::Error("上报失败：报告管理器没有视频操作[" + op + "]");
}

// The name is not kept here: without a report manager the switch is lost and has to be asked for
// again later.
void SdkManagerAds::StartGameModel(const std::string& name) {
  if (auto* rm = ReportManager::Instance) return rm->StartGameModel(name);
  Missing("ReportManager", "StartGameModel");
}

}  // namespace Tolvane
