// The player titles: earn dates read from damaged strings, the display order,
// the counters they are earned by, the red points and the switch that stops them.

#include <gtest/gtest.h>

#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/ranks/SkinReads.h"
#include "game/meta/skins/NewSkinData.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/meta/skins/NewSkinUIData.h"
#include "tests/game/meta/rewards/MetaOwnersTest.h"

namespace {

using namespace Tolvane;

// The base SetUp has already started the rank, task and title controls, with the features switched
// on and the clock fixed at 2026-12-31 10:00. Each test therefore changes only the counters, dates
// or switches it is about, and expected dates can be written as constants.
class TitleControlTest : public meta_test::MetaOwnersTest {
 protected:
  // The pointer belongs to titleList, so it is good only until the list is cleared or the owners
  // restart; look the title up again after either. An id that is not listed gives null.
  TitleBase* Title(int id) {
    for (auto& t : titles().titleList)
      if (t->TitleID == id) return t.get();
    return nullptr;
  }
};

// Each string is id_year_month_day. Of the eight, the id 0, the id x and the empty string are
// dropped, and 105001 stands twice, which leaves four entries.
TEST_F(TitleControlTest, EarnDateStringsReadMissingPartsAsZeroSkipIdZeroAndTheLaterOneWins) {
  std::vector<std::string> stored = {"108002_2024_3_7", "101001_2025", "0_2024_1_1", "x_2024_1_1",
                                     "105001_2023_1_2", "105001_2024_5_6", "", "104001_a_2_b"};
  GetTitleDataParser parser(&stored);
  parser.ReadDataInfos();
  EXPECT_EQ(parser.dataDir.size(), 4u);
  EXPECT_EQ(parser.dataDir[108002], (DataInfo{2024, 3, 7}));
  EXPECT_EQ(parser.dataDir[101001], (DataInfo{2025, 0, 0}));
  EXPECT_EQ(parser.dataDir[105001], (DataInfo{2024, 5, 6}));
  // A part that is no number reads as zero without shifting its neighbours: a_2_b gives year 0,
  // month 2, day 0.
  EXPECT_EQ(parser.dataDir[104001], (DataInfo{0, 2, 0}));
  // Saving writes back into the caller's vector, which must therefore outlive the parser. The
  // smallest id now stands first, with its missing month and day written out as zeros.
  parser.SaveDataInfos();
  EXPECT_EQ(stored.front(), "101001_2025_0_0");
}

TEST_F(TitleControlTest, EarnedTitlesComeFirstThenTheNextOfEachKindThenTheRest) {
  // Only the four titles added below may take part, so the expected order follows from kind,
  // target and earned flag alone.
  titles().titleList.clear();
  auto add = [this](int type, int target, bool earned) {
    auto t = TitleControl::CreateTitle(type, target);
    t->isComGet = earned;
    titles().titleList.push_back(std::move(t));
  };
  add(104, 7, false);   // the second of kind 104
  add(104, 3, false);   // the first of kind 104
  add(101, 150, true);  // the third of kind 101
  add(101, 10, true);   // the first of kind 101
  titles().SortTitleList();
  std::vector<int> ids;
  for (auto& t : titles().titleList) ids.push_back(t->TitleID);
  // 101003 was added before 101001 and 104002 before 104001, so keeping the order of insertion
  // would fail here.
  EXPECT_EQ(ids, (std::vector<int>{101001, 101003, 104001, 104002}));
}

TEST_F(TitleControlTest, CoinsStartAtTheBalanceAndALevelWithoutBoostersCountsOnce) {
  EXPECT_EQ(titles().GetCoinNum(), hub().CurCoinNum());
  titles().AddComLevelNoItem(4);
  titles().AddComLevelNoItem(4);
  EXPECT_EQ(titles().ComLevelNoItem().size(), 1u);
  // A kind and target without a title give null, not an empty title.
  EXPECT_EQ(TitleControl::CreateTitle(109, 1), nullptr);
}

TEST_F(TitleControlTest, ANewTitleIsDatedTodayAndItsClearedRedPointStaysClearedAfterARestart) {
  // Five plays are exactly the target of 105001, so the title is earned during this call and takes
  // its date from the injected clock.
  titles().SetVideoPlayNum(5);
  TitleBase* viewer = Title(105001);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isComGet);
  EXPECT_EQ(viewer->getDataInfo, (DataInfo{2026, 12, 31}));
  EXPECT_TRUE(viewer->needShowRedPoint());
  EXPECT_EQ(viewer->GetProDataStr(), "(5/5)");

  titles().AddNoNeedShowRedPoint(105001);
  EXPECT_FALSE(titles().isNeedShowRedPoint());
  // The restart saves the records and replaces the control, so the title is looked up anew instead
  // of through viewer.
  RestartOwners();
  ASSERT_NE(Title(105001), nullptr);
  EXPECT_FALSE(Title(105001)->needShowRedPoint());
  EXPECT_EQ(Title(105001)->getDataInfo, (DataInfo{2026, 12, 31})) << "the date is saved with the record";
}

TEST_F(TitleControlTest, ATitleFoundEarnedAtStartHasNoDateAndShowsZeros) {
  titles().SetVideoPlayNum(5);
  // The play count stays at five while the titles and their dates are dropped. The rebuilt list
  // then finds 105001 already reached, with no moment of earning to take a date from.
  titles().titleList.clear();
  titles().getTitleDataParser->dataDir.clear();
  titles().InitTitleList();
  TitleBase* viewer = Title(105001);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isComGet);
  EXPECT_EQ(TitleBase::DateText(viewer->getDataInfo), "0.00.00");
  EXPECT_EQ(TitleBase::DateText({2024, 3, 7}), "2024.03.07");
}

TEST_F(TitleControlTest, WithPlayerInformationOffNothingIsEarnedOrSaved) {
  ProcessControl::I()->curProcessData.isOpenPlayerInfo = false;
  // The owners started with the switch on, so a record from that start is deleted first; otherwise
  // the last check could see the old file.
  Forget("TitleManager");
  titles().SetVideoPlayNum(50);
  EXPECT_FALSE(Title(105001)->isComGet);
  GameFramework::DataManagerPool::Instance().SaveData();
  EXPECT_FALSE(Saved("TitleManager"));
}

}  // namespace

namespace {

using namespace Tolvane;

// The skin holder builds its kinds one by one, and the default skin each
// kind owns already asks the task and title owners for the skin count: a
// start after them must not read a kind still to be built.
class SkinHolderStartTest : public meta_test::MetaOwnersTest {
 protected:
  void TearDown() override {
    // HasInstance is asked first so that a holder is disposed only where one was started.
    if (NewSkinUIControl::HasInstance()) NewSkinUIControl::I()->OnDispose();
    MetaOwnersTest::TearDown();
  }
};

TEST_F(SkinHolderStartTest, TheSkinHolderStartsInAnyOrderWithTheTaskAndTitleOwners) {
  ProcessControl::I()->curDyProcessConfig = ConfigMgr::Instance().dicProcessDy.FindMutable(1001);
  RegisterSkinDataManagers();
  RegisterSkinUIDataManagers();
  for (const bool skinsLast : {true, false}) {
    SCOPED_TRACE(skinsLast ? "skins after the owners" : "skins before the owners");
    // Both rounds run in one process, so the holder and the three controls are dropped before
    // each; the second round would otherwise find kinds built by the first.
    if (NewSkinUIControl::HasInstance()) NewSkinUIControl::I()->OnDispose();
    RankControl::ResetInstance();
    TaskControl::ResetInstance();
    TitleControl::ResetInstance();
    Restart();
    if (skinsLast) InitControls();
    NewSkinUIControl::I()->OnInit();
    if (!skinsLast) InitControls();
    auto& h = *NewSkinUIControl::I();
    const int owned = h.cupSkinControl->unlockSkinNums() + h.bgSkinControl->unlockSkinNums();
    EXPECT_GE(owned, 2) << "each kind owns its default";
    EXPECT_EQ(SkinReads::CurUnlockSkinNum(), h.curUnlockSkinNum());
    // The total may count more than cups and backgrounds, so their sum is only a lower bound.
    EXPECT_GE(SkinReads::CurUnlockSkinNum(), owned);
  }
}

}  // namespace
