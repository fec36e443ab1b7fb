#include "game/screens/home/HomeUI.h"

#include "framework/GameFrameEntry.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/screens/home/FirstScreen.h"
#include "game/screens/home/LoadingUI.h"
#include "game/startup/process/ProcessControl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/services/SdkSettingServices.h"
#include "game/level/LevelControl.h"
#include "game/foundation/services/SdkToolServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "ui/core/UIModule.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;
constexpr int kUINameHomeUI = 0;  // UI_Name.HomeUI
}  // namespace

HomeUI::HomeUI() {
  UINode = GameFramework::EUINode::UIWindow;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void HomeUI::InitializeComponent() {
  startAtOpen = GetArg<bool>(0);
  startClicked = false;
  // Each shows only while its platform function is open.
  if (auto* b = Get<engine::Button>("btnArticle")) SdkSettingServices()->BindFunctionBtn(SettingSdkFunction::ShowGameBanHao, b);
  if (auto* b = Get<engine::Button>("btnMoreGame"))
    SdkSettingServices()->BindFunctionBtn(SettingSdkFunction::ShowOppoGameCenter, b);
  LevelControl::I()->CloseBgAudio();
  const int channelKind = ProcessControl::I()->channelInfo.first;
  if (auto* more = Get("objMoreGame")) more->SetActive(channelKind == 1);
}

void HomeUI::OpenLater() {
  BaseUI::OpenLater();
  if (startAtOpen) StartGame();
  if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>())
    if (auto loading = ui->GetUI<LoadingUI>()) loading->CloseProAnim();
}

void HomeUI::StartGame() {
  if (!ProcessControl::I()->isUseApplicationGame) SdkToolServices()->ShowAntiAddiction(false, -5, "#ffffff", "");
  GameFramework::GameFrameEntry::EnterHomeUI();
  for (const char* name : {"objSDK", "btnStart", "btnSetting", "btnMoreGame"})
    if (auto* go = Get(name)) go->SetActive(true);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto bind = [&](const char* name, void (HomeUI::*act)()) {
    if (auto* b = Get<engine::Button>(name))
      UIExtension::AddClick(b, [weak, act] {
        if (auto self = std::static_pointer_cast<HomeUI>(weak.lock())) (self.get()->*act)();
      });
  };
  bind("btnStart", &HomeUI::OnStart);
  bind("btnSetting", &HomeUI::OnSetting);
  for (const char* name : {"btnMoreGame", "btnArticle"})
    if (auto* b = Get<engine::Button>(name)) UIExtension::AddClick(b, [] { AudioCtrl::Instance().PlayAudio(kClickSound); });
}

void HomeUI::OnStart() {
  if (startClicked) return;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  startClicked = true;
  SdkToolServices()->CloseAntiAddiction();
  FirstScreen::OpenHomeHub();
  LevelControl::I()->PlayBgAudio();
  CloseSelf();
}

void HomeUI::OnSetting() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  SdkToolServices()->CloseAntiAddiction();
  HomeServices()->OpenHomeScreen(ProcessControl::I()->curProcessData.settingUIName, "NewSettingUI", {kUINameHomeUI});
}

}  // namespace Tolvane::UI::MainMenu
