/*
 * Drives the two endless result screens and the restart prompt. The results share
 * EndlessResultBase: Refresh fills the texts through ShowReward, OpenLater starts the pop-in, and
 * OnPanelShown binds the buttons once it has ended. Each derived class decides what the next
 * button and a finished video do before it leaves. The restart prompt follows its own path and
 * spends one of a limited number of restarts.
 */
#include "game/screens/level/settle/EndlessSettleScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "game/screens/level/settle/SettleHome.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/settle/SettleModes.h"
#include "game/screens/level/settle/SettleRatioVideo.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
void SetText(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}
std::string Plus(int n) { return "+" + std::to_string(n); }
}  // namespace

EndlessResultBase::EndlessResultBase() { UINode = GameFramework::EUINode::UITip; }

// endFlag picks the figures: false for the timed run, true for the mode's total. With 30 coins and
// a ratio of 3 the labels read +30 and +90 and the video offer shows. With 0 coins tipKey and
// tipCount go unused, the offer is hidden and initCoinNum stays as it was.
void EndlessResultBase::ShowReward(bool endFlag, const char* tipKey, int tipCount) {
  auto& modes = SettleModeServices().Get();
  rewardCoin = modes.GetInitRewardCoin(endFlag);
  ratio = modes.GetRewardCoinRatio(endFlag);
  if (rewardCoin < 1) {
    SetText(Get<engine::Text>("texTip"), LangSource::Get("EndlessGS_TipZ"));
  } else {
    SetText(Get<engine::Text>("texTip"), LangFormat(tipKey, std::to_string(tipCount)));
    const int balance = LevelControl::I()->CurCoinNum();
    // An empty balance becomes -1, which keeps it apart from the 0 that
    // GameSettle_EndLessUI::Awake stores before a reward is known.
    GameSettleUICtrl::Instance().initCoinNum = balance == 0 ? -1 : balance;
  }
  SetText(Get<engine::Text>("texCoinNum"), Plus(rewardCoin));
  if (auto* o = Get("objbtnRatioCoinAD")) o->SetActive(rewardCoin > 0);
  SetText(Get<engine::Text>("texRatioCoin"), Plus(rewardCoin * ratio));
  SetText(Get<engine::Text>("texRatio"), LangFormat("GameSettleUI_Get", std::to_string(ratio)));
}

void EndlessResultBase::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // The tween is kept so that CloseBefore can kill it; a screen closed during the pop-in then
  // never binds its buttons.
  popIn_ = LevelPopIn(Get("obj"), false, [weak] {
    if (auto s = std::static_pointer_cast<EndlessResultBase>(weak.lock())) s->OnPanelShown();
  });
}

void EndlessResultBase::OnPanelShown() {
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<EndlessResultBase>(weak.lock()); };
  for (const char* name : {"btnNext", "btnClose"})
    UIExtension::AddClick(Get<engine::Button>(name), [self] {
      if (auto s = self()) s->OnNextClick();
    });
  AddRatioVideoClick(*this, "endless_ratio", &EndlessResultBase::videoPending_);
}

void EndlessResultBase::OnRatioVideoClick(bool active) {
  if (active) PlayClick();
}

// An override has to call this one, as EndLessEndUI does, or the pop-in would go on running and
// isLeaving would stay false.
void EndlessResultBase::CloseBefore() {
  BaseUI::CloseBefore();
  isLeaving = true;
  popIn_.Kill();
}

// ---------------------------------------------------------------- timed run

void GameSettle_EndLessUI::Awake() {
  BaseUI::Awake();
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ReportLevelSucceed();
  LevelControl::I()->CloseBgAudio();
  AudioCtrl::Instance().PlayAudio(AudioDefine::passLevelSound);
  // The panel starts hidden, and OpenLater hands it to the pop-in.
  if (auto* body = Get("obj")) body->SetActive(false);
  isLeaving = false;
  GameSettleUICtrl::Instance().initCoinNum = 0;
}

void GameSettle_EndLessUI::Refresh() {
  BaseUI::Refresh();
  ShowEndlessReward();
}

void GameSettle_EndLessUI::ShowEndlessReward() {
  auto& hub = *LevelControl::I();
  auto& modes = SettleModeServices().Get();
  const int pot = modes.CurCulSavePortCoin();
  // The result of the deposit chooses the label: true shows the "full" text in place of the
  // amount.
  const bool full = hub.AddSavePortCoin(pot);
  SetText(Get<engine::Text>("texPigCoinNum"), full ? LangSource::Get("GameSettleUI_SavePortFill") : Plus(pot));
  if (auto* img = Get<engine::Image>("imgPig")) {
    const std::string sprite = SettleHome::SavePortSprite(hub.savePortIsFill() ? 2 : 1);
    // The sprite comes as one string, atlas before the slash and name after it, while SetSprite
    // takes the name first: "a/b" is passed as "b", "a".
    const auto cut = sprite.find('/');
    UIExtension::SetSprite(img, sprite.substr(cut + 1), sprite.substr(0, cut));
  }
  ShowReward(false, "EndlessGS_Tip", modes.curComCupNum());
}

void GameSettle_EndLessUI::OnNextClick() {
  if (isLeaving) return;
  // Set before anything else, so a second tap cannot exit the level twice.
  isLeaving = true;
  PlayClick();
  // The position is taken from a live object, so it has to be read before LeaveSettle closes the
  // screen.
  if (auto* c = Get("objCoin")) SettleHome::Instance().SetCoinStartPos(c->transform().position());
  LeaveSettle();
}

void GameSettle_EndLessUI::OnRatioVideoResult(bool ok) {
  if (!ok) return;
  // Blocks a tap on the next button from leaving a second time after the video has paid.
  isLeaving = true;
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  if (auto* b = Get("btnRatioCoinAD")) SettleHome::Instance().SetCoinStartPos(b->transform().position());
  // Uses the same flag value as this screen's ShowReward call; EndLessEndUI passes true in both
  // places. Keep each pair equal, so that the sum shown and the sum granted come from the same
  // figures.
  SettleModeServices()->GetRewardRationCoin(false);
  LeaveSettle();
}

void GameSettle_EndLessUI::LeaveSettle() {
  LevelControl::I()->ExitModel(true, GameSettleUICtrl::Instance().IsLevelUp, false);
  CloseSelf();
}

// ---------------------------------------------------------------- mode total

void EndLessEndUI::Awake() {
  BaseUI::Awake();
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ShowBanner();
  if (auto* body = Get("obj")) body->SetActive(false);
  isLeaving = false;
}

void EndLessEndUI::Refresh() {
  BaseUI::Refresh();
  ShowEndlessResult();
}

void EndLessEndUI::ShowEndlessResult() { ShowReward(true, "EndlessEnd_Tip", SettleModeServices()->CulComCupNum()); }

void EndLessEndUI::OnNextClick() {
  // Only tested here, because Leave sets the flag for both the button and the video.
  if (isLeaving) return;
  PlayClick();
  if (auto* c = Get("objCoin")) SettleHome::Instance().SetCoinStartPos(c->transform().position());
  Leave();
}

void EndLessEndUI::Leave() {
  isLeaving = true;
  // Only the NoLimit type exits the mode from here; for the others Leave just closes the screen.
  if (SettleModeServices()->curEndlessType() == CurEndlessType::NoLimit) SettleModeServices()->EndlessExitModel(true, false);
  CloseSelf();
}

void EndLessEndUI::OnRatioVideoResult(bool ok) {
  if (!ok) return;
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  if (auto* b = Get("objbtnRatioCoinAD")) SettleHome::Instance().SetCoinStartPos(b->transform().position());
  SettleModeServices()->GetRewardRationCoin(true);
  Leave();
}

void EndLessEndUI::CloseBefore() {
  // The base runs first, so the pop-in is stopped before the home shows its next pop-up. The
  // banner hidden after that is the one Awake showed.
  EndlessResultBase::CloseBefore();
  SettleHome::Instance().ShowPopUI();
  AdServices()->HideBanner();
  GameFramework::MsgDispatcher::SendMessage("RefreshCoinShow", {true});
}

// ---------------------------------------------------------------- restart prompt

EndlessRestartPopUI::EndlessRestartPopUI() { UINode = GameFramework::EUINode::UITip; }

void EndlessRestartPopUI::Awake() {
  SliceBorderedImages(gameObject());
  obj = Get("obj");
  UtilityPopUIBase::Awake();
  AdServices()->ReportLevelPause();
}

void EndlessRestartPopUI::Refresh() {
  BaseUI::Refresh();
  const int left = SettleModeServices()->CurRestartTimes();
  SetText(Get<engine::Text>("texTimeTip"), LangFormat("EndlessRestartUI_DescT", std::to_string(left)));
  if (auto* b = Get<engine::Button>("btnRestart")) {
    // With 0 restarts left the button is grey and dead; from 1 upwards it works.
    UIExtension::SetGray(b, left < 1);
    b->SetInteractable(left > 0);
  }
}

void EndlessRestartPopUI::OnShowAnimOver() {
  UtilityPopUIBase::OnShowAnimOver();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  for (const char* name : {"btnBackGame", "btnClose"})
    UIExtension::AddClick(Get<engine::Button>(name), [weak] {
      if (auto s = std::static_pointer_cast<EndlessRestartPopUI>(weak.lock())) s->OnBackGameClick();
    });
  UIExtension::AddClick(Get<engine::Button>("btnRestart"), [weak] {
    if (auto s = std::static_pointer_cast<EndlessRestartPopUI>(weak.lock())) s->OnRestartClick();
  });
}

void EndlessRestartPopUI::OnRestartClick() {
  PlayClick();
  auto& modes = SettleModeServices().Get();
  // Asked again on the tap, because the button shows the count as it was at the last Refresh.
  if (modes.CurRestartTimes() < 1) return;
  // Spent before the restart begins: with 2 left, 1 is stored, and the next prompt shows 1.
  modes.SetCurRestartTimes(modes.CurRestartTimes() - 1);
  // No callback is passed, so the prompt closes itself on the next line, unlike GameRestartUI,
  // which waits for its callback.
  MainFunUICtrl::Instance().RestartLevel(nullptr, true);
  CloseSelf();
}

void EndlessRestartPopUI::OnBackGameClick() {
  PlayClick();
  // Answers the pause reported in Awake.
  AdServices()->ReportLevelContinue(true);
  CloseSelf();
}

}  // namespace Tolvane::UI::MainMenu
