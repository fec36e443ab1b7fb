// The home's count-down texts while the player stays on it: the treasure and
// championship entries follow their activities' ticks, the daily activity's
// is read once a second, and a closed home hears no more ticks.

#include <gtest/gtest.h>

#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"

namespace hometest {
namespace {

struct TickingActivities final : StageActivities {
  int box = 90, champ = 7200, daily = 3600;
  bool TreasureBoxShow() override { return true; }
  std::string TreasureTimeCount() override { return std::to_string(box / 60) + ":" + std::to_string(box % 60); }
  bool ChampIsOpenAcitivityFunc() override { return true; }
  bool ChampionshipRunning() override { return true; }
  int ChampCurShowTimeCount() override { return champ; }
  int DairlyCurTimeDown() override { return daily; }
};

class HomeCountdowns : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    auto a = std::make_unique<TickingActivities>();
    tick = a.get();
    tick->dairlyUnlocked = true;
    ActivityServices().Install(std::move(a));
    auto& p = ProcessControl::I()->curProcessData;
    p.isOpenChampionship = true;
    p.isOpenDairlyModel = true;
    NormalTimeHelper::moduleSource = [this] { return &time; };
  }
  void TearDown() override {
    NormalTimeHelper::moduleSource = nullptr;
    HomeStage::TearDown();
  }
  void Seconds(int n) {
    // The timers run on the frames' engine time.
    for (int i = 0; i < n * 70; ++i) {
      Frames(1);
      time.Update(1.0f / 60, 1.0f / 60);
    }
  }
  GameFramework::TimeModule time;
  std::string Shown(const char* outlet) { return TextOf(*home, outlet); }
  TickingActivities* tick = nullptr;
  std::shared_ptr<UI::MainMenu::HomeMenuUI> home;
};

TEST_F(HomeCountdowns, TheEntriesTimersTickWhileThePlayerStaysOnTheHome) {
  home = OpenHub();
  ASSERT_NE(home, nullptr);
  Frames(30);
  EXPECT_EQ(Shown("texTreasureTime"), "1:30");
  const std::string champAtOpen = Shown("texChampionshipT");
  const std::string dailyAtOpen = Shown("texDairlyTime");
  ASSERT_FALSE(champAtOpen.empty());

  tick->box = 89;
  GameFramework::MsgDispatcher::SendMessage(GlobalEventType::RefreshBoxTimeShow);
  EXPECT_EQ(Shown("texTreasureTime"), "1:29");
  tick->champ = 3600;
  GameFramework::MsgDispatcher::SendMessage(GlobalEventType::RefreshChampionTShow);
  EXPECT_NE(Shown("texChampionshipT"), champAtOpen);
  // The daily activity counts down on its own; the home looks each second.
  tick->daily = 60;
  Seconds(1);
  EXPECT_NE(Shown("texDairlyTime"), dailyAtOpen);
#ifdef TOLVANE_WITH_SDL
  testsupport::ShootUi(testsupport::ShotPath("home-shots", "home-countdowns.png"));
#endif

  // Once closed and gone, the ticks reach nothing of it.
  ui->CloseForName("HomeMenuUI");
  home.reset();
  Frames(5);
  GameFramework::MsgDispatcher::SendMessage(GlobalEventType::RefreshBoxTimeShow);
  GameFramework::MsgDispatcher::SendMessage(GlobalEventType::RefreshChampionTShow);
  Seconds(2);
}

}  // namespace
}  // namespace hometest
