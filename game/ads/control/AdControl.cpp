/*
 * Decides when interstitials, banners and the rating prompt appear, and keeps the counters behind
 * those decisions. OnInit loads the online configs and level thresholds; the later calls test game
 * mode, input and config before they ask for an ad. Separate pacings run side by side: settled
 * levels, elapsed time, pours, filled tubes in a level and filled tubes in endless mode. The tube
 * count takes two steps, a Check method that raises a flag and a Show method that acts on it.
 * Counters live in the ADManager data, or in an unsaved substitute if there is no manager.
 */
#include "game/ads/control/AdControl.h"

#include <limits>

#include "framework/CLog.h"
#include "framework/TimeHelper.h"
#include "framework/text/StringTools.h"
#include "game/ads/data/ADManager.h"
#include "game/ads/services/AdGame.h"
#include "game/ads/services/AdSdk.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/util/UtilityWays.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
std::string Fmt(const std::string& text, const std::vector<std::string>& args) {
  return GameFramework::Tools::StringTools::Format(text, args);
}
std::string S(long long v) { return std::to_string(v); }
}  // namespace

AdControl::AdControl() = default;
AdControl::~AdControl() = default;

// --- initialisation ---

void AdControl::OnInit() {
  auto& game = AdGame();
  haveShowQyxGamingInsertControlData = false;
  insertADOnlineConfigData = OnLineConfigFactory::GetOnLineConfigData<InsertADOnlineConfig>();
  aDOnlineConfigData = OnLineConfigFactory::GetOnLineConfigData<ADOnlineConfig>();
  if (game.IsGooglePlatform() && aDOnlineConfigData->isOpenRestartInsertAD) game.SetOpenRestartPop();
  // Has to run before the thresholds are copied below, or the override would not reach
  // insertAdShowLevel. It has an effect only if the online config is open.
  if (game.CurLevelConfigType() == 10) aDOnlineConfigData->insertADShowLevel = 2;  // LevelUpUpDConfig
  qyxGamingInsertControlData = OnLineConfigFactory::GetOnLineConfigData<QyxGamingInsertControl>();
  qyxTimingInsertControlData = OnLineConfigFactory::GetOnLineConfigData<QyxTimingInsertControl>();
  qyxEndlessInsertControlData = OnLineConfigFactory::GetOnLineConfigData<QyxEndlessInsertControl>();
  adManager = GameFramework::DataManagerPool::Instance().GetModel<ADManager>();
  const AdSettings s = game.Settings();
  // The three thresholds switch together: all from the online config when it is open, otherwise
  // all from the local settings.
  if (aDOnlineConfigData->isOpen) {
    insertAdShowLevel = aDOnlineConfigData->insertADShowLevel;
    evaluateShowLevel = aDOnlineConfigData->evaluateShowLevel;
    bannerShowLevel = aDOnlineConfigData->bannerShowLevel;
  } else {
    insertAdShowLevel = s.InsertAdShowLevel;
    evaluateShowLevel = s.EvaluateShowLevel;
    bannerShowLevel = s.BannerShowLevel;
  }
  raceLvActivityName = s.RaceLvActivityName;
  treasureLvActivityName = s.TresureActivityName;
  newYearActivityName = s.NewYearActivityName;
  valentineActivityName = s.ValentineActivityName;
  achiActivityName = s.ArchiActivityName;
  championshipName = s.ChampionshipName;
  specialGiftName = s.SpecialGiftName;
  DeadReplayName = s.DeadReplayName;
  h5GameGuidanceName = s.H5GameGuidance;
  h5EnterGameByGuideName = s.EnterH5GameByGuide;
  h5EnterGameName = s.EnterH5Game;
  OnlineActivityName = s.TimeLimitedActivityName;
  // Comes after the configs are loaded, because it reads two of them.
  SharePlayScreenSettings();
}

void AdControl::OnDispose() { ResetInstance(); }

// A missing config is passed on as closed with a need of 0, so the call also works before OnInit.
// It must be repeated whenever the tube-count config is replaced.
void AdControl::SharePlayScreenSettings() {
  const bool open = qyxGamingInsertControlData && qyxGamingInsertControlData->isOpen;
  const int need = qyxGamingInsertControlData ? qyxGamingInsertControlData->needInlvComCupNum : 0;
  AdGame().SharePlayScreenSettings(open, need, aDOnlineConfigData && aDOnlineConfigData->isOpenRestartInsertAD);
}

// Gives the manager from OnInit or, without one, a substitute made on first use with saveToLocal
// off, so callers need no null test. The const_cast is there because the const getters may be the
// first to need it.
ADManager& AdControl::Counters() const {
  if (adManager) return *adManager;
  auto& self = const_cast<AdControl&>(*this);
  if (!self.ownCounters_) {
    self.ownCounters_ = std::make_unique<ADManager>();
    self.ownCounters_->saveToLocal = false;
    self.ownCounters_->data = ADData{};
  }
  return *self.ownCounters_;
}

// True means the interstitial must be held back. Off the Google platform a missing event system
// does not matter and the answer is false.
bool AdControl::InputGuard() const { return AdGame().IsGooglePlatform() && AdGame().EventSystemIsNull(); }
bool AdControl::PauseFlag() const { return AdGame().IsGooglePlatform(); }

// --- saved counters ---

#define TOLVANE_AD_COUNTER(Getter, Setter, Type, field)      \
  Type AdControl::Getter() const {                           \
    auto& m = Counters();                                    \
    return m.data ? m.data->field : Type{};                  \
  }                                                          \
  void AdControl::Setter(Type v) {                           \
    auto& m = Counters();                                    \
    if (!m.data) m.data = ADData{};                          \
    if (m.data->field == v) return;                          \
    m.data->field = v;                                       \
    m.SaveChanged();                                         \
  }
// Each line generates a getter and a setter for one field. Without data the getter gives 0 and the
// setter creates the data first. Setting the value already held returns before SaveChanged, so it
// causes no save. The level start counter is written by hand below because its setter does more.
TOLVANE_AD_COUNTER(CulLevelNumInGS, SetCulLevelNumInGS, int, culLevelNumHaveGS)
TOLVANE_AD_COUNTER(CulComCupNum, SetCulComCupNum, int, culComCupNum)
TOLVANE_AD_COUNTER(ShowEvLevel, SetShowEvLevel, int, showEvLevel)
TOLVANE_AD_COUNTER(GetDayLimitTimeSpam, SetGetDayLimitTimeSpam, std::int64_t, getDayLimitTimeSpam)
#undef TOLVANE_AD_COUNTER

int AdControl::CulLevelNumStart() const {
  auto& m = Counters();
  return m.data ? m.data->culLevelNumHaveStart : 0;
}

void AdControl::SetCulLevelNumStart(int v) {
  // Outside the normal mode the counter stays as it is, and a reset to 0 is ignored as well.
  if (!AdGame().IsNormalModel()) return;
  auto& m = Counters();
  if (!m.data) m.data = ADData{};
  if (m.data->culLevelNumHaveStart == v) return;
  m.data->culLevelNumHaveStart = v;
  // Both gaps are updated on each real change of the counter, the reset to 0 after an ad included.
  if (qyxGamingInsertControlData) qyxGamingInsertControlData->UpdateShowInsertADGap();
  if (qyxTimingInsertControlData) qyxTimingInsertControlData->UpdateShowInsertADGap();
  m.SaveChanged();
}

// --- banner ---

void AdControl::ShowBanner() {
  if (AdGame().IsVideoStickModel()) return;
  // Compares the maximum level index, not the current one, so replaying an early level does not
  // remove the banner. The threshold level itself already counts.
  if (AdGame().CurMaxLevelIndex() >= bannerShowLevel) AdSdk().ShowBanner(1, true);
}

void AdControl::HideBanner() {
  CLog::AdsLog("隐藏横幅广告");
  AdSdk().HideBanner();
}

// --- settle and restart ---

void AdControl::ShowInsertAD(bool restart, bool skip) {
  if (AdGame().IsVideoStickModel() || InputGuard() || !aDOnlineConfigData) return;
  // An open restart interstitial skips both the level threshold and the settle counter. If it is
  // closed, a restart goes on to the settle pacing like any other call.
  if (restart && aDOnlineConfigData->isOpenRestartInsertAD) {
    if (!AdGame().IsReleaseVersion()) AdGame().DebugEventSystem();
    AdSdk().ShowInterstNew(aDOnlineConfigData->key, PauseFlag());
    CLog::AdsLog("显示重玩插屏");
    return;
  }
  if (!skip && AdGame().CurMaxLevelIndex() >= insertAdShowLevel) ShowSettleInsertAD();
}

void AdControl::ShowSettleInsertAD() {
  if (AdGame().IsVideoStickModel() || !aDOnlineConfigData) return;
  // Runs first because showInsertGap is read just below.
  aDOnlineConfigData->UpdateShowInsertADGap();
  const int count = CulLevelNumInGS();
  // -1 means due at once. With a gap of 3 and a count of 0, two levels raise the count to 2, and
  // at the third 2 + 1 >= 3 shows the ad.
  const bool due = count == -1 || count + 1 >= aDOnlineConfigData->showInsertGap;
  if (!due) {
    SetCulLevelNumInGS(count + 1);
    CLog::AdsLog("当前插屏累积关卡：" + S(count + 1));
    return;
  }
  // Reset before the rating is tried, so a rating prompt uses up this turn too.
  SetCulLevelNumInGS(0);
  // At exactly the rating level, off the Google platform, a true result takes the place of the
  // interstitial; after false the interstitial still follows.
  if (AdGame().CurLevelIndex() == evaluateShowLevel && !AdGame().IsGooglePlatform() && ShowEvaluate()) return;
  if (!AdGame().IsReleaseVersion()) AdGame().DebugEventSystem();
  AdSdk().ShowInterstNew(aDOnlineConfigData->key, PauseFlag());
  CLog::AdsLog("显示结算插屏");
}

// --- rating pacing ---

bool AdControl::ShowEvaluate() {
  auto& game = AdGame();
  // Returns true although no prompt is shown, unlike the other early exits.
  if (game.IsVideoStickModel()) return true;
  if (!game.IsNormalModel()) return false;
  // The larger index counts, so replaying an early level does not fall back below the threshold.
  const int index = std::max(game.CurLevelIndex(), game.CurMaxLevelIndex());
  if (game.IsUseApplicationGame()) return false;
  if (index < evaluateShowLevel) return false;
  const std::int64_t now = UtilityWays::Instance().GetCurTimeSpan();
  // Exactly at the threshold the prompt is requested directly; above it, the day stamp and the
  // counter below space the requests.
  if (index > evaluateShowLevel) {
    const std::int64_t stamp = GetDayLimitTimeSpam();
    // Nothing is stored yet, so this moment becomes the stamp and counting can begin on a later
    // day.
    if (stamp <= 0) {
      SetGetDayLimitTimeSpam(now);
      return false;
    }
    using GameFramework::TimeHelper;
    const auto today = TimeHelper::ToDateTime(now).Date();
    const auto stampDay = TimeHelper::ToDateTime(stamp).Date();
    // 86400000 is the number of milliseconds in a day; the result is used for the log line only.
    const auto days = (today.ms - stampDay.ms) / 86400000;
    CLog::AdsLog(Fmt("ShowEvaluate：跨天累积:{0}:{1}:{2}",
                     {TimeHelper::FullDateTime(stampDay), TimeHelper::FullDateTime(stampDay.AddDays(1)), S(days)}));
    // Still on the day of the stamp, so progress goes back to 0.
    if (!(today > stampDay)) {
      SetShowEvLevel(0);
      CLog::AdsLog("ShowEvaluate：当天累积进度清0");
      return false;
    }
    bool isOver = false;
    // Too long after the stamp, the stamp is moved to yesterday and progress set to 1, so a long
    // break counts as one step and the next call today is already past the stamp day.
    if (!UtilityWays::Instance().CheckCurDayInDuring_newYear(stampDay, stampDay.AddDays(2), isOver)) {
      CLog::AdsLog("ShowEvaluate：跨多天矫正1");
      SetGetDayLimitTimeSpam(TimeHelper::ToTimestampLong(today.AddDays(-1)));
      SetShowEvLevel(1);
      return false;
    }
    SetShowEvLevel(ShowEvLevel() + 1);
    CLog::AdsLog(Fmt("ShowEvaluate：跨天累积:{0}", {S(ShowEvLevel())}));
    // Each call that gets this far adds one; the first two stop here and the third goes on to the
    // prompt.
    if (ShowEvLevel() < 3) return false;
    SetShowEvLevel(0);
  }
  SetShowEvLevel(0);
  const bool shown = AdSdk().ShowEvaluate_M();
  CLog::AdsLog(Fmt("显示评价:{0}:进度清0", {shown ? "True" : "False"}));
  // Renewed whether or not the prompt appeared, so the spacing starts again from today either way.
  SetGetDayLimitTimeSpam(now);
  return shown;
}

// --- interstitial by time ---

void AdControl::Updata(float, float realElapse) {
  // At -1 the clock stands still; ShowCupComInsertADByTime takes that value as due at once and
  // starts the clock at 0 after the ad.
  if (!insertADOnlineConfigData || !insertADOnlineConfigData->isOpen || lastSpT == -1.0f) return;
  const float max = std::numeric_limits<float>::max();
  // The limit is tested by subtraction because the sum itself could overflow; the clock then stays
  // at the largest float.
  lastSpT = realElapse > 0 && lastSpT > max - realElapse ? max : lastSpT + realElapse;
}

void AdControl::ShowCupComInsertADByTime() {
  auto& game = AdGame();
  if (!game.IsNormalModel() || InputGuard() || game.IsGuideAniming()) return;
  if (!insertADOnlineConfigData || !insertADOnlineConfigData->isOpen) return;
  if (game.CurMaxLevelIndex() < insertAdShowLevel) return;
  // With showInsertT at 90, a clock of 89.5 shows nothing, while 90.2 shows the ad and goes back
  // to 0.
  if (lastSpT == -1.0f || lastSpT >= insertADOnlineConfigData->showInsertT) {
    AdSdk().ShowTimerInterst(insertADOnlineConfigData->key, PauseFlag());
    CLog::AdsLog("显示每隔一段时间完成试管定时插屏");
    lastSpT = 0;
  }
}

// --- pour count ---

void AdControl::ShowQyxTimingInsertControlInsertAD() {
  auto& game = AdGame();
  if (!game.IsNormalModel() || InputGuard() || game.IsGuideAniming()) return;
  if (!qyxTimingInsertControlData || !qyxTimingInsertControlData->IsCanShowInsert()) return;
  const int pours = game.CountedPours();
  // Tested for equality, so the ad belongs to one exact pour count and is not made up for at a
  // higher one.
  if (pours != qyxTimingInsertControlData->needInlvStepNum) return;
  AdSdk().ShowTimerInterst(qyxTimingInsertControlData->key, PauseFlag());
  CLog::AdsLog(Fmt("显示定时插屏——按操作步数:{0}:{1}", {S(pours), S(qyxTimingInsertControlData->needInlvStepNum)}));
  // Replaces the count that has just matched, so the same pour does not bring a second ad.
  game.SetCountedPours(-1);
}

// --- tube count ---

void AdControl::CheckShowQyxGamingInsertControlInsertAD() {
  if (!qyxGamingInsertControlData || !qyxGamingInsertControlData->isOpen) return;
  auto& game = AdGame();
  const int n = game.CurComFillCup();
  const int need = qyxGamingInsertControlData->needInlvComCupNum;
  // With a need of 3, a count of 2 leaves the flag down and 3 raises it. At 4 a raised flag is
  // kept, but one already used by the Show method is not raised again.
  if (n < need || !isShowQyxGamingInsertControlInsertAD) {
    CLog::AdsLog(Fmt("CheckShowQyxGamingInsertControlInsertAD:{0}", {S(n)}));
    isShowQyxGamingInsertControlInsertAD = n == need;
  }
  // Once the count reaches the number of tubes the level needs, the flag is dropped, so the reward
  // panel does not open on the last one.
  if (n == game.CurNeedComCups()) isShowQyxGamingInsertControlInsertAD = false;
  game.ShowComCupPro(n);
}

void AdControl::ShowQyxGamingInsertControlInsertAD() {
  auto& game = AdGame();
  if (haveShowQyxGamingInsertControlData || !game.IsNormalModel() || InputGuard() || !qyxGamingInsertControlData)
    return;
  // Set before the conditions below, so a level gets one decision even when no panel opens.
  // LevelStarts clears it.
  if (isShowQyxGamingInsertControlInsertAD) haveShowQyxGamingInsertControlData = true;
  const int coins = game.Settings().insertRewardCoin;
  // The start count must exceed the gap: with a gap of 2 the ad needs a count of 3.
  if (!game.IsGuideAniming() && qyxGamingInsertControlData->IsCanShowInsert() &&
      CulLevelNumStart() > qyxGamingInsertControlData->showInsertGap) {
    if (isShowQyxGamingInsertControlInsertAD) {
      isShowQyxGamingInsertControlInsertAD = false;
      game.OpenNComCupRewardUI(qyxGamingInsertControlData->key, coins);
      // Spacing starts again only after a panel with the ad key was opened, not after one without
      // it.
      SetCulLevelNumStart(0);
    }
    // Also reached with the flag down, when there is nothing to open yet.
    return;
  }
  if (isShowQyxGamingInsertControlInsertAD) {
    // No ad is due, yet the panel may still open without the config's key if CheckIsShowPro
    // agrees. The flag is cleared in both cases.
    if (game.CheckIsShowPro()) game.OpenNComCupRewardUI("", coins);
    isShowQyxGamingInsertControlInsertAD = false;
  }
}

// --- endless ---

void AdControl::ShowQyxEndlessInsertInsertAD() {
  auto& game = AdGame();
  if (!game.EndlessInMode()) return;
  // Counted before the checks, so tubes filled while an ad is held back still bring the next one
  // closer.
  SetCulComCupNum(CulComCupNum() + 1);
  if (InputGuard() || game.IsGuideAniming() || !qyxEndlessInsertControlData ||
      !qyxEndlessInsertControlData->isCanShowInsert())
    return;
  // With perInsertCon at 5 the fifth tube opens the panel; if that one was held back, the next
  // allowed call does.
  if (CulComCupNum() < qyxEndlessInsertControlData->perInsertCon) return;
  game.OpenComCupRewardUI(qyxEndlessInsertControlData->key, game.Settings().endlessInsertCoin);
  CLog::AdsLog(Fmt("显示定时插屏——无尽按完成试管数:{0}:{1}",
                   {S(CulComCupNum()), S(qyxEndlessInsertControlData->perInsertCon)}));
  // Comes after the log line, which prints the count that was reached.
  SetCulComCupNum(0);
}

void AdControl::SetQyxGamingInsertControlInsertADValue_GM(const std::string& value) {
  QyxGamingInsertControl reader(value);
  reader.ReadConfig();
  // The reader ends with this method, so the config it parsed is moved out; the call below then
  // passes the new values to the play screen.
  qyxGamingInsertControlData = std::move(reader.configData);
  SharePlayScreenSettings();
}

}  // namespace Tolvane
