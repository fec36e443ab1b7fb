/*
 * Gives the board's views their way into level control, passing each request to the hub, the
 * boosters, the endless factory or the lipstick mode. It stores nothing itself, so answers reflect
 * the state at the time of the call. InitLevel opens a level by putting the view board on the hub
 * and copying the hub's choices to the view controllers. During play the views report steps and
 * completed levels through here, and the undo booster keeps the step list.
 */
#include "game/level/LevelBoardServices.h"

#include <algorithm>

#include "framework/CLog.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/stick/CupStickControl.h"
#include "game/level/CupCtrlBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelModelType.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/LipstickLevelControl.h"

namespace Tolvane {

namespace {
LevelControl& Hub() { return *LevelControl::I(); }
bool Has(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }
}  // namespace

LevelModelType LevelBoardServices::CurModel() { return Hub().CurLevelModelType(); }
const LevelConfig* LevelBoardServices::CurLevelRow() { return Hub().curLevelConfig; }
int LevelBoardServices::CurModelLevelIndex() { return Hub().CurModelLevelIndex(); }

// The order matters: the board is on the hub before the hub prepares the level, and the tube path
// and the stick flag are copied after that, so the views get this level's values.
// CupCtrlBoard::AddEmptyCup later spawns from the same path.
void LevelBoardServices::InitLevel() {
  // The board with views is the one being loaded.
  Hub().board = &CupCtrlBoard::Instance();
  Hub().InitLevel();
  MainFunProps::Instance().OnLevelStart();
  if (CupCtrl::HasInstance()) CupCtrl::Instance().cupItem_ABPath = Hub().cupItem_ABPath;
  // The ball board plays when the hub entered the ball line.
  CupStickControl::Instance().isInModel = Hub().stickInModel;
}

bool LevelBoardServices::LevelLoadCom() { return Hub().levelLoadCom; }
void LevelBoardServices::SetLevelLoadCom(bool on) {
  Hub().levelLoadCom = on;
  // Logs the finished load only, not the clearing of the flag.
  if (on) GameFramework::CLog::GameModelLog("levelLoadCom");
}
bool LevelBoardServices::NormalHaveRecord() { return NormalLevelControl::I()->haveRecord; }
void LevelBoardServices::ClearNormalHaveRecord() { NormalLevelControl::I()->haveRecord = false; }
// Returns a copy, so editing it leaves the saved strings as they are.
std::vector<std::string> LevelBoardServices::NormalLevelDataStr() { return NormalLevelControl::I()->levelDataStr; }
// Rewrites the caller's strings in place, so pass a copy of anything that must stay unchanged.
void LevelBoardServices::LevelDataMix(std::vector<std::string>& waters) { Hub().LevelDataMix(waters); }
int LevelBoardServices::LevelColorMix(int colorId) { return Hub().LevelColorMix(colorId); }
void LevelBoardServices::IsShinmingLevel(const std::vector<std::string>& waters) { Hub().IsShinmingLevel(waters); }
void LevelBoardServices::CheckIsDiamondLevel() { Hub().CheckIsDiamondLevel(); }
void LevelBoardServices::CheckIsGoldCoinLevel() { Hub().CheckIsGoldCoinLevel(); }
bool LevelBoardServices::CurIsDiamondLevel() { return Hub().curIsDiamondLevel; }
bool LevelBoardServices::CurIsGoldCoinLevel() { return Hub().curIsGoldCoinLevel; }
bool LevelBoardServices::RewardAlreadyGot(int levelIndex) {
  const auto& d = Hub().Data();
  // Only a gold coin level looks in the gold coin list. Every other level is looked up in the
  // diamond list, even one that holds no reward, so ask for the level kind first.
  return Hub().curIsGoldCoinLevel ? Has(d.alGetGoldCoinLevelIndexs, levelIndex) : Has(d.alGetDiamongLevelIndexs, levelIndex);
}
void LevelBoardServices::RecordAlGetDiamond() { Hub().RecordAlGetDiamond(); }
void LevelBoardServices::RecordAlGetGoldCoin() { Hub().RecordAlGetGoldCoin(); }
bool LevelBoardServices::CurIsMaskLevel() { return Hub().CurIsMaskLevel(); }
bool LevelBoardServices::CurIsBlindlessModel() { return Hub().CurIsBlindlessModel(); }
std::vector<int> LevelBoardServices::CurShinmingColorIds() { return Hub().curShinmingColorIds; }

// Gives 0, 1 or 2, from the same two conditions under which CoreLevelBoard::LoadLevel adds its
// tubes. The two places must agree, or the boards would differ in tube count on a restart.
int LevelBoardServices::ExtraTubesInLastRow() {
  int extra = 0;
  if (auto* add = MainFunProps::Instance().addCup.get(); add && add->UsedOnThisLevel()) ++extra;
  if (Hub().IsReplayAddCup()) ++extra;
  return extra;
}

void LevelBoardServices::StepOperate(int delta) { Hub().StepOperate(delta); }
// The same count CoreLevelBoard::Pour keeps: a step made while the tip is in use is left out.
void LevelBoardServices::AddStepNoItem() {
  auto* tip = MainFunProps::Instance().tip.get();
  if (!(tip && tip->isUsing)) ++Hub().step_NoItemNum;
}
void LevelBoardServices::StopTimeLevelCount() { Hub().StopTimeLevelCount(); }
std::string LevelBoardServices::GetComLevelFlg() { return Hub().GetComLevelFlg(); }
// Completes the level first and then names the settle screen, for the mode the hub reports after
// completion.
std::string LevelBoardServices::LevelComplete() {
  Hub().LevelComplete();
  return LevelModelConst::SettleScreen(Hub().CurLevelModelType());
}
bool LevelBoardServices::IsOpenQuickPassLv() { return Hub().IsOpenQuickPassLv(); }
bool LevelBoardServices::StartQuickPass() { return Hub().startQuickPass; }
void LevelBoardServices::SetStartQuickPass(bool on) { Hub().startQuickPass = on; }

// CreateAll has to come first, since revo is used without a null test. The pour type arrives as a
// plain int and is cast unchecked, so it must be a PushWaterType value.
void LevelBoardServices::RecodeCupStep(int from, int to, int count, int colorId, int pourType, int flag) {
  auto& props = MainFunProps::Instance();
  props.CreateAll();
  props.revo->RecodeCupStep(from, to, count, colorId, static_cast<PushWaterType>(pourType), flag);
}

// A reference has to point at something, so the boosters are created here, whereas
// LevelBoardHost::CupStepRecords can answer null.
const std::vector<std::string>& LevelBoardServices::CupStepRecords() {
  auto& props = MainFunProps::Instance();
  props.CreateAll();
  return props.revo->cupStepRecoder();
}

void LevelBoardServices::ClearCupStepRecords() {
  // No booster means no steps to clear, so none is created for this.
  if (auto* revo = MainFunProps::Instance().revo.get()) revo->ClearSteps();
}

// With a pool, the pool decides when done runs. Without one, done is called at once with null, so
// every callback passed here must accept a null object.
void LevelBoardServices::Spawn(const std::string& path, std::function<void(engine::GameObject*)> done) {
  if (Hub().poolSpawn) {
    Hub().poolSpawn(path, std::move(done));
  } else if (done) {
    done(nullptr);
  }
}
void LevelBoardServices::UnSpawn(engine::GameObject* go) {
  // Without a pool hook the object is left untouched, neither hidden nor destroyed.
  if (Hub().poolUnSpawn) Hub().poolUnSpawn(go);
}
// Null when the hub has no root hook, so callers must test the result.
engine::RectTransform* LevelBoardServices::UIRootRect() { return Hub().uiRootRect ? Hub().uiRootRect() : nullptr; }

// This and the endless calls below go straight to the factory without testing the mode; whether
// endless play is on is for the caller to ask here.
bool LevelBoardServices::EndlessInModelState() { return EndlessLevelFactory::Instance().isInModelState(); }
bool LevelBoardServices::EndlessCheckIsNeedRefreshDoub() { return EndlessLevelFactory::Instance().CheckIsNeedRefreshDoub(); }
std::string LevelBoardServices::EndlessGetNextLevelData() { return EndlessLevelFactory::Instance().GetNextLevelData(); }
int LevelBoardServices::EndlessCupWaterNum() { return EndlessLevelFactory::Instance().curCupWaterNum(); }
std::vector<int> LevelBoardServices::EndlessCups() { return EndlessLevelFactory::Instance().Cups(); }
void LevelBoardServices::EndlessSaveCurLevelCups() { EndlessLevelFactory::Instance().SaveCurLevelCups(); }
void LevelBoardServices::EndlessAddComCupNum(int n) { EndlessLevelFactory::Instance().AddComCupNum(n); }
void LevelBoardServices::EndlessSetReRanking(bool on) { EndlessLevelFactory::Instance().isReRanking = on; }
bool LevelBoardServices::EndlessNextIsMaskModel() { return EndlessLevelFactory::Instance().nextIsMaskModel(); }
void LevelBoardServices::StepCorrect(int fromRecord, int tubeIndex) {
  auto& props = MainFunProps::Instance();
  // Needed before revo is used, as in RecodeCupStep.
  props.CreateAll();
  props.revo->StepCorrect(fromRecord, tubeIndex);
}
std::vector<std::string> LevelBoardServices::LipstickLevelDataStr() {
  auto* lip = LevelControl::I()->Mode(LevelModelType::LipstickLevel);
  // The cast gives null both for a missing mode and for one of another type. Together with a null
  // data pointer, these cases all return an empty list, which a caller cannot tell from a saved
  // list without entries.
  auto* mode = dynamic_cast<LipstickLevelControl*>(lip);
  return mode && mode->LevelDataStr() ? *mode->LevelDataStr() : std::vector<std::string>{};
}
void LevelBoardServices::LipstickSaveCurLevelCups() {
  // Without a lipstick mode there is nothing to save and the call does nothing.
  if (auto* mode = dynamic_cast<LipstickLevelControl*>(LevelControl::I()->Mode(LevelModelType::LipstickLevel)))
    mode->SaveCurLevelCups();
}
bool LevelBoardServices::LipstickIsInModelState() {
  auto* mode = LevelControl::I()->Mode(LevelModelType::LipstickLevel);
  // The flag belongs to the base mode type, so no cast is needed; a missing mode counts as not
  // active.
  return mode && mode->isInModelState;
}

}  // namespace Tolvane
