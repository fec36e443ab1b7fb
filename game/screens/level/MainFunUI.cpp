/*
 * Runs the in-level screen from the first board load until it closes. A load passes through fixed
 * stages: LoadLevelShow deals the tubes, OnTubesLoaded has the booster row built,
 * OnPropItemsLoaded starts the entry routine, and OnEntryOver binds the buttons on the first entry
 * and marks the game as started. Later board loads take the same path but skip the one-time work.
 * The screen shares its flags, the record effect's id and the tip timer with MainFunUICtrl, and
 * reads the mode and its numbers from the level services. Callbacks that may fire late hold a weak
 * pointer to the screen, and CloseBefore stops the tweens, the routine and the listeners.
 */
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/screens/level/MainFunUI.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/effects/EffectCtrl.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/ItemType.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/modes/StickLevelControl.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/screens/level/LevelPlayServices.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/screens/level/PlayBoard.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/PlayScreenGuide.h"
#include "game/screens/level/RestartScreens.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/widgets/BgSkinView.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UtilityHelper.h"
#include "ui/core/ScreenFitting.h"
#include "framework/settings/AppSetting.h"
#include "ui/graphics/AtlasExtension.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
constexpr auto kHor = engine::RectTransform::Axis::Horizontal;

// The width of a bar or button, tweened; the tween dies with the object.
engine::Tweener<float> TweenWidth(engine::RectTransform* rt, float end, float duration) {
  // The ref is captured instead of the raw pointer, so a call after the object is gone reads 0 or
  // does nothing.
  engine::Ref<engine::RectTransform> ref = rt;
  return engine::Tweens::To<float>(
      engine::Ref<engine::Object>(ref), [ref] { return ref ? ref->rect().width : 0.0f; },
      [ref](float w) {
        if (ref) ref->SetSizeWithCurrentAnchors(kHor, w);
      },
      end, duration);
}

void SetAlpha(engine::Graphic* img, float a) {
  if (!img) return;
  engine::Color c = img->color();
  c.a = a;
  img->SetColor(c);
}

// A graphic's alpha, tweened; the tween dies with the graphic.
engine::Tweener<float> TweenAlpha(engine::Graphic* g, float end, float duration) {
  engine::Ref<engine::Graphic> ref = g;
  return engine::Tweens::To<float>(
      engine::Ref<engine::Object>(ref), [ref] { return ref ? ref->color().a : 0.0f; },
      [ref](float a) { SetAlpha(ref.Get(), a); }, end, duration);
}

std::string MinSec(int s) {
  char buf[16];
  // Minutes are not wrapped into hours: 125 gives "02:05" and 3600 gives "60:00".
  std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
  return buf;
}

// A rect's anchored height, tweened; the layout places the crown and its text by anchors.
engine::Tweener<float> TweenAnchoredY(engine::RectTransform* rt, float end, float duration) {
  engine::Ref<engine::RectTransform> ref = rt;
  return engine::Tweens::To<float>(
      engine::Ref<engine::Object>(ref), [ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
      [ref](float y) {
        if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
      },
      end, duration);
}

constexpr int kRecordEffect = 1013;
}  // namespace

const std::vector<std::string>& MainFunUI::OutletNames() {
  // The names must match the layout letter for letter. The space at the end of "objChampionCupNum
  // " belongs to the name, and RefreshChampionCount asks for it with the same space.
  static const std::vector<std::string> names = {
      "objTop", "objMid", "objBottom", "texLevel", "btnSetting", "btnRestart", "objDownTempRect", "imgFullMask",
      "texPushTip", "objStateTip", "texStateTip", "imgBg", "objThreeRatio", "btnThreeRatio", "objThreeTimeCount",
      "texThreeRatTimeCount", "btnExit", "texDownStep", "texComCupNumAfter", "objShowComCupNum",
      "objChampionCupNum ", "texChampionshipGNum", "texEndlessT", "texEndlessTv", "objRestartTip",
      "texComCupNumBefore", "AddText", "breakRecordText", "maxRecordText", "clockImg", "breakRecordImg",
      "imgReRankMask", "texQutoPass", "imgQuickPassMask", "objSettingGuide", "btnOpenTestTool", "objSkip", "btnSkip",
      "imgRestartIcon", "objRestartGuideTip", "objComPro_timeInsert", "imgComProV", "imgInsertCupNumLig",
      "texInsertCupNum", "imgAllCupNumLig", "texAllCupNum", "objStickModelTip", "texStickModel", "btnEnterLipModel",
      "btnExitLipModel", "objLipstickPro", "imgComLipstickProV", "texLipstickLevelPro", "imgEnterLipE",
      "imgEnterLipS", "objLevelUpUp", "texLevelUpTop", "texLevelUpDown", "imgLevelUpUpBg"};
  return names;
}

MainFunUI::MainFunUI() {
  UINode = GameFramework::EUINode::UIMain;
  OpenAnim = GameFramework::EUIAnim::None;
  CloseAnim = GameFramework::EUIAnim::None;
}

void MainFunUI::InitializeComponent() {
  BaseUI::InitializeComponent();
  SliceBorderedImages(gameObject());
  BgSkinView::Gather(*this);
  texLevel_ = Get<engine::Text>("texLevel");
  texDownStep_ = Get<engine::Text>("texDownStep");
  texStateTip_ = Get<engine::Text>("texStateTip");
  texEndlessTv_ = Get<engine::Text>("texEndlessTv");
  texPushTip_ = Get<engine::Text>("texPushTip");
  objStateTip_ = Get("objStateTip");
  objTop_ = Get("objTop");
  objComPro_ = Get("objComPro_timeInsert");
  imgFullMask_ = Get("imgFullMask");
  objMid_ = Get<engine::RectTransform>("objMid");
  imgComProV_ = Get<engine::RectTransform>("imgComProV");
}

void MainFunUI::Awake() {
  BaseUI::Awake();
  // The quick-pass pointer draws over the screen, the level-up banner over the board's tubes.
  for (auto [name, layer] : {std::pair{"objSettingGuide", "UIMain"}, std::pair{"objLevelUpUp", "UIWindow"}})
    if (auto* canvas = Bound(name) ? Get<engine::Canvas>(name) : nullptr) canvas->SetSortingLayerName(layer);
  auto& ctrl = MainFunUICtrl::Instance();
  // Stays false until BindButtons has attached the clicks and listeners at the end of the first
  // entry.
  ctrl.startAnimaCom = false;
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ShowBanner();
  ctrl.objReRankEff = Get("imgReRankMask");
  if (auto* eff = ctrl.objReRankEff.Get()) eff->SetActive(false);
  RefreshStateTipLook();
}

// The board fills the space between the bars; the bottom bar stands above the banner.
void MainFunUI::FitBoardArea() {
  constexpr int kBallBgRes = 12;
  constexpr float kBallBottomH = 350, kBannerGap = 80;
  auto* hub = LevelControl::I();
  UtilityHelper::MidRectFit fit;
  fit.ballLook = LevelHomeServices()->IsNewHomeOpen() || SkinServices()->BgSkinResId() == kBallBgRes || hub->stickInModel;
  const auto* cfg = ConfigMgr::Instance().settingConfig.get();
  // Without a settings table the top distance is 200; a table value of 60 makes it 260.
  fit.ballTopH = static_cast<float>((cfg ? cfg->topDis_MainfunUI : 0) + 200);
  // A root that has no height yet is ignored, and the fit keeps its default screen height.
  if (auto* root = rectTransform(); root && root->rect().height > 0) fit.screenH = root->rect().height;
  fit.bannerH = hub->bannerH;
  auto* bottom = Get<engine::RectTransform>("objBottom");
  // The bottom bar gets its fixed height before the fit below, which is handed the same rect.
  if (bottom && fit.ballLook) bottom->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, kBallBottomH);
  UtilityHelper::AdaptiveMidRect(Get<engine::RectTransform>("objTop"), objMid_.Get(), bottom, true, kBannerGap, fit);
}

void MainFunUI::RefreshStateTipLook() {
  auto* tip = objStateTip_.Get();
  auto* img = tip ? tip->GetComponent<engine::Image>() : nullptr;
  if (!img) return;
  constexpr int kButtonLookSkin = 115;
  const bool tall = LevelHomeServices()->IsNewHomeOpen() || SkinServices()->CurBgSkinId() == kButtonLookSkin;
  // The new home look wins over the skin: with both in force the tip wears anniu_2. The first two
  // sprites go with the 148 height, the default one with 108.
  const char* sprite = LevelHomeServices()->IsNewHomeOpen()          ? "anniu_2"
                       : SkinServices()->CurBgSkinId() == kButtonLookSkin ? "anniu_33"
                                                                          : "qyx_dscp_jdtd";
  AtlasExtension::SetSpriteNew(img, sprite, "MainFunUI");
  static_cast<engine::RectTransform&>(tip->transform())
      .SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, tall ? 148.0f : 108.0f);
}

void MainFunUI::InitializeSkin() { RefreshBgSkin(); }

void MainFunUI::RefreshBgSkin() {
  BgSkinView::Refresh(shared_from_this());
  // The tip's sprite and height depend on the current skin id, so they are set again whenever the
  // skin changes.
  RefreshStateTipLook();
}

void MainFunUI::Refresh() {
  BaseUI::Refresh();
  // The quick-pass label moves below the completion bar when the bar shows.
  if (auto* go = Get("texQutoPass")) {
    auto& rt = static_cast<engine::RectTransform&>(go->transform());
    rt.SetAnchoredPosition({rt.anchoredPosition().x, MainFunUICtrl::Instance().CheckIsShowPro() ? -260.0f : -150.0f});
  }
  // The restart button wears the flow's restart icon at the icon's own size.
  if (auto* icon = Bound("imgRestartIcon") ? Get<engine::Image>("imgRestartIcon") : nullptr)
    AtlasExtension::SetSpriteNew(icon, ProcessControl::I()->RestartIconName(), "MainFunUI", true);
  FitBoardArea();
  // The skin screen opens over a level from the relive screen.
  BgSkinView::Follow(shared_from_this(), "MainFunUI.RefreshBgSkin",
                     [](GameFramework::BaseUI& s) { static_cast<MainFunUI&>(s).RefreshBgSkin(); });
}

// Shows one of three states. With no run started, both buttons and the progress bar are hidden;
// inside the run the exit button and the bar show; on a normal level with a run started only the
// enter button shows.
void MainFunUI::RefreshLipstickLevelShow() {
  auto& pop = LevelPopServices().Get();
  const LevelModelType model = LevelPlayServices()->levelModel();
  const bool started = pop.LipstickStarted();
  const bool inRun = started && model == LevelModelType::LipstickLevel;
  const bool inNormal = started && model == LevelModelType::NormalModel;
  auto show = [this](const char* name, bool on) {
    if (auto* go = Get(name)) go->SetActive(on);
  };
  show("btnExitLipModel", inRun);
  show("btnEnterLipModel", inNormal);
  show("objLipstickPro", inRun);
  if (inNormal) {
    show("imgEnterLipE", true);
    show("imgEnterLipS", false);
  }
  // SqueezeLipButton leaves its button at width 0, so both are put back to 200 before they can be
  // seen again.
  for (const char* name : {"btnExitLipModel", "btnEnterLipModel"})
    if (auto* r = Get<engine::RectTransform>(name)) r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 200);
  if (!inRun) return;
  // The index counts the level being played, so the finished ones are one fewer. Index 3 of 5
  // shows "2/5" and fills 2/5 of 482, about 193.
  const int done = pop.LipstickLevelIndex() - 1, need = pop.LipstickNeedLevelNum();
  if (auto* t = Get<engine::Text>("texLipstickLevelPro")) t->SetText(std::to_string(done) + "/" + std::to_string(need));
  // No fill for a run that needs no levels (a zero would divide by zero).
  if (auto* fill = Get<engine::RectTransform>("imgComLipstickProV"); fill && need > 0)
    fill->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(done) / need * 482.0f);
}

void MainFunUI::OpenLater() {
  BaseUI::OpenLater();
  // Under a notch that only the top gives way to, the level-up banner moves down with it.
  if (auto* m = UtilityHelper::UIModule(); m && m->UIRoot())
    if (auto* bangs = m->UIRoot()->gameObject().GetComponent<GameFramework::AdaptiveBangs>();
        bangs && bangs->IsNeedAdaptiveBangs && !bangs->IsDoubleEnded)
      if (auto* banner = Bound("objLevelUpUp") ? Get<engine::RectTransform>("objLevelUpUp") : nullptr)
        banner->SetAnchoredPosition(banner->anchoredPosition() - engine::Vector2{0, GameFramework::AppSetting::BangsPixel});
  MainFunUICtrl::Instance().cupAreaRect = objMid_.Get();
  // A level-up level of its own row is played with the hint booster, unlocked or not.
  constexpr int kLevelUpUpDConfig = 10;
  auto& play = LevelPlayServices().Get();
  // Has to happen before LoadLevelShow, because the booster row leaves out boosters that are still
  // locked.
  if (play.curLevelConfigType() == kLevelUpUpDConfig && play.IsLevelUpUpLevel())
    if (auto* tip = MainFunProps::Instance().tip.get(); tip && !tip->IsUnlock()) tip->ForceUnlockItem();
  LoadLevelShow(true);
  if (auto* mask = imgFullMask_.Get()) UIExtension::AddClick(mask, [] { GameFramework::CLog::Log("点击了遮罩！！！"); });
}

void MainFunUI::LoadLevelShow(bool first) {
  auto& ctrl = MainFunUICtrl::Instance();
  // Both flags are dropped for the whole load; OnEntryOver raises isStartGame again once the
  // board, the boosters and the entry animation are done.
  ctrl.isStartGame = false;
  ctrl.isStartRestart = false;
  PlayBoard::ResetCupMaxSort();
  // Kept as a member because later stages need it: the booster load takes it as an argument, and
  // OnEntryOver uses it to tell the first entry from a reload.
  firstLoad = first;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // The tubes may finish after the screen was closed, so the callback checks both that the object
  // still exists and that it was not disposed.
  PlayBoard::LoadLevelCups(objMid_.Get(), [weak] {
    if (auto self = std::static_pointer_cast<MainFunUI>(weak.lock()); self && !self->IsDisposed()) self->OnTubesLoaded();
  });
  if (first) {
    LevelControl::I()->PlayBgAudio();
    return;
  }
  // A new board of a no-limit run past its record keeps the crown up.
  auto& play = LevelPlayServices().Get();
  if (play.isEndlessActive() && !play.endlessTimeLimit()) {
    const ModeTitle t = play.GetModeTitle();
    if (t.endlessCount > t.endlessRecord) ShowCrown();
  }
}

// Puts the crown straight into its final state, the same place and alpha at which PlayBreakRecord
// ends. It can therefore serve as the end of that animation and as a restore after a new board.
void MainFunUI::ShowCrown() {
  auto* crown = Get<engine::Image>("breakRecordImg");
  if (!crown) return;
  auto& ctrl = MainFunUICtrl::Instance();
  static_cast<engine::RectTransform&>(crown->transform()).SetAnchoredPosition({227, 2});
  SetAlpha(crown, 1);
  // An effId of -1 means that no record effect is up. The test keeps repeated calls from stacking
  // effects, and FadeCrown sets the id back to -1.
  if (ctrl.effId == -1) ctrl.effId = EffectCtrl::Instance().ShowEffect(kRecordEffect, {0, 0, 0}, &crown->gameObject(), 0, 0);
}

void MainFunUI::OnTubesLoaded() {
  auto& ctrl = MainFunUICtrl::Instance();
  RefreshInitComCupShow();
  // The entry asks again whether the settings pointer is due.
  settingGuidePulse_.Kill();
  if (auto* guide = Get("objSettingGuide")) guide->SetActive(false);
  // Endgame levels are played without boosters: the entry starts at once.
  if (LevelPlayServices()->levelModel() == LevelModelType::EndgameLevel) {
    // The booster load below is skipped on this path, so the booster state gets its own initial
    // call here.
    ctrl.InitMainFunProItem();
    OnPropItemsLoaded();
    return;
  }
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto alive = [weak] { return std::static_pointer_cast<MainFunUI>(weak.lock()); };
  // A spawned booster button goes under the strip while the screen lives, else back to the pool.
  auto place = [alive](engine::GameObject* go) {
    auto self = alive();
    auto* strip = self && !self->IsDisposed() ? self->Get<engine::RectTransform>("objDownTempRect") : nullptr;
    if (!strip) return;
    go->transform().SetParent(strip, false);
    // A pooled object may still carry the pose of its last use, so position, rotation and scale
    // are all reset after it changes parent.
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalRotation(engine::Quaternion::identity());
    go->transform().SetLocalScale({1, 1, 1});
  };
  ctrl.LaodMainFunPropItems_MainFunUI(firstLoad, Get<engine::RectTransform>("objDownTempRect"), place, [alive] {
    if (auto self = alive(); self && !self->IsDisposed()) self->OnPropItemsLoaded();
  });
  RefreshChampionCount(true);
}

// With panel false only the number is rewritten, which is enough for the count event. With panel
// true the panel's visibility is decided as well.
void MainFunUI::RefreshChampionCount(bool panel) {
  const ModeTitle t = LevelPlayServices()->GetModeTitle();
  if (ActivityServices()->ChampIsOpenAcitivityFunc())
    if (auto* text = Get<engine::Text>("texChampionshipGNum"))
      text->SetText(std::to_string(t.comCups) + "/" + std::to_string(t.needComCups));
  if (!panel) return;
  auto& play = LevelPlayServices().Get();
  // The panel needs all three conditions: a running championship, the normal mode and the player
  // standing at the last level.
  if (auto* go = Get("objChampionCupNum "))
    go->SetActive(ActivityServices()->ChampionshipRunning() && play.levelModel() == LevelModelType::NormalModel &&
                  play.IsAtMaxLevel());
}

void MainFunUI::OnPropItemsLoaded() {
  if (auto* top = objTop_.Get()) top->SetActive(true);
  // A board reloaded during the entry would otherwise leave two routines running, and OnEntryOver
  // would be reached twice for one board.
  if (entryRoutine_.IsRunning()) engine::RoutineScheduler::Stop(entryRoutine_);
  // The screen's own object runs it: it ends with the screen.
  entryRoutine_ = engine::RoutineScheduler::Start(engine::Ref<engine::Object>(gameObject()), EntryRoutine());
}

// The screen's entry animation plays out (and one frame more) before the level counts as started.
engine::Routine MainFunUI::EntryRoutine() {
  std::weak_ptr<BaseUI> weak = weak_from_this();
  if (auto* guide = Get("objSettingGuide")) guide->SetActive(false);
  // Stays 0 when there is no animation, no clip or Play refuses; the routine then waits just the
  // one extra frame.
  float wait = 0;
  if (auto* anim = gameObject()->GetComponent<engine::Animation>(); anim && anim->clip() && anim->Play())
    wait = anim->clip()->length;
  if (wait > 0) co_await engine::WaitForSeconds(wait);
  co_await engine::NextFrame();
  // The screen may have closed during the waits, so it is looked up again through the weak pointer
  // before anything is touched.
  if (auto s = std::static_pointer_cast<MainFunUI>(weak.lock()); s && !s->IsDisposed()) s->OnEntryOver();
}

// Ends both the first entry and every reload. Work that may happen once per screen sits behind
// firstEntry; the rest brings the labels, the timers and the guides in line with the new board.
void MainFunUI::OnEntryOver() {
  auto& ctrl = MainFunUICtrl::Instance();
  // Read only now, after the entry animation, so that the stored screen position is not taken from
  // the middle of a movement.
  if (auto* tip = texStateTip_.Get())
    ctrl.itemPosTopScreenPos = engine::RectTransformUtility::WorldToScreenPoint(tip->transform().position());
  PlayScreenGuide()->CheckGuide(PlayGuideStart::Level, 1, 0, static_cast<int>(ItemType::AddCup));
  if (auto* t = texPushTip_.Get()) t->gameObject().SetActive(ctrl.IsShowPutTipText() && !ProcessControl::I()->isVideoStickModel);
  // Both tests are needed: firstLoad alone would still be true if the first entry ran a second
  // time, and the clicks and listeners would then be added twice.
  const bool firstEntry = firstLoad && !buttonsBound;
  if (firstEntry) {
    BindButtons();
    if (LevelPlayServices()->IsLevelUpUpLevel()) PlayLevelUpUp();
  }
  RefreshLevelIndexShow(false);
  auto& play = LevelPlayServices().Get();
  play.AddLevelTimeCount();
  if (play.curTimeLevelCount() > 0) play.StartTimeLevelCount(0);
  // The unlock check comes before the refresh, because the refresh shows the entry only when
  // isUnlock says so.
  LevelThreeRatioServices()->CheckUnlockThreeRatioModel();
  RefreshThreeRatioShow();
  // After the triple-speed announcement, so a try-out due on the same start
  // queues behind it instead of opening over it.
  if (firstEntry) ActivityServices()->DragonCheckTryoutStartSkin();
  play.CheckIsUnlockQuickPass();
  // While the quick-pass guide is due the pointer leads to the settings.
  if (play.CheckQuickPassLvGuide()) StartQuickPassGuide();
  ctrl.isStartGame = true;
  ctrl.CheckFullMask();
}

// Called once per screen, from the first OnEntryOver. The handlers that need the screen lock a
// weak pointer at each click and leave out the screen's part when it is gone.
void MainFunUI::BindButtons() {
  buttonsBound = true;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<MainFunUI>(weak.lock()); };
  UIExtension::AddClick(Get<engine::Button>("btnRestart"), [self] {
    if (auto s = self()) s->btnRestart_Click();
  });
  UIExtension::AddClick(Get<engine::Button>("btnSetting"), [self] {
    AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound);
    // Opening the settings is what the pointer asks for, so this click also completes the
    // quick-pass guide if it is due.
    if (auto s = self()) s->StopQuickPassGuide();
    if (auto* m = UtilityHelper::UIModule()) m->Open("Tolvane.UI.MainMenu", "NewSettingUI", {1});
  });
  // The triple-speed offer opens only between pours.
  UIExtension::AddClick(Get<engine::Button>("btnThreeRatio"), [] {
    // A tap during a pour is dropped before the sound, so it has no effect at all.
    if (!PlayBoard::waterOperateIsOver()) return;
    AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound);
    if (auto* m = UtilityHelper::UIModule()) m->Open("Tolvane.UI.MainMenu", "ThreeRatioPopUI");
  });
  UIExtension::AddClick(Get<engine::Button>("btnExit"), [self] {
    AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound);
    if (auto s = self()) s->ExitSpecialMode();
  });
  ListenLevelVideoBtn(
      Get<engine::Button>("btnSkip"), "skip_level",
      [](bool canPlay) {
        if (canPlay) AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound);
      },
      [](bool ok) {
        // Without a completed video neither the counters nor the level skip are touched.
        if (!ok) return;
        // A watched video counts for the tasks and the titles before the skip pays.
        RewardServices()->AddVideoPlayTimes();
        SkinServices()->AddVideoPlayNum();
        LevelPlayServices()->SkipLevel();
      });
  // The lipstick clicks are bound only when the feature is switched on and this layout has the
  // button.
  if (LevelProcessSwitches()->isOpenLipstickM() && Bound("btnEnterLipModel")) {
    UIExtension::AddClick(Get<engine::Button>("btnEnterLipModel"), [self] {
      AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound);
      if (auto s = self()) s->EnterLipstickMode();
    });
    UIExtension::AddClick(Get<engine::Button>("btnExitLipModel"), [self] {
      AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound);
      if (auto s = self()) s->ExitSpecialMode();
    });
  }
  ListenEvents();
  MainFunUICtrl::Instance().startAnimaCom = true;
}

// Which events are heard depends on the mode at the moment of binding. Each handler is kept in a
// member, because StopListening needs the same object to remove it.
void MainFunUI::ListenEvents() {
  using GameFramework::MsgDispatcher;
  auto& play = LevelPlayServices().Get();
  const bool endless = play.levelModel() == LevelModelType::EndlessTimeLevel;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<MainFunUI>(weak.lock()); };
  if (endless || play.curTimeLevelCount() > 0) {
    timeCountHandler_ = [self](const GameFramework::ArgList& args) {
      auto s = self();
      if (!s || args.size() < 2) return;
      // The pointer form of any_cast gives null on a wrong type instead of throwing, so a message
      // whose arguments are not an int and a bool is ignored.
      const int* seconds = std::any_cast<int>(&args[0]);
      const bool* running = std::any_cast<bool>(&args[1]);
      if (seconds && running) s->RefreshEndlessTimeShow(*seconds, *running);
    };
    MsgDispatcher::AddEventListener("RefreshEndlessTimeCountShow", timeCountHandler_);
  }
  if (endless) {
    endlessCountHandler_ = [self](const GameFramework::ArgList&) {
      if (auto s = self()) s->RefreshEndlessComCupNum();
    };
    MsgDispatcher::AddEventListener("RefreshComCupNumShowInEndless", endlessCountHandler_);
    breakRecordHandler_ = [self](const GameFramework::ArgList&) {
      if (auto s = self()) s->PlayBreakRecord();
    };
    MsgDispatcher::AddEventListener("BreakRecord", breakRecordHandler_);
  }
  if (ProcessControl::I()->curProcessData.isOpenChampionship) {
    champHandler_ = [self](const GameFramework::ArgList&) {
      if (auto s = self()) s->RefreshChampionCount(false);
    };
    MsgDispatcher::AddEventListener("RefreshComCupNumInChamp", champHandler_);
  }
}

void MainFunUI::StopListening() {
  using GameFramework::MsgDispatcher;
  // A handler that was never registered is null and is skipped. Clearing them below makes a second
  // call harmless.
  if (timeCountHandler_) MsgDispatcher::RemoveEventListener("RefreshEndlessTimeCountShow", timeCountHandler_);
  if (endlessCountHandler_) MsgDispatcher::RemoveEventListener("RefreshComCupNumShowInEndless", endlessCountHandler_);
  if (breakRecordHandler_) MsgDispatcher::RemoveEventListener("BreakRecord", breakRecordHandler_);
  if (champHandler_) MsgDispatcher::RemoveEventListener("RefreshComCupNumInChamp", champHandler_);
  timeCountHandler_ = nullptr;
  endlessCountHandler_ = nullptr;
  breakRecordHandler_ = nullptr;
  champHandler_ = nullptr;
}

// The crown rises in with its text, the text floats off, and the record effect stays under the crown.
void MainFunUI::PlayBreakRecord() {
  auto* crown = Get<engine::Image>("breakRecordImg");
  auto* text = Get<engine::Text>("breakRecordText");
  if (!crown || !text) return;
  breakRecord_.Kill();
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.SetUpdate(true);
  // The crown rises and fades in together with the text during the first second; the text then
  // floats up to 62 and fades during the next two. ShowCrown follows after about three seconds.
  seq.Append(TweenAnchoredY(static_cast<engine::RectTransform*>(&crown->transform()), 2, 1).SetEase(engine::Ease::OutCirc));
  seq.Join(TweenAlpha(crown, 1, 1));
  seq.Join(TweenAlpha(text, 1, 1));
  seq.Append(TweenAnchoredY(static_cast<engine::RectTransform*>(&text->transform()), 62, 2));
  seq.Join(TweenAlpha(text, 0, 2));
  std::weak_ptr<BaseUI> weak = weak_from_this();
  seq.AppendCallback([weak] {
    if (auto s = std::static_pointer_cast<MainFunUI>(weak.lock())) s->ShowCrown();
  });
  breakRecord_ = seq;
}

// The banner's texts slide in from both sides, rest two seconds and the banner
// fades out growing; its picture blinks meanwhile.
void MainFunUI::PlayLevelUpUp() {
  if (!Bound("objLevelUpUp")) return;
  auto* group = Get<engine::CanvasGroup>("objLevelUpUp");
  auto* top = Get<engine::RectTransform>("texLevelUpTop");
  auto* down = Get<engine::RectTransform>("texLevelUpDown");
  auto* bg = Get<engine::RectTransform>("imgLevelUpUpBg");
  if (!group || !top || !down || !bg) return;
  AudioCtrl::Instance().PlayAudio(AudioDefine::levelUpUp);
  // The reset stops an earlier run, moves the texts out to the sides and hides the banner, so it
  // has to come before the banner is made active.
  ResetLevelUpUp();
  group->gameObject().SetActive(true);
  engine::Ref<engine::CanvasGroup> g = group;
  engine::Ref<engine::RectTransform> bgRef = bg;
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.Append(engine::TweenLocalMoveX(&top->transform(), 0, 0.2f).SetEase(engine::Ease::InOutQuart));
  seq.Join(engine::TweenLocalMoveX(&down->transform(), 0, 0.2f).SetEase(engine::Ease::InOutQuart));
  seq.AppendInterval(2);
  // One tween drives both values: the scale is 2 minus the alpha, so the picture grows from 1 at
  // full alpha through 1.5 at half to 2 when the banner has vanished.
  seq.Append(engine::Tweens::To<float>(
      engine::Ref<engine::Object>(g), [g] { return g ? g->alpha() : 0.0f; },
      [g, bgRef](float a) {
        if (g) g->SetAlpha(a);
        if (bgRef) bgRef->SetLocalScale({2 - a, 2 - a, 1});
      },
      0.0f, 0.2f));
  std::weak_ptr<BaseUI> weak = weak_from_this();
  seq.AppendCallback([weak] {
    if (auto s = std::static_pointer_cast<MainFunUI>(weak.lock())) s->ResetLevelUpUp();
  });
  levelUpSeq_ = seq;
  // The setting is in milliseconds and covers one direction of the blink: 500 fades out in half a
  // second and back in another half. Zero or less is raised to 1, so the tween never gets a zero
  // or negative duration.
  const float half = std::max(1, LevelPlayServices()->levelUpUpAnimT()) / 1000.0f;
  if (auto* img = Get<engine::Image>("imgLevelUpUpBg"))
    levelUpLoop_ = TweenAlpha(img, 0, half).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// Used before the banner plays, after it has played and when the screen closes. It leaves the
// banner hidden but ready: full alpha, scale 1 and the texts waiting outside.
void MainFunUI::ResetLevelUpUp() {
  if (!Bound("objLevelUpUp")) return;
  // The tweens are stopped first; a running one would write over the positions and alphas set
  // below.
  levelUpSeq_.Kill();
  levelUpLoop_.Kill();
  auto* group = Get<engine::CanvasGroup>("objLevelUpUp");
  if (!group) return;
  // The banner's own width is the offset, so at 1080 the top text waits at 1080 and the lower one
  // at -1080, each a full width from its resting place.
  const float w = static_cast<engine::RectTransform&>(group->transform()).rect().width;
  if (auto* top = Get<engine::RectTransform>("texLevelUpTop")) {
    top->SetLocalPosition({w, top->localPosition().y, 0});
    top->SetLocalScale({1, 1, 1});
  }
  if (auto* down = Get<engine::RectTransform>("texLevelUpDown")) {
    down->SetLocalPosition({-w, down->localPosition().y, 0});
    down->SetLocalScale({1, 1, 1});
  }
  if (auto* bg = Get<engine::RectTransform>("imgLevelUpUpBg")) bg->SetLocalScale({1, 1, 1});
  SetAlpha(Get<engine::Image>("imgLevelUpUpBg"), 1);
  group->SetAlpha(1);
  group->gameObject().SetActive(false);
}

// The run's count rolls to its new number (up with a rising "+1", or down);
// the incoming number shows only while it rolls in.
void MainFunUI::RefreshEndlessComCupNum() {
  auto* before = Get<engine::Text>("texComCupNumBefore");
  auto* after = Get<engine::Text>("texComCupNumAfter");
  if (!before || !after) return;
  const int now = LevelPlayServices()->endlessComCupNum();
  const std::string n = std::to_string(now);
  // An event that brings the number already on show starts no roll.
  if (before->text() == n) return;
  countRoll_.Kill();
  countRise_.Kill();
  // The direction comes from the text on show, not from a stored count. Going from "4" to 5 rolls
  // up, from "4" to 0 rolls down.
  const bool up = std::atoi(before->text().c_str()) < now;
  auto* b = before->rectTransform();
  auto* a = after->rectTransform();
  const float h = b->rect().height;
  after->SetText(n);
  SetAlpha(after, 1);
  // An interrupted roll may have left both texts part of the way, so they return to their starting
  // places. With a height of 60 an upward roll begins with the new number at -60 and moves the old
  // one to 60.
  b->SetAnchoredPosition({b->anchoredPosition().x, 0});
  a->SetAnchoredPosition({a->anchoredPosition().x, up ? -h : h});
  if (auto* add = Get<engine::Text>("AddText"); add && up) {
    auto* rt = add->rectTransform();
    engine::Sequence rise = engine::Tweens::NewSequence();
    rise.SetUpdate(true);
    rise.Append(TweenAlpha(add, 1, 0.5f));
    rise.Join(engine::TweenScale(&rt->transform(), 1.0f, 0.5f));
    rise.Join(TweenAnchoredY(rt, 30, 0.5f));
    rise.Append(TweenAlpha(add, 0, 0.5f));
    rise.Join(TweenAnchoredY(rt, 34, 0.5f));
    engine::Ref<engine::RectTransform> ref = rt;
    // Puts the "+1" back at its starting place and smaller scale, so the next rise begins from
    // there.
    rise.AppendCallback([ref] {
      if (!ref) return;
      ref->SetAnchoredPosition({98, -11});
      ref->SetLocalScale({0.8f, 0.8f, 1});
    });
    countRise_ = rise;
  }
  engine::Ref<engine::Text> bRef = before, aRef = after;
  engine::Sequence roll = engine::Tweens::NewSequence();
  roll.Append(TweenAnchoredY(b, up ? h : -h, 0.5f));
  roll.Join(TweenAnchoredY(a, 0, 0.5f));
  // The two texts trade roles at the end: the lasting one takes the new number at the centre, and
  // the helper goes back below and turns invisible. The next roll can then start from the same
  // arrangement and compare against the right text.
  roll.AppendCallback([bRef, aRef, n, h] {
    if (!bRef || !aRef) return;
    bRef->SetText(n);
    bRef->rectTransform()->SetAnchoredPosition({bRef->rectTransform()->anchoredPosition().x, 0});
    aRef->rectTransform()->SetAnchoredPosition({aRef->rectTransform()->anchoredPosition().x, -h});
    SetAlpha(aRef.Get(), 0);
  });
  countRoll_ = roll;
}

void MainFunUI::ExitSpecialMode() {
  using M = LevelModelType;
  auto& play = LevelPlayServices().Get();
  const M mode = play.levelModel();
  // These modes are left at once; the lipstick mode goes through the squeeze first, and any other
  // mode ignores the call.
  if (mode == M::NewYearLevel || mode == M::ValentineLevel || mode == M::EndgameLevel) {
    play.ExitModel(true, false, false);
    return;
  }
  if (mode != M::LipstickLevel) return;
  auto* exit = Get<engine::Button>("btnExit");
  if (exit) exit->SetInteractable(false);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // The exit itself stands outside the screen check, so the mode is left even if the screen is
  // gone when the animation ends.
  SqueezeLipButton("btnExitLipModel", [weak] {
    if (auto s = std::static_pointer_cast<MainFunUI>(weak.lock()))
      if (auto* b = s->Get<engine::Button>("btnExit")) b->SetInteractable(true);
    LevelPlayServices()->ExitModel(true, false, false);
  });
}

void MainFunUI::EnterLipstickMode() {
  auto* enter = Get<engine::Button>("btnEnterLipModel");
  // The squeeze takes half a second. Without the lock another tap in that time would start the
  // entry again.
  if (enter) enter->SetInteractable(false);
  if (auto* go = Get("imgEnterLipE")) go->SetActive(false);
  if (auto* go = Get("imgEnterLipS")) go->SetActive(true);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  SqueezeLipButton("btnEnterLipModel", [weak] {
    if (auto s = std::static_pointer_cast<MainFunUI>(weak.lock()))
      if (auto* b = s->Get<engine::Button>("btnEnterLipModel")) b->SetInteractable(true);
    auto& pop = LevelPopServices().Get();
    // The current level is recorded before the mode changes, while its board is still the one in
    // play.
    pop.RecordCurLevelData();
    pop.EnterLipstickModel();
  });
}

void MainFunUI::SqueezeLipButton(const char* name, std::function<void()> done) {
  lipSqueeze_.Kill();
  auto* rt = Get<engine::RectTransform>(name);
  // With no button to animate, the callback runs at once so that the change of mode is not lost.
  if (!rt) {
    if (done) done();
    return;
  }
  rt->SetSizeWithCurrentAnchors(kHor, 200);
  engine::Sequence seq = engine::Tweens::NewSequence();
  // The button swells from 200 to 250 in a quarter second, shrinks to 0 in the next and only then
  // calls done. It stays at width 0 until RefreshLipstickLevelShow restores it.
  seq.Append(TweenWidth(rt, 250, 0.25f).SetEase(engine::Ease::InExpo));
  seq.Append(TweenWidth(rt, 0, 0.25f).SetEase(engine::Ease::InExpo));
  seq.AppendCallback(std::move(done));
  lipSqueeze_ = seq;
}

// Sets the header for the current mode: the level label, the line below it, the count-down and the
// choice between exit and settings. The default branch covers the normal, ball and lipstick
// levels, where a running time limit takes the place of the level label.
void MainFunUI::RefreshLevelIndexShow(bool showTop) {
  using M = LevelModelType;
  auto& play = LevelPlayServices().Get();
  const M mode = play.levelModel();
  const bool endless = mode == M::EndlessTimeLevel;
  if (auto* panel = Get("objShowComCupNum")) panel->SetActive(endless);
  const ModeTitle title = play.GetModeTitle();
  auto* level = texLevel_.Get();
  auto* down = texDownStep_.Get();
  auto show = [](engine::Text* t, bool on, const std::string& text) {
    if (!t) return;
    t->gameObject().SetActive(on);
    if (on) t->SetText(text);
  };
  // The time is written with running false, so this refresh shows it in the normal colour without
  // a sound or a beat.
  auto countDown = [this](bool on, int seconds) {
    if (!texEndlessTv_.Get()) return;
    if (auto* holder = Get("texEndlessT")) holder->SetActive(on);
    if (on) RefreshEndlessTimeShow(seconds, false);
  };
  // The exit and settings buttons exclude each other, so one flag drives both.
  auto buttons = [this](bool exit) {
    if (auto* b = Get("btnExit")) b->SetActive(exit);
    if (auto* b = Get("btnSetting")) b->SetActive(!exit);
  };
  switch (mode) {
    case M::OnlineTimeLevel:
      show(level, true, play.GetStepTexShow());
      show(down, true, title.diffName);
      buttons(false);
      break;
    case M::NewYearLevel:
    case M::ValentineLevel:
      show(level, true, title.levelName);
      show(down, title.modeComStepNum > 0, play.GetStepTexShow());
      buttons(true);
      break;
    case M::EndlessTimeLevel:
      if (!play.endlessTimeLimit()) {
        show(level, true, LangSource::Get("EndlessMainFun_T"));
        show(down, false, "");
        countDown(false, 0);
      } else {
        show(level, false, "");
        countDown(true, title.endlessTimeCount);
      }
      // Both count texts get the same number, so RefreshEndlessComCupNum finds no difference until
      // the count really changes.
      for (const char* name : {"texComCupNumBefore", "texComCupNumAfter"})
        if (auto* t = Get<engine::Text>(name)) t->SetText(std::to_string(title.endlessCount));
      if (auto* t = Get<engine::Text>("maxRecordText"))
        t->SetText(LangFormat("EndlessTip_MaxRecord", std::to_string(title.endlessRecord)));
      buttons(false);
      break;
    case M::EndgameLevel:
      show(level, true, LangSource::Get("EndgameModelN"));
      show(down, true, LangFormat("MainFunUI_Level", std::to_string(title.endgameLevelIndex)));
      buttons(true);
      break;
    default: {
      const bool timed = play.curTimeLevelCount() > 0;
      show(level, !timed, play.GetStepTexShow());
      countDown(timed, play.curTimeLevelCount());
      buttons(false);
      ShowSkinBtnShow();
      if (auto* t = Get<engine::Text>("texStickModel"))
        t->SetText(LangSource::Get(mode == M::StickLevel ? "StickLevel_FShowTip02" : "StickLevel_FShowTip01"));
      if (LevelProcessSwitches()->isOpenLipstickM() && MainFunUICtrl::CheckLipstickLevel()) RefreshLipstickLevelShow();
      break;
    }
  }
  if (showTop || MainFunUICtrl::Instance().isStartRestart)
    if (auto* top = objTop_.Get()) top->SetActive(true);
  ShowStickModelIntro();
}

// On the ball line's guided first level the tip completes its guide, so the
// home and the ball list stop leading into it; on the normal line it shows
// once, the first time a ball board comes up there.
void MainFunUI::ShowStickModelIntro() {
  using M = LevelModelType;
  auto* hub = LevelControl::I();
  if (!hub->stickInModel || LevelHomeServices()->IsNewHomeOpen()) return;
  const M mode = hub->CurLevelModelType();
  auto* line = StickLevelControl::I();
  const bool guided = mode == M::StickLevel && line->isInGuiding;
  // Goes on only for the guided ball level or for a normal level whose ball tip was never shown.
  // Other calls leave the tip and its records alone.
  if (!guided && !(mode == M::NormalModel && !hub->IsHaveShowStickModel())) return;
  auto* tip = Get("objStickModelTip");
  // Not recorded before the screen can show it.
  if (!tip) return;
  tip->SetActive(true);
  const auto* cfg = ConfigMgr::Instance().settingConfig.get();
  // A missing table, a zero or a negative setting falls back to three seconds.
  const float hideAfter = cfg && cfg->afterHideStickTip > 0 ? static_cast<float>(cfg->afterHideStickTip) : 3.0f;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // The timer of an earlier tip would otherwise hide this one too soon.
  stickTipTimer_.Kill();
  stickTipTimer_ = engine::Tweens::DelayedCall(hideAfter, [weak] {
    auto self = weak.lock();
    if (auto* go = self ? self->Get("objStickModelTip") : nullptr) go->SetActive(false);
  });
  if (guided) {
    // Clearing the flag keeps the next header refresh from treating the same level as guided
    // again.
    line->isInGuiding = false;
    line->SetIsComGuide(true);
  } else {
    hub->SetIsHaveShowStickModel(true);
  }
}

void MainFunUI::ShowSkinBtnShow() {
  if (auto* skip = Get("objSkip")) skip->SetActive(LevelPlayServices()->CheckIsShowSkip());
}

void MainFunUI::RefreshStepShow() {
  if (auto* t = texLevel_.Get()) t->SetText(LevelPlayServices()->GetStepTexShow());
}

void MainFunUI::RefreshLvStateTip(bool show, const std::string& text, bool timed) {
  auto& ctrl = MainFunUICtrl::Instance();
  // The same text while its timer is running is ignored, so repeated requests neither restart the
  // timer nor make the tip flicker.
  if (text == stateTipText && ctrl.tipShowTime.timeId() != -1) return;
  tipPulse_.Kill();
  stateTipText = text;
  if (auto* t = texStateTip_.Get()) {
    // The pulse may have been stopped in the middle of a beat, which would leave the text
    // enlarged.
    t->transform().SetLocalScale({1, 1, 1});
    t->SetText(text);
  }
  if (auto* tip = objStateTip_.Get()) tip->SetActive(show);
  if (!timed) {
    // Only untimed tips report their state to the play service and pulse. Timed ones just show and
    // wait for their timer.
    LevelPlayServices()->SetNoWayIsShow(show);
    if (show) StartTipPulse();
    return;
  }
  std::weak_ptr<BaseUI> weak = weak_from_this();
  ctrl.tipShowTime.AddTimeCount(nullptr, nullptr, [weak] {
    // Removed here so that the next timed tip starts its own timer.
    MainFunUICtrl::Instance().tipShowTime.RemoveTimeCount();
    // The empty untimed call hides the tip and clears the stored text. The check that follows can
    // then put up a lasting tip if the board calls for one.
    if (auto s = std::static_pointer_cast<MainFunUI>(weak.lock())) s->RefreshLvStateTip(false, "", false);
    MainFunUICtrl::Instance().CheckCurLevelIsHaveWay();
  });
}

void MainFunUI::StartTipPulse() {
  auto* t = texStateTip_.Get();
  if (!t) return;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // After its six beats the tip rests ten seconds and pulses again, until it changes.
  tipPulse_ = engine::TweenScale(&t->transform(), 1.1f, 0.5f)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(6, engine::LoopType::Yoyo)
                  .OnComplete([weak] {
                    auto s = std::static_pointer_cast<MainFunUI>(weak.lock());
                    if (!s) return;
                    // The pause is stored in the same handle as the pulse, so a single Kill stops
                    // whichever is running. Six half-second legs make three swells to 1.1 and end
                    // at scale 1 after three seconds.
                    s->tipPulse_ = engine::Tweens::DelayedCall(10, [weak] {
                      if (auto s2 = std::static_pointer_cast<MainFunUI>(weak.lock())) s2->StartTipPulse();
                    });
                  });
}

void MainFunUI::SetFullMask(bool on) {
  if (auto* m = imgFullMask_.Get()) m->SetActive(on);
}

void MainFunUI::RefreshInitComCupShow() {
  auto& ctrl = MainFunUICtrl::Instance();
  if (auto* p = objComPro_.Get()) p->SetActive(ctrl.CheckIsShowPro());
  // With the bar hidden its numbers and fill are left as they are.
  if (!ctrl.CheckIsShowPro()) return;
  if (auto* t = Get<engine::Text>("texInsertCupNum")) t->SetText("X" + std::to_string(ctrl.comCupPro.needInlvComCupNum));
  if (auto* t = Get<engine::Text>("texAllCupNum")) t->SetText("X" + std::to_string(ctrl.neededCups()));
  RefreshComCupShow(0, false, false);
}

void MainFunUI::RefreshComCupShow(float progress, bool thresholdReached, bool allReached) {
  // Stopped first, because a fill tween still running would widen the bar again after it was set
  // to zero.
  fillTween_.Kill();
  if (auto* fill = imgComProV_.Get()) {
    // Zero empties the bar at once, as a new board needs. Other values slide there in 0.2 seconds:
    // 0.25 ends at 120.5 of 482.
    if (progress == 0) {
      fill->SetSizeWithCurrentAnchors(kHor, 0);
    } else {
      fillTween_ = TweenWidth(fill, progress * 482.0f, 0.2f).SetEase(engine::Ease::Linear);
    }
  }
  SetAlpha(Get<engine::Image>("imgAllCupNumLig"), allReached ? 1.0f : 0.0f);
  SetAlpha(Get<engine::Image>("imgInsertCupNumLig"), thresholdReached ? 1.0f : 0.0f);
}

void MainFunUI::RefreshEndlessTimeShow(int s, bool running) {
  auto* tv = texEndlessTv_.Get();
  if (!tv) return;
  tv->SetText(MinSec(s));
  const engine::Color normal{64 / 255.0f, 55 / 255.0f, 72 / 255.0f, 1};
  const engine::Color warn{212 / 255.0f, 62 / 255.0f, 62 / 255.0f, 1};
  // A count that is not running is only displayed: normal colour, no sound and no beat.
  if (!running) {
    tv->SetColor(normal);
    return;
  }
  // At 60 the text turns red and beats. At 59 it beats again without a colour change, so it keeps
  // the red of the second before. From 58 down to 11 it is normal, and from 10 on it is red with a
  // beat on every call.
  if (s == 59) {
    AudioCtrl::Instance().PlayAudio(AudioDefine::countDownSound);
    PulseCountDown();
  } else if (s == 60 || s <= 10) {
    AudioCtrl::Instance().PlayAudio(AudioDefine::countDownSound);
    PulseCountDown();
    tv->SetColor(warn);
  } else {
    tv->SetColor(normal);
  }
}

// The count-down beats once: its holder swells and settles back.
void MainFunUI::PulseCountDown() {
  auto* holder = Get("texEndlessT");
  if (!holder) return;
  countPulse_.Kill();
  // A beat cut short would leave the holder enlarged, so each one starts again from scale 1. Up
  // and back take 0.3 seconds together.
  holder->transform().SetLocalScale({1, 1, 1});
  countPulse_ = engine::TweenScale(&holder->transform(), 1.2f, 0.15f).SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
}

namespace {
bool ThreeRatioInPlay() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  return d.isOpenThreeRatioCtrl && d.isOpenThreeRatioInMainFun;
}
}  // namespace

// The count-down ticks on its own timer and a level starts as the screen
// opens: either may come before the screen's layout has loaded, which then
// shows the state itself (LoadLevelShow).
bool MainFunUI::ThreeRatioShown() const { return ThreeRatioInPlay() && gameObject(); }

void MainFunUI::RefreshThreeRatioShow() {
  if (!ThreeRatioShown()) return;
  if (auto* entry = Get("objThreeRatio")) entry->SetActive(LevelThreeRatioServices()->isUnlock());
  // Passing false keeps the time refresh from switching on the entry that was just set by the
  // unlock state.
  RefreshThreeRatioTimeShow(false);
}

void MainFunUI::RefreshThreeRatioTimeShow(bool updateEntry) {
  if (!ThreeRatioShown()) return;
  // A negative rest counts as zero, which shows the offer button instead of the clock. A rest of
  // 125 shows "02:05" and hides the button.
  const int left = std::max(0, LevelThreeRatioServices()->CurTimeCount());
  if (auto* t = Get<engine::Text>("texThreeRatTimeCount")) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", left / 60, left % 60);
    t->SetText(buf);
  }
  if (auto* b = Get("btnThreeRatio")) b->SetActive(left == 0);
  if (auto* c = Get("objThreeTimeCount")) c->SetActive(left != 0);
  // With updateEntry set, a running count brings the entry back even after CheckHideThreeRatio has
  // hidden it.
  if (updateEntry && left != 0)
    if (auto* entry = Get("objThreeRatio")) entry->SetActive(true);
}

void MainFunUI::CheckHideThreeRatio() {
  if (!ThreeRatioShown()) return;
  auto* entry = Get("objThreeRatio");
  if (!entry || !entry->activeSelf()) return;
  const auto& props = MainFunProps::Instance();
  // Two recorded moves still leave the entry up; the third hides it.
  if (props.revo && props.revo->cupStepRecoder().size() > 2) entry->SetActive(false);
}

void MainFunUI::btnRestart_Click() {
  AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound);
  auto& play = LevelPlayServices().Get();
  play.StopTimeLevelCount();
  auto& ctrl = MainFunUICtrl::Instance();
  // Handed to RestartLevel as a callback that sets the level's time count going again, since the
  // count was stopped above.
  auto again = [] { LevelPlayServices()->StartTimeLevelCount(0); };
  // The restart popup switch is asked first, but never applies to the endless time mode. That mode
  // falls through to the endless branch, and the remaining levels reach the restart at the end.
  if (LevelProcessSwitches()->isOpenRestartPop() && play.levelModel() != LevelModelType::EndlessTimeLevel) {
    if (ctrl.switches.isOpenRestartInsertAD) {
      if (auto* m = UtilityHelper::UIModule()) m->Show<GameRestartUI>();
      return;
    }
    ctrl.RestartLevel(again, false);
    return;
  }
  if (play.isEndlessActive()) {
    // A tube still arriving or a pour running would be cut off by the re-deal.
    if (PlayBoard::haveInComingCups() || !PlayBoard::waterOperateIsOver()) return;
    // A timed run starts over, so the crown goes and the clock shows its value again. A run
    // without a limit only gets its board dealt anew and keeps the crown.
    if (play.endlessTimeLimit()) {
      play.RestartModel();
      FadeCrown();
      RefreshEndlessTimeShow(play.curTimeLevelCount(), false);
    } else {
      play.ResetRank();
    }
    return;
  }
  ctrl.RestartLevel(again, true);
}

void MainFunUI::FadeCrown() {
  auto& ctrl = MainFunUICtrl::Instance();
  SetAlpha(Get<engine::Image>("breakRecordImg"), 0.0f);
  // Back to the hidden start: PlayBreakRecord lifts the crown from here, from -58 to 2, and its
  // text from -2 to 62.
  if (auto* crown = Get<engine::RectTransform>("breakRecordImg")) crown->SetAnchoredPosition({227, -58});
  if (ctrl.effId != -1) EffectCtrl::Instance().CloseEffect(ctrl.effId);
  // Without this the next ShowCrown would take the effect for still running and start none.
  ctrl.effId = -1;
  if (auto* text = Get<engine::RectTransform>("breakRecordText")) text->SetAnchoredPosition({213, -2});
}

void MainFunUI::RefreshQuickMask() {
  auto& pop = LevelPopServices().Get();
  const bool on = pop.startQuickPass();
  for (const char* name : {"imgQuickPassMask", "texQutoPass"})
    if (auto* go = Get(name)) go->SetActive(on);
  // The button is locked while quick pass runs and released by the same call when it ends, so this
  // has to be called on both changes.
  if (auto* b = Get<engine::Button>("btnRestart")) b->SetInteractable(!on);
  // The lipstick buttons are there only once a lipstick run has started (not on the ball screen).
  if (!pop.LipstickStarted() || !Bound("btnEnterLipModel")) return;
  for (const char* name : {"btnEnterLipModel", "btnExitLipModel"})
    if (auto* b = Get<engine::Button>(name)) b->SetInteractable(!on);
}

void MainFunUI::StartQuickPassGuide() {
  auto* guide = Get("objSettingGuide");
  if (!guide) return;
  // A second start would otherwise leave two endless pulses on the same pointer. The scale is
  // reset for the same reason, so the pulse always swings between 1 and 0.8.
  settingGuidePulse_.Kill();
  guide->SetActive(true);
  guide->transform().SetLocalScale({1, 1, 1});
  settingGuidePulse_ =
      engine::TweenScale(&guide->transform(), 0.8f, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void MainFunUI::StopQuickPassGuide() {
  auto& play = LevelPlayServices().Get();
  // Does nothing before quick pass is unlocked or once the guide is complete, so the completion is
  // recorded only by the first settings click after the unlock.
  if (!play.IsAlreadyUnlockPassLv() || play.IsComQucikPassGuide()) return;
  settingGuidePulse_.Kill();
  if (auto* guide = Get("objSettingGuide")) guide->SetActive(false);
  play.SetIsComQucikPassGuide(true);
}

void MainFunUI::CloseBefore() {
  BaseUI::CloseBefore();
  BgSkinView::Unfollow("MainFunUI.RefreshBgSkin");
  // The tweens and timers kept as members are stopped here while the layout still exists. One
  // added to this class needs its own Kill in this list; the two of the level-up banner are
  // covered by ResetLevelUpUp.
  tipPulse_.Kill();
  settingGuidePulse_.Kill();
  fillTween_.Kill();
  lipSqueeze_.Kill();
  breakRecord_.Kill();
  countPulse_.Kill();
  countRoll_.Kill();
  countRise_.Kill();
  stickTipTimer_.Kill();
  ResetLevelUpUp();
  // Stopped so that a screen closed during its entry does not go on to bind buttons and mark the
  // game as started.
  if (entryRoutine_.IsRunning()) engine::RoutineScheduler::Stop(entryRoutine_);
  StopListening();
  MainFunUICtrl::Instance().CloseMainFunUIBefore();
}

}  // namespace Tolvane::UI::MainMenu
