/*
 * Plays the ball, lipstick, endless and endgame modes the way a player would: the level hub is set
 * to a level, the mode is entered, the board it gives is loaded and then poured by the solver. The
 * mode is told of the finished level and left, and SaveAndRestart then shows what its record
 * keeps. Ball, lipstick and endgame boards are solved outright. Endless boards are refilled after
 * each completed tube, so they are played pour by pour through EndlessPour and PlayEndless. The
 * hub, the settings and the mode controls are shared state, so levels and switches are set before
 * a mode is entered.
 */
#include "tests/game/level/modes/ModesTestSupport.h"

#include <algorithm>

namespace modes_test {
namespace {

class ModePlayTest : public ModesTest {
 protected:
  bool Opened(const std::string& screen) { return ui->IsOpen(screen); }
  bool Queued(PopUIType type) { return home->IsQueued(type); }

  // One endless pour: a completed tube leaves the board and the front's next tube takes its place.
  bool EndlessPour(CoreLevelBoard& b, int from, int to) {
    // False means only that the board refused the pour. A pour that completes nothing returns true
    // on the next line and leaves the board and the count as they are.
    if (!b.Pour(from, to)) return false;
    if (!b.CheckCupIsCom(to)) return true;
    auto& f = EndlessLevelFactory::Instance();
    f.AddComCupNum(1);
    CupDatas d;
    b.GetCurCupDatas(d);
    std::vector<std::string> tubes;
    // The board is turned back into the level table's text so that it can be rebuilt: a tube
    // holding 3, 3 and 5 becomes "3/3/5", and an empty one becomes "#".
    for (const auto& tube : d) {
      std::string text;
      for (int c : tube) text += (text.empty() ? "" : "/") + std::to_string(c);
      tubes.push_back(text.empty() ? "#" : text);
    }
    // Only the finished tube's place gets new content; the others are rebuilt exactly as they
    // stood.
    tubes[static_cast<size_t>(to)] = f.GetNextLevelData();
    b.BuildTubes(tubes, b.CurCupWaterNum());
    // Saving comes after the rebuild, so a resumed run finds the incoming tube and not the
    // completed one.
    f.SaveCurLevelCups();
    return true;
  }
  // Pours the solver's moves until the run has completed `tubes` tubes.
  int PlayEndless(CoreLevelBoard& b, int tubes) {
    auto& f = EndlessLevelFactory::Instance();
    // The cap of 400 pours ends the loop even when the pours only move colours back and forth. The
    // caller gets the count reached, which can be below the one asked for.
    for (int guard = 0; guard < 400 && f.curComCupNum() < tubes; ++guard) {
      int from = -1, to = -1;
      // Mixed boards can be slow to search: a small budget, then a greedy pour.
      if (!SolverStep(b, from, to, 200) && !GreedyStep(b, from, to)) break;
      if (!EndlessPour(b, from, to)) break;
    }
    return f.curComCupNum();
  }
  // Once incoming tubes mix levels the board may have no full solution: the
  // player then pours what completes or joins a colour, never emptying a pure tube into an empty one.
  bool GreedyStep(CoreLevelBoard& b, int& from, int& to) {
    CupDatas d;
    b.GetCurCupDatas(d);
    // The lowest score a usable pour can get is 1, so -1 stands for nothing found yet.
    int best = -1;
    for (int f = 0; f < b.CupCount(); ++f)
      for (int t = 0; t < b.CupCount(); ++t) {
        int count = 0;
        if (!b.CanPour(f, t, &count)) continue;
        const auto& src = d[static_cast<size_t>(f)];
        const auto& dst = d[static_cast<size_t>(t)];
        const bool pure = std::all_of(src.begin(), src.end(), [&](int c) { return c == src.front(); });
        // Moving a tube of one colour into an empty one changes nothing but its place, and the
        // greedy player could repeat that until the cap.
        if (dst.empty() && pure) continue;
        int score = dst.empty() ? 1 : 2;
        // Example with room for four: pouring one unit onto a tube of three fills it and scores 3.
        // A pour that leaves room scores 2, and one into an empty tube scores 1.
        if (static_cast<int>(dst.size()) + count == b.CupWaterNum(t) && (dst.empty() ? pure : true)) score = 3;
        // Emptying the source frees a tube, so it is worth one more. The example above scores 4 if
        // that unit was all the source held, which is the highest score there is.
        if (count == static_cast<int>(src.size()) - 0 && !dst.empty()) score += 1;
        // A later pour has to beat the best, not equal it, so ties go to the lowest source and
        // then the lowest target.
        if (score > best) {
          best = score;
          from = f;
          to = t;
        }
      }
    // When no pour qualifies, from and to keep the values the caller gave them.
    return best > 0;
  }
  // Runs start on a seven-tube board so the scripted player stays quick.
  void SmallStartBoards() {
    // As the run's start board comes from this list, tests call this after StartModes and before
    // EnterModel.
    auto& cfg = ConfigMgr::Instance();
    cfg.endlessInitCupNum = 7;
    cfg.ClassifyEndlessLevelConfig(EndlessLevelFactory::Instance().EndlessLevelConfigs());
    ASSERT_FALSE(cfg.initLevelConfigsInEndless.empty());
  }
  void Frames(int n, float dt = 1.0f) {
    for (int i = 0; i < n; ++i) {
      // Both endless controls are ticked, so a test need not say which kind of run is on. One that
      // does not exist is skipped.
      for (auto* c : {static_cast<GameFramework::IControl*>(EndlessLevelControl::I()),
                      static_cast<GameFramework::IControl*>(EndLessTLevelControl::I())})
        if (c) c->Updata(dt, dt);
    }
  }
};

TEST_F(ModePlayTest, ABallLevelIsPlayedToItsEndAndTheLineSurvivesARestart) {
  // Level 29 is the first that offers the mode; the next test shows that 28 does not.
  hub().SetCurLevelIndex(29);
  hub().SetCurMaxLevelIndex(29);
  auto* stick = StickLevelControl::I();
  stick->CheckModelUnlock();
  EXPECT_TRUE(Queued(PopUIType::StickLevelUnlockPopUI));
  stick->SetIsAreadyUnlock(true);  // the unlock pop-up
  stick->EnterModel();
  EXPECT_EQ(hub().CurLevelModelType(), LevelModelType::StickLevel);
  // The first ball level goes by 700001 in the hub, which keeps it apart from the normal level
  // numbers.
  EXPECT_EQ(hub().CurModelLevelIndex(), 700001);
  auto& b = LoadBoard();
  EXPECT_EQ(hub().cupItem_ABPath, "ui/MainMenu/items/StickItem");
  ASSERT_TRUE(SolveBoard(b));
  stick->ComOneLevel();
  EXPECT_TRUE(stick->levelUpShown);
  hub().ExitModel(true, false, false);
  EXPECT_TRUE(Opened("StickModelLevelUI"));
  EXPECT_EQ(hub().CurLevelModelType(), LevelModelType::None);
  SaveAndRestart();
  EXPECT_EQ(StickLevelControl::I()->CurSelectLevelIndex(), 2);
  EXPECT_EQ(StickLevelControl::I()->CurMaxLevelIndex(), 2);
  EXPECT_TRUE(StickLevelControl::I()->IsAreadyUnlock());
}

TEST_F(ModePlayTest, PassingAnOlderBallLevelKeepsTheHighest) {
  auto* stick = StickLevelControl::I();
  // An older level is replayed here: 5 is selected while 7 is the highest. Passing it moves the
  // selection to 6 but leaves 7 alone, and so no level-up is shown.
  stick->SetCurSelectLevelIndex(5);
  stick->SetCurMaxLevelIndex(7);
  stick->ComOneLevel();
  EXPECT_EQ(stick->CurSelectLevelIndex(), 6);
  EXPECT_FALSE(stick->levelUpShown);
  EXPECT_EQ(stick->CurMaxLevelIndex(), 7);
  hub().SetCurLevelIndex(28);
  // The lock is set back so that the level alone decides whether the pop-up is queued.
  StickLevelControl::I()->SetIsAreadyUnlock(false);
  stick->CheckModelUnlock();
  EXPECT_FALSE(Queued(PopUIType::StickLevelUnlockPopUI));  // equal to the unlock level is not enough
}

TEST_F(ModePlayTest, LipstickLevelsDoneWhileTheQuickPassGuideIsDueCountTowardsIt) {
  hub().SetCurLevelIndex(32);
  hub().SetCurMaxLevelIndex(32);
  EnterNormal();
  hub().SetIsAlreadyUnlockPassLv(true);
  hub().quickPassUnlockLevel = 30;
  hub().quickGuideLvNum = 3;
  EXPECT_TRUE(hub().CheckQuickPassLvGuide());  // 32 - 30 <= 3
  // No board is needed, since ComOneLevel itself raises the count by one. One call would give 3,
  // still within the limit; the second gives 4 and ends the guide.
  LipstickLevelControl::I()->ComOneLevel();
  LipstickLevelControl::I()->ComOneLevel();
  EXPECT_FALSE(hub().CheckQuickPassLvGuide());  // 32 - 30 + 2 > 3
}

TEST_F(ModePlayTest, ALipstickRunStartsFromANormalLevelAndIsPlayedToItsEnd) {
  hub().SetCurLevelIndex(32);
  hub().SetCurMaxLevelIndex(32);
  // Entering a normal level at 32 is enough to unlock the mode and draw its five rows, which the
  // next checks rely on.
  auto& normal = EnterNormal();
  auto* lip = LipstickLevelControl::I();
  EXPECT_TRUE(lip->IsAreadyUnlock());
  EXPECT_EQ(lip->CurLevelIndexs().size(), 5u);
  int from = -1, to = -1;
  ASSERT_TRUE(SolverStep(normal, from, to));
  ASSERT_TRUE(normal.Pour(from, to));  // one step is enough after the unlock
  EXPECT_TRUE(lip->IsAlreadyStart());
  EXPECT_TRUE(Opened("LipstickStartPopUI"));
  // The normal board has to be recorded before the lipstick mode takes over, because the end of
  // the test expects that record to be there still.
  NormalLevelControl::I()->RecordCurLevelData();
  lip->EnterModel();
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(hub().CurModelLevelIndex(), 710000 + level);
    auto& b = LoadBoard();
    EXPECT_EQ(hub().cupItem_ABPath, "ui/MainMenu/items/LipStickCupItem");
    ASSERT_TRUE(SolveBoard(b)) << level;
    // The result tells whether the whole run is over, not whether the level was passed, so it is
    // true for the fifth level only.
    const bool over = lip->ComOneLevel();
    EXPECT_EQ(over, level == 5);
    // Between levels the mode is left without ending the run. The next pass expects the hub to
    // show the following level already, with no second EnterModel.
    if (!over) lip->ExitModel(false, false);
  }
  // A finished run stands one past its last row, 6 for five rows, and that position is still there
  // after the restart.
  EXPECT_EQ(lip->CurLevelIndex(), 6);
  lip->ExitModel(true, false);
  EXPECT_EQ(hub().CurLevelModelType(), LevelModelType::NormalModel);
  EXPECT_TRUE(NormalLevelControl::I()->haveRecord);
  EXPECT_EQ(board_->lastLevelModel, LevelModelType::LipstickLevel) << "the next normal load keeps the recorded board";
  SaveAndRestart();
  EXPECT_FALSE(LipstickLevelControl::I()->IsAlreadyStart());
  EXPECT_EQ(LipstickLevelControl::I()->TodayStartNum(), 1);
  EXPECT_EQ(LipstickLevelControl::I()->CurLevelIndex(), 6);
}

TEST_F(ModePlayTest, ALipstickBoardInProgressSurvivesARestart) {
  hub().SetCurLevelIndex(32);
  auto* lip = LipstickLevelControl::I();
  lip->CheckModelUnlock(10);
  lip->SetIsAlreadyStart(true);
  lip->EnterModel();
  auto& b = LoadBoard();
  int from = -1, to = -1;
  ASSERT_TRUE(SolverStep(b, from, to));
  ASSERT_TRUE(b.Pour(from, to));
  lip->SaveCurLevelCups();
  // These are copies taken before the restart, so they can be compared with what the new start
  // reads back.
  const auto saved = b.GetCurCupStrA();
  const auto rows = lip->CurLevelIndexs();
  SaveAndRestart();
  auto* again = LipstickLevelControl::I();
  EXPECT_EQ(again->CurLevelIndexs(), rows);
  ASSERT_TRUE(again->LevelDataStr().has_value());
  EXPECT_EQ(*again->LevelDataStr(), saved);
  again->EnterModel();
  EXPECT_EQ(hub().curLevelConfig->waters, saved);
  // One pour was made before the save, so one step to undo has to come back with the board.
  EXPECT_EQ(props().revo->cupStepRecoder().size(), 1u);
}

TEST_F(ModePlayTest, TheSecondLipstickRunOfADayStartsOnNewRowsAtTheFirstPosition) {
  hub().SetCurLevelIndex(32);
  auto* lip = LipstickLevelControl::I();
  lip->CheckModelUnlock(10);
  lip->AddStepRecord(1);
  ASSERT_TRUE(lip->IsAlreadyStart());
  // Five finished levels use up the first run and take its position from 1 to 6, the state the
  // second run must not inherit.
  for (int i = 0; i < 5; ++i) lip->ComOneLevel();
  ASSERT_FALSE(lip->IsAlreadyStart());
  ASSERT_EQ(lip->CurLevelIndex(), 6);
  // These are lipstick levels that already used the extra tube. They have to be forgotten, or the
  // new run would begin with that help spent.
  props().addCup->manager->data.useAddCupLevels = {710001, 710003};
  hub().SetCurLevelIndex(33);
  // The second run needs a gap of finished levels first; without these calls the step record below
  // would not be a fair test of the start.
  for (int i = 0; i < lip->startNeedComNum; ++i) lip->AddLevelGap();
  lip->AddStepRecord(5);
  ASSERT_TRUE(lip->IsAlreadyStart());
  EXPECT_EQ(lip->TodayStartNum(), 2);
  EXPECT_EQ(lip->CurLevelIndex(), 1);
  EXPECT_EQ(lip->CurLevelIndexs().size(), 5u);
  EXPECT_TRUE(props().addCup->UseAddCupLevels().empty());
  lip->EnterModel();
  ASSERT_NE(hub().curLevelConfig, nullptr);
  // A third qualifying level of the day starts nothing.
  lip->SetIsAlreadyStart(false);
  hub().SetCurLevelIndex(34);
  for (int i = 0; i < lip->startNeedComNum; ++i) lip->AddLevelGap();
  lip->AddStepRecord(5);
  EXPECT_FALSE(lip->IsAlreadyStart());
}

TEST_F(ModePlayTest, APositionBeyondTheDrawnRowsIsDrawnAndRemembered) {
  hub().SetCurLevelIndex(32);
  auto* lip = LipstickLevelControl::I();
  lip->CheckModelUnlock(10);
  // Only five rows are drawn, and position 9 asks for more. The list grows to nine, and its last
  // entry, at index 8, is the row that was returned.
  lip->SetCurLevelIndex(9);
  const auto* row = lip->GetModelLevelConfig();
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(lip->CurLevelIndexs().size(), 9u);
  EXPECT_EQ(lip->CurLevelIndexs()[8], row->id);
}

TEST_F(ModePlayTest, AnUntimedEndlessRunIsPlayedToItsEndAndItsRecordSurvivesARestart) {
  // Type 2 is the untimed run. The switch has to be set before StartModes, since the controls are
  // set up there.
  modeSwitches->endless = 2;
  StartModes();
  auto& f = EndlessLevelFactory::Instance();
  f.SetIsAlreadyUnlock(true);
  SmallStartBoards();
  f.EnterModel();
  ASSERT_EQ(hub().CurLevelModelType(), LevelModelType::EndlessTimeLevel);
  // An endless run has no level number of its own, so the hub gives -1.
  EXPECT_EQ(hub().CurModelLevelIndex(), -1);
  auto& b = LoadBoard();
  // Played until the board has no move left.
  const int done = PlayEndless(b, 100);
  EXPECT_GE(done, 2);
  EXPECT_EQ(f.CulComCupNum(), done);
  // A dead end with no restart left ends the run.
  f.SetCurRestartTimes(0);
  f.StartPopGameSettleCor();
  Frames(1);
  EXPECT_FALSE(Opened("EndLessEndUI"));
  f.StartPopGameSettleCor();  // the next dead-end check asks again; the settle keeps going
  // The first frame lasted 1 second and this one 0.6. The screen is open after 1.6 in all, which
  // shows that the second request did not start the wait again.
  Frames(1, 0.6f);
  EXPECT_TRUE(Opened("EndLessEndUI"));
  // The coins are read before the call below because GetInitRewardCoin pays the reward as well as
  // returning it.
  const int coins = hub().CurCoinNum();
  EXPECT_EQ(f.GetInitRewardCoin(true), done * ModeSupport::Settings().endlessLevelLimTCoinP);
  EXPECT_EQ(hub().CurCoinNum(), coins + done * ModeSupport::Settings().endlessLevelLimTCoinP);
  f.ExitModel(true, false);
  EXPECT_EQ(hub().CurLevelModelType(), LevelModelType::None);
  SaveAndRestart();
  EXPECT_EQ(EndlessLevelFactory::Instance().MaxComCupNum(), done);
  // Ending an untimed run clears its own count and gives the restarts back; only the best result
  // stays.
  EXPECT_EQ(EndlessLevelFactory::Instance().CulComCupNum(), 0);
  EXPECT_EQ(EndlessLevelFactory::Instance().CurRestartTimes(), ModeSupport::Settings().restartInitTimes);
}

TEST_F(ModePlayTest, AResumedEndlessBoardIsBuiltFromACopyOfTheSavedStrings) {
  modeSwitches->endless = 2;
  StartModes();
  auto& f = EndlessLevelFactory::Instance();
  f.SetIsAlreadyUnlock(true);
  SmallStartBoards();
  f.EnterModel();
  auto& b = LoadBoard();
  PlayEndless(b, 2);
  const auto saved = b.GetCurCupStrA();
  const int level = EndlessLevelControl::I()->CurUseLevelIndex();
  SaveAndRestart();
  auto* ctl = EndlessLevelControl::I();
  // Copied before the run is entered, so a resume that wrote the saved tubes into the mode's row
  // would show up as a difference.
  const auto tableWaters = ctl->levelConfigs.at(level)->waters;
  EndlessLevelFactory::Instance().EnterModel();
  EXPECT_EQ(hub().curLevelConfig->waters, saved);
  EXPECT_EQ(ctl->levelConfigs.at(level)->waters, tableWaters);
  EXPECT_NE(hub().curLevelConfig, ctl->levelConfigs.at(level));
}

TEST_F(ModePlayTest, EndlessRowsAreTheLevelTablesOwnUntilOneIsPickedAndItsShuffleStaysInTheMode) {
  modeSwitches->endless = 2;
  StartModes();
  auto& f = EndlessLevelFactory::Instance();
  f.SetIsAlreadyUnlock(true);
  // Until its own table arrives, the mode plays from the main level table's rows.
  auto* ctl = EndlessLevelControl::I();
  // The rows are filled in before InitLevelConfigs, which builds levelConfigs from them.
  ctl->dicLevel.CopyFrom(ConfigMgr::Instance().dicLevel);
  ctl->InitLevelConfigs();
  SmallStartBoards();
  const auto& table = ConfigMgr::Instance().dicLevel;
  ASSERT_FALSE(ctl->levelConfigs.empty());
  // Pointers are compared here, not contents: until a row is picked, the mode shares it with the
  // main table.
  for (const auto& [id, row] : ctl->levelConfigs) ASSERT_EQ(row, table.Find(id)) << id;
  f.EnterModel();
  const int level = ctl->CurUseLevelIndex();
  const LevelConfig* shipped = table.Find(level);
  ASSERT_NE(shipped, nullptr);
  const auto shippedWaters = shipped->waters;
  const LevelConfig* picked = ctl->levelConfigs.at(level);
  EXPECT_NE(picked, shipped);
  // The shuffle may change the order of the tubes but not the tubes themselves, and it may also
  // happen to leave the order as it was.
  EXPECT_TRUE(std::is_permutation(picked->waters.begin(), picked->waters.end(), shippedWaters.begin(),
                                  shippedWaters.end()));
  // Drawing that row again starts from the mode's order, and the table's never moves.
  EXPECT_EQ(table.Find(level)->waters, shippedWaters);
  // Picking copies just the picked row, so the others still point into the main table. Row 1 is
  // left out of this check.
  for (const auto& [id, row] : ctl->levelConfigs)
    if (id != level && id != 1) EXPECT_EQ(row, table.Find(id)) << id;
}

TEST_F(ModePlayTest, ATimedEndlessRunIsPlayedToItsEndAndItsRecordSurvivesARestart) {
  auto& f = EndlessLevelFactory::Instance();
  auto* timed = EndLessTLevelControl::I();
  f.SetIsAlreadyUnlock(true);
  timed->Unlock();
  ASSERT_EQ(f.CurShowTimeCount(), timed->endLessShowTime);
  SmallStartBoards();
  f.EnterModel();
  auto& b = LoadBoard();
  // The run's clock starts with this call and not with EnterModel. The pours themselves take no
  // time from it.
  f.AddLevelTimeCount();
  const int done = PlayEndless(b, 100);
  EXPECT_GE(done, 2);
  // Each frame is one second, so this leaves one second on the clock. The next frame reaches zero
  // and starts the settle, which needs two more to open its screen.
  Frames(timed->endLessLevelTime - 1);
  EXPECT_FALSE(timed->SettleRoutineRunning());
  Frames(1);
  EXPECT_TRUE(timed->SettleRoutineRunning());
  Frames(2);
  EXPECT_TRUE(Opened("GameSettle_EndLessUI"));
  EXPECT_EQ(f.CulComCupNum(), done);
  EXPECT_EQ(f.GetInitRewardCoin(false), done * ModeSupport::Settings().endlessLevelCoinP);
  f.ExitModel(true, false);
  SaveAndRestart();
  EXPECT_EQ(EndlessLevelFactory::Instance().MaxComCupNum(), done);
  // Unlike the untimed run, the timed one keeps its total after the exit, as it belongs to the
  // open window and not to one run.
  EXPECT_EQ(EndlessLevelFactory::Instance().CulComCupNum(), done);
}

TEST_F(ModePlayTest, AnEndgamePuzzleIsPlayedToItsEndAndItsRecordSurvivesARestart) {
  hub().SetCurLevelIndex(41);
  hub().SetCurMaxLevelIndex(41);
  auto* end = EndgameLevelContrl::I();
  end->CheckModelUnlock();
  EXPECT_TRUE(Queued(PopUIType::EndgameLevelUnlockPopUI));
  EXPECT_EQ(end->AlreadyUnlockLevelIndexs(), std::vector<int>{1});
  end->SetIsAreadyUnlock(true);
  // The selection is refreshed after the unlock so that EnterModel opens the puzzle that is now
  // available, number 1.
  end->RefreshSelectIndex();
  end->EnterModel();
  EXPECT_EQ(hub().CurModelLevelIndex(), 510001);
  const auto* table = end->dicLevel.Find(1);
  ASSERT_NE(table, nullptr);
  // The endgame table carries two layouts in a row, and the mode has to play the second one
  // without changing the row.
  EXPECT_EQ(hub().curLevelConfig->waters, table->waters_endgame);
  EXPECT_NE(table->waters, table->waters_endgame);  // the table row keeps its own layout
  auto& b = LoadBoard();
  ASSERT_TRUE(SolveBoard(b));
  end->ComLevel();
  hub().ExitModel(true, false, false);
  EXPECT_TRUE(Queued(PopUIType::EndgameLevelSelectUI));
  SaveAndRestart();
  EXPECT_EQ(EndgameLevelContrl::I()->AlreadyComLevelIndexs(), std::vector<int>{1});
  // A finished puzzle moves from the unlocked list to the completed one, so the first is empty
  // after the restart and the selection goes on to 2.
  EXPECT_TRUE(EndgameLevelContrl::I()->AlreadyUnlockLevelIndexs().empty());
  EndgameLevelContrl::I()->RefreshSelectIndex();
  EXPECT_EQ(EndgameLevelContrl::I()->CurSelectLevelIndex(), 2);
}

}  // namespace
}  // namespace modes_test
