/*
 * Checks the text formats of the online chapters and the small calculations around them: dates,
 * level weights, collected pictures, repeat counts, candidate levels and positions. Most tests
 * call free functions with literal input, and where a bad line must also be reported, an ErrorLog
 * listens to the engine's log during the call. The last test covers a chapter's picture callbacks,
 * whose outcome depends on whether the picture arrives before or after they are added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/meta/puzzles/online/ChapterData.h"
#include "game/meta/puzzles/online/ChapterLines.h"

namespace {

using namespace Tolvane;
using GameFramework::LocalDateTime;
namespace L = ChapterLines;

// Collects the error lines written while it lives.
struct ErrorLog {
  // The listener captures `this`, so the object must stay where it was built and has to remove the
  // listener before it goes.
  ErrorLog() {
    id = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Error) lines.push_back(m);
    });
  }
  ~ErrorLog() { engine::Debug::RemoveListener(id); }
  bool Has(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  int id = 0;
  std::vector<std::string> lines;
};

TEST(ChapterLinesTest, ConfiguredDatesThatNameNoMomentCountAsNow) {
  // A fixed moment is passed in, so that falling back to now gives a value that can be compared.
  const LocalDateTime now = LocalDateTime::FromCivil(2026, 5, 6, 7, 8, 9);
  struct Case {
    const char* text;
    LocalDateTime want;
    bool logged;
  };
  const Case cases[] = {
      {"2024/2/1/0/0/0", LocalDateTime::FromCivil(2024, 2, 1), false},
      {"2024/2/29/23/59/59", LocalDateTime::FromCivil(2024, 2, 29, 23, 59, 59), false},
      {"2024/2/1/0/0", now, true},     // five parts
      {"2024/0/1/0/0/0", now, true},   // month 0
      {"2024/2/0/0/0/0", now, true},   // day 0
      {"2023/2/29/0/0/0", now, true},  // no leap year
      {"2024/2/1/24/0/0", now, true},
      {"2024/x/1/0/0/0", now, true},   // a part that is no integer counts as 0: month 0
  };
  for (const auto& c : cases) {
    // A new log for each case, so an error from an earlier line cannot count for this one.
    ErrorLog log;
    EXPECT_EQ(L::ParseConfigDateTime(c.text, now), c.want) << c.text;
    EXPECT_EQ(log.Has("Error：时间配置错误"), c.logged) << c.text;
  }
}

TEST(ChapterLinesTest, LevelWeightsReadPairsAndRefuseRepeatsAndJunk) {
  EXPECT_EQ(L::ParseLevelWeight("3/10_4/20"), (std::map<int, int>{{3, 10}, {4, 20}}));
  EXPECT_EQ(L::ParseLevelWeight(""), (std::map<int, int>{}));
  // A class named twice, a weight that is no number, a wrong separator and a trailing underscore
  // each refuse the whole text, not just the bad pair.
  for (const char* bad : {"3/10_3/5", "3/a", "3-10", "3/10_"}) EXPECT_FALSE(L::ParseLevelWeight(bad)) << bad;
}

TEST(ChapterLinesTest, CollectedPictureLineRoundTripsAndBadLinesAreSkipped) {
  ChapterData c(12);
  c.tolvaneNameKey = "A";
  c.acticityNameKey = "B";
  c.getTimeDateTime = LocalDateTime::FromCivil(2024, 3, 5, 17, 30);
  // The record keeps the day without padding and drops the 17:30, while the display text below
  // pads month and day to two digits.
  EXPECT_EQ(c.RecordGetInfo(), "A-12-B-2024/3/5");
  EXPECT_EQ(c.GetDayStr_Dot(true), "<color=\"#6D69A1\">2024.03.05</color>");
  auto back = L::ReadCollected("A-12-B-2024/3/5");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->tolvaneNameKey, "A");
  EXPECT_EQ(back->showTexNameIndex, 12);
  EXPECT_EQ(back->acticityNameKey, "B");
  EXPECT_EQ(std::vector<int>({back->year, back->month, back->day}), std::vector<int>({2024, 3, 5}));
  for (const char* bad : {"A-12-B", "A-12-B-2024/0/5", "A-12-B-2024/3", ""}) {
    ErrorLog log;
    EXPECT_FALSE(L::ReadCollected(bad)) << bad;
    EXPECT_FALSE(log.lines.empty()) << bad;
  }
  // The line is split at - and its date at /, so a key holding either could not be read back.
  EXPECT_FALSE(L::IsUsableNameKey("A-1"));
  EXPECT_FALSE(L::IsUsableNameKey("A/1"));
  EXPECT_TRUE(L::IsUsableNameKey("OnlineChapter_1"));
}

TEST(ChapterLinesTest, LevelAndCirculationLinesRoundTrip) {
  const std::vector<LevelCirData> drawn{{37, 0}, {5, 2}};
  EXPECT_EQ(L::WriteCirLines(drawn), (std::vector<std::string>{"37/0", "5/2"}));
  EXPECT_EQ(L::ReadCirLines({"37/0", "5/2"}), drawn);
  // An unreadable level number becomes 0 and the line is kept.
  EXPECT_EQ(L::ReadCirLines({"x/1"}), (std::vector<LevelCirData>{{0, 1}}));
  // A group is a difficulty id followed by level/count pairs. In 5-1/4-1/9 level 1 appears twice
  // and the 4 stays; the groups are then written in order of their id.
  auto groups = L::ReadCirGroups({"6-1/0-2/3", "5-1/4-1/9"});
  EXPECT_EQ(L::WriteCirGroups(groups), (std::vector<std::string>{"5-1/4", "6-1/0-2/3"}))
      << "a repeated difficulty id keeps its first count";
}

TEST(ChapterLinesTest, ARepeatedLevelNeverEqualsAnEarlierDrawing) {
  L::CirGroups groups;
  // The entry starts at count 0, so the first repeat yields 1 and the next 2, neither equal to the
  // original drawing.
  L::AddCirEntry(groups, DiffType::Normal, 1);
  EXPECT_EQ(L::AddLevelDiffCirParam(groups, DiffType::Normal, 1), 1);
  EXPECT_EQ(L::AddLevelDiffCirParam(groups, DiffType::Normal, 1), 2);
  // A difficulty id the table had none of when the groups were filled.
  EXPECT_EQ(L::AddLevelDiffCirParam(groups, DiffType::FifWater, 7), 1);
  EXPECT_EQ(L::WriteCirGroups(groups), (std::vector<std::string>{"5-7/1", "6-1/2"}));
}

TEST(ChapterLinesTest, CandidateFillMakesWholePassesAndStopsWhenNothingFits) {
  const std::vector<PoolLevel> pool{{10, 1}, {11, 1}, {12, 2}, {13, 3}};
  // Classes 1 and 2 admit levels 10, 11 and 12. One pass gives three, fewer than the four needed,
  // so a second full pass makes six; level 13 of class 3 is left out.
  auto six = L::FillChapterCandidates(pool, {{1, 5}, {2, 5}}, 4);
  ASSERT_EQ(six.size(), 6u);
  std::vector<int> ids;
  for (const auto& c : six) ids.push_back(c.levelIndexInConfig);
  EXPECT_EQ(ids, (std::vector<int>{10, 11, 12, 10, 11, 12}));
  EXPECT_EQ(six[0].Weight(), 5);
  // A pass that adds nothing has to end the filling, since repeating it could never reach the
  // wanted number.
  EXPECT_TRUE(L::FillChapterCandidates(pool, {{9, 5}}, 4).empty());
  EXPECT_TRUE(L::FillChapterCandidates({}, {{1, 5}}, 4).empty());
  EXPECT_TRUE(L::FillChapterCandidates(pool, {{1, 5}}, 0).empty());
}

TEST(ChapterLinesTest, PositionsBelongToChaptersByRunningTotals) {
  // The running totals are 10 and 20, so position 10 is the last of chapter 1 and 11 the first of
  // chapter 2. Positions count from 1, and -1 means that no chapter holds it.
  const std::vector<int> nums{10, 10};
  struct Case {
    int p, chapter;
  };
  for (auto c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{21, -1}, Case{0, -1}})
    EXPECT_EQ(L::ChapterOfPosition(nums, c.p), c.chapter) << c.p;
}

TEST(ChapterDataTest, WaitingCallbacksRunWhenThePictureArrivesUnlessRemoved) {
  ChapterData c(3);
  int kept = 0, removed = 0;
  c.LoadTex([&](engine::Texture2D* t) { kept += t != nullptr; });
  // The ticket identifies this one waiting callback, so removing it leaves the other in place.
  const int ticket = c.LoadTex([&](engine::Texture2D*) { ++removed; });
  c.RemoveLoadTexCallBack(ticket);
  c.SetShowTex(std::make_shared<engine::Texture2D>(2, 2));
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(removed, 0);
  int now = 0;
  c.LoadTex([&](engine::Texture2D*) { ++now; });
  EXPECT_EQ(now, 1) << "a picture already here answers at once";
}

}  // namespace
