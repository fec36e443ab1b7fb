// The daily challenge's entry screen: its bar and markers, phases, and the
// hub's daily entry opening it.
#include "tests/game/screens/home/HomeStage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/home/DairlyChallLevelUI.h"
#include "framework/TimeModule.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/startup/process/ProcessControl.h"

namespace hometest {
namespace {

// Markers are spread evenly with the first level at 0 and the last at the bar's full width, so x
// is w * (stage - 1) / (n - 1): stage 3 of 5 on 500 gives 2/4 * 500 = 250. A single level has no
// gap to divide by and sits at the end, 400 of 400.
TEST(DailyChallBar, MarkersSitWhereTheBarReachesTheirLevelAndTheFillFollowsTheCurrentLevel) {
  struct Marker {
    float w;
    int stage, n;
    float x;
  } markers[] = {{500, 1, 5, 0}, {500, 5, 5, 500}, {500, 3, 5, 250}, {400, 2, 3, 200}, {400, 1, 1, 400}};
  for (const auto& m : markers)
    EXPECT_FLOAT_EQ(DarilyChallLevelUICtrl::MarkerX(m.w, m.stage, m.n), m.x) << m.stage << "/" << m.n;
  // The fill picture may start left of the markers and be wider than their track, so its share is
  // (x + marker) / fillW: level 3 of 5 gives (10 + 250) / 520. The last level, one past it and an
  // empty list fill the bar fully, where the plain sum for 5 of 5 would stop at 510 / 520.
  struct Fill {
    int cur, n;
    float w, x, fillW, fill;
  } fills[] = {
      {1, 5, 500, 10, 520, 10.0f / 520}, {3, 5, 500, 10, 520, 260.0f / 520}, {5, 5, 500, 10, 520, 1},
      {7, 5, 500, 10, 520, 1},           {1, 1, 500, 10, 520, 1},             {0, 0, 500, 10, 520, 1},
      {2, 3, 400, -50, 400, 150.0f / 400},
  };
  for (const auto& f : fills)
    EXPECT_FLOAT_EQ(DarilyChallLevelUICtrl::ProgressFill(f.cur, f.n, f.w, f.x, f.fillW), f.fill) << f.cur << "/" << f.n;
}

class DailyChall : public HomeStage {};

TEST_F(DailyChall, TheHubsDailyEntryOpensTheScreenWhoseStartEntersTheModeOnce) {
  ProcessControl::I()->curProcessData.isOpenDairlyModel = true;
  cur = max = 6;
  activities->dairlyUnlocked = true;
  activities->dairlyLevel = 3;
  auto home = OpenHub();
  ASSERT_TRUE(home->Get("btnDairlyModel")->activeSelf());
  TapOutlet(*home, "btnDairlyModel");
  Frames(20);
  auto daily = ui->GetUI<UI::MainMenu::DairlyChallLevelUI>();
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(TextOf(*daily, "texTimeCount"), "23时 59分");
  EXPECT_TRUE(daily->Get("btnStart")->activeSelf());
  EXPECT_FALSE(daily->Get("btnOK")->activeSelf());
  EXPECT_EQ(DarilyChallLevelUICtrl::Instance().levelItems.size(), 3u);
  EXPECT_NEAR(daily->Get<engine::Image>("imgProValue")->fillAmount(), 0.5f, 0.03f);
  // A second press in the same frame is ignored.
  auto* start = daily->Get<engine::Button>("btnStart");
  // Invoked on the button itself with no Frames call between, so both presses fall within one
  // frame.
  start->onClick.Invoke();
  start->onClick.Invoke();
  EXPECT_EQ(activities->dairlyEntered, 1);
  Frames(3);
  EXPECT_EQ(ui->GetUI("DairlyChallLevelUI"), nullptr);
  // The switch sits on the ProcessControl singleton, so it is put back by hand.
  ProcessControl::I()->curProcessData.isOpenDairlyModel = false;
}

TEST_F(DailyChall, AFinishedCycleShowsOkAndAWaitingOneShowsComeBackTomorrow) {
  activities->dairlyState = DairlyState::WaitPre;
  auto daily = std::dynamic_pointer_cast<UI::MainMenu::DairlyChallLevelUI>(
      ui->Open("Tolvane.UI.MainMenu", "DairlyChallLevelUI"));
  Frames(5);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(TextOf(*daily, "texTimeCount"), "明天再来挑战吧");
  EXPECT_EQ(TextOf(*daily, "texTip"), "今日挑战已完成");
  EXPECT_TRUE(daily->Get("btnOK")->activeSelf());
  EXPECT_FALSE(daily->Get("btnStart")->activeSelf());
}

// The time left changes only when the test sets it, so the expected text does not depend on how
// many ticks have passed.
struct CountingDown final : StageActivities {
  int left = 125;
  int DairlyCurTimeDown() override { return left; }
};

TEST_F(DailyChall, TheCountDownFollowsTheActivityWhileTheScreenIsUpAndStopsWhenItCloses) {
  auto a = std::make_unique<CountingDown>();
  // Install takes the ownership, so a plain pointer is kept for changing the time later.
  auto* act = a.get();
  ActivityServices().Install(std::move(a));
  GameFramework::TimeModule time;
  // The source hands out a local of this test, so it has to be cleared before the test returns.
  NormalTimeHelper::moduleSource = [&time] { return &time; };
  auto seconds = [&](int n) {
    // 70 steps of 1/60 s make about 1.17 s for each second asked, enough for a one-second timer to
    // fire despite float rounding.
    for (int i = 0; i < n * 70; ++i) {
      Frames(1);
      time.Update(1.0f / 60, 1.0f / 60);
    }
  };
  auto daily = std::dynamic_pointer_cast<UI::MainMenu::DairlyChallLevelUI>(
      ui->Open("Tolvane.UI.MainMenu", "DairlyChallLevelUI"));
  Frames(5);
  ASSERT_NE(daily, nullptr);
  const std::string first = TextOf(*daily, "texTimeCount");
  act->left = 65;
  seconds(2);
  EXPECT_NE(TextOf(*daily, "texTimeCount"), first) << "the shown time ticks with the activity";
  EXPECT_EQ(TextOf(*daily, "texTimeCount"), ExtesionMethod::GetMinSecStr_H(65, true));
  ui->CloseForName("DairlyChallLevelUI");
  seconds(1);
  EXPECT_EQ(time.EngineTimerCount(), 0) << "a closed screen keeps no timer";
  NormalTimeHelper::moduleSource = nullptr;
}

}  // namespace
}  // namespace hometest
