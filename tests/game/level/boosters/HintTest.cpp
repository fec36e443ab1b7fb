/*
 * Checks the hint from the press to the answer of the search, which may arrive after Use has
 * returned. The tests press, let Answer run the search to its end, and then look at the count, the
 * marked pour and the use flags. One hint is spent when a pour is found or the last step is taken
 * back, and none when there is nothing to offer.
 */
#include "tests/game/level/LevelTestSupport.h"

namespace level_test {
namespace {

class HintTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    hub().SetCurLevelIndex(10);
    props().OnLevelStart();
    hub().SetCurLevelModelType(LevelModelType::NormalModel);
    // Two are held, so "one spent" reads as 1 and can't be mistaken for an emptied count.
    hint().SetCurHaveNum(2);
  }
  TipItemControl& hint() { return *props().tip; }
  void Answer() { SortArithmetic::Instance().ResumeUntilDone(100000); }
};

TEST_F(HintTest, TheAnswerIsAPourTheBoardAcceptsAndOneIsSpentOnlyWhenItArrives) {
  auto& b = Board({"1/2/1/2", "2/1/2/1", "#", "#"});
  hint().Use(1, true);
  // The search may already finish inside Use, so the unspent count is checked only while it is
  // still open.
  if (!hint().calIsOver) { EXPECT_EQ(hint().curHaveNum(), 2); }  // not at the click
  Answer();
  ASSERT_TRUE(hint().calIsOver);
  EXPECT_EQ(hint().curHaveNum(), 1);
  EXPECT_EQ(reports->items.back().eventName, "item_cost");
  EXPECT_EQ(reports->items.back().num, -1);
  ASSERT_GE(b.tipFrom, 0);
  EXPECT_TRUE(b.CanPour(b.tipFrom, b.tipTo));
  EXPECT_TRUE(hint().isUsing);
  EXPECT_TRUE(b.Pour(b.tipFrom, b.tipTo));
  EXPECT_FALSE(hint().isUsing);  // the marked pour ends the use
}

TEST_F(HintTest, WithNoWayAndNothingToUndoOnlyATipShowsAndNothingIsSpent) {
  // Both tubes are full at four units, with no empty one, so no pour is possible, and no step is
  // recorded that could be undone.
  Board({"1/2/1/2", "2/1/2/1"});
  hint().Use(1, true);
  Answer();
  EXPECT_EQ(hint().curHaveNum(), 2);
  EXPECT_EQ(ui->tips.back(), LangSource::Get("EndlessTipNoWay_Tip"));
  EXPECT_FALSE(hint().isStartUse);
  EXPECT_TRUE(reports->items.empty());
}

TEST_F(HintTest, WithNoWayTheLastStepIsTakenBackForOneHint) {
  // One of each colour in tubes of two: never sortable, but a pour is possible.
  auto& b = Board({"1/2", "3", "#"}, 2);
  hub().curStep = 5;
  // This pour takes a step off curStep, and taking it back must return it to 5. The price is one
  // hint; the undo booster isn't pressed.
  ASSERT_TRUE(b.Pour(0, 2));
  hint().Use(1, true);
  Answer();
  EXPECT_TRUE(props().revo->cupStepRecoder().empty());
  EXPECT_EQ(b.Recoder().curCupDatas()[0], (std::vector<int>{1, 2}));
  EXPECT_EQ(hub().curStep, 5);
  EXPECT_EQ(hint().curHaveNum(), 1);
  EXPECT_EQ(screens->stateTip, LangSource::Get("ClickTip_NoWay"));
  EXPECT_FALSE(hint().isUsing);
}

TEST_F(HintTest, AnAutomaticHintOfAQuickPassSpendsNothingAndUndoesNothingWithoutAWay) {
  auto& b = Board({"1/2", "3", "#"}, 2);
  ASSERT_TRUE(b.Pour(0, 2));
  // UseTip is called directly, so the flag that marks a starting use is set by hand.
  hint().isStartUse = true;
  hint().UseTip(true);
  Answer();
  EXPECT_EQ(hint().curHaveNum(), 2);
  EXPECT_EQ(props().revo->cupStepRecoder().size(), 1u);
  EXPECT_FALSE(hint().isUsing);
}

TEST_F(HintTest, TheDailyCheckGivesTenBouncesOnANewDayAndSpeedsUpBeforeMidnight) {
  // Static, so that the captureless lambda below can read it.
  static int64_t now = 0;
  TipItemControl::nowMs = [] { return now; };
  TipItemControl::releaseBuild = true;
  const int64_t day = 86400000;
  now = 20 * day + 23 * 3600000LL + 59 * 60000LL;  // 23:59
  // The last showing is stamped 23:58:59 on day 20. The second check, at 00:00:01 on day 21, comes
  // only 62 seconds later and still refills the count: the change of day matters, not 24 hours
  // passed.
  hint().SetLastStartShowTipTimespan(now - 1000);
  hint().tipAnimPlayTimes = 4;
  hint().dayCheckInterval = 1;
  hint().CheckNewDay();
  EXPECT_EQ(hint().tipAnimPlayTimes, 4);
  EXPECT_EQ(hint().dayCheckInterval, 1.0f);
  now = 21 * day + 1000;  // 00:00:01 of the next day
  hint().CheckNewDay();
  EXPECT_EQ(hint().tipAnimPlayTimes, 10);
  EXPECT_EQ(hint().LastStartShowTipTimespan(), now);
  EXPECT_EQ(hint().dayCheckInterval, 3600.0f);
  // These hooks are static and would carry the fixed clock into later tests. The checks above are
  // EXPECTs, so a failed one still reaches this reset.
  TipItemControl::nowMs = nullptr;
  TipItemControl::releaseBuild = false;
}

}  // namespace
}  // namespace level_test
