/*
 * Shows the activity's pop-up in one of two states, fixed in Awake by the first open argument:
 * before the run or during it. Refresh fills the widgets for that state and starts the hand guide
 * if it is still due; the buttons get their clicks only in OnShowAnimOver. Each way out ends in
 * CloseBefore, which reads isShowNextPopUI to decide whether the home goes on with its queue.
 */
#include "game/meta/puzzles/online/OnlineLevelUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/puzzles/online/OnlineLevelPuzzleUICtrl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

namespace {
constexpr int kClickSound = 1101;
constexpr int kActivityKind = 13;
// Weak, so this pointer does not keep a closed pop-up alive; Awake sets it.
std::weak_ptr<OnlineLevelUI> open_;
OnlineALevelCtrl& Act() { return *OnlineALevelCtrl::I(); }
}  // namespace

OnlineLevelUI::OnlineLevelUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void OnlineLevelUI::Register() { GameFramework::UIScreenRegistry::Register<OnlineLevelUI>(); }

std::shared_ptr<OnlineLevelUI> OnlineLevelUI::Current() {
  // A closed screen may still be held for a moment after its views are gone.
  auto s = open_.lock();
  return s && !s->IsDisposed() && s->gameObject() ? s : nullptr;
}

void OnlineLevelUI::Awake() {
  SliceBorderedImages(gameObject());
  obj = engine::Ref<engine::GameObject>(Get("obj"));
  UtilityPopUIBase::Awake();
  open_ = std::static_pointer_cast<OnlineLevelUI>(shared_from_this());
  // The pointer form of any_cast gives null for another type instead of throwing, so a missing or
  // non-bool argument means the run has started.
  const bool* pre = _args.empty() ? nullptr : std::any_cast<bool>(&_args[0]);
  isPreState = pre && *pre;
  auto& act = Act();
  // Unlocking is reported on the first opening only. The warm-up report goes with it when that
  // opening falls before the run; a first opening during the run sends no warm-up.
  if (!act.HaveFirstPopStartUI()) {
    AdServices()->ReportActivityUnlock(kActivityKind);
    if (isPreState) AdServices()->ReportActivityWarmUp(kActivityKind);
    act.SetHaveFirstPopStartUI(true);
  }
  GameFramework::CLog::Log("RefreshOnlineLevelShow:OnlineLevelUI!!!");
  if (auto home = OnlineLevelPuzzleUICtrl::OpenHome()) home->RefreshOnlineLevelShow(false);
}

void OnlineLevelUI::Refresh() {
  auto& act = Act();
  engine::Ref<engine::RawImage> icon(Get<engine::RawImage>("activityIcon"));
  // The callback holds a reference to the icon and not to the pop-up: if the texture arrives after
  // closing, the reference is empty and nothing is touched. A null texture leaves the icon as it
  // was.
  act.LoadCurActivityIcon([icon](engine::Texture2D* t) {
    if (!icon || !t) return;
    icon->SetTexture(t);
    icon->SetColor(engine::Color::white());
  });
  if (auto* b = Get("btnOK")) b->SetActive(isPreState);
  if (auto* b = Get("btnStart")) b->SetActive(!isPreState);
  RefreshTime();
  const std::string name = LangSource::Get(act.CurActivityNameKey());
  auto text = [this](const char* widget, const std::string& s) {
    if (auto* t = Get<engine::Text>(widget)) t->SetText(s);
  };
  text("texTitle", LangSource::Get(isPreState ? "OnlineLevel_preTitle" : "OnlineLevel_startTitle"));
  text("texActivityDesc",
       GameFramework::FormatMessage(LangSource::Get(isPreState ? "OnlineLevel_DescriPre" : "OnlineLevel_DescriStart"),
                                    name));
  if (auto* hand = Get("imgGuiHand")) hand->SetActive(false);
  // Leaving here keeps the guide flag unset, so a look before the run does not use up the guide.
  if (isPreState) return;
  if (!act.HaveShowGuide()) {
    StartGuide();
    act.SetHaveShowGuide(true);
  }
  act.isHavePopActivityUI = true;
}

void OnlineLevelUI::StartGuide() {
  // A tween left from an earlier start would drive the same scale together with the new one.
  guideHandTween.Kill();
  auto* hand = Get("imgGuiHand");
  if (!hand) return;
  hand->SetActive(true);
  engine::Transform& t = hand->transform();
  // Height takes the width's scale, so the pulse starts even: (1, 1.2, 1) becomes (1, 1, 1). The
  // loop has no end of its own; CloseBefore stops it.
  t.SetLocalScale({t.localScale().x, t.localScale().x, 1});
  guideHandTween = engine::TweenScale(&t, 0.8f, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void OnlineLevelUI::RefreshTime() {
  if (auto* t = Get<engine::Text>("texTime")) t->SetText(ExtesionMethod::GetTimeCountLangStr(Act().CurTimeDown()));
}

void OnlineLevelUI::OnShowAnimOver() {
  // The buttons belong to the pop-up, so a strong pointer in their click handlers could keep it
  // alive through its own widgets.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto close = [weak] {
    auto self = weak.lock();
    if (!self) return;
    AudioCtrl::Instance().PlayAudio(kClickSound);
    AdServices()->HideBanner();
    self->CloseSelf();
  };
  for (const char* name : {"btnExit", "btnOK"})
    if (auto* b = Get(name)) GameFramework::UIExtension::AddClick(b, close);
  if (auto* b = Get("btnStart"))
    GameFramework::UIExtension::AddClick(b, [weak] {
      if (auto self = std::static_pointer_cast<OnlineLevelUI>(weak.lock())) self->OnStartClick();
    });
  AdServices()->ShowBanner();
}

void OnlineLevelUI::OnStartClick() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  // Must come before CloseSelf, as CloseBefore reads it; otherwise the home would bring up its
  // next pop-up along with the chapter screen.
  isShowNextPopUI = false;
  AdServices()->ReportAcitivityEnter(kActivityKind);
  if (auto* ui = UtilityHelper::UIModule()) ui->Open("Tolvane.UI.MainMenu", "OnlineLevelPuzzleUI", {});
  CloseSelf();
}

void OnlineLevelUI::CloseBefore() {
  BaseUI::CloseBefore();
  AdServices()->HideBanner();
  guideHandTween.Kill();
  if (isShowNextPopUI) HomeMenuUICtrl::Instance().ShowPopUI();
}

}  // namespace Tolvane::UI::MainMenu
