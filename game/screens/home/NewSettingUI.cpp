#include "game/screens/home/NewSettingUI.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/LipstickLevelControl.h"
#include "game/level/services/LevelMetaServices.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/screens/home/GuideControl.h"
#include "game/screens/level/LevelScreenAds.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/home/FirstScreen.h"
#include "game/startup/process/ProcessControl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "ui/core/UIModule.h"
#include "ui/lang/LangComponents.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::GlobalData;
using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;

// Full on goes off, off goes full on; a value in between is left alone.
float Toggled(float v) {
  if (v > 0.99f) return 0.0f;
  if (v < 0.01f) return 1.0f;
  return v;
}
}  // namespace

NewSettingUI::NewSettingUI() {
  UINode = GameFramework::EUINode::UIAlert;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void NewSettingUI::InitializeComponent() {
  SliceBorderedImages(gameObject());
  placement = static_cast<UI_Name>(GetArg<int>(0));
  if (auto* slider = Get<engine::Slider>("ThreeRatioSlider")) slider->SetFillRect(Get<engine::RectTransform>("imgRatioFill"));
  if (auto* body = Get<engine::RectTransform>("obj")) bodyHeight_ = body->sizeDelta().y;
}

void NewSettingUI::Refresh() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  auto& three = LevelThreeRatioServices().Get();
  SetThreeRatio(three.CurRatio());
  // The title screen offers no pour speed; elsewhere the panel grows by the row it shows.
  const bool ratioRow = RatioSwitchesOn() && three.isUnlock() && placement != UI_Name::HomeUI;
  if (auto* ratio = Get("btnThreeRatio")) ratio->SetActive(ratioRow);
  if (auto* body = Get<engine::RectTransform>("obj"))
    body->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, bodyHeight_ + (ratioRow ? 110.0f : 0.0f));
  if (auto* music = Get("objMusic")) music->SetActive(d.isAddMusicCtrl);
  if (auto* home = Get("btnHome")) home->SetActive(placement == UI_Name::HomeMenuUI && !d.isRemoveHome);
  for (const char* name : {"btnExitGame", "btnReplay"})
    if (auto* go = Get(name)) go->SetActive(false);
  if (placement == UI_Name::MainFun_2UI) SetInMainFunUI();
  DrawSwitches();
}

void NewSettingUI::SetInMainFunUI() {
  using M = LevelModelType;
  const M mode = LevelControl::I()->CurLevelModelType();
  if (mode == M::OnlineTimeLevel || mode == M::TrophyChallLevel || mode == M::StickLevel || mode == M::LipstickLevel ||
      mode == M::SpuzzleLevel)
    if (auto* label = Get("btnExitGame") ? Get("btnExitGame")->transform().Find("Label") : nullptr)
      if (auto* lang = label->gameObject().GetComponent<GameFramework::UILangText>()) lang->SetKey("TrophyGBack_btn");
  const bool lipstickRun = LipstickLevelControl::HasInstance() && LipstickLevelControl::I()->isInModelState;
  if (auto* exit = Get("btnExitGame")) exit->SetActive(!lipstickRun);
  if (auto* home = Get("btnHome")) home->SetActive(false);
}

bool NewSettingUI::RatioSwitchesOn() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  return d.isOpenThreeRatioCtrl && d.isOpenThreeRatioInSet;
}

void NewSettingUI::SetThreeRatio(int ratio) {
  LevelThreeRatioServices()->OpenThreeRatio(ratio);
  if (auto* slider = Get<engine::Slider>("ThreeRatioSlider")) slider->SetValueWithoutNotify(static_cast<float>(ratio));
  if (auto* t = Get<engine::Text>("texRatio")) t->SetText("X" + std::to_string(ratio));
}

void NewSettingUI::ClickThreeRatio() {
  int next = LevelThreeRatioServices()->CurRatio() + 1;
  if (next > 3) next = 1;
  SetThreeRatio(next);
}

void NewSettingUI::DrawSwitches() {
  if (auto* off = Get("imgSoundOff")) off->SetActive(GlobalData::SoundGameVolume() < 0.01f);
  if (auto* off = Get("imgMusicOff")) off->SetActive(GlobalData::MusicGameVolume() < 0.01f);
  if (auto* off = Get("imgVibraOff")) off->SetActive(GlobalData::Vibration() != 1);
}

void NewSettingUI::OpenLater() {
  BaseUI::OpenLater();
  if (RatioSwitchesOn()) SetThreeRatio(LevelThreeRatioServices()->CurRatio());
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto bind = [&](const char* name, void (NewSettingUI::*act)()) {
    if (auto* b = Get<engine::Button>(name))
      UIExtension::AddClick(b, [weak, act] {
        if (auto self = std::static_pointer_cast<NewSettingUI>(weak.lock())) (self.get()->*act)();
      });
  };
  bind("btnContinue", &NewSettingUI::OnContinue);
  bind("btnSoundSwift", &NewSettingUI::ClickSound);
  bind("btnMusicSwift", &NewSettingUI::ClickMusic);
  bind("btnVibraSwift", &NewSettingUI::ClickVibration);
  bind("btnHome", &NewSettingUI::OnHome);
  bind("btnExitGame", &NewSettingUI::OnExitGame);
  bind("btnThreeRatio", &NewSettingUI::ClickThreeRatio);
}

void NewSettingUI::ClickSound() {
  ProcessControl* pc = ProcessControl::I();
  const float v = Toggled(GlobalData::SoundGameVolume());
  pc->SetSoundGameVolume(v);
  if (!pc->curProcessData.isAddMusicCtrl) pc->SetMusicGameVolume(v);
  GameFramework::CLog::Log("GlobalData.SoundGameVolume:" + std::to_string(GlobalData::SoundGameVolume()));
  DrawSwitches();
  AudioCtrl::Instance().PlayAudio(kClickSound);
  GameFramework::UserDataPrefs::OnSave();
}

void NewSettingUI::ClickMusic() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  ProcessControl::I()->SetMusicGameVolume(Toggled(GlobalData::MusicGameVolume()));
  DrawSwitches();
  GameFramework::UserDataPrefs::OnSave();
}

void NewSettingUI::ClickVibration() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  ProcessControl::I()->SetVibration(GlobalData::Vibration() == 1 ? 0 : 1);
  DrawSwitches();
  GameFramework::UserDataPrefs::OnSave();
}

void NewSettingUI::OnContinue() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  CloseSelf();
}

void NewSettingUI::OnExitGame() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  LevelControl* level = LevelControl::I();
  if (level->CurLevelIndex() == level->CurMaxLevelIndex() && level->CurLevelModelType() == LevelModelType::NormalModel)
    LevelMetaServices()->AddSpecialGiftReplay();
  level->SetIsOncePassLv(false);
  LevelScreenAds()->HideBanner();
  LevelScreenAds()->ReportGameQuit();
  level->ExitModel(true, false, false);
  if (auto* guide = GuideControl::I(); guide->curGuideConfig) guide->GuideOver(guide->curGuideConfig->GuideTargetType, false);
  CloseSelf();
}

void NewSettingUI::OnHome() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  GameFramework::UpdateManager::StopAllRoutines();
  auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  if (ui) ui->CloseAllNow();
  if (!ui || !ui->GetUI("HomeUI")) FirstScreen::OpenTitle();
}

}  // namespace Tolvane::UI::MainMenu
