/*
 * Runs the level flow: the active mode, moves and time limit, failure, completion, coins and the
 * way out. Questions that depend on the mode go through Mode() to the registered mode object,
 * those of the main line to NormalLevelControl. OnInit comes first, since it fetches the record
 * that Data() hands out and OnSave writes. InitLevel then prepares a level, Updata drives the
 * countdowns, and LevelComplete settles the level once, keeping the result in lastPass_ for
 * StartNextLevel, BackToHome and ReplayLevel, which all leave through ExitModel.
 */
#include "game/level/LevelControl.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TextAsset.h"
#include "engine/input/Input.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/ConfigRead.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/foundation/effects/EffectCtrl.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/util/SingleClass.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelModeBase.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/modes/LipstickLevelControl.h"
#include "game/level/modes/StickLevelControl.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"
#include "resources/ResLoadHelper.h"

namespace Tolvane {

using GameFramework::CLog;
using M = LevelModelType;

namespace {
// Looks the table up on each call, so settings loaded later are picked up. Until then callers read
// a default-constructed config and need no null check.
const SettingConfig& Settings() {
  static SettingConfig empty;
  auto& cfg = ConfigMgr::Instance();
  return cfg.settingConfig ? *cfg.settingConfig : empty;
}
ILevelProcessSwitches& Switches() { return LevelProcessSwitches().Get(); }
ILevelScreenServices& Screens() { return LevelScreenServices().Get(); }
ILevelUiServices& Ui() { return LevelUiServices().Get(); }
IAdServices& Ads() { return AdServices().Get(); }
ILevelHomeServices& Home() { return LevelHomeServices().Get(); }
// Time between the move that brings the count to 0 and GameRelive, counted down in Updata.
constexpr float kStepOutSeconds = 3.0f;
}  // namespace

// The reset callback captures nothing and goes through ResetInstance, so it holds no pointer to
// this particular hub.
LevelControl::LevelControl() {
  GameFramework::TestResets::Add("LevelControl", [] { ResetInstance(); });
}

// The pause listener must not outlive the hub.
LevelControl::~LevelControl() {
  // The handler is empty when OnInit never ran, and then there is nothing to remove.
  if (pauseHandler_) GameFramework::MsgDispatcher::RemoveEventListener("GamePause", pauseHandler_);
}

// ---------------------------------------------------------------- lifecycle

void LevelControl::OnInit() {
  startQuickPass = false;
  quickPassTapNum = 0;
  // Fetched before anything below reads Data(). With no manager the hub works on an in-memory
  // record and OnSave does nothing.
  levelManager = GameFramework::DataManagerPool::Instance().GetModel<LevelManager>();
  if (!levelManager) CLog::Error("LevelManager不存在，关卡进度不会保存");
  // Runs before CheckUnlockSavePort, so an unlock carried over from the older record keeps the
  // unlock pop-up from being queued again.
  MigrateOldHomeLevelData();
  Switches().CheckCurFixPushSp(CurMaxLevelIndex());
  bgMusicAudioID = -1;
  levelLoadCom = false;
  stepOutLeft_ = -1;
  CheckUnlockSavePort();
  // Cuts off the fraction: a scale of 0.07 gives 89.6, kept as 89.
  bannerH = std::trunc(Ads().GetBannerSizeScale(1) * 1280.0f);
  const auto& s = Settings();
  quickPassUnlockLevel = s.QuickPassUnlockLevel;
  quickGuideLvNum = s.quickGuideLvNum;
  showSkipLvCon = s.skipLvShowCon;
  // The saved text is parsed into restartNumDic and then emptied. From here on the parsed list is
  // the live copy, which the manager reaches through restartSource.
  if (Switches().isOpenSkipLevel()) {
    restartNumDic = LevelManager::ParseRestartCounts(Data().restartNumRecod);
    Data().restartNumRecod.clear();
  }
  // Points into the hub's own optional, so it must be reset before the hub goes away; OnDispose
  // does that. With skipping switched off and no list present it is null.
  if (levelManager) levelManager->restartSource = restartNumDic ? &*restartNumDic : nullptr;
  showDiamondGap = s.showDiamondGap;
  shinmingUnlockLevel = s.shinmingShowS;
  shinmingGapNeed = Switches().ShinmingShowGap();
  shinmingShowL = s.shnimingShowL;
  // The setting is a whole percentage: 25 becomes 0.25.
  shinmingShowRatio = static_cast<float>(s.shnimingShowN) / 100.0f;
  CheckShinmingIsUnlock();
  levelComTypeV = s.levelComTypeV;
  curPlayAudioID_Loop.clear();
  // Negative means that no count is running. Zero would not do, as Updata treats it as active.
  timeTickLeft_ = -1;
  // A second OnInit would otherwise leave the earlier handler registered beside the new one.
  if (pauseHandler_) GameFramework::MsgDispatcher::RemoveEventListener("GamePause", pauseHandler_);
  pauseHandler_ = GameFramework::MsgDispatcher::EventHandler::Bind(this, &LevelControl::OnGamePause);
  GameFramework::MsgDispatcher::AddEventListener("GamePause", pauseHandler_);
  levelUpUpAnimT = s.levelUpUpAnimT;
}

void LevelControl::OnDispose() {
  StopTimeLevelCount();
  GameFramework::MsgDispatcher::RemoveEventListener("GamePause", pauseHandler_);
  stepOutLeft_ = -1;
  SetIsOncePassLv(false);
  // Cuts the manager's pointer into restartNumDic while the list still exists.
  if (levelManager) levelManager->restartSource = nullptr;
  // Kept last: no member may be touched once the instance has been reset.
  ResetInstance();
}

void LevelControl::AllSingleClassToNull() {
  ConfigMgr::Init();
  SingleClassExit::AllSingleClassToNull();
}

// Passes the older home record's values through the hub's own setters. It returns at once when
// that record or its data is absent.
void LevelControl::MigrateOldHomeLevelData() {
  auto* old = GameFramework::DataManagerPool::Instance().GetModel<HomeLevelDataManager>();
  if (!old || !old->data()) return;
  ActivityServices()->TakeOverOldHomeLevelData();
  for (int level : old->data()->HaveOnceComplete) AddInOnceComLv(level);
  SetIsHaveShowOncePassPop(old->data()->isHasPopFirstPassUI);
  SetIsUnlockSavePort(old->data()->isUnlockSavePort);
  // The older record's list is emptied by its own next save (it writes empty text).
}

// One frame of the hub, in order: boosters, the delay after the last move, the level's seconds,
// then quick pass. The second argument is ignored.
void LevelControl::Updata(float elapse, float) {
  // The booster buttons' machines run with the hub's frame.
  MainFunProps::Instance().Update(elapse);
  // A negative value means idle; StepOperate sets the delay going.
  if (stepOutLeft_ >= 0) {
    stepOutLeft_ -= elapse;
    if (stepOutLeft_ <= 0) {
      stepOutLeft_ = 0;  // the slot stays taken until GameRelive frees it
      GameRelive();
    }
  }
  if (timeTickLeft_ >= 0) {
    // A frame that crosses the second (rarely onto it exactly) ticks once per second crossed.
    timeTickLeft_ -= elapse;
    // With 0.3 s left and a frame of 2.5 s the value runs -2.2, -1.2, -0.2, 0.8, which makes three
    // ticks. A plain if would lose two of those seconds.
    while (timeTickLeft_ <= 0) {
      timeTickLeft_ += 1.0f;
      // The tick can end in StopTimeLevelCount or a new StartTimeLevelCount, both of which
      // overwrite the field. Comparing with the value from before the tick reveals that, and the
      // loop leaves the new state alone.
      const float left = timeTickLeft_;
      TimeLevelTick();
      if (timeTickLeft_ != left) break;  // the tick stopped or restarted the count
    }
  }
  if (!Switches().openQuickPassLv() || !startQuickPass) return;
  // The settle screen means the level is over, so the automatic play ends here and its speed-up is
  // taken back.
  if (Ui().IsOpen("GameSettleUI")) {
    StopQuickPass();
    return;
  }
  auto* tip = MainFunProps::Instance().tip.get();
  // The next hint waits until all cups are idle, the hint button accepts a click and moves remain.
  // Without the idle check hints would be started while a pour is still running.
  if (board && tip && board->CheckAllCupIsIdel() && tip->IsCanClickItem() && curStep > 0) {
    tip->isStartUse = true;
    tip->UseTip(true);
  }
  if (engine::Input::GetMouseButtonDown(0)) OnQuickPassPress();
}

void LevelControl::OnQuickPassPress() {
  if (!Switches().openQuickPassLv() || !startQuickPass) return;
  // The first two taps are only counted (0 to 1, 1 to 2). From the third on each tap speeds the
  // cups up: with QuickPassAddRatio at 1 it adds 3. StopQuickPass sets the counter back to 0.
  if (quickPassTapNum <= 1) {
    ++quickPassTapNum;
    return;
  }
  if (board) board->AddCupPushSpRatio(Settings().QuickPassAddRatio + 2);
}

// ---------------------------------------------------------------- modes

void LevelControl::SetCurLevelModelType(LevelModelType type) {
  curLevelModelType_ = type;
  CLog::LogByColor(GameFramework::LogTAG::GameModel, "00FFFF", "当前关卡模式:" + LevelModelConst::Name(type));
}

// Stores the bare pointer, so the mode must stay alive as long as it can be looked up. A later
// registration for the same type replaces the earlier one.
void LevelControl::RegisterMode(LevelModelType type, LevelModeBase* mode) { modes_[type] = mode; }

// None and NormalModel are answered without the map, so registering an object for them has no
// effect. Any other type gives null until its mode has registered, which callers have to check.
LevelModeBase* LevelControl::Mode(LevelModelType type) const {
  if (type == M::NormalModel || type == M::None) return NormalLevelControl::I();
  auto it = modes_.find(type);
  return it == modes_.end() ? nullptr : it->second;
}

// The index within the active mode's own line. An unregistered mode is logged and falls back to
// the main line's index.
int LevelControl::CurModelLevelIndex() {
  if (curLevelModelType_ == M::None || curLevelModelType_ == M::NormalModel) return CurLevelIndex();
  auto* mode = Mode(curLevelModelType_);
  if (!mode) {
    CLog::Error("关卡模式未注册：" + LevelModelConst::Name(curLevelModelType_));
    return CurLevelIndex();
  }
  return mode->GetLevelReportIndex();
}

// Acts on the main line alone. That lets LevelComplete call it for every mode it settles without
// moving the main line's index from another mode.
void LevelControl::SetCurModelLevelIndex(int index) {
  if (curLevelModelType_ == M::NormalModel) SetCurLevelIndex(index);
}

const LevelConfig* LevelControl::GetCurLevelConfig() {
  auto* mode = Mode(curLevelModelType_);
  if (!mode) {
    CLog::Error("关卡模式未注册：" + LevelModelConst::Name(curLevelModelType_));
    return nullptr;
  }
  return mode->GetModelLevelConfig();
}

// Returns the colour unchanged when the mode does not mix colours or has no registered object.
int LevelControl::LevelColorMix(int colorId) {
  if (!LevelModelConst::MixesLevelColours(curLevelModelType_)) return colorId;
  // The every-day mode shuffles like the daily one.
  auto* mode = Mode(curLevelModelType_ == M::EveryChallLevel ? M::DairlyChallLevel : curLevelModelType_);
  return mode ? mode->LevelColorMix(colorId) : colorId;
}

// Mixes in place, and leaves the list as it came when the mode does not mix or is not registered.
void LevelControl::LevelDataMix(std::vector<std::string>& waters) {
  if (!LevelModelConst::MixesLevelColours(curLevelModelType_)) return;
  if (auto* mode = Mode(curLevelModelType_)) mode->LevelDataMix(waters);
}

bool LevelControl::CurIsMaskLevel() {
  if (!Switches().isOpenWaterMask()) return false;
  // On the main line the level row decides, with Difficult 3 marking a mask level. Other modes are
  // asked only if AsksModeForMask lists them.
  if (curLevelModelType_ == M::NormalModel) return curLevelConfig && curLevelConfig->Difficult == 3;
  if (!LevelModelConst::AsksModeForMask(curLevelModelType_)) return false;
  auto* mode = Mode(curLevelModelType_);
  return mode && mode->IsMaskLevel();
}

// ---------------------------------------------------------------- level start and steps

void LevelControl::InitLevel() {
  Screens().ClearIsLevelUp();
  // Reopens LevelComplete, which pays and advances only once between two calls of InitLevel.
  passedThisLevel_ = false;
  const bool newHome = Home().IsNewHomeOpen();
  // Difficult 8 makes a timed level, but only with the new home. Elsewhere the same row is played
  // with counted moves.
  curIsTimeLimtLevel = newHome && curLevelConfig && curLevelConfig->Difficult == 8;
  // Fills the limit and the remaining seconds together, 0 for an untimed level. The clock itself
  // starts only with StartTimeLevelCount.
  timeLimtLevelTime = curTimeLevelCount = curIsTimeLimtLevel ? curLevelConfig->limitTime : 0;
  curComEffectId = EffectCtrl::Instance().GetRandomComEffectId();
  if (board) board->SetCheckDrag(false);
  levelLoadCom = false;
  const auto* lip = Mode(M::LipstickLevel);
  // The stick mode is tested first, so it wins if the lipstick mode is active as well; with
  // neither, the ordinary cup is used.
  cupItem_ABPath = stickInModel                        ? "ui/MainMenu/items/StickItem"
                   : (lip && lip->isInModelState)      ? "ui/MainMenu/items/LipStickCupItem"
                                                       : "ui/MainMenu/items/cupitem";
  if (auto* lipstick = Mode(M::LipstickLevel)) lipstick->OnHubLevelInit(curLevelConfig ? curLevelConfig->comStepNum : 0);
  InitStepData();
  // The mode's own record goes to disk with the level it starts.
  if (auto* mode = Mode(CurLevelModelType())) mode->SaveRecord();
  Ads().ReportStartLeve(CurModelLevelIndex());
}

void LevelControl::InitStepData() {
  haveUseItem = false;
  SetCurLevelcomCupNum(0);
  // Set before the screen refresh below, so that the screen is refreshed with the new level's
  // moves in place.
  curStep = curLvStep();
  step_NoItemNum = 0;
  // Drops a delay left over from the previous level, which would otherwise open the revive pop-up
  // in the new one.
  stepOutLeft_ = -1;
  if (Screens().IsMainFunOpen()) {
    Screens().RefreshLevelIndexShow(false);
    Screens().RefreshThreeRatioShow();
  }
}

// The move budget is the sum of both parts: 20 and 10 give 30. Without a level row it is 0.
int LevelControl::curLvStep() const {
  return curLevelConfig ? curLevelConfig->greatStepNum + curLevelConfig->comStepNum : 0;
}

void LevelControl::SetCurLevelcomCupNum(int n) {
  // An unchanged count sends no message and causes no save.
  if (curLevelcomCupNum_ == n) return;
  curLevelcomCupNum_ = n;
  GameFramework::MsgDispatcher::SendMessage("RefreshComCupNumInChamp");
  OnSave();
}

// Adds delta to the moves left, so a spent move is -1 and a gain is positive. The lipstick mode
// gets the opposite sign, as it is told the moves spent. Endless, endgame and timed levels count
// no moves and return first.
void LevelControl::StepOperate(int delta) {
  if (curLevelModelType_ == M::EndlessTimeLevel || curLevelModelType_ == M::EndgameLevel || curIsTimeLimtLevel) return;
  if (curLevelModelType_ == M::NormalModel) {
    if (auto* lipstick = Mode(M::LipstickLevel)) lipstick->OnHubNormalStep(-delta);
  }
  curStep += delta;
  if (Screens().IsMainFunOpen()) Screens().RefreshStepShow();
  // Only a count of exactly 0 goes on to the failure path; GameRelive later moves it to -1, away
  // from this value.
  if (curStep != 0) return;
  Screens().SetFullMask(true);
  // The last move may have solved the level, and then no failure is scheduled.
  if (board && board->Recoder().levelCom()) return;
  // A delay already under way is not started afresh.
  if (stepOutLeft_ < 0) stepOutLeft_ = kStepOutSeconds;
}

std::string LevelControl::GetStepTexShow() const {
  // The shipped text carries its own place for the number.
  std::string text = LangSource::Get("mainFUNUI_Step");
  // With 12 moves left, "Step {0}" becomes "Step 12"; a text without the place becomes "Step:12".
  if (const size_t at = text.find("{0}"); at != std::string::npos) return text.replace(at, 3, std::to_string(curStep));
  return text + ":" + std::to_string(curStep);
}

// ---------------------------------------------------------------- relive and failure

void LevelControl::GameRelive() {
  // Frees the slot before the early returns, so that StepOperate can schedule another delay even
  // if nothing opens now.
  stepOutLeft_ = -1;
  // A level that was solved during the delay, or a cup reward still awaited, is no failure. The
  // same goes for an open collect pop-up below.
  if (board && (board->Recoder().levelCom() || board->WaitGetCupReward())) return;
  if (Ui().IsOpen("CollectDiamondUI") || Ui().IsOpen("CollectGoldCoinUI")) return;
  Ads().ReportLevelFail(CurModelLevelIndex());
  // Failures count towards the special gift only on the furthest level reached, not on replays of
  // older ones.
  if (CurLevelIndex() == CurMaxLevelIndex()) RewardServices()->AddSpecialGiftReplay();
  // Leaves 0 behind, the value StepOperate reacts to, and also holds back quick pass, which needs
  // a positive count.
  curStep = -1;
  const auto ns = Switches().homeMenuUI_NameSpace();
  if (LevelModelConst::OffersRelive(curLevelModelType_)) {
    // The argument tells the pop-up the cause: false for moves used up, true from
    // GameRelive_TimeOut.
    Ui().Open(ns, "GameReliveUI", {false});
  } else if (LevelModelConst::IsFestival(curLevelModelType_)) {
    Ui().Open(ns, "GameFailUI", {});
  }
}

void LevelControl::GameRelive_TimeOut() {
  // Stopped before anything opens, so no further second ticks away behind the pop-up. The -1 it
  // writes also ends the loop in Updata.
  StopTimeLevelCount();
  if (board && board->Recoder().levelCom()) return;
  Ads().ReportLevelFail(CurModelLevelIndex());
  if (CurLevelIndex() == CurMaxLevelIndex()) RewardServices()->AddSpecialGiftReplay();
  // The move count stays: a timed level counts no moves, and a hint-led quick
  // pass after a time revive needs moves left to go on.
  const auto ns = Switches().homeMenuUI_NameSpace();
  if (LevelModelConst::OffersReliveOnTimeOut(curLevelModelType_)) {
    Ui().Open(ns, "GameReliveUI", {true});
  } else if (LevelModelConst::IsFestival(curLevelModelType_)) {
    Ui().Open(ns, "GameFailUI", {});
  }
}

// Modes with a fail screen show it, challenge modes go straight home without a level-up, and the
// rest do nothing.
void LevelControl::GameFail() {
  if (LevelModelConst::ShowsFailScreen(curLevelModelType_)) {
    Ui().Open(Switches().homeMenuUI_NameSpace(), "GameFailUI", {});
  } else if (LevelModelConst::IsChallenge(curLevelModelType_)) {
    ExitModel(true, false, false);
  }
}

// Levels listed in ReplayAddCupLevels get 2 without a draw; for the others the draw decides
// between 2 and 4.
int LevelControl::GetReplayProp() {
  if (IsReplayAddCup()) return 2;
  return GameFramework::RandomHelper::Random(0, 1) == 0 ? 2 : 4;
}

// ---------------------------------------------------------------- time limit

void LevelControl::StartTimeLevelCount(int seconds) {
  if (!curIsTimeLimtLevel) return;
  StopTimeLevelCount();
  // Zero asks for the full limit, any other value is the number of seconds to go on with.
  curTimeLevelCount = seconds == 0 ? timeLimtLevelTime : seconds;
  GameFramework::MsgDispatcher::SendMessage("RefreshEndlessTimeCountShow", {curTimeLevelCount, true});
  // The first tick comes a full second after the start, so a resumed count begins with a whole
  // second again.
  timeTickLeft_ = 1.0f;
}

void LevelControl::TimeLevelTick() {
  CLog::Log("GamePause:TimeCount_TimeLevel!!!:" + std::to_string(curTimeLevelCount));
  --curTimeLevelCount;
  GameFramework::MsgDispatcher::SendMessage("RefreshEndlessTimeCountShow", {curTimeLevelCount, curTimeLevelCount >= 0});
  // From 1 the count drops to 0, is announced, and the level times out. Holding it at 0 also keeps
  // OnGamePause from starting it again, since that needs more than 0.
  if (curTimeLevelCount < 1) {
    curTimeLevelCount = 0;
    GameRelive_TimeOut();
  }
}

// Refills the seconds but leaves the clock stopped; StartTimeLevelCount has to follow.
void LevelControl::ResetTimeLevelCount() {
  if (!curIsTimeLimtLevel) return;
  StopTimeLevelCount();
  curTimeLevelCount = timeLimtLevelTime;
}

void LevelControl::StopTimeLevelCount() { timeTickLeft_ = -1; }

void LevelControl::OnGamePause(const GameFramework::ArgList& args) {
  if (!Screens().IsMainFunOpen() || Ui().IsOpen("SettingUI") || Ui().IsOpen("NewSettingUI") ||
      Ui().IsOpen("GameSettleUI"))
    return;
  // A message without arguments, or whose first one is no bool, is taken as a pause.
  bool paused = true;
  if (!args.empty()) {
    if (const bool* b = std::any_cast<bool>(&args[0])) paused = *b;
  }
  // Only the end of a pause does anything here: the count goes on from the seconds that were left.
  if (!paused && curIsTimeLimtLevel && curTimeLevelCount > 0) StartTimeLevelCount(curTimeLevelCount);
}

// ---------------------------------------------------------------- quick pass

void LevelControl::StopQuickPass() {
  if (!Switches().openQuickPassLv()) return;
  quickPassTapNum = 0;
  startQuickPass = false;
  Screens().RefreshQuickMask();
  if (board) board->ResetCupPushSpRatio();
  auto& threeRatio = LevelThreeRatioServices().Get();
  // Comes after the board's push ratio was reset, so a running three-ratio is opened again with
  // its current value.
  if (threeRatio.isUnlock() && threeRatio.isStart()) threeRatio.OpenThreeRatio(threeRatio.CurRatio());
}

void LevelControl::CheckIsUnlockQuickPass() {
  if (!Switches().openQuickPassLv() || IsAlreadyUnlockPassLv()) return;
  // The unlock level itself counts: with a setting of 10, level 9 leaves it locked and level 10
  // opens it. Once unlocked, the early return above keeps it so.
  SetIsAlreadyUnlockPassLv(CurLevelIndex() >= quickPassUnlockLevel);
  SetField(Data().isFirstUnlockQucikPass, true);
}

bool LevelControl::CheckQuickPassLvGuide() {
  if (!LevelModelConst::GuidesQuickPass(curLevelModelType_) || !IsAlreadyUnlockPassLv()) return false;
  // The introduction is shown once: the flag is cleared as the pop-up opens, and later calls go on
  // to the guide check.
  if (Data().isFirstUnlockQucikPass) {
    Ui().Open(Switches().homeMenuUI_NameSpace(), "QuickPassPopUI", {true});
    SetField(Data().isFirstUnlockQucikPass, false);
    return true;
  }
  // Neither a finished guide nor a replay of an older level brings the guide up.
  if (IsComQucikPassGuide() || CurMaxLevelIndex() != CurLevelIndex()) return false;
  // Lipstick levels completed while the guide is due count towards it.
  const int lipstick = LipstickLevelControl::HasInstance() ? LipstickLevelControl::I()->QuickPassShowOff() : 0;
  // With an unlock level of 10, level 12 and one lipstick level the sum is 3, so the guide is due
  // while quickGuideLvNum is at least 3.
  return CurLevelIndex() - quickPassUnlockLevel + lipstick <= quickGuideLvNum;
}

// ---------------------------------------------------------------- skip

void LevelControl::AddRestartReplay() {
  if (curLevelModelType_ == M::NormalModel && CurLevelIndex() == CurMaxLevelIndex()) RewardServices()->AddSpecialGiftReplay();
}

void LevelControl::RecodeCurRestartNum() {
  if (!Switches().isOpenSkipLevel() || !restartNumDic) return;
  const int level = CurLevelIndex();
  // The list holds level and count pairs and is searched from the front. The first restart of a
  // level adds its entry with 1, later ones raise it.
  auto it = std::find_if(restartNumDic->begin(), restartNumDic->end(), [&](auto& p) { return p.first == level; });
  if (it == restartNumDic->end()) {
    restartNumDic->emplace_back(level, 1);
  } else {
    ++it->second;
  }
  OnSave();
}

bool LevelControl::CheckIsShowSkip() {
  if (!Switches().isOpenSkipLevel() || curLevelModelType_ != M::NormalModel || !restartNumDic) return false;
  const int level = CurLevelIndex();
  // With showSkipLvCon at 3 the offer appears from the third recorded restart. A level without an
  // entry never shows it, whatever the setting.
  for (const auto& [l, n] : *restartNumDic)
    if (l == level) return n >= showSkipLvCon;
  return false;
}

void LevelControl::SkipLevel() {
  if (!Switches().isOpenSkipLevel()) return;
  if (restartNumDic) {
    const int level = CurLevelIndex();
    auto it = std::find_if(restartNumDic->begin(), restartNumDic->end(), [&](auto& p) { return p.first == level; });
    // Skipping puts the level's count to 0, so a replay of it has to gather restarts anew before
    // the offer returns.
    if (it == restartNumDic->end()) {
      restartNumDic->emplace_back(level, 0);
    } else {
      it->second = 0;
    }
  }
  // Set before the settle screen opens. The true passed to LevelComplete below marks the pass as
  // skipped, which pays no coins.
  Screens().SetIsSkipLevel(true);
  LevelComplete(true);
  Ui().Open(Switches().homeMenuUI_NameSpace(), "GameSettleUI", {});
}

// ---------------------------------------------------------------- leaving

void LevelControl::ExitModel(bool backHome, bool levelUp, bool toPage) {
  auto* mode = Mode(curLevelModelType_);
  switch (curLevelModelType_) {
    case M::None:
      return;
    case M::NormalModel:
      // The main line's target page depends on which home is in use, as the two homes have
      // separate page enums. The mode needs no null check, because Mode answers NormalModel from
      // its singleton.
      if (toPage) {
        if (Home().IsNewHomeOpen()) {
          mode->ExitModel_BackHomePage(NPageType::Archieve, true);
        } else {
          mode->ExitModel_BackHomePage(PageType::RankPage, true);
        }
      } else {
        mode->ExitModel(backHome, levelUp);
      }
      return;
    case M::LipstickLevel:
      // The lipstick mode never reports a level-up through here, whatever the caller passed.
      if (mode) mode->ExitModel(backHome, false);
      return;
    case M::TrophyChallLevel:
      if (!mode) break;
      if (Switches().isOpenTrophyChall()) {
        mode->ExitModel_BackHomePage(PageType::TrophyPage, true);
      } else {
        // With the trophy challenge switched off its page is not used, so the player lands on the
        // home page with the challenge pop-up queued beforehand.
        Home().AddInPopUI(PopUIType::TrophyChallUI);
        mode->ExitModel_BackHomePage(PageType::HomePage, false);
      }
      return;
    case M::SpuzzleLevel:
      // Always goes to its own page; backHome, levelUp and toPage play no part.
      if (mode) mode->ExitModel_BackHomePage(NPageType::TolvanePage, true);
      return;
    default:
      if (mode) mode->ExitModel(backHome, levelUp);
      return;
  }
}

// ---------------------------------------------------------------- end of a level

const LevelControl::LevelPass& LevelControl::LevelComplete(bool skip) {
  // A second call for the same level returns the stored result, so coins and progress are not
  // granted twice.
  if (passedThisLevel_) return lastPass_;
  passedThisLevel_ = true;
  LevelPass pass;
  pass.passed = true;
  pass.isSkip = skip;
  // Taken before the index moves on, because ReplayLevel needs the number of the level just
  // passed.
  pass.level = CurModelLevelIndex();
  // Only the level settle screen's modes advance and pay here; the daily,
  // festival, lipstick and endgame settle screens keep their own rules.
  if (!LevelModelConst::SettlesOnLevelScreen(curLevelModelType_)) {
    lastPass_ = pass;
    return lastPass_;
  }
  // Has to be asked before the index advances below, or a replayed level next to the furthest one
  // would look new.
  pass.isNew = !skip && IsFirstPassOfLine();
  // Noted before the payment, so the result holds the balance from before this pass.
  pass.coinsBefore = CurCoinNum();
  // A replayed old level pays nothing, except in the modes that reward every pass.
  pass.paid = !skip && (pass.isNew || LevelModelConst::PaysOnPass(curLevelModelType_));
  if (pass.paid) {
    pass.coins = curPassLvCoin();
    pass.savePortCoins = curPassLvSavePortCoin();
    AddCoin(pass.coins);
    pass.savePortFull = AddSavePortCoin(pass.savePortCoins);
  }
  // Comes after the payment, since AddCoin reports the coins under the current index. On the main
  // line level 7 becomes 8; the furthest level is not touched here.
  SetCurModelLevelIndex(CurModelLevelIndex() + 1);
  CLog::GameModelLog("LevelComplete:" + std::to_string(pass.level) + (pass.isNew ? ":new" : ":replay") +
                     (pass.paid ? ":+" + std::to_string(pass.coins) : ""));
  OnSave();
  lastPass_ = pass;
  return lastPass_;
}

// With the furthest level at 12, playing 12 is a first pass and playing 5 is a replay.
bool LevelControl::IsFirstPassOfLine() const {
  // The ball line keeps its own reached index; the main line's says nothing about it.
  if (curLevelModelType_ == M::StickLevel) {
    const auto* stick = StickLevelControl::I();
    return stick->CurSelectLevelIndex() >= stick->CurMaxLevelIndex();
  }
  return CurLevelIndex() >= CurMaxLevelIndex();
}

// Relies on lastPass_ from LevelComplete; a replayed level does not count as a level-up.
void LevelControl::StartNextLevel() { ExitModel(false, lastPass_.isNew, false); }

// A skipped pass has isNew false, so isSkip is tested too and the skip counts as a level-up on the
// way home.
void LevelControl::BackToHome() { ExitModel(true, lastPass_.isNew || lastPass_.isSkip, false); }

void LevelControl::ReplayLevel() {
  // Passing level 7 moved the index to 8. The furthest level is raised to at least 8 first, then
  // the index goes back to 7, so the next pass compares 7 with 8 and pays nothing. In the reverse
  // order the 8 would be lost. A level not yet passed just starts again.
  if (passedThisLevel_ && curLevelModelType_ == M::NormalModel && lastPass_.level > 0) {
    // The level just passed counts as reached, so playing it again is a replay.
    SetCurMaxLevelIndex(std::max(CurMaxLevelIndex(), CurLevelIndex()));
    SetCurLevelIndex(lastPass_.level);
  }
  ExitModel(false, false, false);
}

// ---------------------------------------------------------------- coins and the pot

int LevelControl::CurCoinNum() const { return Data().coinNum; }

void LevelControl::SetCurCoinNum(int n) {
  if (Data().coinNum == n) return;
  Data().coinNum = n;
  SkinServices()->CheckSkinUnlockRedPoint();
  OnSave();
}

void LevelControl::AddCoin(int n) {
  // Credited first, so the report at the end carries the new balance.
  SetCurCoinNum(CurCoinNum() + n);
  // Every coin gain counts for the tasks and the titles.
  RewardServices()->AddComulCoins(n);
  SkinServices()->AddGetCoinNum(n);
  Ads().ReportItemGet(0, n, CurCoinNum(), CurModelLevelIndex());
}

bool LevelControl::UseCoin(int n) {
  // Too few coins change nothing and give false; having exactly n is enough.
  if (CurCoinNum() < n) return false;
  SetCurCoinNum(CurCoinNum() - n);
  Ads().ReportItemCost(0, n, CurCoinNum(), CurModelLevelIndex());
  return true;
}

int LevelControl::CurSavePortCoinNum() const { return Data().savePortCoin; }
// Caps the pot: with room for 500, adding 20 to 490 leaves 500 and the rest is lost.
void LevelControl::SetCurSavePortCoinNum(int n) { SetField(Data().savePortCoin, std::min(n, savePortFillCoin())); }
// Returns whether the pot is full now, which is also true if it was full before.
bool LevelControl::AddSavePortCoin(int n) {
  SetCurSavePortCoinNum(CurSavePortCoinNum() + n);
  return savePortIsFill();
}
int LevelControl::savePortFillCoin() const { return Settings().savePortFillV; }
bool LevelControl::savePortIsFill() const { return CurSavePortCoinNum() >= savePortFillCoin(); }

void LevelControl::CheckUnlockSavePort() {
  // The pop-up is queued only above the unlock level, not on it. It goes into the queues of both
  // homes, and the unlock flag is not set here.
  if (IsUnlockSavePort() || CurLevelIndex() <= Settings().SavePortUnlockLevel) return;
  Home().AddInPopUI(PopUIType::SavePortUnlockUI);
  Home().AddInPopUI_NHome(PopUIType::SavePortUnlockUI);
}

int LevelControl::curPassLvCoin() const { return curLevelConfig ? curLevelConfig->passCoinNum : 0; }
int LevelControl::curPassLvSavePortCoin() const { return curLevelConfig ? curLevelConfig->savePortCoin : 0; }
// Each cup on the board weighs as much as two moves: 12 moves left and 5 cups give 22.
int LevelControl::curLvGetScore() { return curStep + 2 * (board ? board->CupCount() : 0); }

// ---------------------------------------------------------------- texts

std::string LevelControl::GetComLevelFlg() const {
  static const char* const keys[] = {"ComTex01", "ComTex02", "ComTex03", "ComTex04"};
  // Searches from the last threshold down, which needs them in ascending order. With 0, 5, 10, 20
  // and 12 moves left, index 2 matches and gives ComTex03. A count below all of them, or a match
  // past the fourth, ends in the general text.
  for (int i = static_cast<int>(levelComTypeV.size()) - 1; i >= 0; --i) {
    if (curStep >= levelComTypeV[static_cast<size_t>(i)]) {
      if (i < 4) return LangSource::Get(keys[i]);
      break;
    }
  }
  std::string text = LangSource::Get("GameSettleUI_LevelCom");
  // The text may hold a line break as the two characters backslash and n or as a real one; both
  // become a space, so the result fits on one line.
  for (size_t p = text.find("\\n"); p != std::string::npos; p = text.find("\\n", p)) text.replace(p, 2, " ");
  for (auto& c : text)
    if (c == '\n') c = ' ';
  return text;
}

std::string LevelControl::GetDiffTypeName() const {
  // Only the online mode has a difficulty name, other modes get an empty string. Values outside 1
  // to 3 share the default text.
  if (curLevelModelType_ != M::OnlineTimeLevel || !curLevelConfig) return "";
  switch (curLevelConfig->diffType) {
    case 1: return LangSource::Get("OnlineLevelDiff_m");
    case 2: return LangSource::Get("Home_Diff01");
    case 3: return LangSource::Get("Home_Diff02");
    default: return LangSource::Get("OnlineLevelDiff_e");
  }
}

// ---------------------------------------------------------------- level tables

std::string LevelControl::GetLevelConfigABPath(int type) {
  static const char* const names[] = {
      "LevelAConfig", "LevelBConfig", "LevelCConfig", "LevelDConfig", "LevelEConfig", "LevelFConfig",
      "LevelGConfig", "LevelHConfig", "LevelDStepNumConfig", "LevelUpUpDConfig", "LevelDSConfig",
      "StickModelLevelDConfig", "LevelD1Config", "LevelD2Config", "LevelD3Config", "LevelChallConfig",
      "EndLessLevelConfig", "EndLessLevelBConfig", "OnlineLevelChallConfig", "TrophyLevelChallConfig",
      "EndgameLevelConfig", "StickLevelConfig", "LipstickLevelConfig", "SpuzzleLevelChallConfig"};
  // Types count from 1, so 4 gives names[3], LevelDConfig, and 0 or 25 fall back to that table
  // too. The position in the list is the type number: a new name belongs at the end, with the 24
  // raised.
  const char* name = type >= 1 && type <= 24 ? names[type - 1] : "LevelDConfig";
  return std::string("LeveConfigData/Config/") + name + ".bytes";
}

void LevelControl::ReadLevelConfig(GameFramework::ConfigTable<LevelConfig>* target, const std::string& path,
                                   std::function<void()> done) {
  CLog::Log("ReadLevelConfig:" + path);
  // Can run after this function has returned, depending on the source, so target must stay alive
  // until then. The path and done are captured by value, and done is called even if no text came.
  auto arrived = [target, path, done](std::optional<std::string> text) {
    if (!text) CLog::Warning("配置不存在" + path);
    ReadConfig(target, text);
    if (done) done();
  };
  if (levelTableSource) {
    levelTableSource(path, arrived);
  } else {
    // Without a source the answer is "no text", which empties the table and still calls done.
    arrived(std::nullopt);
  }
}

LevelControl::LevelTableSource LevelControl::BundleLevelTables() {
  return [](const std::string& path, std::function<void(std::optional<std::string>)> done) {
    GameFramework::ResLoadHelper::LoadAsset(path, [done](const GameFramework::ResourcesInfoPtr& info) {
      // A failed load and an asset that is not text both end as nullopt, so the reader handles a
      // single kind of failure.
      auto* text = info ? dynamic_cast<engine::TextAsset*>(info->mainObject()) : nullptr;
      done(text ? std::optional<std::string>(text->text()) : std::nullopt);
    });
  };
}

void LevelControl::ReadConfig(GameFramework::ConfigTable<LevelConfig>* target, const std::optional<std::string>& text) {
  if (!target) return;
  // Cleared before the text is checked, so a missing or unreadable table leaves it empty and not
  // filled with old rows.
  target->Clear();
  if (!text) {
    CLog::Warning("配置不存在");
    return;
  }
  auto rows = GameFramework::ConfigRead::RowsOf<LevelConfig>(*text, '{', "LevelConfig");
  if (!rows) return;
  for (auto& row : *rows) {
    // Copied before the row is moved into the table, as the error text still needs it afterwards.
    // A rejected row is logged and the remaining ones are still read.
    const int key = row.id;
    if (!target->Add(std::move(row))) CLog::Error("表[LevelConfig]中有相同键(" + std::to_string(key) + ")");
  }
}

// ---------------------------------------------------------------- record

LevelData& LevelControl::Data() {
  // The saved record comes first. Otherwise a fresh one is made on first use with the starting
  // coins known at that moment; it lives in the hub and is not written out.
  if (levelManager && levelManager->levelData) return *levelManager->levelData;
  if (!fallback_) fallback_ = LevelData::Fresh(Settings().initCoinNum);
  return *fallback_;
}
// Casts const away because the first read may have to create the fallback record.
const LevelData& LevelControl::Data() const { return const_cast<LevelControl*>(this)->Data(); }

void LevelControl::OnSave() {
  if (levelManager) levelManager->OnSave();
}

int LevelControl::CurLevelIndex() const { return Data().curleveIndex; }
void LevelControl::SetCurLevelIndex(int v) { SetField(Data().curleveIndex, v); }
int LevelControl::CurMaxLevelIndex() const { return Data().curMaxLevelIndex; }
void LevelControl::SetCurMaxLevelIndex(int v) { SetField(Data().curMaxLevelIndex, v); }
bool LevelControl::IsFirstEnterGame() const { return Data().isFirstEnterGame; }
void LevelControl::SetIsFirstEnterGame(bool v) { SetField(Data().isFirstEnterGame, v); }
bool LevelControl::IsHaveShowStickModel() const { return Data().isHaveShowStickModel; }
void LevelControl::SetIsHaveShowStickModel(bool v) { SetField(Data().isHaveShowStickModel, v); }
bool LevelControl::IsUnlockSavePort() const { return Data().isUnlockSavePort; }
void LevelControl::SetIsUnlockSavePort(bool v) { SetField(Data().isUnlockSavePort, v); }
bool LevelControl::IsOncePassLv() const { return Data().isOncePassLv; }
void LevelControl::SetIsOncePassLv(bool v) { SetField(Data().isOncePassLv, v); }
const std::vector<int>& LevelControl::oncePassLv() const { return Data().oncePassLvs; }
bool LevelControl::IsHaveShowOncePassPop() const { return Data().isHaveShowOncePassPop; }
void LevelControl::SetIsHaveShowOncePassPop(bool v) { SetField(Data().isHaveShowOncePassPop, v); }
// Gives out the record's own list, so a direct change is not saved by itself; AddToList and
// RemoveFromList save after changing one.
std::vector<int>& LevelControl::replayAddCupLvs() { return Data().ReplayAddCupLevels; }
bool LevelControl::IsReplayAddCup() {
  // Looks for the active mode's index, which outside the main line differs from CurLevelIndex.
  const int level = CurModelLevelIndex();
  const auto& l = replayAddCupLvs();
  return std::find(l.begin(), l.end(), level) != l.end();
}
// The player's stored choice counts only while quick pass is unlocked, and that in turn needs the
// process switch.
bool LevelControl::IsOpenQuickPassLv() const { return IsAlreadyUnlockPassLv() && Data().isOpenQuickPassLv; }
void LevelControl::SetIsOpenQuickPassLv(bool v) { SetField(Data().isOpenQuickPassLv, v); }
bool LevelControl::IsAlreadyUnlockPassLv() const {
  return LevelProcessSwitches().Get().openQuickPassLv() && Data().isAlreadyUnlockPassLv;
}
void LevelControl::SetIsAlreadyUnlockPassLv(bool v) { SetField(Data().isAlreadyUnlockPassLv, v); }
bool LevelControl::IsComQucikPassGuide() const { return Data().isComQucikPassGuide; }
void LevelControl::SetIsComQucikPassGuide(bool v) { SetField(Data().isComQucikPassGuide, v); }
int LevelControl::CurShinmingLevelGap() const { return Data().curShinmingLevelGap; }
void LevelControl::SetCurShinmingLevelGap(int v) { SetField(Data().curShinmingLevelGap, v); }
// The switch hides the stored flag without clearing it, so the flag shows again when the switch is
// back on.
bool LevelControl::IsAlreadyShinming() const {
  return LevelProcessSwitches().Get().isOpenShinmingLevel() && Data().isAlreadyShinming;
}
void LevelControl::SetIsAlreadyShinming(bool v) { SetField(Data().isAlreadyShinming, v); }
int LevelControl::CurDiamondLevelGap() const { return Data().curDiamondLevelGap; }
void LevelControl::SetCurDiamondLevelGap(int v) { SetField(Data().curDiamondLevelGap, v); }
int LevelControl::CurGoldCoinLevelGap() const { return Data().curGoldCoinLevelGap; }
void LevelControl::SetCurGoldCoinLevelGap(int v) { SetField(Data().curGoldCoinLevelGap, v); }
bool LevelControl::CurIsBlindlessModel() const {
  return LevelProcessSwitches().Get().isOpenBlindlessModel() && Data().curIsBlindlessModel == 1;
}
void LevelControl::SetCurIsBlindlessModel(bool v) {
  // With the switch off the stored value stays as it was, even for a call with false.
  if (!Switches().isOpenBlindlessModel()) return;
  SetField(Data().curIsBlindlessModel, v ? 1 : 0);
}

// Keeps values unique: a duplicate gives false and no save. The list has to belong to the record
// for OnSave to cover the change.
bool LevelControl::AddToList(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) != list.end()) return false;
  list.push_back(value);
  OnSave();
  return true;
}

// Erases the first match only, which is enough for lists filled through AddToList; an absent value
// gives false and no save.
bool LevelControl::RemoveFromList(std::vector<int>& list, int value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return false;
  list.erase(it);
  OnSave();
  return true;
}

}  // namespace Tolvane
