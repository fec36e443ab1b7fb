/*
 * Answers what the rest of the game asks about activities by passing each question to the feature
 * that owns it. The dated modes, the daily mode and the offers are reached through their controls'
 * I(), the windows and races through the static functions of WindowAnswers and RaceAnswers. What
 * is added on the way is small: plain ints become skin kinds, offers without an instance get a
 * neutral answer, and a few calls join two steps. ActivitiesInstall::Install sets up the features
 * first and then puts this owner into the ActivityServices seam.
 */
#include "game/meta/activities/ActivitiesOwner.h"

#include "game/foundation/services/ActivityServices.h"
#include "game/meta/activities/dated/DatedScreens.h"
#include "ui/core/UIModule.h"
#include "game/startup/process/ProcessControl.h"
#include "game/meta/activities/dated/DatedInstall.h"
#include "game/meta/activities/dated/DragonYearActivity.h"
#include "game/meta/activities/dated/EveryChallLevelCrtl.h"
#include "game/meta/activities/dated/TrophyLevelCtrl.h"
#include "game/meta/activities/race/RaceAnswers.h"
#include "game/meta/activities/windows/WindowAnswers.h"
#include "game/meta/rewards/offers/OnlineRewardControl.h"
#include "game/meta/rewards/offers/SpecialGiftUIControl.h"
#include "game/meta/rewards/offers/WheelEvDayRewardControl.h"
#include "game/meta/puzzles/online/DairlyLevelControl.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"

namespace Tolvane {

ActivitiesOwner::ActivitiesOwner() = default;
ActivitiesOwner::~ActivitiesOwner() = default;

// --- Dated modes and festivals.

namespace {
// These accessors dereference I() on every call and keep no pointer. They make no HasInstance
// test, unlike the special gift, online reward and wheel answers further down.
EveryChallLevelCrtl& Every() { return *EveryChallLevelCrtl::I(); }
TrophyLevelCtrl& Trophy() { return *TrophyLevelCtrl::I(); }
DragonYearActivityControl& Dragon() { return *DragonYearActivityControl::I(); }
// Copies by position, so the order of the three numbers in the array has to match the order of
// DataInfo's first members.
DataInfo Day(const std::array<int, 3>& d) { return {d[0], d[1], d[2]}; }
}  // namespace

bool ActivitiesOwner::EveryChallIsAreadyUnlock() { return Every().IsAreadyUnlock(); }
int ActivitiesOwner::EveryChallCurShowLevelPro() { return Every().GetCurShowLevelPro(); }
bool ActivitiesOwner::EveryChallCurLevelIsCom() { return Every().CurLevelIsCom(); }
void ActivitiesOwner::EveryChallEnterModel() { Every().EnterModel(); }
// Returned by value: a caller may change its copy without touching the control's stages.
std::vector<int> ActivitiesOwner::EveryChallRewardStage() { return Every().rewardStage; }
bool ActivitiesOwner::EveryChallHasRedPoint() { return Every().HasRedPoint(); }
void ActivitiesOwner::EveryChallSetIsAreadyUnlock(bool on) { Every().SetIsAreadyUnlock(on); }
void ActivitiesOwner::EveryChallCheckModelUnlock() { Every().CheckModelUnlock(); }
void ActivitiesOwner::EveryChallLevelCom() { Every().LevelCom(); }
// Gives the same value as EveryChallCurShowLevelPro, since both ask the control's one method.
int ActivitiesOwner::GetCurShowLevelPro() { return Every().GetCurShowLevelPro(); }
int ActivitiesOwner::maxShowPro() { return Every().maxShowPro(); }
void ActivitiesOwner::CheckCurBoxIsGet_GameSettle() { Every().CheckCurBoxIsGet_GameSettle(); }
bool ActivitiesOwner::TrophyIsAreadyUnlock() { return Trophy().IsAreadyUnlock(); }
bool ActivitiesOwner::TrophyIsInGuiding() { return Trophy().isInGuiding; }
DataInfo ActivitiesOwner::TrophyCurSelectData() { return Trophy().curSelectData; }
// Writes the field directly, with no test of the date here. A caller that needs to know whether
// the day is open asks TrophyCheckeDayUnlock itself.
void ActivitiesOwner::TrophySetCurSelectData(DataInfo d) { Trophy().curSelectData = d; }
DataInfo ActivitiesOwner::TrophyMinDateTime() { return Trophy().minDateTime; }
bool ActivitiesOwner::TrophyIsComData(DataInfo d) { return Trophy().IsComData(d); }
bool ActivitiesOwner::TrophyCheckeDayUnlock(DataInfo d) { return Trophy().CheckeDayUnlock(d); }
void ActivitiesOwner::TrophyUpdateSelectData(int year, int month) { Trophy().UpdateSelectData(year, month); }
void ActivitiesOwner::TrophyUpdateCurSelectData() { Trophy().UpdateCurSelectData(); }
void ActivitiesOwner::TrophyEnterModel() { Trophy().EnterModel(); }
void ActivitiesOwner::TrophyComOneLevel() { Trophy().ComOneLevel(); }
void ActivitiesOwner::TrophyCheckUnlock() { Trophy().CheckUnlock(); }
bool ActivitiesOwner::DragonIsInAct() { return Dragon().IsInAct(); }
int ActivitiesOwner::DragonGoldCoinNum() { return Dragon().GoldCoinNum(); }
std::vector<int> ActivitiesOwner::DragonRewardList() { return Dragon().rewardList; }
DataInfo ActivitiesOwner::DragonStartDate() { return Day(Dragon().StartDate); }
DataInfo ActivitiesOwner::DragonEndDate() { return Day(Dragon().EndDate); }
bool ActivitiesOwner::DragonHaveCanUnlockSkinReward() { return Dragon().HaveCanUnlockSkinReward(); }
// The price comes from the process control's skin parameters, not from the festival's control, so
// it follows the running configuration.
int ActivitiesOwner::DragonRewardPrice(int rewardId) { return ProcessControl::I()->GetSkinUnlockParam(rewardId); }
bool ActivitiesOwner::DragonRewardOwned(int rewardId) { return Dragon().RewardOwned(rewardId); }
bool ActivitiesOwner::DragonExchange(int rewardId) {
  // The skin bought is celebrated on its unlock pop-up.
  return Dragon().Exchange(rewardId, [](NewSkinConst::SkinType kind, int resIndex) {
    // With no running screens the pop-up is skipped, and the exchange still returns its own
    // result. The kind is cast to int before it goes into std::any, because the reader must
    // any_cast to exactly the stored type.
    if (auto* ui = DatedScreens::Running())
      ui->Open("Tolvane.UI.MainMenu", "UnlockUI", {std::any(static_cast<int>(kind)), std::any(resIndex)});
  });
}
void ActivitiesOwner::DragonStartTryOutSkin(int kind) {
  // 0 means the cup skin and every other value the background, so 1 and 5 both start a background
  // try-out.
  Dragon().StartTryOutSkin(kind == 0 ? DragonYearActivityControl::Kind::Cup : DragonYearActivityControl::Kind::Bg);
}
void ActivitiesOwner::DragonContinueTryOutSkin(int kind, long long ms) {
  Dragon().ContinueTryOutSkin(kind == 0 ? DragonYearActivityControl::Kind::Cup : DragonYearActivityControl::Kind::Bg, ms);
}
void ActivitiesOwner::DragonShowTryUIInfo() { Dragon().ShowTryUIInfo(); }
void ActivitiesOwner::DragonCheckTryoutStartSkin() { Dragon().CheckTryoutStartSkin(); }
// Outside the festival the second call is not made, so nothing is opened and the answer is false.
bool ActivitiesOwner::DragonOpenNextTryOut() { return Dragon().IsInAct() && Dragon().OpenNextTryOut(); }
void ActivitiesOwner::DragonYearAfterNewLevel() {
  Dragon().RefreshTryOutLevelGap();
  Dragon().CheckActicityUnlock();
}
namespace {
// Has no value for an unknown kind: anything but 0 becomes Bg. Callers that must leave other kinds
// alone therefore test for 0 or 1 before converting.
DragonYearActivityControl::Kind TryKind(int kind) {
  return kind == 0 ? DragonYearActivityControl::Kind::Cup : DragonYearActivityControl::Kind::Bg;
}
}  // namespace
bool ActivitiesOwner::DragonIsOpen() { return Dragon().ActivityIsOpen; }
int ActivitiesOwner::DragonTryoutSkinId(int kind) {
  // 0 gives the cup skin's id, 1 the background's. Any other kind, say 2, gives 0.
  return kind == 0 ? Dragon().tryOutCupSkinID : kind == 1 ? Dragon().tryOutBgSkinID : 0;
}
// The range test comes first, so a kind of 2 is answered with false and never reaches TryKind,
// which would have turned it into Bg.
bool ActivitiesOwner::DragonSkinIsTryout(int kind) { return (kind == 0 || kind == 1) && Dragon().CheckSkinIsTryout(TryKind(kind)); }
bool ActivitiesOwner::DragonSkinIsTryoutId(int skinId) { return Dragon().CheckSkinIsTryoutId(skinId); }
int ActivitiesOwner::DragonTryoutSeconds(int kind) {
  // The same mapping as for the skin ids: 0 reads the cup's count, 1 the background's, and other
  // kinds report 0.
  return kind == 0 ? Dragon().tryCupSkinTimeCount : kind == 1 ? Dragon().tryBgSkinTimeCount : 0;
}
int ActivitiesOwner::DragonAfterTryoutSkinId(int kind) { return Dragon().AfterTryoutSkinId(TryKind(kind)); }
void ActivitiesOwner::DragonTryoutOver(int kind) {
  // Other kinds are ignored; without the test, a kind of 2 would end the background's try-out.
  if (kind == 0 || kind == 1) Dragon().TryoutOver(TryKind(kind));
}
void ActivitiesOwner::DragonRecordAfterTrySkinID(int kind, int skinId) {
  // Guarded in the same way, so an unknown kind cannot overwrite the skin recorded for the
  // background.
  if (kind == 0 || kind == 1) Dragon().RecordAfterTrySkinID(TryKind(kind), skinId);
}
void ActivitiesOwner::DragonCheckTryoutSkinOver() { Dragon().CheckTryoutSkinOver(); }
int ActivitiesOwner::ShowGoldLevelGap() { return Dragon().showGoldLevelGap; }


// --- Level windows and treasures.
void ActivitiesOwner::StartActivityLevel() { WindowAnswers::StartActivityLevel(); }
void ActivitiesOwner::TakeOverOldHomeLevelData() { WindowAnswers::TakeOverOldHomeLevelData(); }
void ActivitiesOwner::CheckEndActivityLevel() { WindowAnswers::CheckEndActivityLevel(); }
// Joins the championship check with the key and box check, so a caller needs one call for both
// groups.
void ActivitiesOwner::CheckCompetitionUnlocks() {
  RaceAnswers::CheckChampionship();
  WindowAnswers::CheckKeyAndBoxUnlock();
}
bool ActivitiesOwner::NewTreasureIsCanOpenBox() { return WindowAnswers::NewTreasureIsCanOpenBox(); }
bool ActivitiesOwner::TreasureBoxShow() { return WindowAnswers::TreasureBoxShow(); }
std::string ActivitiesOwner::TreasureTimeCount() { return WindowAnswers::TreasureTimeCount(); }
LevelMarkActivity ActivitiesOwner::Treasure() { return WindowAnswers::Treasure(); }
LevelMarkActivity ActivitiesOwner::Gift() { return WindowAnswers::Gift(); }
int ActivitiesOwner::TreasureCurTimeCount() { return WindowAnswers::TreasureCurTimeCount(); }
void ActivitiesOwner::HomeCheckWindows() {
  WindowAnswers::HomeCheckWindows();
  // The result is dropped here; a caller that needs it uses RaceCheckShow below, which runs the
  // same check and returns it.
  RaceAnswers::RaceCheckShow();
}
void ActivitiesOwner::HoldKeyAndBoxFor(int levelIndex) { WindowAnswers::HoldKeyAndBoxFor(levelIndex); }

// --- Race and championship.
LevelMarkActivity ActivitiesOwner::Race() { return RaceAnswers::Race(); }
bool ActivitiesOwner::RaceCheckShow() { return RaceAnswers::RaceCheckShow(); }
std::vector<ChampionJoint> ActivitiesOwner::RaceJoints() { return RaceAnswers::RaceJoints(); }
bool ActivitiesOwner::ChampIsOpenAcitivityFunc() { return RaceAnswers::ChampIsOpenAcitivityFunc(); }
int ActivitiesOwner::ChampCurShowTimeCount() { return RaceAnswers::ChampCurShowTimeCount(); }
std::vector<ChampionJoint> ActivitiesOwner::ChampJoints() { return RaceAnswers::ChampJoints(); }
bool ActivitiesOwner::ChampionshipRunning() { return RaceAnswers::ChampionshipRunning(); }

// --- Offers.
bool ActivitiesOwner::SpecialGiftIsStart() {
  // Without an instance the answer is false and I() is not called.
  if (!SpecialGiftUIControl::HasInstance()) return false;
  // This question is not a plain read: each call first runs the control's activity check, and
  // isStart is read after it so that the answer includes what the check changed.
  SpecialGiftUIControl::I()->CheckActivity();
  return SpecialGiftUIControl::I()->isStart();
}
int ActivitiesOwner::SpecialGiftCurTimeCount() {
  // A result of 0 also covers the case of no instance, so it does not by itself show that a
  // countdown has ended.
  return SpecialGiftUIControl::HasInstance() ? SpecialGiftUIControl::I()->CurTimeCount() : 0;
}
bool ActivitiesOwner::OnlineRewardShow() {
  // The instance test must stay on the left: the short circuit keeps I() from being called when
  // there is no control.
  return OnlineRewardControl::HasInstance() && OnlineRewardControl::I()->EntryShown();
}
bool ActivitiesOwner::OnlineRewardCanGet() {
  return OnlineRewardControl::HasInstance() && OnlineRewardControl::I()->CheckHaveRewardGet();
}
int ActivitiesOwner::OnlineRewardNextSeconds() {
  // 0 when the control has no instance, so callers need no test of their own.
  return OnlineRewardControl::HasInstance() ? OnlineRewardControl::I()->GetNextStageGapTime() : 0;
}
CollectOffer ActivitiesOwner::GoldCoinCollect() {
  const auto& d = Dragon();
  // Filled by position: coins collected, coins needed, then the smallest and largest amount for a
  // video. CollectOffer's members have to stay in this order.
  return {d.getGlodCoinNum, d.getGlodNeedCoin, d.minGoldNumByAD, d.maxGoldNumByAD};
}
void ActivitiesOwner::DragonAddGoldCoin(int n) { Dragon().AddGoldCoinNum(n); }
int ActivitiesOwner::DragonGoldByVideo() {
  // The amount is drawn once and kept, so the number returned for display is the number credited:
  // a draw of 30 adds 30 and returns 30. A second draw for the return value could differ.
  const int n = Dragon().GetRandomGlodNumByAD();
  Dragon().AddGoldCoinNum(n);
  return n;
}
int ActivitiesOwner::WheelEntrySeconds() {
  return WheelEvDayRewardControl::HasInstance() ? WheelEvDayRewardControl::I()->EntrySeconds() : 0;
}

// --- Daily.
namespace {
DairlyLevelControl& Daily() { return *DairlyLevelControl::I(); }
}  // namespace
DairlyState ActivitiesOwner::DairlyCurDairlyState() { return Daily().curDairlyState(); }
// The unlock pop-up still keeps its own mark (while the mode is switched on):
// either shows the entry.
bool ActivitiesOwner::DairlyIsAlreadyUnlock() {
  // The control is asked first and is enough alone. If it says no, the pop-up's record counts only
  // while isOpenDairlyModel is on: a recorded unlock gives true with the switch on and false with
  // it off.
  return Daily().IsAlreadyUnlock() ||
         (ProcessControl::I()->curProcessData.isOpenDairlyModel && DailyUnlockRecord::IsAlreadyUnlock());
}
int ActivitiesOwner::DairlyCurTimeDown() { return Daily().CurTimeDown(); }
int ActivitiesOwner::DairlyLevelNum() { return Daily().LevelNum(); }
int ActivitiesOwner::DairlyCurLevelIndex() { return Daily().CurLevelIndex(); }
bool ActivitiesOwner::DairlyLevelIsCom() { return Daily().LevelIsCom(); }
void ActivitiesOwner::DairlyEnterModel() { Daily().EnterModel(); }
void ActivitiesOwner::DairlyResetAcitivity() { Daily().ResetAcitivity(); }
void ActivitiesOwner::DairlySetIsAlreadyUnlock(bool on) { Daily().SetIsAlreadyUnlock(on); }
void ActivitiesOwner::DairlyUnlockDairlyModel() { Daily().UnlockDairlyModel(); }

// The features register before the owner goes into the seam, so code that reaches this owner
// through ActivityServices finds those steps already done. The seam then owns the object.
void ActivitiesInstall::Install() {
  DatedInstall::Install();
  WindowAnswers::Register();
  RaceAnswers::Register();
  ActivityServices().Install(std::make_unique<ActivitiesOwner>());
}

}  // namespace Tolvane
