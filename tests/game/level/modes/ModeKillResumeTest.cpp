// A process that ends without its exit saves (killed, out of battery) keeps
// each mode's progress: the next start finds the ball line, the lipstick run,
// the endgame list and the endless run where the player left them.

#include "tests/game/level/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

struct KillCase {
  const char* mode;
  int endless;                  // the endless type the process runs with
  std::function<void()> play;   // what the player does before the process dies
  std::function<void()> check;  // what the next start finds
};

class ModeKillResumeTest : public ModesTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ModeKillResumeTest, TheNextStartFindsTheModeWhereThePlayerLeftIt) {
  modeSwitches->endless = GetParam().endless;
  StartModes();
  GetParam().play();
  // No pool save: the process is gone.
  StartModes();
  GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeKillResumeTest,
    ::testing::Values(
        KillCase{"ball", 1,
                 [] {
                   StickLevelControl::I()->SetCurSelectLevelIndex(3);
                   StickLevelControl::I()->ComOneLevel();
                 },
                 [] {
                   EXPECT_EQ(StickLevelControl::I()->CurSelectLevelIndex(), 4);
                   EXPECT_EQ(StickLevelControl::I()->CurMaxLevelIndex(), 4);
                 }},
        KillCase{"lipstick", 1,
                 [] {
                   auto* run = LipstickLevelControl::I();
                   run->SetIsAreadyUnlock(true);
                   run->SetIsAlreadyStart(true);
                   run->SetCurLevelIndex(1);
                   EXPECT_FALSE(run->ComOneLevel()) << "the run goes on";
                 },
                 [] {
                   EXPECT_TRUE(LipstickLevelControl::I()->IsAlreadyStart());
                   EXPECT_EQ(LipstickLevelControl::I()->CurLevelIndex(), 2);
                 }},
        KillCase{"endgame", 1,
                 [] {
                   auto* list = EndgameLevelContrl::I();
                   list->SetIsAreadyUnlock(true);
                   list->SetCurSelectLevelIndex(2);
                   list->ComLevel();
                 },
                 [] {
                   const auto& done = EndgameLevelContrl::I()->AlreadyComLevelIndexs();
                   EXPECT_NE(std::find(done.begin(), done.end(), 2), done.end());
                 }},
        KillCase{"endless", 2,
                 [] {
                   // Mid-run: the board's after-pour save.
                   auto* run = EndlessLevelControl::I();
                   run->EnterModel();
                   run->SetCulComCupNum(5);
                   run->SetCurRestartTimes(1);
                   EndlessLevelFactory::Instance().SaveCurLevelCups();
                 },
                 [] {
                   EXPECT_EQ(EndlessLevelControl::I()->CulComCupNum(), 5);
                   EXPECT_EQ(EndlessLevelControl::I()->CurRestartTimes(), 1);
                 }}),
    [](const ::testing::TestParamInfo<KillCase>& i) { return std::string(i.param.mode); });

}  // namespace
}  // namespace modes_test
