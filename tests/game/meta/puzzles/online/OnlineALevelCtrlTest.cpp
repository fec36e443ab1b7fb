#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Debug.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "tests/game/meta/puzzles/online/OnlineTestSupport.h"

namespace online_test {
namespace {

// The weights text lists difficulty/weight pairs joined by underscores: "1/5_2/5" gives
// difficulties 1 and 2 the same weight, and "1/5" allows difficulty 1 alone.
OnlineLvChapterConfig Chapter(int id, int levelNum, const char* weights, DiffType type = DiffType::Diff) {
  OnlineLvChapterConfig c;
  c.ID = id;
  c.nameLangKey = "Chapter_" + std::to_string(id);
  c.levelNum = levelNum;
  c.DiffType = static_cast<int>(type);
  c.levelWeight = weights;
  c.showTexNameIndex = id;
  return c;
}

class OnlineALevelCtrlTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    Activity("Spring", {1, 2});
    auto& chapters = ConfigMgr::Instance().dicOnlineLvChapter;
    chapters.Clear();
    // Three levels and two levels make five positions in one running list: 1 to 3 belong to the
    // first chapter, 4 and 5 to the second.
    chapters.Add(Chapter(1, 3, "1/5_2/5"));
    chapters.Add(Chapter(2, 2, "1/5"));
    Start();
  }
  // Replaces the whole calendar with a single row. Dates are written
  // year/month/day/hour/minute/second; by default the pre phase opens on 1 March, play starts on 5
  // March and ends on 20 March, all at midnight.
  void Activity(const char* key, std::vector<int> chapterIds, const char* pre = "2026/3/1/0/0/0",
                const char* start = "2026/3/5/0/0/0", const char* end = "2026/3/20/0/0/0") {
    auto& rows = ConfigMgr::Instance().dicOnlineLvActivity;
    rows.Clear();
    OnlineLvActivityConfig a;
    a.id = 1001;
    a.nameLangKey = key;
    a.iconIndex = 1;
    a.chapterIDs = std::move(chapterIds);
    a.ActivityPreData = pre;
    a.ActivityStartData = start;
    a.ActivityEndData = end;
    rows.Add(a);
  }
  // A start of the process; the mode's table is this small one, drawn anew.
  void Start() {
    OnlineALevelCtrl::ResetInstance();
    ctrl().OnInit();
    // Runs after OnInit so that this table replaces the one the controller set up. Levels 5 and 6
    // also have difficulty 1, but their extra arguments keep them out of the normal pool, so a
    // draw that returns either is wrong.
    UseLevels({Level(1, 1), Level(2, 1), Level(3, 2), Level(4, 3), Level(5, 1, 5), Level(6, 1, 4, 4)});
  }
  void UseLevels(std::vector<LevelConfig> levels) {
    ctrl().dicLevel.Clear();
    for (auto& l : levels) ctrl().dicLevel.Add(std::move(l));
  }
  OnlineALevelCtrl& ctrl() { return *OnlineALevelCtrl::I(); }
  // Pairs the level with its recolouring, because the same level may fill several positions as
  // long as the second number differs.
  std::set<std::pair<int, int>> Distinct() {
    std::set<std::pair<int, int>> s;
    for (const auto& d : ctrl().levelIndexsInfo) s.insert({d.levelIndex, d.cirParam});
    return s;
  }
};

TEST_F(OnlineALevelCtrlTest, TheUnlockedPhaseFollowsTheCalendar) {
  struct Case {
    int month, day;
    DairlyState phase;
    int timeDown;
  };
  // The expected seconds put the clock at noon: from 3 March 12:00 to 5 March 0:00 is 36 hours,
  // and from 10 March 12:00 to 20 March 0:00 is 9 days and 12 hours. On 25 March the activity is
  // over, so nothing counts down.
  const Case cases[] = {
      {3, 3, DairlyState::Pre, 36 * 3600},         // to the start
      {3, 10, DairlyState::Run, 9 * 86400 + 12 * 3600},  // to the end
      {3, 25, DairlyState::WaitPre, 0},
  };
  for (const auto& c : cases) {
    At(2026, c.month, c.day);
    ctrl().SetIsAlreadyUnlock(true);
    // Clears the previous case's countdown, so an old figure cannot pass for a newly computed one.
    ctrl().SetCurTimeDown(0);
    Start();
    ctrl().UnlockDairlyModel();
    EXPECT_EQ(ctrl().curDairlyState(), c.phase) << c.day;
    EXPECT_EQ(ctrl().CurTimeDown(), c.timeDown) << c.day;
    // A phase entered with a wrong countdown would flip on the very next step, so one short step
    // must leave it unchanged.
    ctrl().StepPhases(0.1f);
    EXPECT_EQ(ctrl().curDairlyState(), c.phase) << c.day << ": one frame later";
  }
}

TEST_F(OnlineALevelCtrlTest, EnteringThePrePhaseDrawsEveryChaptersLevels) {
  At(2026, 3, 3);
  ctrl().UnlockDairlyModel();
  ASSERT_EQ(ctrl().curDairlyState(), DairlyState::Pre);
  ASSERT_EQ(ctrl().levelIndexsInfo.size(), 5u);
  for (int p = 1; p <= 3; ++p) {
    const int id = ctrl().levelIndexsInfo[p - 1].levelIndex;
    EXPECT_TRUE(id >= 1 && id <= 3) << "chapter 1 weighs difficulties 1 and 2 of the normal pool: " << id;
  }
  for (int p = 4; p <= 5; ++p) {
    const int id = ctrl().levelIndexsInfo[p - 1].levelIndex;
    EXPECT_TRUE(id == 1 || id == 2) << id;
  }
  // Five positions share three possible levels, so repeats cannot be avoided; five distinct pairs
  // prove that each repeat got another colouring.
  EXPECT_EQ(Distinct().size(), 5u) << "a level drawn again is recoloured, never equal to its first drawing";
  ctrl().SetCurLevelIndex(3);
  EXPECT_EQ(ctrl().GetCurLevelChapter(), 1);
  ctrl().SetCurLevelIndex(4);
  EXPECT_EQ(ctrl().GetCurLevelChapter(), 2);
  // Position 6 lies past the last chapter's range, and the lookup answers -1 instead of the
  // nearest chapter.
  ctrl().SetCurLevelIndex(6);
  EXPECT_EQ(ctrl().GetCurLevelChapter(), -1);
}

TEST_F(OnlineALevelCtrlTest, AChapterNoPoolLevelFitsGetsLevelOneRecolouredAndLaterChaptersKeepTheirPlaces) {
  auto& chapters = ConfigMgr::Instance().dicOnlineLvChapter;
  chapters.Clear();
  // No level in the table has difficulty 9, so the chapter's three positions fall back to level 1
  // with colourings 0, 1 and 2.
  chapters.Add(Chapter(1, 3, "9/5"));
  chapters.Add(Chapter(2, 2, "3/5"));
  Start();
  ctrl().DrawChapterLevels();
  ASSERT_EQ(ctrl().levelIndexsInfo.size(), 5u);
  EXPECT_EQ(std::vector<LevelCirData>(ctrl().levelIndexsInfo.begin(), ctrl().levelIndexsInfo.begin() + 3),
            (std::vector<LevelCirData>{{1, 0}, {1, 1}, {1, 2}}));
  // Level 4 is the single level of difficulty 3. Finding it at indexes 3 and 4 shows that the
  // fallback filled all three places before it; a shorter list would shift chapter 2 onto chapter
  // 1's positions.
  EXPECT_EQ(ctrl().levelIndexsInfo[3].levelIndex, 4);
  EXPECT_EQ(ctrl().levelIndexsInfo[4].levelIndex, 4);
}

TEST_F(OnlineALevelCtrlTest, ALevelWonInAnEarlierCycleIsRecolouredWhenDrawnAgain) {
  auto& chapters = ConfigMgr::Instance().dicOnlineLvChapter;
  chapters.Clear();
  chapters.Add(Chapter(1, 1, "3/5"));
  Start();
  ctrl().DrawChapterLevels();
  EXPECT_EQ(ctrl().levelIndexsInfo, (std::vector<LevelCirData>{{4, 0}}));
  ctrl().ComOneLevel();
  // The reset clears the cycle's wins and draws again, but the history of won levels survives it.
  // Level 4 is found there and comes back as {4, 1} instead of {4, 0}.
  ctrl().ResetAcitivity();
  EXPECT_EQ(ctrl().levelIndexsInfo, (std::vector<LevelCirData>{{4, 1}}));
  EXPECT_FALSE(ctrl().CheckLevelIsCom(1)) << "a new cycle has won nothing";
  // The mix parameter follows the colouring of the level at the current position, here the 1 of
  // {4, 1}.
  ctrl().RefreshCirMixParam();
  EXPECT_EQ(ctrl().curCirMixParam, 1);
}

TEST_F(OnlineALevelCtrlTest, WinningAChapterCollectsItOnceAndAReplayCountsNothing) {
  ctrl().DrawChapterLevels();
  ctrl().SetCurLevelIndex(1);
  // Each win moves to the chapter's next position, so three calls from position 1 win positions 1,
  // 2 and 3.
  for (int i = 0; i < 3; ++i) ctrl().ComOneLevel();
  auto& c1 = *ctrl().chapterDatas[0];
  EXPECT_EQ(c1.comLevelNum, 3);
  ASSERT_EQ(ctrl().GetSpuzzleRecordList.size(), 1u);
  EXPECT_EQ(ctrl().GetSpuzzleRecordList[0].year, 2026);
  EXPECT_EQ(ctrl().GetSpuzzleRecordList[0].chapterDatas.size(), 1u);
  const auto collected = c1.getTimeDateTime;
  // The clock moves on two days, so collecting the chapter a second time would show up as a
  // changed date.
  At(2026, 3, 12);
  ctrl().SetCurLevelIndex(3);
  ctrl().ComOneLevel();
  EXPECT_EQ(c1.comLevelNum, 3) << "the last level played again";
  EXPECT_EQ(c1.getTimeDateTime, collected);
  EXPECT_EQ(ctrl().GetSpuzzleRecordList[0].chapterDatas.size(), 1u);
  EXPECT_TRUE(ctrl().isComLevelBackUI);
  // Winning chapter 2's first level moves on to its second position.
  ctrl().SetCurLevelIndex(4);
  ctrl().ComOneLevel();
  EXPECT_EQ(ctrl().CurLevelIndex(), 5);
  EXPECT_TRUE(ctrl().CheckLevelIsCom(4));
}

TEST_F(OnlineALevelCtrlTest, APositionWithoutADrawnLevelIsRefused) {
  // With the list empty, position 2 has no level behind it. A win there must count nothing, or the
  // chapter would gain progress for a level that was never drawn.
  ctrl().levelIndexsInfo.clear();
  ctrl().SetCurLevelIndex(2);
  ctrl().ComOneLevel();
  EXPECT_EQ(ctrl().chapterDatas[0]->comLevelNum, 0);
  EXPECT_TRUE(ctrl().curComLevelIndexInfo.empty());
  ASSERT_NE(ctrl().GetModelLevelConfig(), nullptr);
  EXPECT_EQ(ctrl().GetModelLevelConfig()->id, 1) << "no drawn level plays level 1";
}

TEST_F(OnlineALevelCtrlTest, TheRecordKeepsTheCycleAndTheCollectedPicturesAcrossARestart) {
  ctrl().DrawChapterLevels();
  for (int i = 0; i < 3; ++i) ctrl().ComOneLevel();
  const auto drawn = ctrl().levelIndexsInfo;
  SaveAndRestart();
  Start();
  EXPECT_EQ(ctrl().levelIndexsInfo, drawn);
  EXPECT_EQ(ctrl().chapterDatas[0]->comLevelNum, 3);
  ASSERT_EQ(ctrl().GetSpuzzleRecordList.size(), 1u);
  const auto& back = *ctrl().GetSpuzzleRecordList[0].chapterDatas[0];
  // The stored line joins its parts with dashes and keeps the day without the hour, which is why
  // the time read back is midnight although the chapter was won later that day.
  EXPECT_EQ(back.RecordGetInfo(), "Chapter_1-1-Spring-2026/3/10");
  EXPECT_EQ(back.getTimeDateTime, LocalDateTime::FromCivil(2026, 3, 10)) << "back at midnight";
}

TEST_F(OnlineALevelCtrlTest, ANewActivityKeyStartsANewCycleButKeepsWhatWasCollected) {
  ctrl().DrawChapterLevels();
  for (int i = 0; i < 3; ++i) ctrl().ComOneLevel();
  const IntList won = ctrl().CurComLevelConfigIndexs();
  SaveAndRestart();
  // The row has to change between the save and the next start: the record still says Spring, and
  // the differing key is what begins a new cycle.
  Activity("Summer", {1, 2});
  Start();
  EXPECT_EQ(ctrl().CurActivityNameKey(), "Summer");
  EXPECT_TRUE(ctrl().curComLevelIndexInfo.empty());
  EXPECT_EQ(ctrl().levelIndexsInfo.size(), 5u);
  EXPECT_EQ(ctrl().GetSpuzzleRecordList.size(), 1u);
  EXPECT_EQ(ctrl().CurComLevelConfigIndexs(), won) << "every level ever won stays listed";
}

TEST_F(OnlineALevelCtrlTest, CalendarRowsThatCannotBeCollectedOrHaveEndedAreSkipped) {
  Activity("Lim-1", {1});
  Start();
  // Lim-1 would add a fifth part to a line that is split at its dashes, so the row is passed over.
  EXPECT_EQ(ctrl().curActivityConfig, nullptr) << "a name key with - breaks the collected-picture line";
  Activity("Spring", {1}, "2026/1/1/0/0/0", "2026/1/2/0/0/0", "2026/2/1/0/0/0");
  Start();
  EXPECT_EQ(ctrl().curActivityConfig, nullptr);
  // Without an activity the mode counts as complete and has no chapters, so there is nothing left
  // to play.
  EXPECT_TRUE(ctrl().LevelIsCom());
  EXPECT_TRUE(ctrl().chapterDatas.empty());
}

TEST_F(OnlineALevelCtrlTest, PicturesAreFetchedOnceFromTheBaseAddressAndHandedToWhoWaits) {
  const std::string base = ctrl().imgUrlbase;
  std::vector<std::string> urls;
  for (const auto& r : pictures->requests) urls.push_back(r.url);
  // The set-up started twice: each start asks once for the icon and each chapter.
  const std::vector<std::string> once{base + "ActivityIcons/1_icon.png", base + "SPuzzleImgs/1.png",
                                      base + "SPuzzleImgs/2.png"};
  ASSERT_EQ(std::vector<std::string>(urls.end() - 3, urls.end()), once);
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Cdn/SPuzzleImgs/1.png", std::ios::binary);
  const PictureBytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(png.empty());
  int shown = 0, icons = 0;
  // Adds one only when a texture 240 wide arrives, so a null or wrongly sized picture leaves the
  // count at 0.
  ctrl().chapterDatas[1]->LoadTex([&](engine::Texture2D* t) { shown += t && t->width() == 240; });
  ctrl().LoadCurActivityIcon([&](engine::Texture2D*) { ++icons; });
  // Two callers wait on the one icon request already sent; its single answer has to reach both.
  ctrl().LoadCurActivityIcon([&](engine::Texture2D*) { ++icons; });
  const auto& requests = pictures->requests;
  // Answers the last three requests, icon and both chapters, with the same picture, passing back
  // the userData that came with each.
  for (size_t i = requests.size() - 3; i < requests.size(); ++i) requests[i].done(png, requests[i].userData);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(icons, 2);
  ctrl().LoadCurActivityIcon([&](engine::Texture2D*) { ++icons; });
  EXPECT_EQ(icons, 3) << "an icon already here answers at once";
  const size_t before = requests.size();
  ctrl().LoadImgRes();
  EXPECT_EQ(requests.size(), before) << "nothing is asked again once it is here";
}

TEST_F(OnlineALevelCtrlTest, WithoutAPictureHostNothingIsAskedAndTheClosedEntryIsSaidOnce) {
  ASSERT_TRUE(ctrl().HasPictureHost());
  // A collected picture in the record would be fetched again at start.
  ctrl().DrawChapterLevels();
  ctrl().SetCurLevelIndex(1);
  for (int i = 0; i < 3; ++i) ctrl().ComOneLevel();
  ASSERT_EQ(ctrl().GetSpuzzleRecordList.size(), 1u);
  UseHost("");
  // Emptied after the wins above, so that whatever is found here later was asked for without a
  // host.
  pictures->requests.clear();
  SaveAndRestart();
  std::vector<std::string> said;
  // Added before Start to catch a notice given during initialisation. It writes into a local list,
  // so it is removed before the test ends.
  const int listener = engine::Debug::AddListener(
      [&](const std::string& m, const std::string&, engine::LogType) { said.push_back(m); });
  Start();
  ASSERT_EQ(ctrl().GetSpuzzleRecordList.size(), 1u);
  // A second chance to give the notice; the count must still be 1.
  ctrl().LoadImgRes();
  engine::Debug::RemoveListener(listener);
  EXPECT_FALSE(ctrl().HasPictureHost());
  for (const auto& r : pictures->requests) ADD_FAILURE() << "asked for " << r.url;
  const auto closed = std::count_if(said.begin(), said.end(), [](const std::string& m) {
    return m.find("no picture host is set") != std::string::npos;
  });
  EXPECT_EQ(closed, 1);
}

TEST_F(OnlineALevelCtrlTest, PicturesThatAreNoImageOrTooLargeAreRefused) {
  const PictureBytes junk{1, 2, 3, 4};
  EXPECT_EQ(OnlineALevelCtrl::DecodePicture(junk, 600, 600), nullptr);
  // Index 0 is a real chapter, so the picture stays unset because the bytes were refused and not
  // because the chapter was missing.
  ctrl().OnChapterTexLoaded(junk, 0);
  EXPECT_FALSE(ctrl().chapterDatas[0]->showTex);
  int icons = 0;
  ctrl().LoadCurActivityIcon([&](engine::Texture2D*) { ++icons; });
  ctrl().LoadCurActivityIcon([&](engine::Texture2D*) { ++icons; });
  ctrl().OnActivityIconLoaded(junk, {});
  // Callers waiting for the icon are not called with a null texture when decoding fails.
  EXPECT_EQ(icons, 0);
}

}  // namespace
}  // namespace online_test
