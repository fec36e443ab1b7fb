#include "net/login/LoginCtrl.h"

#include "framework/CLog.h"
#include "framework/entry/GameStartEntry.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/LevelControl.h"
#include "game/startup/process/ProcessControl.h"
#include "net/gamedata/GameDataVersionMgr.h"
#include "net/login/LoginControl.h"
#include "net/login/LoginStates.h"
#include "net/servertime/ServerTimeTools.h"

namespace CommonGameModule::Login {

using GameFramework::CLog;

void LoginCtrl::LoginComplete(bool success, const std::string& msg) {
  LoginProcedureBase::LoginComplete(success, msg);
  CLog::Log(std::string("登录完成:") + (success ? "True" : "False") + ":" + msg + "！！！");
  LoginControl::I()->isLoginSuc = true;
  if (!GameFramework::GameStartEntry::EnterGame) return;
  // The records may be another account's now: what shows them starts again from the home page.
  Tolvane::SkinServices()->CheckOpenEvDayRankRefreshUI();
  auto* pc = Tolvane::ProcessControl::I();
  const int model = pc->evdayRewardModel();
  if (model == 2) Tolvane::RewardServices()->CheckOpenWheelEvDayRewardUI();
  if (model == 1) Tolvane::RewardServices()->CheckOpenEvDayRewardUI();
  LeaveStaleLevel();
  auto& home = Tolvane::HomeServices().Get();
  // A home opened before the sync still shows the records it was opened with;
  // asking for it again below returns it unchanged.
  home.ReloadOpenHome();
  if (home.NHomeMenuIsOpen())
    home.OpenHomeScreen(pc->homeMenuUI_NameSpace(), "HomeMenu_StickModelUI", {false, 3});
  else
    home.OpenHomeScreen(pc->homeMenuUI_NameSpace(), "HomeMenuUI", {false, 2});
}

// A level started before the sync plays the records it was started with: its
// end would count and save that stale level over the cloud's newer line. The
// player goes back to the home, which shows the line the records now hold.
void LoginCtrl::LeaveStaleLevel() {
  if (!GameFramework::GameDataVersionMgr::Instance().RecordsReplaced() || !Tolvane::LevelControl::HasInstance()) return;
  auto* level = Tolvane::LevelControl::I();
  if (level->CurLevelModelType() == Tolvane::LevelModelType::None) return;
  CLog::Log(GameFramework::LogTAG::Login, "Login:同步替换了关卡中的数据，返回主页");
  level->ExitModel(true, false, false);
}

void LoginCtrl::SuccessToConnectionServer() {
  CLog::Log("成功连接服务器！！！");
  LoginControl::I()->isSuc = true;
  ServerTimeTools::Instance().OnInit();
  Login();
}

void LoginCtrl::LoginSuccess() { CLog::Log("登录成功！！！"); }

// The game asks no bind question: the tourist's records stay with the tourist.
void LoginCtrl::ShowBindConfirmTips() {
  LoginProcedureBase::ShowBindConfirmTips();
  CLog::Log(GameFramework::LogTAG::Login, "Login:不绑定游客数据，继续登录");
  if (m_Fsm) m_Fsm->FireEvent(this, LoginFSMEvent::LoginBindResult, false);
}

void LoginCtrl::ShowOldUserBindConfirmTips() {
  LoginProcedureBase::ShowOldUserBindConfirmTips();
  CLog::Log(GameFramework::LogTAG::Login, "Login:不绑定游客数据，继续登录");
  if (m_Fsm) m_Fsm->FireEvent(this, LoginFSMEvent::LoginBindResult, false);
}

}  // namespace CommonGameModule::Login
