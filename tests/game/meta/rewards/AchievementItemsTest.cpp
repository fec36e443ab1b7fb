// The achievement screen's items: the progress a task row shows, when a box
// click moves the window of four boxes, and the months a trophy year lists.

#include <gtest/gtest.h>

#include "game/meta/rewards/AchievementItems.h"
#include "game/meta/rewards/AchievementUI.h"

namespace {

using Tolvane::AchievementBoxItem;
using Tolvane::RankPageName;
using Tolvane::RewardYearItem;
using Tolvane::TaskItem;
using Tolvane::TaskConst::TaskType;
using Tolvane::UI::MainMenu::AchievementUI;

TEST(TaskItemProgress, AShownValueStopsAtItsTargetAndARankCountsDownToIt) {
  struct Case {
    TaskType type;
    int cur, target;
    const char* text;
  };
  const Case cases[] = {
      {TaskType::RankTask, 25, 10, "25/10"},
      {TaskType::RankTask, 8, 10, "10/10"},
      {TaskType::GetCoinTask, 1200, 1000, "1000/1000"},
      {TaskType::ComLevelTask, 2, 3, "2/3"},
  };
  for (const auto& c : cases) EXPECT_EQ(TaskItem::ProgressText(c.type, c.cur, c.target), c.text);
}

TEST(AchievementBoxWindow, OnlyTheFirstOrAClaimedFirstBoxMovesItAndItStopsAtTheTableEnd) {
  struct Case {
    int box;
    bool firstClaimed;
    int start, points;
    bool moves;
  };
  const int rows = 6, max = 200;
  const Case cases[] = {
      {0, false, 0, 200, true},   // the first box, the fourth's target reached
      {0, false, 0, 150, false},  // the fourth's target not reached yet
      {1, false, 0, 200, false},  // the second box never moves it by itself
      {2, true, 1, 200, true},    // unless the first box is claimed
      {0, false, 2, 300, false},  // six rows: the window stops at index 2
  };
  for (const auto& c : cases)
    EXPECT_EQ(AchievementBoxItem::WindowMoves(c.box, c.firstClaimed, c.start, rows, c.points, max), c.moves)
        << "box " << c.box << " at " << c.start;
}

TEST(RewardYearMonths, AYearListsItsMonthsFromTheLatestDown) {
  struct Case {
    int year, firstYear, firstMonth, curYear, curMonth;
    int count, last;
  };
  const Case cases[] = {
      {2026, 2026, 3, 2026, 7, 7, 7},    // started this year: still every month down to January
      {2024, 2024, 5, 2026, 7, 8, 12},   // the first year: from its first month
      {2025, 2024, 5, 2026, 7, 12, 12},  // a year between
  };
  for (const auto& c : cases) {
    const auto [count, last] = RewardYearItem::MonthsOf(c.year, c.firstYear, c.firstMonth, c.curYear, c.curMonth);
    EXPECT_EQ(count, c.count) << c.year;
    EXPECT_EQ(last, c.last) << c.year;
  }
  EXPECT_EQ(RewardYearItem::YearText(2026),
            "<b><color=\"#D9F5F8\">——</color></b>  2026 <b><color=\"#D9F5F8\">——</color></b> ");
}

TEST(AchievementPages, WithoutTheTaskPageIndexOneIsTheRewardOrTheRankPage) {
  EXPECT_EQ(AchievementUI::PageOf(1, true, true), RankPageName::TaskPage);
  EXPECT_EQ(AchievementUI::PageOf(2, true, false), RankPageName::RankPage);
  EXPECT_EQ(AchievementUI::PageOf(1, false, true), RankPageName::RewardPage);
  EXPECT_EQ(AchievementUI::PageOf(1, false, false), RankPageName::RankPage);
  // A page asked for by name starts the pager where that page stands.
  for (bool task : {true, false})
    for (bool reward : {true, false})
      for (RankPageName page : {RankPageName::TaskPage, RankPageName::RewardPage, RankPageName::RankPage}) {
        if ((page == RankPageName::TaskPage && !task) || (page == RankPageName::RewardPage && !reward)) continue;
        SCOPED_TRACE(std::to_string(task) + std::to_string(reward) + std::to_string(static_cast<int>(page)));
        EXPECT_EQ(AchievementUI::PageOf(AchievementUI::IndexOf(page, task, reward), task, reward), page);
      }
}

}  // namespace
