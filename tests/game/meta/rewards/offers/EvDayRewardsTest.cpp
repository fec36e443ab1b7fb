// The every-day rewards' owners over their saved records, the game's tables,
// an injected clock and the engine timer: the wheel's day, spins and entry
// countdown, and the cards' day.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>

#include "framework/services/TestResets.h"
#include "engine/core/Time.h"
#include "framework/GameFrameEntry.h"
#include "framework/LocalClock.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/level/LevelControlHubServices.h"
#include "game/meta/rewards/offers/EvDayRewardCtrl.h"
#include "game/meta/rewards/offers/WheelEvDayRewardControl.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

using namespace Tolvane;
using GameFramework::LocalClock;
using GameFramework::LocalDateTime;

class EvDayRewardsTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LocalClock::SetSource([this] { return LocalDateTime{nowMs}; });
    NormalTimeHelper::moduleSource = [this] { return &time; };
    UtilityHelper::SetUIModule(&uiModule);
    // The home is asked whether it is open; it is not.
    GameFramework::GameFrameEntry::RegisterModuleType<GameFramework::UIModule>();
    LevelHubServices().Install(std::make_unique<LevelControlHubServices>());
    HomeLevelServices().Install(std::make_unique<NoHomeLevel>());
    // The wheel's flow: its timer and entry run only there.
    flow.evdayRewardModel = 2;
    ProcessControl::I()->curDyProcessConfig = &flow;
    RegisterWheelEvDayRewardDataManager();
    RegisterEvDayRewardDataManager();
    Restart();
  }
  void TearDown() override {
    if (WheelEvDayRewardControl::HasInstance()) Wheel().OnDispose();
    if (EvDayRewardCtrl::HasInstance()) Cards().OnDispose();
    NormalTimeHelper::moduleSource = nullptr;
    GameFramework::TestResets::Run("UtilityHelper");
    LocalClock::SetSource(nullptr);
    ProcessControl::I()->curDyProcessConfig = nullptr;
    LevelTest::TearDown();
    engine::Time::Reset();
  }
  WheelEvDayRewardControl& Wheel() { return *WheelEvDayRewardControl::I(); }
  EvDayRewardCtrl& Cards() { return *EvDayRewardCtrl::I(); }
  void StartControls() {
    Wheel().OnInit();
    Cards().OnInit();
  }
  // The process ends with a save, is away a while and starts again.
  void RestartGame(int awaySeconds) {
    GameFramework::DataManagerPool::Instance().SaveData();
    Wheel().OnDispose();
    Cards().OnDispose();
    nowMs += awaySeconds * 1000LL;
    Restart();
    StartControls();
  }
  void Seconds(int n) {
    for (int i = 0; i < n * 4; ++i) {
      engine::Time::Advance(0.25);
      time.Update(0.25f, 0.25f);
    }
  }
  static bool Queued(HomePopUI t) {
    const auto& q = HomeMenuUICtrl::Instance().popUITypes;
    return std::find(q.begin(), q.end(), static_cast<int>(t)) != q.end();
  }
  static int WheelSize() {
    const auto& n = ConfigMgr::Instance().settingConfig->wheelRewardNum;
    return std::accumulate(n.begin(), n.end(), 0);
  }

  std::int64_t nowMs = LocalDateTime::FromCivil(2026, 12, 30, 10, 0, 0).ms;
  static constexpr int kDay = 24 * 3600;
  GameFramework::TimeModule time;
  GameFramework::UIModule uiModule;
  ProcessDyConfig flow;
};

TEST_F(EvDayRewardsTest, NothingOnTheFirstDayThenOnePopUpEachNewDay) {
  StartControls();
  EXPECT_FALSE(Wheel().CheckOpenWheelEvDayRewardUI());
  EXPECT_FALSE(Cards().CheckOpenEvDayRewardUI());
  EXPECT_TRUE(HomeMenuUICtrl::Instance().popUITypes.empty());

  RestartGame(kDay);
  EXPECT_TRUE(Wheel().CheckOpenWheelEvDayRewardUI());
  EXPECT_TRUE(Queued(HomePopUI::WheelEvDayReward));
  EXPECT_EQ(static_cast<int>(Wheel().curRewardDatas().size()), WheelSize());
  EXPECT_EQ(Wheel().IsCanFreeGet(), ConfigMgr::Instance().settingConfig->wheelFreeCount);
  EXPECT_EQ(Wheel().CanVideoGetCount(), ConfigMgr::Instance().settingConfig->wheelVideoCount);
  // A later check of the same run draws no new wheel.
  const auto ids = Wheel().Data()->wheelRewards;
  EXPECT_TRUE(Wheel().CheckOpenWheelEvDayRewardUI());
  EXPECT_EQ(Wheel().Data()->wheelRewards, ids);

  EXPECT_TRUE(Cards().CheckOpenEvDayRewardUI());
  EXPECT_TRUE(Queued(HomePopUI::EvDayReward));
  // The first pick paid marks the day as used.
  const int coins = hub().CurCoinNum();
  ComRewardData pick;
  pick.RewardType = 0;
  pick.RewardNum = 25;
  Cards().GetCurGifts({pick});
  EXPECT_EQ(hub().CurCoinNum(), coins + 25);
  EXPECT_FALSE(Cards().CheckOpenEvDayRewardUI());
  // The cards check on their own every few seconds of play.
  HomeMenuUICtrl::Instance().popUITypes.clear();
  nowMs += kDay * 1000LL;
  Seconds(2);
  EXPECT_FALSE(Queued(HomePopUI::EvDayReward));
  Seconds(3);
  EXPECT_TRUE(Queued(HomePopUI::EvDayReward));
}

TEST_F(EvDayRewardsTest, TheFreeSpinStartsTheEntryCountdownWhichRunsInTheBackgroundToo) {
  StartControls();
  RestartGame(kDay);
  ASSERT_TRUE(Wheel().CheckOpenWheelEvDayRewardUI());
  EXPECT_EQ(Wheel().EntrySeconds(), 0) << "no entry before the free spin";
  const int coins = hub().CurCoinNum();
  WheelComRewardData prize = DefaultWheelPrize();
  Wheel().GetCurGift(&prize, true);
  EXPECT_EQ(hub().CurCoinNum(), coins + 100);
  const int show = ConfigMgr::Instance().settingConfig->wheelShowT * 60;
  EXPECT_EQ(Wheel().CurTimeCount(), show);
  EXPECT_EQ(Wheel().IsCanFreeGet(), 0);
  EXPECT_FALSE(Wheel().CheckOpenWheelEvDayRewardUI()) << "the day is used";
  Seconds(2);
  EXPECT_EQ(Wheel().EntrySeconds(), show - 2);

  // 90 s away cut the countdown by 90.
  GameFramework::MsgDispatcher::SendMessage("GamePause", {true});
  nowMs += 90 * 1000;
  GameFramework::MsgDispatcher::SendMessage("GamePause", {false});
  EXPECT_EQ(Wheel().CurTimeCount(), show - 92);
  // A video spin uses a video spin and keeps the countdown.
  Wheel().GetCurGift(&prize, false);
  EXPECT_EQ(Wheel().CanVideoGetCount(), ConfigMgr::Instance().settingConfig->wheelVideoCount - 1);
  EXPECT_EQ(Wheel().CurTimeCount(), show - 92);

  // Closed for ten minutes: the wheel comes back with the same prizes and less time.
  const auto ids = Wheel().Data()->wheelRewards;
  RestartGame(600);
  EXPECT_EQ(Wheel().CurTimeCount(), show - 692);
  ASSERT_EQ(Wheel().curRewardDatas().size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Wheel().curRewardDatas()[i].RewardId, ids[i]);

  // At midnight the entry ends at once.
  nowMs = LocalDateTime::FromCivil(2027, 1, 1, 0, 0, 1).ms;
  Seconds(1);
  EXPECT_EQ(Wheel().CurTimeCount(), 0);
  EXPECT_EQ(Wheel().EntrySeconds(), 0);
}

// A damaged record is kept aside, starts fresh with today's reward still to
// take, and is saved from then on (the day taken is remembered).
TEST_F(EvDayRewardsTest, AnUnreadableSaveIsKeptAndTheRewardStartsFreshWithTodayToTake) {
  struct Case {
    const char* key;
    std::function<bool()> open;
    std::function<void()> take;  // takes today's reward, when the case checks that the day sticks
  };
  const Case cases[] = {
      {"WheelEvDayRewardManager", [this] { return Wheel().CheckOpenWheelEvDayRewardUI(); },
       nullptr},
      {"EvDayRewardMgr", [this] { return Cards().CheckOpenEvDayRewardUI(); },
       [this] { Cards().GetCurGifts({}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    StartControls();
    GameFramework::DataManagerPool::Instance().SaveData();
    Wheel().OnDispose();
    Cards().OnDispose();
    WriteSaved(c.key, "{not json");
    nowMs += kDay * 1000LL;
    Restart();
    StartControls();
    EXPECT_TRUE(c.open()) << "today's reward is still to take";
    if (c.take) c.take();
    GameFramework::DataManagerPool::Instance().SaveData();
    EXPECT_NE(ReadSaved(c.key), "{not json") << "the fresh record is saved";
    EXPECT_TRUE(std::filesystem::exists(SaveFile(c.key) + ".damaged")) << "the damaged text is kept first";
    if (c.take) {
      RestartGame(60);
      EXPECT_FALSE(c.open()) << "the day taken survives a restart";
    }
    if (WheelEvDayRewardControl::HasInstance()) Wheel().OnDispose();
    if (EvDayRewardCtrl::HasInstance()) Cards().OnDispose();
    HomeMenuUICtrl::Instance().popUITypes.clear();
  }
}

}  // namespace
