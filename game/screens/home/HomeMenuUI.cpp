#include "game/screens/home/HomeMenuUI.h"

#include "engine/ui/Button.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/screens/home/HomeEntryButtons.h"
#include "game/screens/home/HomeLevelPort.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelScreenAds.h"
#include "game/startup/process/ProcessControl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/LangModule.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::MsgDispatcher;
using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;
constexpr int kUINameHomeMenuUI = 2;  // UI_Name.HomeMenuUI
}  // namespace

HomeMenuUI::HomeMenuUI() {
  UINode = GameFramework::EUINode::UIWindow;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
  coinHandler_ = MsgDispatcher::EventHandler::Bind(this, &HomeMenuUI::OnRefreshCoin);
}

HomeMenuUI::~HomeMenuUI() { MsgDispatcher::RemoveEventListener("RefreshCoinShow", coinHandler_); }

void HomeMenuUI::InitializeComponent() {
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.isPassLevelBack = GetArg<bool>(0);
  const int page = GetArg<int>(1);
  ctrl.directOpenPage = page == 3 || page == 4 ? static_cast<PageType>(page) : PageType::HomePage;
  ctrl.OnInit();
  coinText_ = Get<engine::Text>("texCoinNum");
  levelText_ = Get<engine::Text>("texLevelNum");
  LevelScreenAds()->ShowBanner();
}

void HomeMenuUI::Refresh() {
  RefreshCoinShow();
  RefreshEntries();
  if (levelText_) {
    const int level = HomeMenuUICtrl::Instance().curSelectLevelIndex;
    auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
    levelText_->SetText(lang ? lang->GetFormat("Home_LevelNum", {level}) : std::to_string(level));
  }
}

void HomeMenuUI::RefreshCoinShow() {
  if (coinText_) coinText_->SetText(std::to_string(HomeLevelPort::Get().CoinNum()));
}

void HomeMenuUI::RefreshEntries() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  const int maxLevel = HomeLevelPort::Get().CurMaxLevelIndex();
  for (const HomeEntry& e : HomeEntryButtons::Entries())
    if (auto* go = Get(e.outlet)) go->SetActive(HomeEntryButtons::Shown(e, d, maxLevel));
}

void HomeMenuUI::OpenLater() {
  BaseUI::OpenLater();
  BindButtons();
}

void HomeMenuUI::BindButtons() {
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto bind = [&](const std::string& name, std::function<void(HomeMenuUI&)> act) {
    if (auto* b = Get<engine::Button>(name))
      UIExtension::AddClick(b, [weak, act] {
        if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) act(*self);
      });
  };
  bind("btnSetting", [](HomeMenuUI& s) { s.OnSetting(); });
  bind("btnAddCoin", [](HomeMenuUI& s) { s.OnNotBuilt("btnAddCoin (skin shop)"); });
  bind("btnSkin", [](HomeMenuUI& s) { s.OnNotBuilt("btnSkin (skin page)"); });
  bind("btnRank", [](HomeMenuUI& s) { s.OnNotBuilt("btnRank (rank page)"); });
  bind("btnTroChall", [](HomeMenuUI& s) { s.OnNotBuilt("btnTroChall (trophy page)"); });
  bind("btnHome", [](HomeMenuUI&) { AudioCtrl::Instance().PlayAudio(kClickSound); });
  bind("btnStart", [](HomeMenuUI& s) { s.OnStart(); });
  for (const HomeEntry& e : HomeEntryButtons::Entries())
    if (auto* b = Get<engine::Button>(e.outlet)) UIExtension::AddClick(b, [&e] { HomeEntryButtons::Click(e); });
  MsgDispatcher::AddEventListener("RefreshCoinShow", coinHandler_);
}

void HomeMenuUI::OnStart() {
  if (isLeaving) return;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  isLeaving = true;
  HomeMenuUICtrl::Instance().StartGame();
  CloseSelf();
}

void HomeMenuUI::OnSetting() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  HomeServices()->OpenHomeScreen(ProcessControl::I()->curProcessData.settingUIName, "NewSettingUI",
                                    {kUINameHomeMenuUI});
}

void HomeMenuUI::OnNotBuilt(const std::string& what) {
  if (HomeMenuUICtrl::Instance().tempClick) return;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  GameFramework::CLog::UILog("HomeMenuUI: " + what + " is not in the game yet");
}

void HomeMenuUI::OnRefreshCoin(const GameFramework::ArgList&) { RefreshCoinShow(); }

void HomeMenuUI::CloseBefore() {
  MsgDispatcher::RemoveEventListener("RefreshCoinShow", coinHandler_);
  HomeMenuUICtrl::Instance().CloseUIBefore();
  BaseUI::CloseBefore();
}

}  // namespace Tolvane::UI::MainMenu
