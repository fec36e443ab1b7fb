/*
 * Runs the title screen from opening to the tap that leaves it. The first open argument decides
 * whether it paints its skin and arms its buttons at once or waits for a StartGame call. A start
 * tap opens the hub and closes the title, while a settings tap leaves the title standing. The
 * looks override only the notice, the background or the opening step, and the shared code reaches
 * those overrides through virtual calls. Callbacks that act on the screen hold it weakly, so one
 * that comes after it has gone does nothing.
 */
#include "game/screens/home/HomeUI.h"

#include "framework/GameFrameEntry.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/screens/home/FirstScreen.h"
#include "game/screens/home/LoadingUI.h"
#include "game/screens/widgets/BgSkinView.h"
#include "game/foundation/util/LangSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/RectTransform.h"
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
  BgSkinView::Gather(*this);
  // Read once here; Refresh and OpenLater both do their start work only when it is true.
  startAtOpen = GetArg<bool>(0);
  startClicked = false;
  // Each shows only while its platform function is open.
  if (auto* b = Get<engine::Button>("btnArticle")) SdkSettingServices()->BindFunctionBtn(SettingSdkFunction::ShowGameBanHao, b);
  if (auto* more = Optional("btnMoreGame"); auto* b = more ? more->GetComponent<engine::Button>() : nullptr)
    SdkSettingServices()->BindFunctionBtn(SettingSdkFunction::ShowOppoGameCenter, b);
  // The title is silent: the background music stops here, and OnStart starts it again once it has
  // asked for the hub.
  LevelControl::I()->CloseBgAudio();
  const int channelKind = ProcessControl::I()->channelInfo.first;
  if (auto* more = Optional("objMoreGame")) more->SetActive(channelKind == 1);
}

engine::GameObject* HomeUI::Optional(const std::string& name) const {
  return objectList().count(name) ? Get(name) : nullptr;
}

void HomeUI::Refresh() {
  // With startAtOpen false nothing is painted or followed here, and the first painting is left to
  // StartGame.
  if (!startAtOpen) return;
  RefreshBgSkin();
  // A skin bought from the settings on top repaints the title behind it.
  BgSkinView::Follow(shared_from_this(), "HomeUI.RefreshBgSkin",
                     [](GameFramework::BaseUI& s) { static_cast<HomeUI&>(s).RefreshBgSkin(); });
}

void HomeUI::OpenLater() {
  BaseUI::OpenLater();
  if (startAtOpen) StartGame();
  FirstScreen::WarmHomeHub();
  // A loading screen that is still up is told to run its bar out and close, now that the title is
  // open. Without one nothing happens.
  if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>())
    if (auto loading = ui->GetUI<LoadingUI>()) loading->CloseProAnim();
}

void HomeUI::CloseBefore() {
  BaseUI::CloseBefore();
  // A virtual call: the iOS-style title hides its own text object, the other looks close the
  // notice through the SDK.
  CloseAntiAddiction();
  BgSkinView::Unfollow("HomeUI.RefreshBgSkin");
}

void HomeUI::ShowAntiAddiction() {
  if (!ProcessControl::I()->isUseApplicationGame) SdkToolServices()->ShowAntiAddiction(false, -5, "#ffffff", "");
}

void HomeUI::CloseAntiAddiction() { SdkToolServices()->CloseAntiAddiction(); }

void HomeUI::RefreshBgSkin() { BgSkinView::Refresh(shared_from_this()); }

void HomeUI::StartGame() {
  RefreshBgSkin();
  ShowAntiAddiction();
  GameFramework::GameFrameEntry::EnterHomeUI();
  for (const char* name : {"objSDK", "btnStart", "btnSetting", "btnMoreGame"})
    if (auto* go = Optional(name)) go->SetActive(true);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto bind = [&](const char* name, void (HomeUI::*act)()) {
    if (auto* b = Get<engine::Button>(name))
      UIExtension::AddClick(b, [weak, act] {
        if (auto self = std::static_pointer_cast<HomeUI>(weak.lock())) (self.get()->*act)();
      });
  };
  bind("btnStart", &HomeUI::OnStart);
  bind("btnSetting", &HomeUI::OnSetting);
  // These two get only the click sound here; their platform function was bound in
  // InitializeComponent.
  for (const char* name : {"btnMoreGame", "btnArticle"})
    if (auto* go = Optional(name); auto* b = go ? go->GetComponent<engine::Button>() : nullptr) UIExtension::AddClick(b, [] { AudioCtrl::Instance().PlayAudio(kClickSound); });
}

void HomeUI::OnStart() {
  // A second tap before the title has closed would ask for the hub twice, so the first tap sets
  // the flag and later ones stop here, before the sound.
  if (startClicked) return;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  startClicked = true;
  CloseAntiAddiction();
  FirstScreen::OpenHomeHub();
  LevelControl::I()->PlayBgAudio();
  CloseSelf();
}

void HomeUI::OnSetting() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  CloseAntiAddiction();
  // The namespace comes from the process data, so one class name can open different settings
  // layouts. startClicked is left alone, so the start button still works afterwards.
  HomeServices()->OpenHomeScreen(ProcessControl::I()->curProcessData.settingUIName, "NewSettingUI", {kUINameHomeUI});
}

}  // namespace Tolvane::UI::MainMenu

namespace Tolvane::UI::MainMenu_IOS {

void HomeUI::OpenLater() {
  MainMenu::HomeUI::OpenLater();
  // The base step shows the notice only through StartGame, that is when startAtOpen is true; this
  // call covers the other case as well.
  ShowAntiAddiction();
  // Past the two Chinese languages the title shows the logo without its Chinese words.
  if (static_cast<int>(LangSource::CurrentLang()) < 2) return;
  if (auto* logo = Get<engine::Image>("imgLogo")) {
    GameFramework::UIExtension::SetTexturesSprite(logo, "qyx_logo1", true);
    if (auto* rect = Get<engine::RectTransform>("imgLogo")) rect->SetAnchoredPosition({3, -645});
  }
}

void HomeUI::ShowAntiAddiction() {
  if (ProcessControl::I()->isUseApplicationGame) return;
  auto* notice = Get("AntiAddiction");
  if (!notice) return;
  if (auto* text = notice->GetComponent<engine::Text>()) {
    text->SetText("");
    text->SetColor(engine::Color{1, 1, 1, 1});
  }
  notice->SetActive(true);
}

void HomeUI::CloseAntiAddiction() {
  if (auto* notice = Get("AntiAddiction")) notice->SetActive(false);
}

}  // namespace Tolvane::UI::MainMenu_IOS

namespace Tolvane::UI::MainMenu_01 {

void HomeUI::RefreshBgSkin() {
  std::weak_ptr<GameFramework::BaseUI> weak = shared_from_this();
  // The background is asked for only once the logo request has answered, even if the logo came
  // back null. The outer callback must lock the weak pointer before it touches this or pictures_,
  // because both are valid only while the screen lives.
  pictures_.SetTexture("qyx_skxf_logo1.png", [this, weak](engine::Texture2D* logoTex) {
    auto self = weak.lock();
    if (!self) return;
    if (auto* logo = Get<engine::RawImage>("imgLogo"); logo && logoTex) {
      logo->SetTexture(logoTex);
      logo->SetNativeSize();
    }
    pictures_.SetTexture("qyx_skxf_sybg2048.jpg", [weak](engine::Texture2D* bgTex) {
      auto self = weak.lock();
      if (!self || !bgTex) return;
      if (auto* bg = self->Get<engine::RawImage>("imgBg")) BgSkinView::Show(*bg, bgTex);
    });
  });
}

}  // namespace Tolvane::UI::MainMenu_01
