/*
 * Covers the diamond puzzle from its saved lines to its window. The parser tests read well-formed
 * and damaged lines directly; the others run the started control, where a won level unlocks the
 * next chapter slot, diamonds are earned and spent, and the window uncovers pieces. The control,
 * the window and the picture loader are singletons, so a test that needs a clean one resets it
 * first. StartPuzzles stands for a new process and also refills the unlock table, which unlocking
 * uses up.
 */
#include <gtest/gtest.h>

#include "framework/random/RandomHelper.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "tests/game/meta/puzzles/PuzzleTestSupport.h"

namespace puzzles_test {
namespace {

TEST(DiamondSpuzzleParser, LinesRoundTripAndProgressReadsBack) {
  // The leading 1 or 0 tells an unlocked line from a locked one. An unlocked line ends either in
  // the pieces still covered, split by slashes, or in the completion date once none is left.
  DiamondSpuzzleParser in({"1+2+WorldSp_2+WorldSpD_2+world_icon_2+world_2+9+15+2/5",
                           "1+1+WorldSp_1+WorldSpD_1+world_icon_1+world_1+9+0+2024.3.7", "0+world_icon_3+world_3+9+30"});
  in.ReadDataInfos();
  auto& c = in.Chapters();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].comLevelNum, 7) << "\"2/5\": two of nine still covered";
  EXPECT_FALSE(c[0].spuzzleLevelDataRecords[2].isCom);
  EXPECT_TRUE(c[0].spuzzleLevelDataRecords[3].isCom);
  EXPECT_TRUE(c[1].IsCom());
  // A complete chapter keeps no piece list, so completeness has to be asked through IsCom and not
  // by looking at the pieces.
  EXPECT_TRUE(c[1].spuzzleLevelDataRecords.empty());
  EXPECT_EQ(c[1].getTimeDateTime, GameFramework::LocalDateTime::FromCivil(2024, 3, 7));
  EXPECT_FALSE(c[2].isUnlock);
  // The locked line carries no separate number; 3 matches its place in the list.
  EXPECT_EQ(c[2].index, 3);
  const auto lines = in.Strings();
  in.SaveDataInfos();
  EXPECT_EQ(in.Strings(), lines);
}

TEST(DiamondSpuzzleParser, DamagedLinesNeverBreakTheRead) {
  DiamondSpuzzleParser in({"1+2+a", "1+2+a+b+c+d+4+5+9/-1/x/1/1", "1+1+a+b+c+d+4+5+2024.2.30", "", "0"});
  in.ReadDataInfos();
  auto& c = in.Chapters();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].LevelNum, 0);
  // Of four pieces, 9 and -1 are out of range, x reads as 0 and the second 1 adds nothing. Pieces
  // 0 and 1 stay covered, which leaves two uncovered.
  EXPECT_EQ(c[1].comLevelNum, 2) << "indices outside 0..3 are ignored, a repeated one counts once";
  EXPECT_EQ(c[2].getTimeDateTime, GameFramework::LocalDateTime{}) << "no such day";
  EXPECT_FALSE(c[4].isUnlock);
}

class DiamondTest : public PuzzleTest {};

TEST_F(DiamondTest, AFreshRecordListsEveryRowLockedAndSavesThem) {
  ASSERT_EQ(diamond().Chapters().size(), 3u);
  for (const auto& c : diamond().Chapters()) EXPECT_FALSE(c.isUnlock);
  diamond().AddDiamond(4);
  StartPuzzles();
  EXPECT_EQ(diamond().CurDiamondNum(), 4);
  ASSERT_EQ(diamond().Chapters().size(), 3u);
  EXPECT_EQ(diamond().Chapters()[2].showTexName, "world_3");
}

TEST_F(DiamondTest, UnlockFillsTheFirstLockedSlotOnceAndQueuesThePopUpOnce) {
  hub().SetCurLevelIndex(31);  // level 30 just won
  diamond().CheckSpuzzleUnlock();
  EXPECT_TRUE(diamond().EntryAlreadyUnlock());
  ASSERT_TRUE(diamond().Chapters()[0].isUnlock);
  // The slot was locked with no activity text of its own; unlocking fills it in.
  EXPECT_EQ(diamond().Chapters()[0].acticityNameKey, "WorldSp_1");
  ASSERT_TRUE(diamond().curUnlockChapter);
  EXPECT_EQ(Queued(HomePopUI::DiamondSpuzzleUnlockUI), 1);
  diamond().CheckSpuzzleUnlock();
  EXPECT_FALSE(diamond().Chapters()[1].isUnlock) << "replaying the level unlocks nothing more";
  EXPECT_EQ(Queued(HomePopUI::DiamondSpuzzleUnlockUI), 1);
}

TEST_F(DiamondTest, AnUnlockWithNoLockedSlotAnnouncesNothing) {
  for (auto& c : diamond().Chapters()) c.isUnlock = true;
  hub().SetCurLevelIndex(81);
  diamond().CheckSpuzzleUnlock();
  EXPECT_FALSE(diamond().curUnlockChapter);
  EXPECT_EQ(Queued(HomePopUI::DiamondSpuzzleUnlockUI), 0);
  // The table entry for level 80 is used up even though no slot was free, so the same level is not
  // tried again.
  EXPECT_FALSE(ConfigMgr::Instance().diamondSpuzzleUnlockDic.contains(80));
}

TEST_F(DiamondTest, BuyingWithCoinsGivesDiamondsOnlyWhenPaid) {
  // One coin short is the closest case that must still be refused.
  hub().SetCurCoinNum(diamond().diamondCoinValue - 1);
  EXPECT_EQ(diamond().GetDiamond_Coin(), 0);
  EXPECT_EQ(diamond().CurDiamondNum(), 0) << "a tap while short is not free";
  hub().SetCurCoinNum(diamond().diamondCoinValue);
  EXPECT_EQ(diamond().GetDiamond_Coin(), diamond().diamond_coinGet);
  EXPECT_EQ(diamond().CurDiamondNum(), diamond().diamond_coinGet);
  EXPECT_EQ(hub().CurCoinNum(), 0);
}

TEST_F(DiamondTest, VideoPoolDrawsByWeightAndAnEmptyPoolGivesNothing) {
  // The weights add up to 100, so an amount of 10 should make up 0.6 of the draws and 20 should
  // make up 0.1.
  diamond().adDiamondPool = {RandomData(5, 30), RandomData(10, 60), RandomData(20, 10)};
  std::map<int, int> seen;
  // With 2000 draws the expected spread is about 0.011 for the share of 0.6 and 0.007 for 0.1, so
  // the tolerances below leave over four times that.
  for (int i = 0; i < 2000; ++i) ++seen[diamond().GetDiamond_AD()];
  EXPECT_NEAR(seen[10] / 2000.0, 0.6, 0.05);
  EXPECT_NEAR(seen[20] / 2000.0, 0.1, 0.03);
  // The smallest and largest amounts still tell of the shipped pool, as replacing the pool by hand
  // does not recompute them.
  EXPECT_EQ(diamond().minDiamond_adGet, 1) << "the shipped pool is 1_3, 2_5";
  EXPECT_EQ(diamond().maxDiamond_adGet, 2);
  diamond().adDiamondPool.clear();
  const int before = diamond().CurDiamondNum();
  EXPECT_EQ(diamond().GetDiamond_AD(), 0);
  EXPECT_EQ(diamond().CurDiamondNum(), before);
}

TEST_F(DiamondTest, SpendingNeedsTheWholePrice) {
  diamond().SetCurDiamondNum(5);
  EXPECT_FALSE(diamond().UseDiamond(6));
  EXPECT_TRUE(diamond().UseDiamond(5));
  EXPECT_EQ(diamond().CurDiamondNum(), 0);
}

TEST_F(DiamondTest, UncoveringAfterAStaleIndexUncoversExactlyOneCoveredPiece) {
  auto& ui = *DiamondPuzzleUIControl::I();
  auto& c = diamond().Chapters()[0];
  c.isUnlock = true;
  c.spuzzleLevelDataRecords[0].isCom = true;
  // The count is stored apart from the piece flags, so setting a flag by hand means raising the
  // count too.
  c.comLevelNum = 1;
  ui.isUnlockOpen = false;
  ui.Init_OpenUI();
  ASSERT_EQ(ui.curChapterIndex, 1);
  EXPECT_EQ(ui.curSPBlockItemIndex, 1);
  // Index 0 is already uncovered, and 42 and -3 lie outside the chapter. Each call must still
  // uncover one covered piece, taking the count from 1 to 4.
  for (int stale : {0, 42, -3}) {
    ui.curSPBlockItemIndex = stale;
    const int before = c.comLevelNum;
    ui.UnlockOneSPBlockItem();
    EXPECT_EQ(c.comLevelNum, before + 1) << "index " << stale;
  }
  while (!c.IsCom()) ui.UnlockOneSPBlockItem();
  EXPECT_TRUE(c.AllPiecesCom());
  EXPECT_EQ(ui.curSPBlockItemIndex, 0);
  EXPECT_EQ(c.getTimeDateTime.Date(), GameFramework::LocalClock::Now().Date());
  ui.UnlockOneSPBlockItem();
  EXPECT_EQ(c.comLevelNum, c.LevelNum) << "a complete chapter takes no more";
  diamond().Save();
  StartPuzzles();
  EXPECT_TRUE(diamond().Chapters()[0].IsCom());
}

TEST_F(DiamondTest, OpeningAfterAnUnlockShowsTheChapterUnlockedLast) {
  auto& list = diamond().Chapters();
  list[0].isUnlock = list[1].isUnlock = true;
  auto& ui = *DiamondPuzzleUIControl::I();
  ui.isUnlockOpen = true;
  ui.Init_OpenUI();
  EXPECT_EQ(ui.curChapterIndex, 2);
  ui.ShowNextChapter();
  ui.ShowNextChapter();
  // The second step has no effect: paging ends at the third chapter, which may be shown although
  // it is still locked.
  EXPECT_EQ(ui.curChapterIndex, 3);
  ui.curChapterIndex = 1;
  ui.ShowPreChapter();
  EXPECT_EQ(ui.curChapterIndex, 1);
}

TEST_F(DiamondTest, ChapterPicturesStartLoadingAtStartAndAtEachUnlock) {
  using Spz = SpuzzleLevelControl;
  // A new instance starts with no pictures requested, so requests made by earlier tests cannot
  // hide the ones counted here.
  Spz::ResetInstance();
  std::vector<std::string> asked;  // the loads stay on their way
  // The callback is never called, so each picture stays pending. That is what lets the later check
  // tell a pending picture from one not yet asked for.
  Spz::I()->Pictures().loadTexture = [&](const std::string& path, std::function<void(engine::Object*)>) {
    asked.push_back(path);
  };
  auto askedFor = [&](const std::string& path) { return std::count(asked.begin(), asked.end(), path); };
  StartPuzzles();
  for (const char* pic : {"world_1", "world_2", "world_3"})
    EXPECT_EQ(askedFor(Spz::GetSpuzzleImagePath(pic)), 1) << pic;
  EXPECT_EQ(askedFor(Spz::GetActivityIconPath("world_icon_1")), 0) << "a fresh list shows no icon yet";

  hub().SetCurLevelIndex(31);
  diamond().CheckSpuzzleUnlock();
  EXPECT_EQ(askedFor(Spz::GetActivityIconPath("world_icon_1")), 1) << "the unlocked chapter's icon";
  EXPECT_EQ(askedFor(Spz::GetSpuzzleImagePath("world_1")), 1) << "a picture on its way is not asked twice";

  asked.clear();
  // Dropping the instance also drops its pending loads, so the restart has to ask for everything
  // again.
  Spz::ResetInstance();
  Spz::I()->Pictures().loadTexture = [&](const std::string& path, std::function<void(engine::Object*)>) {
    asked.push_back(path);
  };
  StartPuzzles();  // the saved chapters: pictures and icons
  for (const char* icon : {"world_icon_1", "world_icon_2", "world_icon_3"})
    EXPECT_EQ(askedFor(Spz::GetActivityIconPath(icon)), 1) << icon;

  // No loader of its own and no resource road: nothing is asked of anyone.
  Spz::ResetInstance();
  StartPuzzles();
  // Leaves no instance from this test behind for the next one.
  Spz::ResetInstance();
}

}  // namespace
}  // namespace puzzles_test
