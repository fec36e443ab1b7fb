// The level road on the real hub, play screen and board: the current level
// loads with its booster row, each booster is used once on the board with its
// count, its save and its report, a finished level is passed by the hub and
// the settle screen is requested by class name, and "next" plays the new
// current level on the same screen.

#include "tests/game/screens/level/HubStage.h"
#include "engine/input/Input.h"
#include "game/foundation/config/ConfigMgr.h"
#include "engine/ui/Button.h"
#include "game/screens/level/MainFunUICtrl.h"
#include <cmath>
#include "tests/game/screens/level/LevelArt.h"
#include "tests/support/ScreenCompare.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"

#include <algorithm>

#ifdef TOLVANE_WITH_SDL
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "tests/support/UiShot.h"
#endif

namespace screentest {
namespace {

class HubRoadTest : public HubStage {
 protected:
  // A level with every booster unlocked (the last one at level 8).
  void AtLevel(int level) {
    LevelControl::I()->SetCurLevelIndex(level);
    LevelControl::I()->SetCurMaxLevelIndex(level);
  }
  static std::vector<int> AllColours() {
    std::vector<int> all;
    for (const auto& t : CupCtrl::Instance().levelDataRecoder->curCupDatas()) all.insert(all.end(), t.begin(), t.end());
    std::sort(all.begin(), all.end());
    return all;
  }
  static std::vector<std::vector<int>> Board() { return CupCtrl::Instance().levelDataRecoder->curCupDatas(); }
  // The first pour the rules allow.
  static PlayStep AnyPour() {
    PlayStep s;
    EXPECT_TRUE(PlayBoard::nextStep(s));
    return s;
  }
  // Level 8 with quick pass switched on, played by the solver's pours until
  // quick pass starts; none when it did not start before the level ended.
  std::shared_ptr<MainFunUI> PlayUntilQuickPass() {
    auto& hub = *LevelControl::I();
    switches->quickPass = true;
    AtLevel(8);
    hub.SetIsAlreadyUnlockPassLv(true);
    hub.SetIsOpenQuickPassLv(true);
    auto screen = EnterLevel();
    if (!screen || !hub.curLevelConfig || hub.curLevelConfig->id != 8) return nullptr;
    for (int guard = 0; guard < 60 && !hub.startQuickPass && !PlayBoard::levelCom(); ++guard) {
      auto datas = PlayBoard::levelDatas();
      bool found = false;
      PlayStep step;
      SortArithmetic::Instance().GetSolution(datas, PlayBoard::cupWaterNum(), [&](IStep* s, bool ok, int) {
        found = ok && s;
        if (found) step = {s->from(), s->to()};
      }, false);
      SortArithmetic::Instance().ResumeUntilDone(100000);
      if (!found) return nullptr;
      Pour(step.from, step.to);
    }
    return hub.startQuickPass && !PlayBoard::levelCom() ? screen : nullptr;
  }
};

TEST_F(HubRoadTest, TheCurrentLevelLoadsOnTheBoardWithItsBoosterRow) {
  AtLevel(10);
  auto screen = EnterLevel();
  ASSERT_NE(screen, nullptr);
  auto& hub = *LevelControl::I();
  EXPECT_NE(std::find(levelUi->opened.begin(), levelUi->opened.end(), "MainFunUI"), levelUi->opened.end());
  ASSERT_NE(hub.curLevelConfig, nullptr);
  EXPECT_EQ(hub.curLevelConfig->id, 10);
  EXPECT_EQ(hub.board, &CupCtrlBoard::Instance());
  int tubes = 0;
  for (int n : hub.curLevelConfig->cups) tubes += n;
  EXPECT_EQ(Items().cupItemCtrls.size(), static_cast<size_t>(tubes));
  EXPECT_EQ(hub.curStep, hub.curLvStep());
  Frames(2);
  auto* strip = screen->Get("objDownTempRect");
  ASSERT_NE(strip, nullptr);
  for (auto t : {ItemType::Revoca, ItemType::AddTap, ItemType::TipItem, ItemType::AddCup, ItemType::RearrItem}) {
    auto* button = ButtonOf(t);
    ASSERT_NE(button, nullptr) << ItemTypeName(t);
    EXPECT_EQ(button->transform()->parent(), &strip->transform()) << ItemTypeName(t);
    ASSERT_NE(button->propControl->fsm(), nullptr);
    EXPECT_EQ(button->propControl->fsm()->Current(), ItemState::NormalBtn) << ItemTypeName(t);
    auto* num = button->Get<engine::Text>("texItemNum");
    ASSERT_NE(num, nullptr) << button->objectList().size() << " " << (button->Get("texItemNum") != nullptr);
    EXPECT_EQ(num->text(), std::to_string(Count(t))) << ItemTypeName(t);
  }
  // Spread about the middle of the strip, in the item table's order.
  const float first = ButtonOf(ItemType::AddCup)->rectTransform()->anchoredPosition().x;
  const float last = ButtonOf(ItemType::RearrItem)->rectTransform()->anchoredPosition().x;
  EXPECT_LT(first, 0.0f);
  EXPECT_GT(last, 0.0f);
}

// The lipstick mode drops the row's second booster: its button goes, the rest
// close up, and no two buttons are left standing on each other.
TEST_F(HubRoadTest, TheLipstickModeHidesTheBoosterItDropsFromTheRow) {
  AtLevel(10);
  ASSERT_NE(EnterLevel(), nullptr);
  Frames(2);
  struct Lipstick final : LevelModeBase {
    int GetLevelReportIndex() override { return 1; }
  } lipstick;
  lipstick.isInModelState = true;
  LevelControl::I()->RegisterMode(LevelModelType::LipstickLevel, &lipstick);
  MainFunUICtrl::Instance().propRow.LayOut();
  std::vector<float> xs;
  for (auto t : {ItemType::Revoca, ItemType::AddTap, ItemType::TipItem, ItemType::AddCup, ItemType::RearrItem}) {
    auto* button = ButtonOf(t);
    ASSERT_NE(button, nullptr) << ItemTypeName(t);
    if (t == ItemType::AddTap) {
      EXPECT_FALSE(button->gameObject()->activeSelf()) << "the dropped booster's button is hidden";
      continue;
    }
    EXPECT_TRUE(button->gameObject()->activeSelf()) << ItemTypeName(t);
    const float x = button->rectTransform()->anchoredPosition().x;
    for (float other : xs) EXPECT_GT(std::abs(x - other), 100.0f) << ItemTypeName(t) << " stands on another button";
    xs.push_back(x);
  }
  LevelControl::I()->RegisterMode(LevelModelType::LipstickLevel, nullptr);
}

TEST_F(HubRoadTest, EachBoosterIsUsedOnceOnTheBoardWithItsCountSaveAndReport) {
  AtLevel(10);
  ASSERT_NE(EnterLevel(), nullptr);
  auto& props = MainFunProps::Instance();

  Frames(2);
  for (auto t : {ItemType::Revoca, ItemType::AddTap, ItemType::TipItem, ItemType::AddCup, ItemType::RearrItem})
    ASSERT_NE(ButtonOf(t), nullptr) << ItemTypeName(t) << Journal();
  // Add tube: one more, empty tube at the end of the last row, once per level number.
  const size_t tubes = Items().cupItemCtrls.size();
  int before = Count(ItemType::AddCup);
  ButtonOf(ItemType::AddCup)->Get<engine::Button>("btnDirecUseItem")->onClick.Invoke();
  Frames(5);
  ASSERT_EQ(Items().cupItemCtrls.size(), tubes + 1) << Journal();
  EXPECT_TRUE(Board().size() <= tubes + 1);
  EXPECT_TRUE(Tube(static_cast<int>(tubes)).IsEmptyCup());
  EXPECT_EQ(Tube(static_cast<int>(tubes)).parentRect(), Tube(static_cast<int>(tubes) - 1).parentRect());
  EXPECT_EQ(Count(ItemType::AddCup), before - 1);
  EXPECT_EQ(Costs(104), 1);
  EXPECT_NE(Saved("AddCupManager").find("10"), std::string::npos) << Saved("AddCupManager");
  EXPECT_TRUE(props.addCup->isUsing);
  Frames(2);
  EXPECT_EQ(props.addCup->fsm()->Current(), ItemState::VideoBtnGray);  // the last one spent, in use

  // Undo: a pour is taken back.
  const auto start = Board();
  const PlayStep pour = AnyPour();
  Pour(pour.from, pour.to);
  ASSERT_NE(Board(), start);
  before = Count(ItemType::Revoca);
  ButtonOf(ItemType::Revoca)->Get<engine::Button>("btnDirecUseItem")->onClick.Invoke();
  Settle();
  Frames(10);
  auto trimmed = Board();
  trimmed.resize(start.size());
  EXPECT_EQ(trimmed, start);
  // The layers on screen went back with the record.
  for (int i = 0; i < static_cast<int>(start.size()); ++i) {
    std::vector<int> shown;
    auto& column = *Tube(i).waterItemCtrl;
    for (int k = 0; k < column.Count(); ++k)
      if (column.At(k) && column.At(k)->IsFill()) shown.push_back(column.At(k)->ColorId());
    EXPECT_EQ(shown, start[static_cast<size_t>(i)]) << "tube " << i;
  }
  EXPECT_EQ(Count(ItemType::Revoca), before - 1);
  EXPECT_EQ(Costs(101), 1);
  EXPECT_NE(Saved("RevoItemManager").find(std::to_string(before - 1)), std::string::npos);

  // Hint: the marked pour is one the board accepts.
  before = Count(ItemType::TipItem);
  props.tip->Use(1, true);
  for (int i = 0; i < 200 && !props.tip->calIsOver; ++i) {
    SortArithmetic::Instance().ResumeUntilDone(100000);
    Frames(1);
  }
  EXPECT_EQ(Count(ItemType::TipItem), before - 1);
  EXPECT_EQ(Costs(103), 1);
  int from = -1, to = -1;
  for (int i = 0; i < static_cast<int>(Items().cupItemCtrls.size()); ++i) {
    if (Tube(i).isOpenTipStep_push) from = i;
    if (Tube(i).isOpenTipStep_recei) to = i;
  }
  ASSERT_GE(from, 0);
  ASSERT_GE(to, 0);
  const auto beforeHint = Board();
  Pour(from, to);
  EXPECT_NE(Board(), beforeHint);
  EXPECT_FALSE(props.tip->isUsing);

  // Rearrange: the colours are dealt again, none is lost.
  const auto colours = AllColours();
  before = Count(ItemType::RearrItem);
  ButtonOf(ItemType::RearrItem)->Get<engine::Button>("btnDirecUseItem")->onClick.Invoke();
  EXPECT_TRUE(props.rearr->isStartUse);
  Frames(60);
  Settle();
  EXPECT_FALSE(props.rearr->isStartUse);
  EXPECT_EQ(AllColours(), colours);
  EXPECT_EQ(Count(ItemType::RearrItem), before - 1);
  EXPECT_EQ(Costs(105), 1);

  // Tap pour: the booster is in use until its pour.
  before = Count(ItemType::AddTap);
  props.tap->Use(1, false);
  EXPECT_TRUE(props.tap->isUsing);
  EXPECT_EQ(Count(ItemType::AddTap), before - 1);
  EXPECT_EQ(Costs(102), 1);
}

// An empty booster's video button: a watched video counts once for the tasks
// and once for the titles, as every rewarded video does; a failed one counts
// nothing.
TEST_F(HubRoadTest, ABoostersWatchedVideoCountsForTasksAndTitles) {
  AtLevel(10);
  ASSERT_NE(EnterLevel(), nullptr);
  Frames(2);
  auto* button = ButtonOf(ItemType::AddCup);
  ASSERT_NE(button, nullptr) << Journal();
  auto* video = button->Get<engine::Button>("btnItemAD");
  ASSERT_NE(video, nullptr);
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    rewards->videos = skins->videos = 0;
    ads->videoResult = watched;
    video->onClick.Invoke();
    Frames(5);
    EXPECT_EQ(rewards->videos, watched ? 1 : 0);
    EXPECT_EQ(skins->videos, watched ? 1 : 0);
  }
}

// While quick pass pours, its mask takes the board's taps and restart is off.
// Frame times rarely add up to a whole second exactly; the countdown of a
// time-limited level ticks on regardless.
TEST_F(HubRoadTest, TheLevelCountdownTicksOnFramesThatMissTheWholeSecond) {
  auto* hub = LevelControl::I();
  hub->curIsTimeLimtLevel = true;
  hub->StartTimeLevelCount(30);
  for (int i = 0; i < 3; ++i) hub->Updata(0.4f, 0.4f);
  EXPECT_EQ(hub->curTimeLevelCount, 29);
  for (int i = 0; i < 300; ++i) hub->Updata(1.0f / 60, 1.0f / 60);
  EXPECT_EQ(hub->curTimeLevelCount, 24) << "6.2 s played";
  hub->StopTimeLevelCount();
  hub->Updata(3.0f, 3.0f);
  EXPECT_EQ(hub->curTimeLevelCount, 24) << "a stopped countdown stays";
}

// Out of moves or out of time, the hub reports the lost level, counts a replay
// of the highest level for the special gift and offers the revive for moves or
// for seconds; a timed level keeps its move count.
TEST_F(HubRoadTest, RunningOutOfMovesOrTimeReportsTheLossAndOffersTheRevive) {
  auto& hub = *LevelControl::I();
  ASSERT_NE(EnterLevel(), nullptr);
  for (const bool timeOut : {false, true}) {
    SCOPED_TRACE(timeOut ? "time out" : "moves out");
    ads->events.clear();
    const int replays = rewards->specialGiftReplays, steps = hub.curStep;
    hub.curIsTimeLimtLevel = timeOut;
    if (timeOut)
      hub.GameRelive_TimeOut();
    else
      hub.GameRelive();
    const std::string lost = "game_fail:" + std::to_string(hub.CurModelLevelIndex());
    EXPECT_EQ(std::count(ads->events.begin(), ads->events.end(), lost), 1) << "the lost level is reported once";
    EXPECT_EQ(rewards->specialGiftReplays, replays + 1);
    EXPECT_EQ(hub.curStep, timeOut ? steps : -1);
    auto relive = std::dynamic_pointer_cast<GameReliveUI>(ui->GetUI("GameReliveUI"));
    ASSERT_NE(relive, nullptr);
    for (int i = 0; i < 30 && !relive->IsLoadOver(); ++i) Frames(1);
    EXPECT_EQ(relive->isTimeRelive, timeOut);
    relive->CloseSelf();
    for (int i = 0; i < 30 && ui->GetUI("GameReliveUI"); ++i) Frames(1);
  }
}

TEST_F(HubRoadTest, TheQuickPassMaskFollowsTheQuickPass) {
  auto screen = EnterLevel();
  ASSERT_NE(screen, nullptr);
  auto* restart = screen->Get<engine::Button>("btnRestart");
  ASSERT_TRUE(restart && screen->Get("imgQuickPassMask"));
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    LevelControl::I()->startQuickPass = on;
    LevelScreenServices()->RefreshQuickMask();
    EXPECT_EQ(screen->Get("imgQuickPassMask")->activeSelf(), on);
    EXPECT_EQ(screen->Get("texQutoPass")->activeSelf(), on);
    EXPECT_EQ(restart->interactable(), !on);
  }
}

// At the unlock level the level's entry unlocks quick pass and announces it;
// the player's tap on its OK button switches it on, once and for good.
TEST_F(HubRoadTest, TheUnlockLevelAnnouncesQuickPassAndItsOkSwitchesItOn) {
#ifdef TOLVANE_WITH_SDL
  auto art = LoadLevelArt();
  ASSERT_EQ(art->missing, "");
#endif
  auto& hub = *LevelControl::I();
  switches->quickPass = true;
  const int unlock = ConfigMgr::Instance().settingConfig->QuickPassUnlockLevel;
  AtLevel(unlock - 1);
  ASSERT_NE(EnterLevel(), nullptr);
  EXPECT_FALSE(hub.IsAlreadyUnlockPassLv());
  EXPECT_EQ(ui->GetUI("QuickPassPopUI"), nullptr);

  AtLevel(unlock);
  ASSERT_NE(EnterLevel(), nullptr);
  EXPECT_TRUE(hub.IsAlreadyUnlockPassLv());
  auto pop = ui->GetUI("QuickPassPopUI");
  ASSERT_NE(pop, nullptr) << Journal();
  for (int i = 0; i < 30 && !pop->IsLoadOver(); ++i) Frames(1);
  auto* ok = pop->Get("btnOk");
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->activeInHierarchy()) << "the announcement shows its buttons only after a while";
  for (int i = 0; i < 300 && !ok->activeInHierarchy(); ++i) Frames(1);
  ASSERT_TRUE(ok->activeInHierarchy());
  Frames(2);
#ifdef TOLVANE_WITH_SDL
  {
    const std::string shot = testsupport::ShotPath("level-shots", "Level_QuickPassUnlock.png");
    if (testsupport::ShootUi(shot)) {
      EXPECT_TRUE(testsupport::MatchesPicture(shot, testsupport::ReferencePath("Level_QuickPassUnlock"))); }
  }
#endif
  auto c = static_cast<engine::RectTransform&>(ok->transform()).GetWorldCorners();
  engine::Input::Synthetic().Tap((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
  for (int i = 0; i < 30 && ui->GetUI("QuickPassPopUI"); ++i) Frames(1);
  EXPECT_EQ(ui->GetUI("QuickPassPopUI"), nullptr);
  EXPECT_TRUE(hub.IsOpenQuickPassLv());
  EXPECT_NE(Saved("LevelManager").find("\"isOpenQuickPassLv\":true"), std::string::npos);

  // The next level does not announce it again.
  AtLevel(unlock + 1);
  ASSERT_NE(EnterLevel(), nullptr);
  EXPECT_EQ(ui->GetUI("QuickPassPopUI"), nullptr);
}

// Once quick pass starts, the free hints pour the rest of the level by
// themselves under the mask, whatever the player keeps tapping.
TEST_F(HubRoadTest, QuickPassPoursTheRestOfTheLevelUnderItsMaskWhileThePlayerTaps) {
  auto& hub = *LevelControl::I();
  auto screen = PlayUntilQuickPass();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->Get("imgQuickPassMask")->activeSelf());
  EXPECT_FALSE(screen->Get<engine::Button>("btnRestart")->interactable());
  // The player taps tube after tube as the board pours; only the hints' own
  // taps reach the tubes, a source's and a receiver's for each hint.
  const size_t from = lines.size();
  const int tubes = static_cast<int>(Items().cupItemCtrls.size());
  for (int i = 0; i < 3000 && !PlayBoard::levelCom(); ++i) {
    if (i % 5 == 0) {
      auto c = Tube((i / 5) % tubes).itemRect()->GetWorldCorners();
      engine::Input::Synthetic().Tap((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    }
    Frames(1);
  }
  std::string states;
  for (int i = 0; i < tubes; ++i) states += std::to_string(static_cast<int>(StateOf(i))) + " ";
  ASSERT_TRUE(PlayBoard::levelCom()) << "tube states: " << states << Journal();
  int hints = 0, taps = 0;
  for (size_t i = from; i < lines.size(); ++i) {
    hints += lines[i].find("使用提示:") != std::string::npos;
    taps += lines[i].find("ClickCupItem:") != std::string::npos;
  }
  EXPECT_GT(hints, 0);
  EXPECT_EQ(taps, 2 * hints) << "a player's tap reached a tube through the quick-pass mask";
  for (int i = 0; i < 300 && hub.CurLevelIndex() == 8; ++i) Frames(1);
  EXPECT_EQ(hub.CurLevelIndex(), 9) << "the level ends as a won level";
}

#ifdef TOLVANE_WITH_SDL
// Mid quick pass: the mask dims the board and the booster row under its label;
// the top bar stays above it.
TEST_F(HubRoadTest, TheQuickPassMaskDrawsOverTheBoardWhileItPours) {
  auto art = LoadLevelArt();
  ASSERT_EQ(art->missing, "");
  ASSERT_NE(PlayUntilQuickPass(), nullptr);
  Frames(20);
  ASSERT_FALSE(PlayBoard::levelCom());
  const std::string shot = testsupport::ShotPath("level-shots", "Level_QuickPass.png");
  if (!testsupport::ShootUi(shot)) GTEST_SKIP() << "SDL offscreen video could not start";
  EXPECT_TRUE(testsupport::MatchesPicture(shot, testsupport::ReferencePath("Level_QuickPass")));
}
#endif

TEST_F(HubRoadTest, AFinishedLevelIsPassedAndNextPlaysTheNewCurrentLevel) {
  auto& hub = *LevelControl::I();
  ASSERT_NE(EnterLevel(), nullptr);
  ASSERT_EQ(hub.curLevelConfig->id, 1);
  const int coins = hub.CurCoinNum();
  const int reward = hub.curPassLvCoin();
  for (int guard = 0; guard < 60 && !PlayBoard::levelCom(); ++guard) {
    auto datas = PlayBoard::levelDatas();
    bool found = false;
    PlayStep step;
    SortArithmetic::Instance().GetSolution(datas, PlayBoard::cupWaterNum(), [&](IStep* s, bool ok, int) {
      found = ok && s;
      if (found) step = {s->from(), s->to()};
    }, false);
    SortArithmetic::Instance().ResumeUntilDone(100000);
    ASSERT_TRUE(found);
    Pour(step.from, step.to);
  }
  ASSERT_TRUE(PlayBoard::levelCom());
  // The end sequence: the praise tip, the pauses, then the pass and the settle screen's request.
  for (int i = 0; i < 200 && hub.CurLevelIndex() == 1; ++i) Frames(1);
  EXPECT_EQ(hub.CurLevelIndex(), 2);
  EXPECT_EQ(hub.CurCoinNum(), coins + reward);
  EXPECT_TRUE(hub.lastPass().isNew);
  // "New level" has one writer, the settle screen when it opens: the hub's pass leaves the flag alone.
  EXPECT_FALSE(Tolvane::GameSettleUICtrl::Instance().IsLevelUp);
  const auto& asked = boardtest::BoardStage::ui->opened;
  EXPECT_NE(std::find(asked.begin(), asked.end(), "GameSettleUI"), asked.end()) << "the settle screen is asked for by class name";
  EXPECT_NE(Saved("LevelManager").find("\"curleveIndex\":2"), std::string::npos);

  hub.StartNextLevel();
  for (int i = 0; i < 400 && !(hub.levelLoadCom && AllLoaded()); ++i) Frames(1);
  EXPECT_EQ(hub.curLevelConfig->id, 2);
  EXPECT_FALSE(PlayBoard::levelCom());
  int tubes = 0;
  for (int n : hub.curLevelConfig->cups) tubes += n;
  EXPECT_EQ(Items().cupItemCtrls.size(), static_cast<size_t>(tubes));
  EXPECT_NE(MainFunUICtrl::Instance().mainFunUI(), nullptr);
}

// The cheat window's jump: the normal line enters again at the level asked
// for, and any index below 2 is the first level.
TEST_F(HubRoadTest, TheTestJumpEntersTheNormalLineAgainAtTheLevelAskedFor) {
  auto& hub = *LevelControl::I();
  ASSERT_NE(EnterLevel(), nullptr);
  for (const auto& [asked, want] : {std::pair{7, 7}, std::pair{-3, 1}}) {
    MainFunUICtrl::SkipLevel(asked);
    for (int i = 0; i < 400 && !(hub.levelLoadCom && AllLoaded() && MainFunUICtrl::Instance().isStartGame); ++i)
      Frames(1);
    EXPECT_EQ(hub.CurLevelIndex(), want);
    ASSERT_NE(hub.curLevelConfig, nullptr);
    EXPECT_EQ(hub.curLevelConfig->id, want);
    EXPECT_EQ(hub.CurLevelModelType(), LevelModelType::NormalModel);
    EXPECT_NE(MainFunUICtrl::Instance().mainFunUI(), nullptr);
  }
}

#ifdef TOLVANE_WITH_SDL
TEST_F(HubRoadTest, TheBoosterRowDrawsUnderTheBoard) {
  auto art = LoadLevelArt();
  ASSERT_EQ(art->missing, "");
  AtLevel(10);
  ASSERT_NE(EnterLevel(), nullptr);
  Frames(30);
  const std::string shot = testsupport::ShotPath("level-shots", "Level_BoosterRow.png");
  if (!testsupport::ShootUi(shot)) GTEST_SKIP() << "SDL offscreen video could not start";
  EXPECT_TRUE(testsupport::MatchesPicture(shot, testsupport::ReferencePath("Level_BoosterRow")));
}
#endif

}  // namespace
}  // namespace screentest
