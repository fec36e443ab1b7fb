/*
 * Shows the trophy calendar in two forms: a panel inserted into a page, and a full-screen window
 * that derives from it and adds the scale-in, the close button and the turning light. Both work
 * through the shared TrophyChall_insertUICtrl, which holds the month shown and the selected day,
 * while these classes bind the buttons and redraw from its state. Awake sets up the calendar,
 * OpenLater binds the clicks, and CloseBefore stops the tweens and closes the controller.
 */
#include "game/screens/home/TrophyChallUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/home/HomeIdleAttractions.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/foundation/services/AdServices.h"
#include "framework/CLog.h"
#include "framework/text/Utility.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/home/HomeMenuUI.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/util/UtilityWays.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
// Gives -1 when the argument is missing or not an int; the pointer form of any_cast returns null
// on a wrong type instead of throwing.
int IntArg(const GameFramework::ArgList& args, size_t i) {
  if (i >= args.size()) return -1;
  if (const int* v = std::any_cast<int>(&args[i])) return *v;
  return -1;
}
}  // namespace

TrophyChall_insertUI::TrophyChall_insertUI() {
  UINode = GameFramework::EUINode::UIWindow;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

TrophyChallUI::TrophyChallUI() { UINode = GameFramework::EUINode::UITip; }

std::string TrophyChall_insertUI::NumericMonthText(int year, int month) {
  return std::to_string(year) + "." + ExtesionMethod::IntToString(month, true);
}

// The calendar's title format filled with the year and the month's own name.
std::string TrophyChall_insertUI::MonthText(int year, int month) {
  const std::string format = LangSource::Get("TrophyCad_T");
  // A format without a place for the year would show a title that does not name it, so the plain
  // numeric form is used.
  if (format.find("{0}") == std::string::npos) return NumericMonthText(year, month);
  // A format that cannot be filled must not stop the calendar from opening, so the error is logged
  // and the numeric form is shown.
  try {
    return GameFramework::Utility::Text::Format(format, year, LangConfigHelper::Instance().GetMonthLang(month, false));
  } catch (const std::exception& e) {
    GameFramework::CLog::Error("TrophyCad_T: " + std::string(e.what()));
    return NumericMonthText(year, month);
  }
}

// The calendar takes the page area's place and size; the page's own
// placeholder gives way to it.
void TrophyChall_insertUI::InsertIntoHost() {
  engine::RectTransform* const* host =
      _args.empty() ? nullptr : std::any_cast<engine::RectTransform*>(&_args[0]);
  // Without a host of the right type the panel stays where it was created, at its own size.
  if (!host || !*host || !gameObject()) return;
  // Remembered so that CloseBefore can show the placeholder again; the reference also tells
  // whether the host still exists by then.
  host_ = engine::Ref<engine::RectTransform>(*host);
  engine::Transform& t = gameObject()->transform();
  t.SetParent(*host, false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(engine::Quaternion::identity());
  t.SetLocalScale({1, 1, 1});
  // Stretched over the host, it keeps the host's size when the pager moves
  // the page from its strip (three screens wide) into its one-screen slot.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&t)) {
    // Anchors at opposite corners with a zero size delta make the panel exactly as large as its
    // host.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
  }
  for (int i = 0; i < (*host)->childCount(); ++i)
    if (auto& child = (*host)->GetChild(i)->gameObject(); child.Name() == "objSoon") child.SetActive(false);
}

void TrophyChall_insertUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  // Done before the calendar is set up, so its grid is already in its final parent.
  InsertIntoHost();
  auto* grid = Get("Content");
  GameFramework::GridLayout_M* layout = nullptr;
  if (grid) {
    layout = grid->GetComponent<GameFramework::GridLayout_M>();
    if (!layout) layout = grid->AddComponent<GameFramework::GridLayout_M>();
  }
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // The controller calls back into the screen through a weak pointer, so it neither keeps a closed
  // screen alive nor reaches a dead one.
  TrophyChall_insertUICtrl::Instance().InitShowCalendar(layout, IntArg(_args, 1), IntArg(_args, 2), [weak] {
    if (auto self = std::static_pointer_cast<TrophyChall_insertUI>(weak.lock())) self->RefreshChangeTab();
  });
  // Cleared only after the setup; TrophyChallUI::Awake reads this flag before it calls this
  // method.
  TrophyChall_insertUICtrl::Instance().isTrophyShowMonth = false;
  RefreshStartBtn();
}

void TrophyChall_insertUI::OpenLater() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // Wraps a member function as a click handler that does nothing once the screen is gone.
  auto on = [weak](void (TrophyChall_insertUI::*act)()) {
    return [weak, act] {
      if (auto self = std::static_pointer_cast<TrophyChall_insertUI>(weak.lock())) (self.get()->*act)();
    };
  };
  UIExtension::AddClick(Get<engine::Button>("btnPre"), on(&TrophyChall_insertUI::OnPreClick));
  UIExtension::AddClick(Get<engine::Button>("btnNext"), on(&TrophyChall_insertUI::OnNextClick));
  UIExtension::AddClick(Get<engine::Button>("btnStart"), on(&TrophyChall_insertUI::OnStartClick));
  ListenLevelVideoBtn(
      Get<engine::Button>("btnStartAD"), "TrophyDayStart",
      [weak](bool active) {
        auto self = std::static_pointer_cast<TrophyChall_insertUI>(weak.lock());
        if (self && active) self->OnVideoClick();
      },
      [weak](bool success) {
        auto self = std::static_pointer_cast<TrophyChall_insertUI>(weak.lock());
        if (!self) return;
        // Freed whatever the result, so a failed video can be tried again.
        self->videoBusy_ = false;
        self->OnVideoStartResult(success);
      });
  // This button and the trophy button are bound only when the layout contains them.
  if (objectList_.count("btnIntro"))
    UIExtension::AddClick(Get<engine::Button>("btnIntro"), on(&TrophyChall_insertUI::OnIntroClick));
  if (objectList_.count("btnTrophy"))
    UIExtension::AddClick(Get<engine::Button>("btnTrophy"), on(&TrophyChall_insertUI::OnTrophyClick));
  RefreshChangeTab();
}

// Inserted, the panel draws and takes taps as part of the page that hosts it.
void TrophyChall_insertUI::Refresh() {
  auto* go = gameObject();
  if (!go) return;
  // The raycaster is removed before the canvas because it works on that canvas.
  if (auto* ray = go->GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(ray);
  if (auto* canvas = go->GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(canvas);
}

void TrophyChall_insertUI::RefreshStartBtn() {
  auto& ctrl = TrophyChall_insertUICtrl::Instance();
  const bool done = ctrl.CurSelectIsComData();
  // A day in the current month, or one already unlocked, starts without a video. At most one of
  // the three objects shows: the finished mark for a completed day, the plain start for a free
  // one, the video start otherwise.
  const bool free = ctrl.IsSelectCurMonthDate() || ctrl.CurSelIsUnlockLevel();
  if (auto* b = Get("btnStart")) b->SetActive(!done && free);
  if (auto* b = Get("btnStartAD")) b->SetActive(!done && !free);
  if (auto* o = Get("objCom")) o->SetActive(done);
}

void TrophyChall_insertUI::RefreshChangeTab() {
  auto& ctrl = TrophyChall_insertUICtrl::Instance();
  const DataInfo shown = ctrl.curShowDataInfo;
  if (auto* t = Get<engine::Text>("texData")) t->SetText(MonthText(shown.year, shown.month));
  // The arrows disappear at the first and last month, so the player cannot page beyond the range.
  if (auto* b = Get("btnNext")) b->SetActive(!ctrl.IsMaxMonth());
  if (auto* b = Get("btnPre")) b->SetActive(!ctrl.IsMinMonth());
  ctrl.LoadTrophyInto(shown.month, weak_from_this());
}

void TrophyChall_insertUI::OnIntroClick() {
  PlayClick();
  HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "TrophyChaIntroUI", {});
}

void TrophyChall_insertUI::OnTrophyClick() {
  PlayClick();
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->GotoTrophyReward(RewardPageName::TrophyRewardPage);
}

void TrophyChall_insertUI::OnPreClick() {
  PlayClick();
  // The controller changes month first because RefreshChangeTab reads the month from it; the day
  // marks are refreshed last, for the new month. OnNextClick keeps the same order.
  TrophyChall_insertUICtrl::Instance().ShowPreMonth();
  RefreshChangeTab();
  TrophyChall_insertUICtrl::Instance().RefreshDaySelect();
}

void TrophyChall_insertUI::OnNextClick() {
  PlayClick();
  TrophyChall_insertUICtrl::Instance().ShowNextMonth();
  RefreshChangeTab();
  TrophyChall_insertUICtrl::Instance().RefreshDaySelect();
}

void TrophyChall_insertUI::OnStartClick() {
  PlayClick();
  TrophyChall_insertUICtrl::Instance().StartGame();
}

void TrophyChall_insertUI::OnVideoClick() {
  // Ignored while a video is under way or after the game has been started; OpenLater's result
  // callback clears the busy mark.
  if (videoBusy_ || started_) return;
  videoBusy_ = true;
  PlayClick();
}

void TrophyChall_insertUI::OnVideoStartResult(bool success) {
  if (!success) return;
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  TrophyChall_insertUICtrl::Instance().StartGame();
}

void TrophyChall_insertUI::StartGuide() {
  auto* hand = objectList_.count("imgGuideHand") ? Get("imgGuideHand") : nullptr;
  if (!hand) return;
  hand->SetActive(true);
  // Ends an earlier pulse, so two tweens never drive the same hand.
  handTween_.Kill();
  handTween_ = GuideHandPulse(hand, 4);
}

void TrophyChall_insertUI::CloseBefore() {
  handTween_.Kill();
  TrophyChall_insertUICtrl::Instance().CloseBefore();
  HomeMenuUICtrl::Instance().isTrophyInsertOpened = false;
  // The host may have been destroyed before the panel closes. If it is still there, the
  // placeholder hidden by InsertIntoHost comes back.
  if (auto* h = host_.Get())
    for (int i = 0; i < h->childCount(); ++i)
      if (auto& child = h->GetChild(i)->gameObject(); child.Name() == "objSoon") child.SetActive(true);
}

// --- the full-screen calendar ---

void TrophyChallUI::Awake() {
  // Asked to, the calendar opens on the default day, unless it was sent to a month.
  const bool* pickDefault = _args.size() > 3 ? std::any_cast<bool>(&_args[3]) : nullptr;
  // Has to come before the base Awake, which sets up the calendar and then clears
  // isTrophyShowMonth.
  if (pickDefault && *pickDefault && !TrophyChall_insertUICtrl::Instance().isTrophyShowMonth)
    ActivityServices()->TrophyUpdateCurSelectData();
  TrophyChall_insertUI::Awake();
  // Hidden until OpenLater scales it in. A layout without this object skips the animation and goes
  // straight to OnShowAnimOver.
  if (auto* body = objectList_.count("obj") ? Get("obj") : nullptr) body->SetActive(false);
}

// The body scales in whatever the game's speed; its close button, the guide's
// hand and the light behind the trophy start once it stands.
void TrophyChallUI::OpenLater() {
  TrophyChall_insertUI::OpenLater();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto over = [weak] {
    if (auto self = std::static_pointer_cast<TrophyChallUI>(weak.lock())) self->OnShowAnimOver();
  };
  if (auto* body = objectList_.count("obj") ? Get("obj") : nullptr)
    UtilityWays::Instance().UI_scaleShow(&body->transform(), over, true);
  else
    over();
}

void TrophyChallUI::OnShowAnimOver() {
  // A second run would bind the close button twice and start another light tween over the first.
  if (shown_) return;
  shown_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (objectList_.count("btnExit"))
    UIExtension::AddClick(Get<engine::Button>("btnExit"), [weak] {
      auto self = std::static_pointer_cast<TrophyChallUI>(weak.lock());
      if (!self) return;
      PlayClick();
      self->CloseSelf();
    });
  auto& ctrl = TrophyChall_insertUICtrl::Instance();
  if (ctrl.isOpenBtnGuide) {
    // Used up here, so the hand appears for one opening only.
    ctrl.isOpenBtnGuide = false;
    StartGuide();
  }
  if (auto* lig = objectList_.count("imgLig") ? Get("imgLig") : nullptr) {
    lig->transform().SetLocalEulerAngles({0, 0, 0});
    // Each loop adds a full turn to the last at constant speed, 36 degrees a second, so no jump
    // shows where loops meet. It has no end of its own, and CloseBefore must kill it.
    lightTween_ = engine::TweenLocalRotate(&lig->transform(), {0, 0, 360}, 10.0f)
                      .SetEase(engine::Ease::Linear)
                      .SetRelative(true)
                      .SetLoops(-1, engine::LoopType::Incremental);
  }
}

void TrophyChallUI::OnStartClick() {
  // Closing takes the screen away, but a second tap could still arrive; the mark lets only one
  // start through and also blocks OnVideoClick.
  if (started_) return;
  started_ = true;
  PlayClick();
  CloseSelf();
  TrophyChall_insertUICtrl::Instance().StartGame();
}

void TrophyChallUI::OnVideoStartResult(bool success) {
  // Shares the mark with OnStartClick, so a video result after a plain start does not start the
  // game twice.
  if (!success || started_) return;
  started_ = true;
  CloseSelf();
  TrophyChall_insertUICtrl::Instance().StartGame();
}

void TrophyChallUI::OnTrophyClick() {
  PlayClick();
  CloseSelf();
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->GotoTrophyReward(RewardPageName::TrophyRewardPage);
}

void TrophyChallUI::CloseBefore() {
  lightTween_.Kill();
  TrophyChall_insertUI::CloseBefore();
  // Comes after the base class has closed the controller and cleared the opened flag, so the next
  // pop-up does not find this calendar still marked as open.
  HomeMenuUICtrl::Instance().ShowPopUI();
}

}  // namespace Tolvane::UI::MainMenu
