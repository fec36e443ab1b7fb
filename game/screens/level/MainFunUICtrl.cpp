/*
 * Steers a level in play for the open level screen. It checks whether the board can still be
 * solved, reacts to a dead end, runs restarts and re-deals, and feeds the input mask and the
 * completion bar. Nearly every entry point fetches the screen through mainFunUI() and copes with
 * null, since no screen may be open. The way check, the restart and the re-deal effect share flags
 * such as isStartRestart and isItemStartUsing, which keep them from running over each other. The
 * delayed steps hang on time counts, which CloseMainFunUIBefore removes.
 */
#include "game/screens/level/MainFunUICtrl.h"

#include "engine/core/GameObject.h"
#include "framework/CLog.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/board/core/SortArithmetic.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/config/SettingConfig.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/screens/level/DeadEndScreens.h"
#include "game/screens/level/ItemUseGuideUICtrl.h"
#include "game/screens/level/PlayScreenGuide.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/screens/level/MainFunUI.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;
using UI::MainMenu::MainFunUI;

// The hooks set here capture nothing and look up their singleton on each call, so they hold no
// pointer that could dangle. Without a loaded setting config, showProConLv keeps its default.
MainFunUICtrl::MainFunUICtrl() {
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) comCupPro.showProConLv = s->showComPro;
  // Every booster machine's frame also updates the screen's input mask.
  PropButtonFsm::onFrame = [] {
    if (HasInstance()) Instance().CheckFullMask();
  };
  // Asks for the guide's instance only if one exists, so a mere query doesn't create it.
  guideBusy = [] {
    if (!ItemUseGuideUICtrl::HasInstance()) return false;
    auto& g = ItemUseGuideUICtrl::Instance();
    return g.isGuideAniming || g.loadGuideLving;
  };
}

// Looks up by type first, then by the ball screen's registered name. The result is null if neither
// is found or the named screen isn't a MainFunUI, so callers must test it.
std::shared_ptr<MainFunUI> MainFunUICtrl::mainFunUI() const {
  auto* m = UtilityHelper::UIModule();
  if (!m) return nullptr;
  if (auto ui = m->GetUI<MainFunUI>()) return ui;
  return std::dynamic_pointer_cast<MainFunUI>(m->GetUI("MainFun_StickModelUI"));
}

engine::Vector3 MainFunUICtrl::coinFlyPos() const {
  if (auto ui = mainFunUI())
    if (auto* go = ui->Get("btnSetting")) return go->transform().position();
  return {0.0f, 600.0f, 0.0f};
}

// Falls back in two stages: restart button, then whatever coinFlyPos gives, which is the settings
// button or a fixed point.
engine::Vector3 MainFunUICtrl::diamondFlyPos() const {
  if (auto ui = mainFunUI())
    if (auto* go = ui->Get("btnRestart")) return go->transform().position();
  return coinFlyPos();
}

namespace {
bool IsOpen(const std::string& name) {
  auto* m = UtilityHelper::UIModule();
  return m && m->GetUI(name) != nullptr;
}
}  // namespace

// Solving makes sense only on a settled board: loaded, not complete, no pour running, no booster
// starting, no restart, guide or re-deal under way. Otherwise the call just returns and nothing is
// queued, so whoever ends such a state has to call again, as OnReRankEffOver does.
void MainFunUICtrl::CheckCurLevelIsHaveWay() {
  auto& play = LevelPlayServices().Get();
  if (IsOpen("GameSettleUI") || IsOpen("HomeMenuUI") || IsOpen("HomeMenu_StickModelUI") || !mainFunUI() ||
      PlayBoard::levelCom() || isItemStartUsing || !play.levelLoadCom() || !PlayBoard::waterOperateIsOver())
    return;
  if (PlayBoard::remainNoComCupNum() < 1 || isStartRestart || (guideBusy && guideBusy()) || play.isReRanking() ||
      PlayBoard::haveCupInRev())
    return;
  CLog::Log("开始检查当前是否有解");
  curLevelDatas = PlayBoard::levelDatas();
  // Endless timed levels don't run the solver; they just ask the board for a next step, so there
  // "has a way" means that one move exists, not that the level can be finished.
  useSolver = play.levelModel() != LevelModelType::EndlessTimeLevel;
  // Out of moves or time comes before any search: the revive call takes over and no way check is
  // made.
  if (play.curStep() == 0) {
    CLog::Log("GameRelive!!!");
    play.GameRelive();
    return;
  }
  AdServices()->ShowQyxTimingInsertControlInsertAD();
  if (useSolver) {
    SortArithmetic::Instance().GetSolution(
        curLevelDatas, PlayBoard::cupWaterNum(),
        [](IStep* step, bool solved, int) {
          // The answer may arrive when the controller is gone, so the instance is looked up again.
          if (!HasInstance()) return;
          if (solved && step) {
            PlayStep s{step->from(), step->to()};
            Instance().OnHaveWayResult(&s);
          } else {
            Instance().OnHaveWayResult(nullptr);
          }
        },
        MainFunProps::Instance().tap && MainFunProps::Instance().tap->isStartUse);
  } else {
    CLog::Log("关卡数据不正确，显示无解提示");
    PlayStep s;
    bool found = PlayBoard::nextStep(s);
    OnHaveWayResult(found ? &s : nullptr);
  }
}

// Null means no way was found. The step points at a local of the caller, so it must not be kept
// beyond this call.
void MainFunUICtrl::OnHaveWayResult(const PlayStep* step) {
  auto ui = mainFunUI();
  if (!ui) return;
  if (step) {
    CLog::Log("有可走步骤：" + std::to_string(step->from) + "->" + std::to_string(step->to));
    ui->RefreshLvStateTip(false, "", false);
    return;
  }
  auto& play = LevelPlayServices().Get();
  // While an empty tube remains, a failed search stays silent: no pop-up, no re-deal, no tip.
  if (PlayBoard::haveEmptyCup()) return;
  auto* m = UtilityHelper::UIModule();
  // The flag is cleared before a pop-up is chosen, so later dead ends show just the tip until
  // something sets it again.
  if (canPopEndUI && !play.isEndlessActive()) {
    canPopEndUI = false;
    auto& flow = LevelProcessSwitches().Get();
    if (flow.isOpenNewPop()) {
      if (m) m->Show<UI::MainMenu::GameEndPopUI>();
    } else if (flow.isOpenDeadReplay()) {
      if (m) m->Show<UI::MainMenu::DeadReplayUI>();
    }
  } else if (play.isEndlessActive()) {
    // A time-limited endless run never ends on a dead end; its board is dealt again behind the
    // effect. Without the limit, the run is settled once no restarts are left. The tip below shows
    // in both cases, and OnReRankEffOver hides it after a re-deal.
    if (play.endlessTimeLimit()) {
      PlayReRankEff([] { TempResetRank(); });
    } else if (play.CurRestartTimes() <= 0) {
      play.StartPopGameSettleCor();
    }
  }
  ShowNoWayTip();
}

void MainFunUICtrl::ShowNoWayTip() {
  CLog::Log("显示无解提示");
  if (auto ui = mainFunUI()) ui->RefreshLvStateTip(true, LangConfigHelper::Instance().NoWayTip(), false);
}

// The strict comparison with neededCups() also keeps the divisor in ComCupProgress above zero.
bool MainFunUICtrl::CheckIsShowPro() const {
  auto& play = LevelPlayServices().Get();
  return play.levelModel() == LevelModelType::NormalModel && play.CurLevelIndex() >= comCupPro.showProConLv &&
         comCupPro.isOpen && comCupPro.needInlvComCupNum < neededCups();
}

int MainFunUICtrl::neededCups() { return PlayBoard::curNeedComCups(); }

float MainFunUICtrl::ComCupProgress(int u) const {
  return ComCupProgress(comCupPro.needInlvComCupNum, neededCups(), u);
}

// The threshold always sits at the middle of the bar, whatever its share of the tubes. With needA
// 3 and needN 8, 2 tubes give 2/3 * 0.5 = 0.33, 3 give 0.5, and 5 give 0.5 + 0.5 * 2/5 = 0.7. A
// threshold not below the total returns -1, which ShowComCupPro takes as "draw nothing".
float MainFunUICtrl::ComCupProgress(int needA, int needN, int u) {
  const float a = static_cast<float>(needA), n = static_cast<float>(needN);
  if (a >= n) return -1.0f;
  const float fu = static_cast<float>(u);
  // A threshold of 0 (an online value) would divide 0 by 0: nothing is done until a tube completes.
  if (fu <= a) return a > 0 ? fu / a * 0.5f : 0.0f;
  return 0.5f + 0.5f * (fu - a) / (n - a);
}

void MainFunUICtrl::ShowComCupPro(int u) {
  if (!CheckIsShowPro()) return;
  curShowNum = u;
  const float p = ComCupProgress(u);
  if (p < 0) return;
  if (auto ui = mainFunUI()) ui->RefreshComCupShow(p, u >= comCupPro.needInlvComCupNum, u >= neededCups());
}

// Runs on every booster frame, so the mask is derived afresh from the current state and needs no
// matching on and off calls.
void MainFunUICtrl::CheckFullMask() {
  auto& play = LevelPlayServices().Get();
  auto& props = MainFunProps::Instance();
  // These three boosters block input only until their use begins; after that the player must be
  // able to reach the board. revo and tip block for as long as isStartUse holds.
  auto starting = [](const PropControlBase* p) { return p && p->isStartUse && !p->isUsing; };
  isItemStartUsing = (props.revo && props.revo->isStartUse) || (props.tip && props.tip->isStartUse) ||
                     starting(props.addCup.get()) || starting(props.tap.get()) || starting(props.rearr.get());
  const bool on = PlayBoard::levelCom() || isItemStartUsing ||
                  (play.curStep() == 0 && play.levelModel() != LevelModelType::EndlessTimeLevel) || !startAnimaCom;
  if (auto ui = mainFunUI()) ui->SetFullMask(on);
}

void MainFunUICtrl::InitMainFunProItem() { MainFunPropRow::InitMainFunProItem(); }

void MainFunUICtrl::LaodMainFunPropItems_MainFunUI(bool firstLoad, engine::RectTransform* strip,
                                                   std::function<void(engine::GameObject*)> place,
                                                   std::function<void()> loaded) {
  propRow.Load(firstLoad, strip, std::move(place), std::move(loaded));
}

void MainFunUICtrl::CheckPropItemIsLoadOver() { propRow.CheckPropItemIsLoadOver(); }

void MainFunUICtrl::ItemUseOver() { MainFunProps::Instance().ItemUseOver(); }

// isStartRestart drops repeated calls, along with their onOver, and holds off the way check until
// ResetCupsAndNotify clears it.
void MainFunUICtrl::RestartLevel(std::function<void()> onOver, bool withInsert) {
  if (isStartRestart) return;
  restartOverAction = std::move(onOver);
  isStartRestart = true;
  auto& play = LevelPlayServices().Get();
  if (play.levelModel() == LevelModelType::NormalModel) {
    // The tube-count decision and the level-start count are renewed by the start report below.
    play.RecodeCurRestartNum();
    if (auto ui = mainFunUI()) ui->ShowSkinBtnShow();
    play.SetIsOncePassLv(false);
  }
  if (play.levelModel() != LevelModelType::EndlessTimeLevel) PlayBoard::ResetCupMaxSort();
  if (withInsert) {
    AdServices()->ShowInsertAD(true, false);
    restartDelayTime.AddTimeCount(nullptr, nullptr, [] {
      if (HasInstance()) Instance().DoRestartLevel();
    });
  } else {
    DoRestartLevel();
  }
}

// Reached directly or from the delay count.
void MainFunUICtrl::DoRestartLevel() {
  AdServices()->ReportGameQuit();
  AdServices()->ReportStartLeve(false);
  restartDelayTime.RemoveTimeCount();
  auto ui = mainFunUI();
  if (!ui) return;
  CLog::Log("开始重置:" + std::string(isStartRestart ? "True" : "False"));
  auto& play = LevelPlayServices().Get();
  // An active tap booster is ended before the steps and tubes are reset, so it doesn't carry over
  // into the new attempt.
  MainFunProps::Instance().TapUseOverIfActive();
  play.InitStepData();
  play.ResetTimeLevelCount();
  ui->RefreshLvStateTip(false, "", false);
  ui->RefreshInitComCupShow();
  if (play.isEndlessActive()) {
    if (!play.endlessTimeLimit()) PlayReRankEff([] {
        if (HasInstance()) Instance().ResetCupsAndNotify();
      });
    return;
  }
  CLog::Log("清除步骤：AfterRestartTimeCount！！！");
  // The add-tube guide is due after some restarts; a forced guide starts over.
  play.SetClickRestartNum(play.ClickRestartNum() + 1);
  play.AddRestartReplay();
  auto& guide = PlayScreenGuide().Get();
  if (guide.IsForceGuide()) {
    guide.RestartGuide(PlayGuideStart::Level);
  } else if (guide.CheckGuide(PlayGuideStart::ConfigArgs, 1, play.ClickRestartNum(), static_cast<int>(ItemType::AddCup))) {
    // Counting starts over once the guide is taken, so it doesn't come due again on the very next
    // restart.
    play.SetClickRestartNum(0);
  }
  ResetCupsAndNotify();
  PlayBoard::RandomDiamondCup(true);
}

void MainFunUICtrl::ResetCupsAndNotify() {
  PlayBoard::ResetAllCups();
  // Cleared before the callback, so the callback may itself start a restart. That would overwrite
  // restartOverAction, which is why a local copy is run.
  isStartRestart = false;
  if (restartOverAction) {
    auto action = restartOverAction;  // it stays stored
    action();
  }
}

// Two counts run side by side: one fires the action while the effect still covers the board, the
// other ends the effect. OnReRankEffOver removes both, so the action has to come due first.
void MainFunUICtrl::PlayReRankEff(std::function<void()> action) {
  auto* eff = objReRankEff.Get();
  if (!eff) return;
  eff->SetActive(true);
  reRankEffTime.AddTimeCount(nullptr, nullptr, [] {
    if (HasInstance()) Instance().OnReRankEffOver();
  });
  reRankActionTime.AddTimeCount(nullptr, nullptr, [action] {
    if (HasInstance()) Instance().reRankActionTime.RemoveTimeCount();
    if (action) action();
  });
}

void MainFunUICtrl::OnReRankEffOver() {
  if (auto* eff = objReRankEff.Get()) eff->SetActive(false);
  reRankEffTime.RemoveTimeCount();
  reRankActionTime.RemoveTimeCount();
  if (auto ui = mainFunUI()) ui->RefreshLvStateTip(false, "", false);
  // Must precede the way check, which returns at once while isReRanking() holds.
  LevelPlayServices()->ClearReRanking();
  // The way check stands aside while the effect shows: a pour made on the
  // re-dealt board meanwhile may have left it without a way, and no later
  // move would look again (an endless run would never end).
  CheckCurLevelIsHaveWay();
}

namespace {
// The pour hints belong to the normal line's early levels, never to the level-up row.
bool PutTipGuards() {
  auto& play = LevelPlayServices().Get();
  constexpr int kLevelUpUpDConfig = 10;
  return play.curLevelConfigType() != kLevelUpUpDConfig && play.levelModel() == LevelModelType::NormalModel;
}
// Null when the config is missing or has fewer than two entries, which turns the pour hints off.
// The pointer refers into the config, so use it at once.
const std::vector<int>* PutTipRange() {
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  return s && s->OpTipShowLvRange.size() >= 2 ? &s->OpTipShowLvRange : nullptr;
}
}  // namespace

void MainFunUICtrl::TempResetRank() { LevelPlayServices()->ResetRank(); }

// Both ends count: with a range of 2 to 5, levels 2 and 5 still show the hint, while
// IsShowPutTipText holds for level 2 alone.
bool MainFunUICtrl::IsShowPutTip() const {
  const auto* range = PutTipRange();
  if (!range || !PutTipGuards()) return false;
  const int lv = LevelPlayServices()->CurLevelIndex();
  return lv >= (*range)[0] && lv <= (*range)[1];
}

bool MainFunUICtrl::IsShowPutTipText() const {
  const auto* range = PutTipRange();
  return range && PutTipGuards() && LevelPlayServices()->CurLevelIndex() == (*range)[0];
}

// The counts are removed before the booster row and the tubes are recycled, so no late restart or
// re-deal works on recycled tubes.
void MainFunUICtrl::CloseMainFunUIBefore() {
  isStartGame = false;
  reRankEffTime.RemoveTimeCount();
  restartDelayTime.RemoveTimeCount();
  reRankActionTime.RemoveTimeCount();
  // A re-rank effect cut short ends here: its re-deal mark must not outlive the screen.
  LevelPlayServices()->ClearReRanking();
  tipShowTime.RemoveTimeCount();
  propRow.RecycleAll();
  PlayBoard::RecycleCups();
}

// False in one case only: the run hasn't started although its start check passes.
bool MainFunUICtrl::CheckLipstickLevel() {
  auto& pop = LevelPopServices().Get();
  return pop.LipstickStarted() || !pop.LipstickCheckModelStart();
}

void MainFunUICtrl::SkipLevel(int i) { LevelPlayServices()->JumpToLevel(i, false); }
void MainFunUICtrl::SkipLevel_Stick(int i) { LevelPlayServices()->JumpToLevel(i, true); }

}  // namespace Tolvane
