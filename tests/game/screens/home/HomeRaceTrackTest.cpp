// The race on the home: the track's rows climb with each participant's
// progress and the better places draw on top; the block opens the standings,
// whose rows show the coins of places 1 to 3, the first place's crown and the
// flag running along the bar.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/home/ChampionshipProShowUI.h"
#include "game/screens/home/PlayerRaceItem.h"
#include "game/screens/home/RaceProShowUICtrl.h"
#include "game/screens/home/RaceTrackRows.h"
#include "framework/UpdateManager.h"
#include "tests/game/board/picture/PackedArt.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"
#include "ui/core/UIScreenRegistry.h"

namespace hometest {
namespace {

TEST(HomeRaceTrackGeometry, RowsClimbByProgressAndPlacesSpellTwoDigits) {
  struct Case {
    float trackH, rowH;
    int len;
    float pro, want;
  };
  for (const Case& c : {Case{544, 64, 5, 0, 0}, Case{544, 64, 5, 5, 480}, Case{544, 64, 4, 1, 120}, Case{544, 64, 0, 3, 0}})
    EXPECT_FLOAT_EQ(RaceTrackRows::Offset(c.trackH, c.rowH, c.len, c.pro), c.want) << c.len << " " << c.pro;
  EXPECT_EQ(PlayerRaceItem::RankSprite(1), "rankFlag_01");
  EXPECT_EQ(PlayerRaceItem::RankSprite(12), "rankFlag_12");
}

class HomeRaceTrack : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    GameFramework::UIScreenRegistry::Register<UI::MainMenu::RaceProShowUI>();
    boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
      return art.AtlasSprite(atlas, name);
    };
    cur = max = 22;
    activities->race = {true, true, 20, 24};
    activities->raceJoints = {{"flag_us;Mia", 5, 1, "", false},
                              {"Player_Me;", 3, 2, "", true},
                              {"flag_de;Leo", 1, 3, "", false},
                              {"flag_jp;Aki", 0, 4, "", false}};
  }
  static float Y(PlayerRaceItem& r) { return r.rectTransform()->anchoredPosition().y; }
  static float FlagX(LevelProItem& r) {
    return dynamic_cast<engine::RectTransform&>(r.Get("imgFlag")->transform()).anchoredPosition().x;
  }
  void Look(const std::string& name) {
#ifdef TOLVANE_WITH_SDL
    testsupport::ShootUi(testsupport::ShotPath("race-shots", name + ".png"));
#endif
  }
  boardtest::PackedArt art;
};

TEST_F(HomeRaceTrack, EachParticipantStandsAtItsProgressAndFollowsTheNextRanking) {
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->Get("objCompetition")->activeSelf());
  Frames(40);  // one row every 0.1 s
  auto& ctrl = HomeMenuUICtrl::Instance();
  ASSERT_EQ(ctrl.raceTrack.rows.size(), 4u);
  Look("home-track");
  const float trackH = ctrl.raceTrack.parent->rect().height;
  const float rowH = ctrl.raceTrack.rows[0]->rectTransform()->rect().height;
  for (std::size_t i = 0; i < 4; ++i) {
    auto& row = *ctrl.raceTrack.rows[i];
    const auto& j = activities->raceJoints[i];
    EXPECT_FLOAT_EQ(Y(row), (trackH - rowH) / 5 * j.progress) << i;
    EXPECT_EQ(row.rectTransform()->GetSiblingIndex(), 4 - j.rank) << "better places on top: " << i;
    EXPECT_EQ(row.Get("imgName")->activeSelf(), j.isPlayer) << i;
    EXPECT_TRUE(row.Get("Img_rank")->activeSelf()) << i;
  }
  // The player passes Mia: the rows now show the new order.
  activities->raceJoints = {{"Player_Me;", 5, 1, "", true},
                            {"flag_us;Mia", 5, 2, "", false},
                            {"flag_de;Leo", 2, 3, "", false},
                            {"flag_jp;Aki", 0, 4, "", false}};
  ctrl.RefreshRaceItem();
  EXPECT_TRUE(ctrl.raceTrack.rows[0]->isPlayer);
  EXPECT_EQ(ctrl.raceTrack.rows[0]->rank, 1);
  EXPECT_FLOAT_EQ(Y(*ctrl.raceTrack.rows[2]), (trackH - rowH) / 5 * 2);
  // Closing the home gives the rows back.
  home->CloseSelf();
  Frames(2);
  EXPECT_TRUE(ctrl.raceTrack.rows.empty());
}

TEST_F(HomeRaceTrack, OnTheBallHomeRowsRunRightAlongTheTrack) {
  auto* track = engine::GameObject::CreateWith<engine::RectTransform>("objPlayers");
  auto* rt = dynamic_cast<engine::RectTransform*>(&track->transform());
  rt->SetSizeDelta({600, 120});
  static RaceTrackRows* ball = nullptr;
  RaceTrackRows rows(RaceTrackRows::Axis::Right, [] { return true; }, []() -> RaceTrackRows& { return *ball; });
  ball = &rows;
  GameFramework::UpdateManager::StartRoutine(rows.Load(rt));
  Frames(40);
  ASSERT_EQ(rows.rows.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    auto* r = rows.rows[i]->rectTransform();
    EXPECT_FLOAT_EQ(r->anchoredPosition().x, (600 - r->rect().width) / 5 * activities->raceJoints[i].progress) << i;
    EXPECT_FLOAT_EQ(r->anchoredPosition().y, 2) << i;
  }
  rows.Recycle();
  ball = nullptr;
  engine::Object::DestroyImmediate(track);
}

TEST_F(HomeRaceTrack, NoRaceNoBlockAndNoRows) {
  activities->race.running = false;
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->Get("objCompetition")->activeSelf());
  Frames(40);
  EXPECT_TRUE(HomeMenuUICtrl::Instance().raceTrack.rows.empty());
}

TEST_F(HomeRaceTrack, TheStandingsPayPlacesOneToThreeCrownTheFirstAndFollowARanking) {
  ConfigMgr::Instance().settingConfig->raceReward = {300, 200, 100};
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  TapOutlet(*home, "objCompetition");
  Frames(20);
  auto panel = ui->GetUI<UI::MainMenu::RaceProShowUI>();
  ASSERT_NE(panel, nullptr) << "the race block opens the standings";
  auto& rows = RaceProShowUICtrl::Instance().rows;
  ASSERT_EQ(rows.size(), 4u);
  Look("standings");
  for (const auto& r : rows) {
    const int rank = r->data.rank;
    EXPECT_FLOAT_EQ(r->rectTransform()->anchoredPosition().y, -(rank - 1) * RaceProShowUICtrl::kRowGap);
    const bool finished = r->data.proRatio >= 1;
    EXPECT_EQ(r->Get("imgTar")->activeSelf(), rank <= 3 && !finished) << rank;
    EXPECT_EQ(r->Get("imgFirstFlag")->activeSelf(), rank == 1) << rank;
    if (rank <= 3 && !finished) {
      EXPECT_EQ(r->Get<engine::Text>("texCoinNum")->text(), std::to_string(400 - 100 * rank)) << rank;
    }
  }
  // Mia has finished: her coins are won and her flag stands at the bar's end.
  LevelProItem& mia = *rows[0];
  EXPECT_FALSE(mia.Get("imgTar")->activeSelf());
  EXPECT_FLOAT_EQ(FlagX(mia), mia.flagTravel);
  // Half-way: the player's bar is 3 of 5 full and its flag has gone that far.
  LevelProItem& me = *rows[1];
  EXPECT_FLOAT_EQ(me.Get<engine::Image>("imgProValue")->fillAmount(), 0.6f);
  EXPECT_FLOAT_EQ(FlagX(me), (me.flagTravel + 2) * 0.6f - 2);
  // Leo overtakes the player: the rows follow the participants by name.
  activities->raceJoints = {{"flag_us;Mia", 5, 1, "", false},
                            {"flag_de;Leo", 4, 2, "", false},
                            {"Player_Me;", 3, 3, "", true},
                            {"flag_jp;Aki", 0, 4, "", false}};
  RaceProShowUICtrl::Instance().RefreshRankInfo();
  LevelProItem& leo = *rows[2];
  EXPECT_EQ(leo.data.rank, 2);
  EXPECT_FLOAT_EQ(leo.rectTransform()->anchoredPosition().y, -RaceProShowUICtrl::kRowGap);
  EXPECT_EQ(leo.Get<engine::Text>("texCoinNum")->text(), "200");
}

}  // namespace
}  // namespace hometest

namespace hometest {
namespace {

class HomeTreasureKey : public HomeStage {};

TEST_F(HomeTreasureKey, TheAcceptedBoxsKeyFliesFromTheEntryOntoItsLevelAndTheMapComesBack) {
  cur = max = 6;
  activities->treasure = {true, true, 4, 8};
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  auto& ctrl = HomeMenuUICtrl::Instance();
  FlyKeyAndLand(ctrl.boxKeyRect.Get(), [&] { ctrl.ShowKeyLevelPro(); });
  auto* node = ctrl.GetHomeLevelItemCtrlByIndex(8);
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->view()->Shown("Img_Key")) << "the level's key shows where it landed";
  EXPECT_TRUE(ctrl.levelProTimerRunning()) << "a second's rest before the map scrolls back";
}

}  // namespace
}  // namespace hometest
