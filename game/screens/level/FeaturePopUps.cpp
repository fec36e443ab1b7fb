/*
 * Runs the pop-ups for quick pass, triple speed and the lipstick start. The first two start a demo
 * with InitGuide in Awake, bind their buttons in OnGuideLoaded and stop the button timer and the
 * demo in CloseBefore. LipstickStartPopUI is a chain instead: the intro tweens lead to
 * OnIntroOver, then OnTipHidden, then the buttons, with tipTime used for both waits. Stored
 * callbacks reach their pop-up through SelfOf and do nothing once it is gone.
 */
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/screens/level/FeaturePopUps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::BaseUI;
using GameFramework::UIExtension;

namespace {

// Null when no settings are loaded, so callers test it and fall back to 0 or keep their defaults.
const SettingConfig* Settings() { return ConfigMgr::Instance().settingConfig.get(); }

void Show(BaseUI& s, const char* name, bool on) {
  if (auto* go = s.Get(name)) go->SetActive(on);
}

// Returns a getter instead of the pointer, so a stored callback holds only a weak reference. The
// cast is unchecked: T must be the real class of the screen.
template <class T>
std::function<std::shared_ptr<T>()> SelfOf(BaseUI& s) {
  std::weak_ptr<BaseUI> weak = s.weak_from_this();
  return [weak] { return std::static_pointer_cast<T>(weak.lock()); };
}

}  // namespace

// ---- quick pass ----

void QuickPassPopUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  AdServices()->HideBanner();
  InitGuide(Settings() ? Settings()->quickPassAnimDataID : 0, GuideAnimType::QucikPassGuide);
  if (auto* body = Get("obj")) body->SetActive(false);
  isFirstUnlock = GetArg<bool>(0);
  // CloseBefore puts this value back, so a change of time scale while the pop-up is open ends with
  // it.
  savedTimeScale = engine::Time::TimeScale();
  // Opened by the player, the pop-up shows both buttons at once. The unlock announcement hides
  // them until btnShowTime fires.
  Show(*this, "btnOk", !isFirstUnlock);
  Show(*this, "texNoOpen", !isFirstUnlock);
  if (auto* t = Get<engine::Text>("texOk")) t->SetText(LangSource::Get(isFirstUnlock ? "Treasure_Ok" : "QuickPassInter_Btn"));
}

void QuickPassPopUI::OnGuideLoaded() {
  auto self = SelfOf<QuickPassPopUI>(*this);
  // Declining and closing share one handler, so either of them switches quick pass off if it was
  // on.
  for (const char* name : {"texNoOpen", "btnClose"})
    UIExtension::AddClick(Get<engine::Button>(name), [self] {
      if (auto s = self()) s->OnCloseClick();
    });
  UIExtension::AddClick(Get<engine::Button>("btnOk"), [self] {
    if (auto s = self()) s->SwitchOn();
  });
  // Only the announcement needs the delayed reveal. Its 1.5 s count from the loaded demo, while
  // ThreeRatioPopUI counts from Awake.
  if (!isFirstUnlock) return;
  btnShowTime.AddTimeCount(nullptr, nullptr, [self] {
    auto s = self();
    if (!s) return;
    s->btnShowTime.RemoveTimeCount();
    Show(*s, "btnOk", true);
    Show(*s, "texNoOpen", true);
  });
}

// Switching off also ends a quick pass in progress.
void QuickPassPopUI::OnCloseClick() {
  PlayClick();
  auto& play = LevelPopServices().Get();
  if (play.IsOpenQuickPassLv()) {
    play.StopQuickPass();
    play.SetIsOpenQuickPassLv(false);
  }
  CloseSelf();
}

void QuickPassPopUI::SwitchOn() {
  PlayClick();
  LevelPopServices()->SetIsOpenQuickPassLv(true);
  LevelPopServices()->PutBackLiftedTube();
  CloseSelf();
}

void QuickPassPopUI::CloseBefore() {
  BaseUI::CloseBefore();
  // Sent on every close, whether or not the switch has changed, so both ways out refresh its
  // display.
  GameFramework::MsgDispatcher::SendMessage("RefreshQuickPassSwift");
  btnShowTime.RemoveTimeCount();
  CloseGuide();
  engine::Time::SetTimeScale(savedTimeScale);
}

// ---- triple speed ----

void ThreeRatioPopUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  AdServices()->HideBanner();
  if (auto* body = Get("obj")) body->SetActive(false);
  Show(*this, "btnOk", false);
  Show(*this, "texNoOpen", false);
  // The buttons appear after 1.5 s whether or not the demo has loaded.
  auto self = SelfOf<ThreeRatioPopUI>(*this);
  btnShowTime.AddTimeCount(nullptr, nullptr, [self] {
    auto s = self();
    if (!s) return;
    s->btnShowTime.RemoveTimeCount();
    Show(*s, "btnOk", true);
    Show(*s, "texNoOpen", true);
  });
  InitGuide(Settings() ? Settings()->threeRatioAnimDataID : 0, GuideAnimType::ThreeRatioGuide);
}

void ThreeRatioPopUI::Refresh() {
  BaseUI::Refresh();
  // Seconds become whole minutes and the rest is dropped: 300 gives 5, 90 gives 1, and anything
  // below 60 gives 0.
  const int minutes = Settings() ? Settings()->ThreeRatioTime / 60 : 0;
  if (auto* t = Get<engine::Text>("texDec")) t->SetText(LangFormat("ThreeRatioPop_Desc", std::to_string(minutes)));
}

void ThreeRatioPopUI::OnGuideLoaded() {
  auto self = SelfOf<ThreeRatioPopUI>(*this);
  // The run is the reward of a watched video; a video not watched leaves the pop-up open.
  ListenLevelVideoBtn(Get<engine::Button>("btnOk"), "three_ratio", nullptr, [self](bool ok) {
    if (auto s = self(); s && ok) s->StartRun();
  });
  for (const char* name : {"texNoOpen", "btnExit"})
    UIExtension::AddClick(Get<engine::Button>(name), [self] {
      if (auto s = self()) s->OnCloseClick();
    });
}

void ThreeRatioPopUI::OnCloseClick() {
  PlayClick();
  GameFramework::CLog::Log("关闭界面");
  CloseSelf();
}

// The run's watched video counts for the tasks and the titles.
void ThreeRatioPopUI::StartRun() {
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  auto& three = LevelThreeRatioServices().Get();
  // The run opens first, because timeCountStartT is read afterwards and the countdown takes the
  // value it has by then.
  three.OpenThreeRatio(3);
  three.AddTimeCount(three.timeCountStartT());
  CloseSelf();
}

void ThreeRatioPopUI::CloseBefore() {
  BaseUI::CloseBefore();
  btnShowTime.RemoveTimeCount();
  CloseGuide();
  AdServices()->HideBanner();
  // A skin try-out offered while this was open waits in its queue until now.
  ActivityServices()->DragonShowTryUIInfo();
}

// ---- lipstick start ----

LipstickStartPopUI::LipstickStartPopUI() { UINode = GameFramework::EUINode::UIAlert; }

void LipstickStartPopUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  if (const auto* s = Settings()) {
    // Two units are in use: tipAnimTime is turned into seconds here, so 500 becomes 0.5, while
    // tipHideDelay stays in milliseconds until it is divided for tipTime below. Without settings
    // both stay 0.
    tipAnimTime = s->tipAnimT / 1000.0f;
    tipHideDelay = s->tipAnimHideDelay;
  }
  UtilityHelper::ChangeFont(gameObject());
  tipTime.SetTimeV(tipHideDelay / 1000.0f);
  Show(*this, "btnHelp", false);
  Show(*this, "texNo", false);
}

void LipstickStartPopUI::OpenLater() {
  BaseUI::OpenLater();
  auto self = SelfOf<LipstickStartPopUI>(*this);
  UIExtension::AddClick(Get<engine::Button>("btnHelp"), [self] {
    if (auto s = self()) s->Enter();
  });
  UIExtension::AddClick(Get<engine::Button>("texNo"), [self] {
    if (auto s = self()) s->NotNow();
  });
  auto* tip = Get("objTip");
  auto* title = Get("imgTitle");
  // The intro needs both objects; if one is missing the chain goes straight to its next step, so
  // the buttons still come.
  if (!tip || !title) {
    OnIntroOver();
    return;
  }
  auto sc = tip->transform().localScale();
  // The tip starts flat, keeping its width, and grows to full height. The title starts at four
  // times its size and hidden, so the large title is not seen while the tip unfolds.
  tip->transform().SetLocalScale({sc.x, 0.0f, sc.z});
  title->transform().SetLocalScale({4.0f, 4.0f, 4.0f});
  title->SetActive(false);
  engine::Ref<engine::GameObject> titleRef(title);
  intro_ = engine::Tweens::NewSequence();
  intro_.Append(engine::TweenScaleY(&tip->transform(), 1.0f, tipAnimTime).SetEase(engine::Ease::InOutQuart));
  // Appended, so it begins when the tip is done: with tipAnimTime 0.5 the intro lasts 1 second.
  // OnStart shows the title just as it begins to shrink.
  intro_.Append(engine::TweenScale(&title->transform(), 1.0f, tipAnimTime)
                    .SetEase(engine::Ease::InOutQuart)
                    .OnStart([titleRef] {
                      if (auto* t = titleRef.Get()) t->SetActive(true);
                    }));
  intro_.OnComplete([self] {
    if (auto s = self()) s->OnIntroOver();
  });
}

void LipstickStartPopUI::OnIntroOver() {
  auto self = SelfOf<LipstickStartPopUI>(*this);
  tipTime.AddTimeCount(nullptr, nullptr, [self] {
    if (auto s = self()) s->OnTipHidden();
  });
  // No timer id means that no wait was started, so the next step is called directly; otherwise the
  // chain would stop here and the buttons would never show.
  if (tipTime.timeId() == -1) OnTipHidden();
}

void LipstickStartPopUI::OnTipHidden() {
  Show(*this, "objTip", false);
  Show(*this, "objShow", true);
  if (auto* tex = Get("imgTipTex")) tipTex_ = engine::TweenScaleY(&tex->transform(), 1.0f, 0.5f);
  // The first wait is ended before the helper is replaced, because the new one knows nothing of
  // the old count. The new delay also comes in milliseconds: 1500 gives 1.5 s.
  tipTime.RemoveTimeCount();
  tipTime = NormalTimeHelper{TimeType::SecTimeCount_Engine, LevelPopServices()->LipstickBtnDelayShowT() / 1000.0f, true};
  auto self = SelfOf<LipstickStartPopUI>(*this);
  // Shared by the timer and the direct call below, so the buttons appear the same way in both
  // cases.
  auto showButtons = [self] {
    auto s = self();
    if (!s) return;
    s->tipTime.RemoveTimeCount();
    Show(*s, "btnHelp", true);
    Show(*s, "texNo", true);
  };
  // A delay of 0 starts no timer: the buttons show at once.
  tipTime.AddTimeCount(nullptr, nullptr, showButtons);
  if (tipTime.timeId() == -1) showButtons();
}

void LipstickStartPopUI::Enter() {
  PlayClick();
  CloseSelf();
  // Recorded before the mode changes, so the data is that of the level being left.
  LevelPopServices()->RecordCurLevelData();
  LevelPopServices()->EnterLipstickModel();
}

void LipstickStartPopUI::NotNow() {
  PlayClick();
  // The play screen, if one is open, is refreshed because the player stays in the current level.
  if (auto ui = MainFunUICtrl::Instance().mainFunUI()) ui->RefreshLipstickLevelShow();
  CloseSelf();
}

void LipstickStartPopUI::CloseBefore() {
  BaseUI::CloseBefore();
  // The tweens work on the transforms directly, so the weak pointers in the callbacks do not stop
  // them. Ending both tweens and the wait cuts the chain at whatever step it has reached.
  intro_.Kill();
  tipTex_.Kill();
  tipTime.RemoveTimeCount();
}

}  // namespace Tolvane::UI::MainMenu
