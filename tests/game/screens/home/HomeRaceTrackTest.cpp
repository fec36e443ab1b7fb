// The race on the home: the track's rows climb with each participant's
// progress and the better places draw on top; the block opens the standings,
// whose rows show the coins of places 1 to 3, the first place's crown and the
// flag running along the bar.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "ui/core/UIAssetLoader.h"
#include "engine/ui/Image.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/SkinServices.h"
#include "game/startup/process/ProcessControl.h"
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

// Checks how race and championship participants are shown, from the bare offset arithmetic up to
// rows on the opened home and in the standings. One fixture scripts a four-way race on the stage's
// fake activities; a second builds on it and swaps in championship data, followable skins and a
// loader whose sprites are known by name. Tests open the hub, run frames until the staggered rows
// have arrived, then change the scripted ranking and call a refresh to see the rows move. Closing
// a screen must give its rows back and end their skin callbacks. A last test covers the treasure
// key flying to its level on the map.
TEST(HomeRaceTrackGeometry, RowsClimbByProgressAndPlacesSpellTwoDigits) {
  struct Case {
    float trackH, rowH;
    int len;
    float pro, want;
  };
  // The offset is (track - row) / length * progress: (544 - 64) / 5 * 5 = 480 and (544 - 64) / 4 *
  // 1 = 120. A length of 0 must give 0 instead of dividing by it.
  for (const Case& c : {Case{544, 64, 5, 0, 0}, Case{544, 64, 5, 5, 480}, Case{544, 64, 4, 1, 120}, Case{544, 64, 0, 3, 0}})
    EXPECT_FLOAT_EQ(RaceTrackRows::Offset(c.trackH, c.rowH, c.len, c.pro), c.want) << c.len << " " << c.pro;
  // One-digit places are padded with a zero and two-digit places are used as they are.
  EXPECT_EQ(PlayerRaceItem::RankSprite(1), "rankFlag_01");
  EXPECT_EQ(PlayerRaceItem::RankSprite(12), "rankFlag_12");
}

// Stage with a running race of four. The tests edit activities->raceJoints to stage a new ranking,
// then call the refresh of the screen they look at.
class HomeRaceTrack : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    GameFramework::UIScreenRegistry::Register<UI::MainMenu::RaceProShowUI>();
    boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
      return art.AtlasSprite(atlas, name);
    };
    cur = max = 22;
    // Levels 20 to 24 make a track of five steps, 24 - 20 + 1, which is the 5 the expected
    // positions divide by.
    activities->race = {true, true, 20, 24};
    // Each entry holds picture and name joined by a semicolon, then progress, place and, last,
    // whether it is the player. Mia's 5 of 5 means finished, Aki's 0 means still at the start;
    // both ends of the track are covered.
    activities->raceJoints = {{"flag_us;Mia", 5, 1, "", false},
                              {"Player_Me;", 3, 2, "", true},
                              {"flag_de;Leo", 1, 3, "", false},
                              {"flag_jp;Aki", 0, 4, "", false}};
  }
  static float Y(PlayerRaceItem& r) { return r.rectTransform()->anchoredPosition().y; }
  // The cast is to a reference, so an outlet without a RectTransform throws and fails the test
  // instead of reading through null.
  static float FlagX(LevelProItem& r) {
    return dynamic_cast<engine::RectTransform&>(r.Get("imgFlag")->transform()).anchoredPosition().x;
  }
  // Saves a picture for a person to look at. The result of the shot is ignored and builds without
  // SDL do nothing here, so no test outcome depends on it.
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
  // Four rows at six frames each need about 24 frames; 40 leaves some room.
  Frames(40);  // one row every 0.1 s
  auto& ctrl = HomeMenuUICtrl::Instance();
  ASSERT_EQ(ctrl.raceTrack.rows.size(), 4u);
  Look("home-track");
  // Sizes are read from the live layout, so the expected positions follow when the prefab's track
  // or row is resized.
  const float trackH = ctrl.raceTrack.parent->rect().height;
  const float rowH = ctrl.raceTrack.rows[0]->rectTransform()->rect().height;
  for (std::size_t i = 0; i < 4; ++i) {
    auto& row = *ctrl.raceTrack.rows[i];
    const auto& j = activities->raceJoints[i];
    EXPECT_FLOAT_EQ(Y(row), (trackH - rowH) / 5 * j.progress) << i;
    // Later siblings draw over earlier ones: place 1 gets index 3, the topmost, and place 4 gets
    // index 0.
    EXPECT_EQ(row.rectTransform()->GetSiblingIndex(), 4 - j.rank) << "better places on top: " << i;
    EXPECT_EQ(row.Get("imgName")->activeSelf(), j.isPlayer) << i;
    EXPECT_TRUE(row.Get("Img_rank")->activeSelf()) << i;
  }
  // The player passes Mia: the rows now show the new order.
  activities->raceJoints = {{"Player_Me;", 5, 1, "", true},
                            {"flag_us;Mia", 5, 2, "", false},
                            {"flag_de;Leo", 2, 3, "", false},
                            {"flag_jp;Aki", 0, 4, "", false}};
  // The refresh takes effect at once, with no frames run in between. Track rows are matched by
  // position in the ranking, so rows[0] becomes the player; the standings rows keep their
  // participant instead. The player and Mia both have 5, so the order comes from the given place,
  // not from progress.
  ctrl.RefreshRaceItem();
  EXPECT_TRUE(ctrl.raceTrack.rows[0]->isPlayer);
  EXPECT_EQ(ctrl.raceTrack.rows[0]->rank, 1);
  EXPECT_FLOAT_EQ(Y(*ctrl.raceTrack.rows[2]), (trackH - rowH) / 5 * 2);
  // Closing the home gives the rows back.
  home->CloseSelf();
  Frames(2);
  EXPECT_TRUE(ctrl.raceTrack.rows.empty());
}

// Runs the row loader on its own, without opening the home: with the Right axis progress moves x
// while y stays at 2.
TEST_F(HomeRaceTrack, OnTheBallHomeRowsRunRightAlongTheTrack) {
  auto* track = engine::GameObject::CreateWith<engine::RectTransform>("objPlayers");
  auto* rt = dynamic_cast<engine::RectTransform*>(&track->transform());
  rt->SetSizeDelta({600, 120});
  // The getter lambda captures nothing, so it can reach the rows only through a static pointer.
  // That pointer must be set before Load starts and is cleared once the rows are recycled, because
  // it refers to a local.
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
  // Rows are given back while their parent still exists; destroying the track first would take the
  // row objects with it.
  rows.Recycle();
  ball = nullptr;
  engine::Object::DestroyImmediate(track);
}

TEST_F(HomeRaceTrack, NoRaceNoBlockAndNoRows) {
  // Must be set before the hub opens, as the block's visibility is checked right after opening.
  activities->race.running = false;
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->Get("objCompetition")->activeSelf());
  // The same wait that brings in four rows in the running race, so an empty list is not merely an
  // early look.
  Frames(40);
  EXPECT_TRUE(HomeMenuUICtrl::Instance().raceTrack.rows.empty());
}

// At 60 frames a second a tenth of a second is six frames.
TEST_F(HomeRaceTrack, TheStandingsRowsComeInATenthOfASecondApart) {
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  TapOutlet(*home, "objCompetition");
  auto& rows = RaceProShowUICtrl::Instance().rows;
  // Waits for the first row and uses it as frame zero; the 120 frames only bound the wait if no
  // row comes.
  for (int i = 0; i < 120 && rows.empty(); ++i) Frames(1);
  ASSERT_EQ(rows.size(), 1u);
  // Counts add up from the first row: 5 frames still show one, 8 show two, 14 three and 20 four,
  // either side of the steps at 6, 12 and 18. The last 12 frames prove that no fifth row follows.
  for (auto [frames, want] : {std::pair{5, 1u}, {3, 2u}, {6, 3u}, {6, 4u}, {12, 4u}}) {
    Frames(frames);
    EXPECT_EQ(rows.size(), want) << "after " << frames << " more frames";
  }
}

TEST_F(HomeRaceTrack, TheStandingsPayPlacesOneToThreeCrownTheFirstAndFollowARanking) {
  // Place n pays entry n - 1 of this list; the check below writes the same amounts as 400 - 100 *
  // place, so the two must change together.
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
    // Place 1 sits at 0 and each further place one row gap lower.
    EXPECT_FLOAT_EQ(r->rectTransform()->anchoredPosition().y, -(rank - 1) * RaceProShowUICtrl::kRowGap);
    // For the race proRatio is a share of the track, so 1 means finished. The coin picture is
    // hidden for finished participants and for places after the third.
    const bool finished = r->data.proRatio >= 1;
    EXPECT_EQ(r->Get("imgTar")->activeSelf(), rank <= 3 && !finished) << rank;
    EXPECT_EQ(r->Get("imgFirstFlag")->activeSelf(), rank == 1) << rank;
    // Country flags are drawn narrower than heads.
    EXPECT_FLOAT_EQ(r->Get("Img_country")->transform().localScale().x, ProcessControl::I()->CurRankFlg() == 0 ? 0.6f : 0.7f);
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
  // The flag runs from -2 at an empty bar to flagTravel at a full one. At 0.6 that is (flagTravel
  // + 2) * 0.6 - 2, and at 1 the formula gives Mia's flagTravel.
  EXPECT_FLOAT_EQ(FlagX(me), (me.flagTravel + 2) * 0.6f - 2);
  // Leo overtakes the player: the rows follow the participants by name.
  activities->raceJoints = {{"flag_us;Mia", 5, 1, "", false},
                            {"flag_de;Leo", 4, 2, "", false},
                            {"Player_Me;", 3, 3, "", true},
                            {"flag_jp;Aki", 0, 4, "", false}};
  RaceProShowUICtrl::Instance().RefreshRankInfo();
  // Leo keeps index 2 although his place is now 2: after a refresh a row's index no longer tells
  // its place, so read data.rank.
  LevelProItem& leo = *rows[2];
  EXPECT_EQ(leo.data.rank, 2);
  EXPECT_FLOAT_EQ(leo.rectTransform()->anchoredPosition().y, -RaceProShowUICtrl::kRowGap);
  EXPECT_EQ(leo.Get<engine::Text>("texCoinNum")->text(), "200");
}

}  // namespace
}  // namespace hometest

namespace hometest {
namespace {

// The championship's own participants and its standings rows.
struct ChampionActivities final : StageActivities {
  std::vector<ChampionJoint> joints;
  std::vector<ChampionJoint> ChampJoints() override { return joints; }
  bool ChampIsOpenAcitivityFunc() override { return true; }
  bool ChampionshipRunning() override { return true; }
  int ChampCurShowTimeCount() override { return 3600; }
};

// The head and frame skins in use, and who follows them.
struct FollowedSkins final : NoSkins {
  std::string head = "head_02", frame = "head_frame_02";
  // Keyed by kind and name run together, so registering the same pair again replaces the earlier
  // callback and removal needs the same pair.
  std::map<std::string, std::function<void()>> followers;
  std::string RankPlayerImgName() override { return head; }
  std::string RankPlayerFrameName() override { return frame; }
  void AddRefreshSkinAction(int kind, const std::string& key, std::function<void()> action) override {
    followers[std::to_string(kind) + key] = std::move(action);
  }
  void RemoveRefreshSkinAction(int kind, const std::string& key) override { followers.erase(std::to_string(kind) + key); }
  void Change() {
    // Iterates over a copy because a callback may add or remove followers, which could invalidate
    // an iterator into the live map.
    auto all = followers;
    for (auto& [key, act] : all) act();
  }
};

// Every row picture by name, from one atlas whatever the atlas asked for.
class NamedPictures : public GameFramework::ResourcesUIAssetLoader {
 public:
  NamedPictures() : atlas_("Rows") {
    atlas_.SetTexture(std::make_unique<engine::Texture2D>(128, 128));
    // Names the rows may ask for. The loop stops at 9 because the names are built with a fixed 0
    // before the digit.
    std::vector<std::string> names = {"qyx_phb_nd1", "qyx_phb_nd2", "qyx_gkll_txksmall", "country_com", "head_frame_5"};
    for (int i = 1; i <= 9; ++i) {
      names.push_back("head_0" + std::to_string(i));
      names.push_back("head_frame_0" + std::to_string(i));
      names.push_back("qyx_jbs_tx" + std::to_string(i));
      names.push_back("qyx_gkjs_jingb0" + std::to_string(i));
      names.push_back("rankFlag_0" + std::to_string(i));
    }
    // The sprites share one rectangle; the tests compare names, not pixels.
    for (const auto& n : names) atlas_.AddSprite(n, {0, 0, 64, 64});
  }
  // Calls back before returning and hands out a pointer to its own atlas, which is valid only as
  // long as this loader lives.
  void LoadAtlas(const std::string&, bool, std::function<void(engine::SpriteAtlas*)> done) override { done(&atlas_); }

 private:
  engine::SpriteAtlas atlas_;
};

// Race stage with the championship switched on and the activities, skins and loader replaced by
// versions the tests can steer.
class ChampionshipStandings : public HomeRaceTrack {
 protected:
  void SetUp() override {
    HomeRaceTrack::SetUp();
    auto a = std::make_unique<ChampionActivities>();
    champ = a.get();
    champ->joints = {{"head_03;Mia", 40, 1, "", false},
                     {"head_01;", 25, 2, "", true},
                     {"head_04;Leo", 12, 3, "", false},
                     {"head_05;Aki", 3, 4, "", false}};
    // The race is copied from the base fixture's fake before Install puts this one in its place.
    // The inherited activities pointer is not moved along, so tests on this fixture change data
    // through champ.
    champ->race = activities->race;
    champ->raceJoints = activities->raceJoints;
    ActivityServices().Install(std::move(a));
    auto s = std::make_unique<FollowedSkins>();
    skins = s.get();
    SkinServices().Install(std::move(s));
    ProcessControl::I()->curProcessData.isOpenChampionship = true;
    ProcessControl::I()->raceModelNeedFrame = true;
    ConfigMgr::Instance().settingConfig->ChampionshipReward = {500, 300, 150};
    GameFramework::UIAssets::Install(std::make_unique<NamedPictures>());
    // The opponents' frames are drawn from the free ones.
    ConfigMgr::Instance().aiRandomHeadFrameResIdList = {5};
  }
  // A missing image or an unset sprite gives an empty string, so the comparison fails with a
  // readable message instead of a crash.
  static std::string SpriteOf(GameFramework::BaseItem& row, const char* outlet) {
    auto* img = row.Get<engine::Image>(outlet);
    return img && img->sprite() ? img->sprite()->Name() : std::string();
  }
  ChampionActivities* champ = nullptr;
  FollowedSkins* skins = nullptr;
};

TEST_F(ChampionshipStandings, RowsShowPlacePicturesScoresCoinsAndThePlayersOwnBackground) {
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  Frames(40);
  // Opened by name rather than by tapping the home, so the test does not depend on which standings
  // the block leads to.
  ui->Open("Tolvane.UI.MainMenu", "ChampionshipProShowUI");
  Frames(30);
  auto& rows = RaceProShowUICtrl::Instance().rows;
  ASSERT_EQ(rows.size(), 4u);
  Look("championship-standings");
  for (const auto& r : rows) {
    SCOPED_TRACE(r->data.rank);
    // Race and championship standings share one controller and its row list, so the row's type
    // shows which kind was built.
    ASSERT_NE(dynamic_cast<ChampionshipShowItem*>(r.get()), nullptr) << "a championship row";
    const int rank = r->data.rank;
    EXPECT_FLOAT_EQ(r->rectTransform()->anchoredPosition().y, -(rank - 1) * RaceProShowUICtrl::kRowGap);
    EXPECT_EQ(SpriteOf(*r, "imgRank"), "qyx_jbs_tx" + std::to_string(rank));
    EXPECT_EQ(SpriteOf(*r, "imgBg"), r->isPlayer ? "qyx_phb_nd2" : "qyx_phb_nd1");
    // Here proRatio carries the plain score, such as 40 for Mia, not a share between 0 and 1 as in
    // the race.
    EXPECT_EQ(r->Get<engine::Text>("texValue")->text(), std::to_string(static_cast<int>(r->data.proRatio)));
    EXPECT_EQ(r->Get("imgReward")->activeSelf(), rank <= 3);
    if (rank <= 3) {
      EXPECT_EQ(SpriteOf(*r, "imgReward"), "qyx_gkjs_jingb0" + std::to_string(rank));
      EXPECT_EQ(r->Get<engine::Text>("texCoinValue")->text(), std::to_string(std::vector<int>{500, 300, 150}[rank - 1]));
    }
    if (!r->isPlayer) {
      // The fixture leaves a single free frame id, 5, so the opponents' draw has one possible
      // result.
      EXPECT_EQ(SpriteOf(*r, "imgFrame"), "head_frame_5");
    }
  }
  ChampionshipShowItem& me = dynamic_cast<ChampionshipShowItem&>(*rows[1]);
  // The ranking says head_01 for the player while the skin service says head_02; the skin service
  // wins.
  EXPECT_EQ(SpriteOf(me, "imgHead"), "head_02") << "the player's head skin, not the saved picture";
  EXPECT_EQ(SpriteOf(me, "imgFrame"), "head_frame_02");
  // The player changes its head and frame while the standings show.
  skins->head = "head_06";
  skins->frame = "head_frame_03";
  // Runs the registered callbacks directly, so the new pictures are expected without running a
  // frame.
  skins->Change();
  EXPECT_EQ(SpriteOf(me, "imgHead"), "head_06");
  EXPECT_EQ(SpriteOf(me, "imgFrame"), "head_frame_03");
  // A ranking moves the player past Mia.
  champ->joints = {{"head_01;", 45, 1, "", true},
                   {"head_03;Mia", 40, 2, "", false},
                   {"head_04;Leo", 12, 3, "", false},
                   {"head_05;Aki", 3, 4, "", false}};
  RaceProShowUICtrl::Instance().RefreshRankInfo();
  // The reference still names the player's row after the refresh, because standings rows stay with
  // their participant while place, score and height change.
  EXPECT_EQ(me.Get<engine::Text>("texValue")->text(), "45");
  EXPECT_EQ(SpriteOf(me, "imgRank"), "qyx_jbs_tx1");
  EXPECT_FLOAT_EQ(me.rectTransform()->anchoredPosition().y, 0);
  ui->CloseForName("ChampionshipProShowUI");
  Frames(5);
  // The home is still open and may keep followers of its own, so just the standings rows' keys are
  // looked for.
  for (const auto& [key, act] : skins->followers)
    EXPECT_EQ(key.find("LevelProItem"), std::string::npos) << "a recycled row follows no skin: " << key;
}

TEST_F(ChampionshipStandings, ThePlayersRowOnTheHomesRaceTrackFollowsItsSkins) {
  // Undoes the fixture's switch before the hub opens, since the tap further down must lead to the
  // race standings.
  ProcessControl::I()->curProcessData.isOpenChampionship = false;
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  Frames(40);
  auto& track = HomeMenuUICtrl::Instance().raceTrack.rows;
  ASSERT_EQ(track.size(), 4u);
  PlayerRaceItem* me = nullptr;
  // Finds the player by its flag, so the test does not rely on the order of the track rows.
  for (auto& r : track)
    if (r->isPlayer) me = r.get();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(SpriteOf(*me, "Img_country"), "head_02");
  skins->head = "head_07";
  skins->frame = "head_frame_04";
  skins->Change();
  EXPECT_EQ(SpriteOf(*me, "Img_country"), "head_07");
  EXPECT_EQ(SpriteOf(*me, "imgFrame"), "head_frame_04");
  // The race standings' tip names the level to be first past.
  TapOutlet(*home, "objCompetition");
  Frames(20);
  auto panel = ui->GetUI<UI::MainMenu::RaceProShowUI>();
  ASSERT_NE(panel, nullptr);
  // The 24 is the last level of the race set in the base fixture; the text promises the grand
  // prize to whoever passes it first.
  EXPECT_EQ(TextOf(*panel, "texTip"), "率先通过第24关赢大奖");
  home->CloseSelf();
  Frames(5);
  for (const auto& [key, act] : skins->followers)
    EXPECT_EQ(key.find("PlayerRaceItem"), std::string::npos) << "a recycled row follows no skin: " << key;
}

class HomeTreasureKey : public HomeStage {};

TEST_F(HomeTreasureKey, TheAcceptedBoxsKeyFliesFromTheEntryOntoItsLevelAndTheMapComesBack) {
  cur = max = 6;
  // The box's key belongs to level 8 while the map stands at level 6, so the flight has to end on
  // a different level.
  activities->treasure = {true, true, 4, 8};
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  auto& ctrl = HomeMenuUICtrl::Instance();
  // The first argument is the entry's rectangle, where the key sets off; the lambda is what starts
  // the flight.
  FlyKeyAndLand(ctrl.boxKeyRect.Get(), [&] { ctrl.ShowKeyLevelPro(); });
  // The level's node is fetched after the landing, when the map has been brought to level 8.
  auto* node = ctrl.GetHomeLevelItemCtrlByIndex(8);
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->view()->Shown("Img_Key")) << "the level's key shows where it landed";
  EXPECT_TRUE(ctrl.levelProTimerRunning()) << "a second's rest before the map scrolls back";
}

}  // namespace
}  // namespace hometest
