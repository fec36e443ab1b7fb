/*
 * Runs the result screen of a won level. Awake has the hub complete the level and picks a layout
 * with or without the rank list; OpenLater shows the coins and the ratio offer and starts the
 * pop-in, after which OnPanelShown binds the buttons. The player leaves through the next button, a
 * finished video or the task banner, and isLeaving lets only one of them act. GameSettleUICtrl
 * holds the state shared along the way: whether the level is new or skipped, the balance before
 * payment, the ratio animation and the banner's timer.
 */
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/level/settle/GameSettleUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "game/screens/level/settle/SettleHome.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/settle/SettleModes.h"
#include "game/startup/process/ProcessControl.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::CLog;
using GameFramework::UIExtension;
using M = LevelModelType;

namespace {
LevelControl& Hub() { return *LevelControl::I(); }
GameSettleUICtrl& Ctrl() { return GameSettleUICtrl::Instance(); }
bool In(M m, std::initializer_list<M> list) {
  for (M x : list)
    if (x == m) return true;
  return false;
}
void SetText(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}
// Only values from 0 up get a plus: 5 gives "+5", 0 gives "+0", and -3 stays "-3" because
// to_string writes the minus.
std::string Plus(int n) { return (n >= 0 ? "+" : "") + std::to_string(n); }
}  // namespace

GameSettleUI::GameSettleUI() {
  UINode = GameFramework::EUINode::UIAlert;
  // The framework's own animations are off because StartPopIn animates the panel.
  OpenAnim = GameFramework::EUIAnim::None;
  CloseAnim = GameFramework::EUIAnim::None;
}

void GameSettleUI::CreateCommon() {
  SliceBorderedImages(gameObject());
  Hub().StopTimeLevelCount();
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ReportLevelSucceed();
}

void GameSettleUI::Awake() {
  BaseUI::Awake();
  auto& hub = Hub();
  auto& ctrl = Ctrl();
  CreateCommon();
  AdServices()->ShowEvaluate();
  LevelControl::I()->CloseBgAudio();
  AudioCtrl::Instance().PlayAudio(AudioDefine::passLevelSound);
  if (auto* body = Get("obj")) body->SetActive(false);
  isLeaving = false;
  const M mode = hub.CurLevelModelType();
  // Counts normal levels won without an item. The index is read before LevelComplete below, which
  // can advance the level when the hub has not done so yet.
  if (mode == M::NormalModel && !hub.haveUseItem) SkinServices()->AddComLevelNoItem(hub.CurModelLevelIndex());
  // The hub has paid and advanced when the board completed; opened on its own
  // (a skip, a test) the screen has it done now. It runs once per level.
  const auto& pass = hub.LevelComplete(ctrl.isSkipLevel);
  // A skipped level is never a level-up, even when it is new. Code that treats both alike
  // therefore tests IsLevelUp || isSkipLevel, as LeaveSettle does. It has to be set here, before
  // the frame below and the reward steps in OpenLater read it.
  ctrl.IsLevelUp = pass.isNew && !ctrl.isSkipLevel;
  SkinServices()->CheckHaveComTitle(101);
  ctrl.GameSettleInit();

  const bool rank = ShowsRankList();
  if (auto* o = Get("objRankScroll")) o->SetActive(rank);
  if (auto* o = Get("objCatEff")) o->SetActive(!rank);
  auto* panel = Get<engine::RectTransform>("obj");
  using Axis = engine::RectTransform::Axis;
  if (!rank) {
    if (auto* frame = Get("imgFrameBg")) {
      // StickLevel goes by its own level-up test. Other modes show the frame for a new pass, a
      // skip, or a mode that pays on every pass.
      const bool show = mode == M::StickLevel ? SettleModeServices()->StickLevelUp()
                                              : ctrl.IsLevelUp || ctrl.isSkipLevel || LevelModelConst::PaysOnPass(mode);
      frame->SetActive(show);
    }
    if (panel) panel->SetSizeWithCurrentAnchors(Axis::Vertical, kPanelHeight);
  } else {
    if (panel) panel->SetSizeWithCurrentAnchors(Axis::Vertical, kPanelHeightWithRank);
    ShowRankList();
  }
}

// Needs both the process switch and a mode outside these four. Awake uses the answer for the panel
// height and for choosing between the list and objCatEff.
bool GameSettleUI::ShowsRankList() const {
  return ProcessControl::I()->curProcessData.isShowRank &&
         !In(Hub().CurLevelModelType(), {M::OnlineTimeLevel, M::TrophyChallLevel, M::StickLevel, M::SpuzzleLevel});
}

void GameSettleUI::ShowRankList() {
  auto* content = Get("objRankContent");
  if (!content) return;
  auto* list = content->GetComponent<CircleListCtrlMono>();
  // An existing list component is reused, so a second one is never stacked on the same object.
  if (!list) list = content->AddComponent<CircleListCtrlMono>();
  // The handle is kept because the list is built by a routine that CloseBefore may have to stop
  // halfway.
  rankRoutine_ = GameFramework::UpdateManager::StartRoutine(Ctrl().InitRankList(list));
}

void GameSettleUI::Refresh() {
  BaseUI::Refresh();
  auto& hub = Hub();
  UtilityHelper::HideTips<TipUI>();
  // GetChild(1) below relies on this count check.
  if (auto* panel = Get<engine::RectTransform>("obj"); panel && panel->childCount() > 1) {
    const float h = panel->rect().height, y = panel->anchoredPosition().y;
    // Falls back to a height of 1280 while the hub has no root rectangle.
    const float screenH = hub.uiRootRect && hub.uiRootRect() ? hub.uiRootRect()->rect().height : 1280.0f;
    // Measured from the screen's centre, this asks whether the panel's lower edge dips into the
    // banner strip. With a 1280 screen, a banner of 100 and a panel at y 0, a height of 1100 gives
    // 650 > 640 and moves the panel; a height of 1000 gives 600 and leaves it.
    if (hub.bannerH + h / 2 - y > screenH / 2) {
      auto* second = dynamic_cast<engine::RectTransform*>(panel->GetChild(1));
      const float h1 = second ? second->rect().height : 0, y1 = second ? second->anchoredPosition().y : 0;
      panel->SetAnchoredPosition({0, hub.bannerH + h / 2 - screenH / 2 - (h1 / 2 + y1) - 80});
    }
  }
  if (auto* next = Get("btnNext")) nextLabel_ = next->GetComponentInChildren<engine::Text>(true);
  const M mode = hub.CurLevelModelType();
  // OnlineTimeLevel and SpuzzleLevel get an exit label and TrophyChallLevel a back label; every
  // other mode gets the usual "next".
  const char* key = In(mode, {M::OnlineTimeLevel, M::SpuzzleLevel}) ? "OnlineLevelExitBtn"
                    : mode == M::TrophyChallLevel                ? "TrophyGBack_btn"
                                                                 : "GameSettleUI_Next";
  SetText(nextLabel_.Get(), LangSource::Get(key));
  SetText(Get<engine::Text>("texChampionGetNum"), Plus(MainFunUICtrl::neededCups()));
  auto& ctrl = Ctrl();
  // Cups show only for a normal level that is new or skipped, while the championship is running.
  const bool champ = mode == M::NormalModel && (ctrl.IsLevelUp || ctrl.isSkipLevel) && ActivityServices()->ChampionshipRunning();
  if (auto* c = Get("objChampionshipGet")) {
    c->SetActive(champ);
    if (champ) {
      SettleHome::Instance().SetCoinStartPos(c->transform().position());
      // Kept apart from the coin start position, which OnNextClick and the video result later
      // overwrite with their own button's place.
      SettleHome::Instance().championshipPosInGs = c->transform().position();
    }
  }
}

void GameSettleUI::OpenLater() {
  BaseUI::OpenLater();
  ShowCoinReward();
  ShowRatioOffer();
  StartPopIn();
}

void GameSettleUI::StartPopIn() {
  auto weak = Weak();
  popIn_ = LevelPopIn(Get("obj"), false, [weak] {
    if (auto s = std::static_pointer_cast<GameSettleUI>(weak.lock())) s->OnPanelShown();
  });
}

void GameSettleUI::ShowCoinReward() {
  const M mode = Hub().CurLevelModelType();
  const bool neu = Ctrl().IsLevelUp;
  // The four listed modes go on to the coins even when the level is not new, except StickLevel,
  // which also needs its own level-up. A replayed normal level hides objCoin and stops here.
  // ShowRatioOffer makes the same test; change both together, or the offer could appear without
  // the reward it multiplies.
  if ((!neu && !In(mode, {M::OnlineTimeLevel, M::TrophyChallLevel, M::StickLevel, M::SpuzzleLevel})) ||
      (mode == M::StickLevel && !SettleModeServices()->StickLevelUp())) {
    if (auto* c = Get("objCoin")) c->SetActive(false);
    return;
  }
  PayLevelCoins();
}

void GameSettleUI::PayLevelCoins() {
  auto& hub = Hub();
  // What the hub paid for the level is shown, never paid a second time.
  const auto& pass = hub.lastPass();
  // After a payment the current balance already holds the reward, so the earlier one comes from
  // the pass record. With 100 before and 20 paid, initCoinNum becomes 100 while the hub has 120.
  // Without a payment the current balance is still the earlier one, as AddCoin comes further down.
  const int before = pass.paid ? pass.coinsBefore : hub.CurCoinNum();
  Ctrl().initCoinNum = before == 0 ? -1 : before;
  const int coins = pass.paid ? pass.coins : hub.curPassLvCoin();
  SetText(Get<engine::Text>("texCoinNum"), Plus(coins));
  if (!pass.paid) hub.AddCoin(coins);
  const int pot = pass.paid ? pass.savePortCoins : hub.curPassLvSavePortCoin();
  // Deposits only if the hub has not; the sprite below is chosen afterwards, so it reflects the
  // new fill state.
  const bool full = pass.paid ? pass.savePortFull : hub.AddSavePortCoin(pot);
  SetText(Get<engine::Text>("texPigCoinNum"), full ? LangSource::Get("GameSettleUI_SavePortFill") : Plus(pot));
  if (auto* img = Get<engine::Image>("imgPig")) {
    const std::string sprite = SettleHome::SavePortSprite(hub.savePortIsFill() ? 2 : 1);
    const auto cut = sprite.find('/');
    UIExtension::SetSprite(img, sprite.substr(cut + 1), sprite.substr(0, cut));
  }
  if (auto* c = Get("objCoin")) c->SetActive(true);
}

void GameSettleUI::ShowRatioOffer() {
  const M mode = Hub().CurLevelModelType();
  const bool neu = Ctrl().IsLevelUp;
  if ((!neu && !In(mode, {M::OnlineTimeLevel, M::TrophyChallLevel, M::StickLevel, M::SpuzzleLevel})) ||
      (mode == M::StickLevel && !SettleModeServices()->StickLevelUp())) {
    if (auto* o = Get("objbtnRatioCoinAD")) o->SetActive(false);
    return;
  }
  InitRatioOffer();
}

void GameSettleUI::InitRatioOffer() {
  auto weak = Weak();
  // The controller reports each ratio through this callback, and ShowRatio rewrites both labels.
  Ctrl().RatioAnimVInit(Get<engine::RectTransform>("objRatioV"), Get<engine::RectTransform>("imgRatioFlg"), [weak](int r) {
    if (auto s = std::static_pointer_cast<GameSettleUI>(weak.lock())) s->ShowRatio(r);
  });
  if (auto* o = Get("objbtnRatioCoinAD")) o->SetActive(true);
}

void GameSettleUI::ShowRatio(int ratio) {
  SetText(Get<engine::Text>("texRatio"), LangFormat("GameSettleUI_Get", std::to_string(ratio)));
  // The offer is the ratio times the level's coins: 3 with 20 coins shows +60.
  SetText(Get<engine::Text>("texRatioCoin"), Plus(ratio * Hub().curPassLvCoin()));
}

void GameSettleUI::OnPanelShown() {
  auto weak = Weak();
  auto self = [weak] { return std::static_pointer_cast<GameSettleUI>(weak.lock()); };
  UIExtension::AddClick(Get<engine::Button>("btnNext"), [self] {
    if (auto s = self()) s->OnNextClick();
  });
  ListenLevelVideoBtn(
      Get<engine::Button>("btnRatioCoinAD"), "settle_ratio",
      [self](bool active) {
        auto s = self();
        if (!s) return;
        s->OnRatioVideoClick(active);
        // Only an active tap marks a request as pending. OnRatioVideoResult drops any answer that
        // finds the mark clear.
        if (active) s->videoPending_ = true;
      },
      [self](bool ok) {
        if (auto s = self()) s->OnRatioVideoResult(ok);
      });
  // The mode settle screens derived from this one have no task banner.
  if (auto* banner = Optional("BannerBgImg"))
    UIExtension::AddClick(banner, [self] {
      if (auto s = self()) s->OnTaskBannerClick();
    });
  if (auto* close = Optional("CloseBannerButton"))
    UIExtension::AddClick(close, [self] {
      if (auto s = self()) s->OnCloseBannerClick();
    });
  auto* panel = Get<engine::RectTransform>("obj");
  if (panel) panel->SetLocalScale({1, 1, 1});
  auto& hub = Hub();
  const float screenH = hub.uiRootRect && hub.uiRootRect() ? hub.uiRootRect()->rect().height : 1280.0f;
  // This is the gap between the panel's top and the screen's top, plus 400. With a 1280 screen and
  // a panel 800 high at y 0 the gap is 240, so the target is 640. ShowTaskBanner needs it, so it
  // has to be worked out first.
  if (panel) bannerTargetHeight = screenH / 2 + 200 - (panel->rect().height / 2 + panel->anchoredPosition().y) + 200;
  if (ProcessControl::I()->curProcessData.isOpenArchieve && hub.CurLevelModelType() == M::NormalModel) ShowTaskBanner();
}

void GameSettleUI::OnNextClick() {
  CLog::Log("点击开始下一关！！！：" + std::string(isLeaving ? "True" : "False"));
  if (isLeaving) return;
  SetButtonsActive(false);
  isLeaving = true;
  // The start position is read while the button is still there, before LeaveSettle closes the
  // screen.
  if (auto* b = Get("btnNext")) SettleHome::Instance().SetCoinStartPos(b->transform().position());
  PlayClick();
  LeaveSettle();
}

void GameSettleUI::OnRatioVideoClick(bool active) {
  if (!active) return;
  PlayClick();
  SetButtonsActive(false);
  Ctrl().ratioAnimTw.Pause();
  auto weak = Weak();
  // The buttons are locked while the video is awaited, and this timer frees them if no answer has
  // come. It leaves videoPending_ set, so a late success still pays unless the player has left by
  // then.
  buttonUnlockTimer.AddTimeCount(nullptr, nullptr, [weak] {
    if (auto s = std::static_pointer_cast<GameSettleUI>(weak.lock())) s->OnButtonUnlockTimer();
  });
}

void GameSettleUI::OnRatioVideoResult(bool ok) {
  CLog::Log("恢复按钮点击——进入视频播放回调:" + std::string(ok ? "True" : "False"));
  // Removed before any check, so the timer cannot free the buttons while the answer is being
  // handled.
  buttonUnlockTimer.RemoveTimeCount();
  // Only the answer to this screen's own request counts, and only once.
  if (!videoPending_ || isLeaving) return;
  videoPending_ = false;
  if (!ok) {
    CLog::Log("恢复按钮点击——视频播放失败恢复按钮点击");
    SetButtonsActive(true);
    // Undoes the pause made on the tap, so the ratio moves again for another try.
    Ctrl().ratioAnimTw.Play();
    return;
  }
  // Set before the reward is granted, so neither a tap nor a second answer can leave or pay again.
  isLeaving = true;
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  if (auto* b = Get("btnRatioCoinAD")) SettleHome::Instance().SetCoinStartPos(b->transform().position());
  Ctrl().GetRatioAdd();
  LeaveSettle();
}

void GameSettleUI::OnButtonUnlockTimer() {
  CLog::Log("恢复按钮点击——1s后自动恢复按钮点击");
  buttonUnlockTimer.RemoveTimeCount();
  SetButtonsActive(true);
}

void GameSettleUI::SetButtonsActive(bool on) {
  if (auto* b = Get<engine::Button>("btnNext")) b->SetInteractable(on);
  // The video button is switched off twice, as a button and as a raycast target. The banner may be
  // missing in derived screens, so it is looked up with Optional.
  if (auto* img = Get<engine::Image>("btnRatioCoinAD")) img->SetRaycastTarget(on);
  if (auto* b = Get<engine::Button>("btnRatioCoinAD")) b->SetInteractable(on);
  if (auto* banner = Optional("BannerBgImg"))
    if (auto* img = banner->GetComponent<engine::Image>()) img->SetRaycastTarget(on);
}

void GameSettleUI::LeaveSettle() {
  auto& ctrl = Ctrl();
  // A skip counts as a level-up for the exit, though IsLevelUp itself stays false for it.
  Hub().ExitModel(true, ctrl.IsLevelUp || ctrl.isSkipLevel, false);
  CloseSelf();
}

void GameSettleUI::OnTaskBannerClick() {
  PlayClick();
  if (isLeaving) return;
  SetButtonsActive(false);
  isLeaving = true;
  if (ProcessControl::I()->curProcessData.isOpenArchieve) {
    auto& ctrl = Ctrl();
    // Passes true as the last argument, where LeaveSettle passes false; that is how the hub tells
    // a banner exit from a plain one.
    Hub().ExitModel(true, ctrl.IsLevelUp || ctrl.isSkipLevel, true);
  }
}

void GameSettleUI::OnCloseBannerClick() {
  PlayClick();
  HideTaskBanner();
}

void GameSettleUI::ShowTaskBanner() {
  auto& rewards = RewardServices().Get();
  const int id = rewards.CheckHaveNeedPopTipTask();
  // 0 means no task is waiting to be announced.
  if (id == 0) return;
  const auto& cfg = ConfigMgr::Instance();
  // The type is the task id without its last three digits: 3012 belongs to type 3.
  const auto* type = cfg.dicTaskType.Find(id / 1000);
  const auto* task = cfg.dicTask.Find(id);
  if (!type || !task) return;
  // Marked as announced only once both table rows are found, so a task that cannot be shown is not
  // used up.
  rewards.AddHaveComTipTask(id);
  if (auto* icon = Get<engine::Image>("TaskIconImg")) UIExtension::SetSprite(icon, type->TaskIconName, type->TaskIconAtlasName);
  SetText(Get<engine::Text>("TaskDescText"),
          LangFormat(type->TaskDescri, "<color=\"#FF9C00\"><b>" + std::to_string(task->TaskTarget) + "</b></color>"));
  PlayTaskBannerDown();
}

void GameSettleUI::PlayTaskBannerDown() {
  // A tween or hide timer left from an earlier banner would otherwise move or hide this one too
  // soon.
  bannerTween.Kill();
  Ctrl().taskAnimTime.RemoveTimeCount();
  auto* banner = Get<engine::RectTransform>("TaskBannerObj");
  if (!banner) return;
  // Set to 0 before the banner is activated, so it never flashes at its old height.
  SetBannerHeight(0);
  banner->gameObject().SetActive(true);
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  // The setting is in milliseconds, so 300 becomes 0.3 s, which is also the fallback without a
  // config.
  const float t = s ? s->taskBannerDownT / 1000.0f : 0.3f;
  auto weak = Weak();
  // The getter and setter hold a bare this, so the tween must not outlive the screen; CloseBefore
  // kills it. The completion callback uses a weak reference.
  bannerTween = engine::Tweens::To<float>(engine::Ref<engine::Object>(banner), [this] { return GetBannerHeight(); },
                                          [this](float h) { SetBannerHeight(h); }, bannerTargetHeight, t)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([weak] {
                      if (auto s = std::static_pointer_cast<GameSettleUI>(weak.lock())) s->OnTaskBannerDown();
                    });
}

void GameSettleUI::OnTaskBannerDown() {
  auto weak = Weak();
  // The countdown starts only once the banner is fully down, so the slide takes nothing from its
  // time on show.
  Ctrl().taskAnimTime.AddTimeCount(nullptr, nullptr, [weak] {
    if (auto s = std::static_pointer_cast<GameSettleUI>(weak.lock())) s->HideTaskBanner();
  });
}

void GameSettleUI::HideTaskBanner() {
  // The close button can get here before the timer fires, so the timer is dropped as well.
  Ctrl().taskAnimTime.RemoveTimeCount();
  if (auto* b = Get("TaskBannerObj")) b->SetActive(false);
}

float GameSettleUI::GetBannerHeight() const {
  auto* b = Get<engine::RectTransform>("TaskBannerObj");
  return b ? b->sizeDelta().y : 0.0f;
}

void GameSettleUI::SetBannerHeight(float h) {
  if (auto* b = Get<engine::RectTransform>("TaskBannerObj")) b->SetSizeDelta({b->sizeDelta().x, h});
}

void GameSettleUI::CloseBefore() {
  BaseUI::CloseBefore();
  // Makes a late video answer or tap harmless: each handler stops at this flag before it pays or
  // exits.
  isLeaving = true;
  buttonUnlockTimer.RemoveTimeCount();
  bannerTween.Kill();
  popIn_.Kill();
  // The rank routine may never have started or may have finished, so it is stopped only while
  // running. The controller's own closing step comes last, after this screen's timer and tweens
  // have stopped.
  if (rankRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(rankRoutine_);
  Ctrl().CloseUIBefore();
}

}  // namespace Tolvane::UI::MainMenu
