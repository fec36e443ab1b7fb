/*
 * Keeps the defined permission requests in a registry local to this code and picks which of them
 * to fire. Each request object decides in its constructor, from review mode, online parameters and
 * stored values, whether it is wanted and at which thresholds. TryRequestPermission then compares
 * those thresholds with the caller's counters, while an explicit request by type bypasses them. A
 * request therefore has to be defined before either call can reach it.
 */
#include "sdk/core/permission/PermissionMgr.h"

#include <charconv>
#include <cstdlib>

#include "framework/CLog.h"
#include "framework/LogText.h"
#include "framework/services/TestResets.h"
#include "game/foundation/data/GlobalData.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/core/util/CallbackData.h"

namespace ZanthSDK {

using GameFramework::CLog;
using GameFramework::GlobalData;

namespace {

struct Registry {
  bool isEnabled = false;
  std::vector<std::pair<PermissionType, std::unique_ptr<PermissionBase>>> permissions;
};

// The reset lambda enters R() again through ClearPermissions, so it must not run while this static
// is still being initialized.
Registry& R() {
  static Registry r = [] {
    GameFramework::TestResets::Add("ZanthSDK.PermissionMgr", [] { PermissionMgr::ClearPermissions(); });
    return Registry{};
  }();
  return r;
}

std::string Online(const std::string& key) {
  return AppInfoManager::Instance ? AppInfoManager::Instance->GetOnlineConfigParams(key) : std::string();
}

int TrackState() { return AppInfoManager::Instance ? AppInfoManager::Instance->GetATTrackStateStatic() : 0; }

bool ReviewMode() { return !SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false); }

std::string Num(float v) { return GameFramework::ObjectsToString(GameFramework::ArgList{v}); }

// Joins the thresholds with the underscore that ParsingParams splits on, so a stored copy can be
// parsed again.
std::string Thresholds(const PermissionBase& p) { return std::to_string(p.needOpenUICount) + "_" + Num(p.needGameTimes); }

}  // namespace

const char* PermissionTypeName(PermissionType type) { return type == PermissionType::Push ? "Push" : "IDFA"; }

// Splits at each underscore and accepts exactly two parts. "3_90" gives 3 entries and 90 seconds;
// "3", "3_90_1" and an empty text are refused. Both numbers are checked before either field is
// written, so a failed parse leaves the thresholds as they were.
bool PermissionBase::ParsingParams(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    auto p = text.find('_', start);
    parts.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  if (parts.size() != 2) {
    CLog::Log("解析[" + text + "]参数失败，参数格式错误=");
    return false;
  }
  std::int64_t count = 0;
  float seconds = 0;
  const std::string& s = parts[1];
  auto r = std::from_chars(s.data(), s.data() + s.size(), seconds);
  // The count is parsed in 64 bits so that its range can be checked before the cast to int.
  // Comparing r.ptr with the end refuses trailing text: from_chars would read "90s" as 90 and stop
  // at the "s".
  if (!CallbackData::ParseInt64(parts[0], count) || count < INT32_MIN || count > INT32_MAX || r.ec != std::errc() ||
      r.ptr != s.data() + s.size()) {
    CLog::Log("解析参数失败，解析[" + text + "]时发生了异常", "the thresholds are not numbers");
    return false;
  }
  needOpenUICount = static_cast<int>(count);
  needGameTimes = seconds;
  return true;
}

IDFAPermission::IDFAPermission() {
  // In review mode the request is wanted with the default thresholds of 2 entries and 60 seconds,
  // and the online parameter is not read.
  if (ReviewMode()) {
    isNeedRequestPermission = true;
    return;
  }
  const std::string param = Online("IDFA_touchtime");
  if (param.empty()) {
    isNeedRequestPermission = false;
  } else if (ParsingParams(param)) {
    isNeedRequestPermission = true;
    GlobalData::SetIDFATouchtime(Thresholds(*this));
  } else {
    isNeedRequestPermission = false;
  }
}

bool IDFAPermission::CanRequest(int count, float seconds) {
  CLog::Log("IDFA:触发检查权限OpenHomeUITimes=[" + std::to_string(count) + "] GameTimes=[" + Num(seconds) +
            "] isNeedRequestPermission=[" + (isNeedRequestPermission ? "True" : "False") + "]");
  if (!isNeedRequestPermission) return false;
  // Review mode replaces the platform's state with -1, the one value that passes below, so the
  // thresholds alone decide. Both limits are inclusive: with 2 and 60, a call with 2 entries and
  // 60 seconds passes, one with 59 seconds does not.
  const int state = ReviewMode() ? -1 : TrackState();
  CLog::Log("IDFA:当前IDFA的状态" + std::to_string(state));
  CLog::Log("IDFA:needOpenUICount=" + std::to_string(needOpenUICount) + " OpenUICount=" + std::to_string(count) +
            " needGameTimes=" + Num(needGameTimes) + " GameTimes=" + Num(seconds) + " ");
  return state == -1 && count >= needOpenUICount && seconds >= needGameTimes;
}

void IDFAPermission::RequestPermission() {
  CLog::Log("IDFA:申请IDFA权限");
  if (AppInfoManager::Instance) AppInfoManager::Instance->ShowAllowedUserATTrackStatic();
}

NotificationPermission::NotificationPermission() {
  const bool allowed = SDKToolManager::Instance && SDKToolManager::Instance->IsAllowedUserNotificationStatic() != 0;
  // A stored count other than 0 means the prompt was already requested, so a new object does not
  // want it again.
  if (ReviewMode() || allowed || GlobalData::NoticeCount() != 0) {
    isNeedRequestPermission = false;
    return;
  }
  isNeedRequestPermission = true;
  const std::string param = Online("Notice_touchtime");
  if (!param.empty()) {
    if (ParsingParams(param)) {
      GlobalData::SetNoticeTouchtime(Thresholds(*this));
      return;
    }
    // The copy stored from an earlier good parameter stands in when the online text is present but
    // malformed. A copy that fails too is cleared. An empty online text skips this step and goes
    // straight to 1 entry and 0 seconds.
    const std::string stored = GlobalData::NoticeTouchtime();
    if (!stored.empty()) {
      if (ParsingParams(stored)) return;
      GlobalData::SetNoticeTouchtime("");
    }
  }
  needOpenUICount = 1;
  needGameTimes = 0;
}

bool NotificationPermission::CanRequest(int count, float seconds) {
  return isNeedRequestPermission && count >= needOpenUICount && seconds >= needGameTimes;
}

void NotificationPermission::RequestPermission() {
  // Storing the count moves later explicit requests to the settings branch of
  // ActivelyRequestPermission.
  GlobalData::SetNoticeCount(1);
  if (SDKToolManager::Instance) SDKToolManager::Instance->ShowAllowedUserNotificationStatic();
}

void NotificationPermission::ActivelyRequestPermission() {
  if (ReviewMode()) {
    CLog::Log("审核开，不进行推送权限申请！！！！");
    return;
  }
  if (GlobalData::NoticeCount() != 0) {
    if (AppInfoManager::Instance) AppInfoManager::Instance->JumpToAppSetting();
  } else {
    CLog::Log("系统申请还没有弹出，调用系统申请");
    RequestPermission();
  }
}

void PermissionMgr::DefineRequestPermission(PermissionType type) {
  auto& r = R();
  // Duplicates are refused before the object is built, because the constructors may already write
  // stored thresholds.
  for (auto& [t, p] : r.permissions)
    if (t == type) {
      CLog::Log(std::string("权限申请错误---重复的权限申请=[") + PermissionTypeName(type) + "]");
      return;
    }
  std::unique_ptr<PermissionBase> p;
  if (type == PermissionType::IDFA) p = std::make_unique<IDFAPermission>();
  else if (type == PermissionType::Push) p = std::make_unique<NotificationPermission>();
  else return;
  r.isEnabled = true;
  r.permissions.emplace_back(type, std::move(p));
}

void PermissionMgr::TryRequestPermission(int count, float seconds) {
  CLog::Log("IDFA:触发申请权限OpenHomeUITimes=[" + std::to_string(count) + "] GameTimes=[" + Num(seconds) + "]");
  auto& r = R();
  if (!r.isEnabled) return;
  CLog::Log("IDFA:寻找定义的权限");
  PermissionBase* best = nullptr;
  // The strict comparison keeps the first defined request on a tie. When both kinds are eligible,
  // IDFA with 20 beats Push with 10, and Push has to wait for a later call.
  for (auto& [t, p] : r.permissions)
    if (p->CanRequest(count, seconds) && (!best || p->Priority() > best->Priority())) best = p.get();
  if (best) best->RequestPermission();
}

void PermissionMgr::ActivelyRequestPermission(PermissionType type) {
  for (auto& [t, p] : R().permissions)
    if (t == type) {
      // For IDFA this runs the empty body of the base class, so an explicit request has an effect
      // for Push alone.
      p->ActivelyRequestPermission();
      return;
    }
  CLog::Log(std::string("没有定义[") + PermissionTypeName(type) + "]权限");
}

void PermissionMgr::ClearPermissions() {
  R().isEnabled = false;
  R().permissions.clear();
}

bool PermissionMgr::UserNotificationPermission() {
  return SDKToolManager::Instance && SDKToolManager::Instance->IsAllowedUserNotificationStatic() == 1;
}

bool PermissionMgr::IDFAPermissionGiven() { return TrackState() == 1; }
bool PermissionMgr::IsEnabled() { return R().isEnabled; }

}  // namespace ZanthSDK
