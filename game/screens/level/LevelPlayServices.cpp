/*
 * Gives the level screens one interface to the running level, so they need not know the level
 * classes. LevelPlayServices returns a seam whose default, Unset, gives harmless answers.
 * HubLevelPlayServices does the real work, mostly by passing calls to LevelControl and the endless
 * factory, with the endgame, stick and booster classes behind a few methods. It keeps no state of
 * its own: each answer is read from those objects at the time of the call.
 */
#include "game/screens/level/LevelPlayServices.h"

#include "game/foundation/util/ExtesionMethod.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelModeBase.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/LevelLoader.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/SpecialLevelModeBase.h"
#include "game/level/modes/StickLevelControl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {
namespace {

// No level hub: no level is loaded, nothing moves, nothing is paid.
struct Unset final : ILevelPlayServices {
  // A value below zero, so "no level" differs from a level that has run out of moves at 0.
  int curStep() override { return -1; }
  void SetCurStep(int) override {}
  bool levelLoadCom() override { return false; }
  LevelModelType levelModel() override { return LevelModelType::None; }
  void GameRelive() override {}
  void GameFail() override {}
  int CurCoinNum() override { return 0; }
  // Payment is refused, so a caller such as GameReliveUI::OnReliveCoin hands out nothing.
  bool UseCoin(int) override { return false; }
  void StartTimeLevelCount(int) override {}
  void StopTimeLevelCount() override {}
  int curTimeLevelCount() override { return 0; }
  void InitStepData() override {}
  void ResetTimeLevelCount() override {}
  void ExitModel(bool, bool, bool) override {}
  std::string GetStepTexShow() override { return ""; }
  // Levels count from 1 here, the same floor that JumpToLevel applies.
  int CurLevelIndex() override { return 1; }
  bool isEndlessActive() override { return false; }
  bool endlessTimeLimit() override { return false; }
  void ResetRank() override {}
  void RestartModel() override {}
  int CurRestartTimes() override { return 0; }
  void StartPopGameSettleCor() override {}
  void AddLevelTimeCount() override {}
  void SetNoWayIsShow(bool) override {}
  int endlessComCupNum() override { return 0; }
  bool isReRanking() override { return false; }
  void ClearReRanking() override {}
  void AddOneCup(bool) override {}
  void TapUseDirect() override {}
  int GetReplayProp() override { return 2; }
  int ClickRestartNum() override { return 0; }
  void SetClickRestartNum(int) override {}
  void CheckIsUnlockQuickPass() override {}
  bool CheckQuickPassLvGuide() override { return false; }
  bool IsAlreadyUnlockPassLv() override { return false; }
  bool IsComQucikPassGuide() override { return false; }
  void SetIsComQucikPassGuide(bool) override {}
  void RecodeCurRestartNum() override {}
  void SetIsOncePassLv(bool) override {}
  void AddRestartReplay() override {}
  bool CheckIsShowSkip() override { return false; }
  void SkipLevel() override {}
  int curLevelConfigType() override { return 0; }
  std::vector<int> LostActivityKinds() override { return {}; }
  ModeTitle GetModeTitle() override { return {}; }
  bool IsLevelUpUpLevel() override { return false; }
  int levelUpUpAnimT() override { return 0; }
  bool IsAtMaxLevel() override { return false; }
  void JumpToLevel(int, bool) override {}
};

}  // namespace

GameFramework::Seam<ILevelPlayServices>& LevelPlayServices() {
  // A function-local static is built on the first call, so code that runs during static
  // initialisation, in whatever order, still finds a ready seam.
  static GameFramework::Seam<ILevelPlayServices> s("LevelPlayServices", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane

namespace Tolvane {

namespace {
// The pointer is used unchecked: the hub must exist before a method that goes through here is
// called. Unset covers the time without one.
LevelControl& Hub() { return *LevelControl::I(); }
}  // namespace

int HubLevelPlayServices::curStep() { return Hub().curStep; }
// A plain write to the counter with no redraw; the caller refreshes the screen, as
// GameReliveUI::ApplyRelive does.
void HubLevelPlayServices::SetCurStep(int steps) { Hub().curStep = steps; }
bool HubLevelPlayServices::levelLoadCom() { return Hub().levelLoadCom; }
LevelModelType HubLevelPlayServices::levelModel() { return Hub().CurLevelModelType(); }
void HubLevelPlayServices::GameRelive() { Hub().GameRelive(); }
void HubLevelPlayServices::GameFail() { Hub().GameFail(); }
int HubLevelPlayServices::CurCoinNum() { return Hub().CurCoinNum(); }
// The result says whether the coins were taken; callers must give nothing on false.
bool HubLevelPlayServices::UseCoin(int coins) { return Hub().UseCoin(coins); }
void HubLevelPlayServices::StartTimeLevelCount(int seconds) { Hub().StartTimeLevelCount(seconds); }
void HubLevelPlayServices::StopTimeLevelCount() { Hub().StopTimeLevelCount(); }
// Levels without a time limit report 0, whatever the hub's counter still holds.
int HubLevelPlayServices::curTimeLevelCount() { return Hub().curIsTimeLimtLevel ? Hub().curTimeLevelCount : 0; }
void HubLevelPlayServices::InitStepData() { Hub().InitStepData(); }
void HubLevelPlayServices::ResetTimeLevelCount() { Hub().ResetTimeLevelCount(); }
void HubLevelPlayServices::ExitModel(bool backHome, bool levelUp, bool toPage) {
  Hub().ExitModel(backHome, levelUp, toPage);
}
std::string HubLevelPlayServices::GetStepTexShow() { return Hub().GetStepTexShow(); }
int HubLevelPlayServices::CurLevelIndex() { return Hub().CurLevelIndex(); }
int HubLevelPlayServices::ClickRestartNum() { return Hub().ClickRestartNum; }
void HubLevelPlayServices::SetClickRestartNum(int n) { Hub().ClickRestartNum = n; }
void HubLevelPlayServices::CheckIsUnlockQuickPass() { Hub().CheckIsUnlockQuickPass(); }
bool HubLevelPlayServices::CheckQuickPassLvGuide() { return Hub().CheckQuickPassLvGuide(); }
bool HubLevelPlayServices::IsAlreadyUnlockPassLv() { return Hub().IsAlreadyUnlockPassLv(); }
bool HubLevelPlayServices::IsComQucikPassGuide() { return Hub().IsComQucikPassGuide(); }
void HubLevelPlayServices::SetIsComQucikPassGuide(bool done) { Hub().SetIsComQucikPassGuide(done); }
namespace {
EndlessLevelFactory& Endless() { return EndlessLevelFactory::Instance(); }
}  // namespace

// The run's level stays on screen while it settles: no dead-end pop-up then.
bool HubLevelPlayServices::isEndlessActive() {
  // The mode alone is not enough; the factory must also have an active level.
  return Hub().CurLevelModelType() == LevelModelType::EndlessTimeLevel && Endless().Active() != nullptr;
}
bool HubLevelPlayServices::endlessTimeLimit() {
  // Tells only which kind of endless run is set, not whether one is being played; isEndlessActive
  // answers that.
  return Endless().curEndlessType() != static_cast<int>(CurEndlessType::NoLimit);
}
void HubLevelPlayServices::ResetRank() { Endless().ResetRank(); }
void HubLevelPlayServices::RestartModel() { Endless().RestartModel(); }
int HubLevelPlayServices::CurRestartTimes() { return Endless().CurRestartTimes(); }
void HubLevelPlayServices::StartPopGameSettleCor() { Endless().StartPopGameSettleCor(); }
void HubLevelPlayServices::AddLevelTimeCount() { Endless().AddLevelTimeCount(); }
// Passes the dead-end flag to whichever of the two modes is in play. The checks are independent,
// and a normal level matches neither, so the call does nothing there.
void HubLevelPlayServices::SetNoWayIsShow(bool shown) {
  if (isEndlessActive()) Endless().SetNoWayIsShow(shown);
  // HasInstance comes first, so I() is not used while the endgame controller does not exist.
  if (EndgameLevelContrl::HasInstance() && EndgameLevelContrl::I()->isInModelState)
    EndgameLevelContrl::I()->noWayIsShow = shown;
}
int HubLevelPlayServices::endlessComCupNum() { return Endless().curComCupNum(); }
// Reading leaves the flag set; a caller that has acted on it must call ClearReRanking, or the next
// reader sees it again.
bool HubLevelPlayServices::isReRanking() { return EndlessLevelFactory::Instance().isReRanking; }
void HubLevelPlayServices::ClearReRanking() { EndlessLevelFactory::Instance().isReRanking = false; }

void HubLevelPlayServices::AddOneCup(bool deadReplay) {
  auto& props = MainFunProps::Instance();
  // The boosters have to be created before addCup is used, because the pointer is followed without
  // a check.
  props.CreateAll();
  props.addCup->AddOneCup(deadReplay);
}

void HubLevelPlayServices::TapUseDirect() {
  auto& props = MainFunProps::Instance();
  props.CreateAll();
  // A granted use costs nothing and reports no cost.
  props.tap->UseDirect(1, false);
}

void HubLevelPlayServices::RecodeCurRestartNum() { Hub().RecodeCurRestartNum(); }
void HubLevelPlayServices::SetIsOncePassLv(bool once) { Hub().SetIsOncePassLv(once); }
void HubLevelPlayServices::AddRestartReplay() { Hub().AddRestartReplay(); }
bool HubLevelPlayServices::CheckIsShowSkip() { return Hub().CheckIsShowSkip(); }
void HubLevelPlayServices::SkipLevel() { Hub().SkipLevel(); }
int HubLevelPlayServices::curLevelConfigType() { return ProcessControl::I()->curLevelConfigType(); }

// Lists the activities whose mode is being played. The two festivals also need their switch in the
// process data, while the online-time activity depends on its mode alone. In a normal level the
// list is empty, as it is from Unset.
std::vector<int> HubLevelPlayServices::LostActivityKinds() {
  const auto& d = ProcessControl::I()->curProcessData;
  auto inMode = [](LevelModelType t) {
    auto* m = Hub().Mode(t);
    // A mode the hub does not have counts as not being played.
    return m && m->isInModelState;
  };
  std::vector<int> kinds;
  if (d.isOpenNewYearActivity && inMode(LevelModelType::NewYearLevel))
    kinds.push_back(static_cast<int>(ActivityLevelType::NewYearActivity));
  if (d.isOpenValentineActivity && inMode(LevelModelType::ValentineLevel))
    kinds.push_back(static_cast<int>(ActivityLevelType::ValentineActivity));
  if (inMode(LevelModelType::OnlineTimeLevel)) kinds.push_back(static_cast<int>(ActivityLevelType::OnlineTimeActivity));
  return kinds;
}

// Collects in one go what the title of any mode may need. Parts whose source is absent keep the
// defaults of ModeTitle, so the reader picks the fields that fit the current mode.
ModeTitle HubLevelPlayServices::GetModeTitle() {
  auto& hub = Hub();
  ModeTitle t;
  t.diffName = hub.GetDiffTypeName();
  // The cast gives null for an ordinary mode and for a missing one alike, so the festival name and
  // step count are filled only in festival levels.
  if (auto* festival = dynamic_cast<SpecialLevelModeBase*>(hub.Mode(hub.CurLevelModelType()))) {
    t.levelName = festival->GetLevelName();
    if (const auto* row = hub.GetCurLevelConfig()) t.modeComStepNum = row->comStepNum;
  }
  if (EndgameLevelContrl::HasInstance()) t.endgameLevelIndex = EndgameLevelContrl::I()->CurSelectLevelIndex();
  auto& endless = Endless();
  const bool noLimit = endless.curEndlessType() == static_cast<int>(CurEndlessType::NoLimit);
  // An unlimited run takes its count from CulComCupNum, the other kinds from curComCupNum.
  t.endlessCount = noLimit ? endless.CulComCupNum() : endless.curComCupNum();
  t.endlessRecord = endless.MaxComCupNum();
  t.endlessTimeCount = endless.curLevelTimeCount();
  // Both the board control and its loader must exist; before a board is set up the needed count
  // keeps its default.
  if (CupCtrl::HasInstance() && CupCtrl::Instance().levelLoader) t.needComCups = CupCtrl::Instance().levelLoader->curNeedComCups;
  t.comCups = hub.CurLevelcomCupNum();
  return t;
}

bool HubLevelPlayServices::IsLevelUpUpLevel() {
  const auto* row = Hub().GetCurLevelConfig();
  // Only the value 1 marks such a level; any other value, or no row at all, gives false.
  return row && row->isLevelUpUp == 1;
}
int HubLevelPlayServices::levelUpUpAnimT() { return Hub().levelUpUpAnimT; }
// Also true beyond the last level: with a maximum of 50, both 50 and 51 count and 49 does not.
bool HubLevelPlayServices::IsAtMaxLevel() { return Hub().CurLevelIndex() >= Hub().CurMaxLevelIndex(); }

// Moves to a level by leaving the mode and entering it again, on the ball line or the normal one.
void HubLevelPlayServices::JumpToLevel(int index, bool ballLine) {
  // Low numbers are raised to 1, so -3, 0 and 1 all mean level 1 and 2 stays 2. There is no upper
  // limit here.
  const int level = index < 2 ? 1 : index;
  auto* mode = ballLine ? static_cast<LevelModeBase*>(StickLevelControl::I()) : Hub().Mode(LevelModelType::NormalModel);
  // Checked before the level number is stored, so a missing mode leaves the saved position as it
  // was.
  if (!mode) return;
  if (ballLine)
    StickLevelControl::I()->SetCurSelectLevelIndex(level);
  else
    Hub().SetCurLevelIndex(level);
  // The new number is already set at this point, so EnterModel starts with it; entering first
  // would start with the old one.
  mode->ExitModel(false, false);
  mode->EnterModel();
}

int HubLevelPlayServices::GetReplayProp() { return LevelControl::I()->GetReplayProp(); }

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LevelPlayServices(), true);
}  // namespace

}  // namespace Tolvane
