/*
 * Reduces the platform's tracking state and two stored flags to one of four entry states, kept in
 * a static that the helper functions and the button component share. ReadIDFAState recomputes it,
 * so it has to run before the functions that test the static. The component reads it at start and
 * then about once a second until the award is taken. Consent that appears in between takes the
 * award without a click on the award button.
 */
#include "sdk/core/permission/IDFAHelper.h"

#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/services/SdkServiceManagers.h"

namespace ZanthSDK {

using GameFramework::CLog;
using GameFramework::GlobalData;

namespace {
// The static's initializer runs once, so repeated reads of the state register a single reset.
void EnsureReset() {
  static bool added = [] {
    GameFramework::TestResets::Add("ZanthSDK.IDFAHelper", [] {
      IDFAHelper::iDFAState = IDFAEnterState::NoIDFA;
      IDFAHelper::isEntryOpen = false;
    });
    return true;
  }();
  (void)added;
}
int TrackState() { return AppInfoManager::Instance ? AppInfoManager::Instance->GetATTrackStateStatic() : 0; }
}  // namespace

const char* IDFAEnterStateName(IDFAEnterState s) {
  switch (s) {
    case IDFAEnterState::NoIDFA: return "NoIDFA";
    case IDFAEnterState::NoOpenIDFA: return "NoOpenIDFA";
    case IDFAEnterState::NoReceiveAward: return "NoReceiveAward";
    case IDFAEnterState::ReceiveAward: return "ReceiveAward";
  }
  return "?";
}

void IDFAHelper::ReportIDFAStep(const std::string& step) {
  SdkServiceManagers()->OnEventOnlyOnce("IDFAreward", step + "_" + GameFramework::AppSetting::MineGameName());
}

IDFAEnterState IDFAHelper::ReadIDFAState() {
  EnsureReset();
  const int state = TrackState();
  if (state == 2) return iDFAState = IDFAEnterState::NoIDFA;
  if (state == 1) {
    ReportIDFAStep("Open");
    GlobalData::SetIDFAIsOpen(1);
    iDFAState = GlobalData::IDFAReceiveAward() != 0 ? IDFAEnterState::ReceiveAward : IDFAEnterState::NoReceiveAward;
  } else {
    // The stored flag is tested before it is cleared below, so "Close" is reported when consent
    // had been open and is now gone, not for a user who never gave it.
    if (GlobalData::IDFAIsOpen() == 1) ReportIDFAStep("Close");
    iDFAState = IDFAEnterState::NoOpenIDFA;
    GlobalData::SetIDFAIsOpen(0);
  }
  // A stored award outranks the tracking state: state 0 with the award flag at 1 first becomes
  // NoOpenIDFA and leaves here as ReceiveAward. State 2 has already returned and stays NoIDFA.
  if (GlobalData::IDFAReceiveAward() == 1) iDFAState = IDFAEnterState::ReceiveAward;
  return iDFAState;
}

bool IDFAHelper::RefreshIDFAEnterState() {
  const std::string param = AppInfoManager::Instance
                                ? AppInfoManager::Instance->GetOnlineConfigParams("IDFA_Game_" + GameFramework::AppSetting::MineGameName())
                                : std::string();
  ReadIDFAState();
  if (param != "1") {
    CLog::Log("IDFA:在线参数配置错误");
    return false;
  }
  if (!SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) {
    CLog::Log("IDFA:审核状态，不开启入口");
    return false;
  }
  CLog::Log(std::string("IDFA:iDFAState=") + IDFAEnterStateName(iDFAState));
  isEntryOpen = iDFAState == IDFAEnterState::NoOpenIDFA || iDFAState == IDFAEnterState::NoReceiveAward;
  return isEntryOpen;
}

void IDFAHelper::OpenIDFAEntry() {
  if (iDFAState != IDFAEnterState::NoOpenIDFA) return;
  ReportIDFAStep("Click");
  if (!AppInfoManager::Instance) return;
  // State -1 leads to the consent request; any other value goes to the preferences instead.
  if (TrackState() == -1) AppInfoManager::Instance->ShowAllowedUserATTrackStatic();
  else AppInfoManager::Instance->ShowPreferences();
}

void IDFAHelper::MarkIDFAOpened() {
  if (iDFAState == IDFAEnterState::NoReceiveAward) GlobalData::SetIDFAIsOpen(1);
}

void IDFAHelper::ReceiveIDFAAward() {
  // The flag is stored and saved as well as the static, because the next ReadIDFAState rebuilds
  // the static from it.
  GlobalData::SetIDFAReceiveAward(1);
  GameFramework::UserDataPrefs::OnSave();
  iDFAState = IDFAEnterState::ReceiveAward;
}

void IDFAMono::Start() {
  startState = IDFAHelper::ReadIDFAState();
  nextCheckTime = engine::Time::GameTime();
  if (auto* b = btnOpenIDFA.Get()) b->onClick.AddListener([this] { OnOpenIDFAClick(); });
  if (auto* b = btnReceiveAward.Get()) b->onClick.AddListener([this] { OnReceiveAwardClick(); });
  RefreshView();
}

void IDFAMono::Update() {
  if (IDFAHelper::iDFAState == IDFAEnterState::ReceiveAward) return;
  if (engine::Time::GameTime() <= nextCheckTime) return;
  // The step is added to the due time, not to the current time, so late frames do not shift the
  // schedule. After a stall the checks catch up one per frame: due at 10.0 and reached at 12.5,
  // the next due times are 11.0, 12.0 and 13.0.
  nextCheckTime += 1.0f;
  const IDFAEnterState now = IDFAHelper::ReadIDFAState();
  // The start state is fixed in Start, so consent that was already there leaves the award to the
  // button.
  if (startState == IDFAEnterState::NoOpenIDFA && now == IDFAEnterState::NoReceiveAward) {
    IDFAHelper::MarkIDFAOpened();
    OnReceiveAwardClick();
  }
}

void IDFAMono::OnOpenIDFAClick() { IDFAHelper::OpenIDFAEntry(); }

void IDFAMono::OnReceiveAwardClick() {
  IDFAHelper::ReceiveIDFAAward();
  RefreshView();
  if (ReceiveAwardCallBack) ReceiveAwardCallBack();
}

void IDFAMono::RefreshView() {
  auto show = [](engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
  };
  auto* open = btnOpenIDFA.Get();
  auto* award = btnReceiveAward.Get();
  show(open ? &open->gameObject() : nullptr, IDFAHelper::iDFAState == IDFAEnterState::NoOpenIDFA);
  show(award ? &award->gameObject() : nullptr, IDFAHelper::iDFAState == IDFAEnterState::NoReceiveAward);
  show(objReceiveTips.Get(), IDFAHelper::iDFAState == IDFAEnterState::ReceiveAward);
}

}  // namespace ZanthSDK
