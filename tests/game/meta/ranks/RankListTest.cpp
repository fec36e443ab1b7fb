// The rank list owner and the title screen's layout: the player's name
// change (the first free, each later one paid), the static competitor names
// drawn without the player's own name, and the title screen's folding rows:
// their positions, looks, the worn mark and the red point.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "tests/game/board/BoardStage.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/install/UIFrameworkTypes.h"
#include "game/level/LevelControl.h"
#include "game/meta/ranks/PlayerTitleUI.h"
#include "game/meta/ranks/RankList_insrtUICtrl.h"
#include "tests/game/meta/rewards/MetaOwnersTest.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "framework/services/TestResets.h"

namespace {

using namespace Tolvane;

// Adds a UIModule to the meta owners, reachable through UtilityHelper while a test runs.
class RankListTest : public meta_test::MetaOwnersTest {
 protected:
  void SetUp() override {
    MetaOwnersTest::SetUp();
    UtilityHelper::SetUIModule(&uiModule);
  }
  void TearDown() override {
    // UtilityHelper was given the address of a member of this fixture, so it has to let go of it
    // before the fixture is destroyed.
    GameFramework::TestResets::Run("UtilityHelper");
    MetaOwnersTest::TearDown();
  }
  GameFramework::UIModule uiModule;
  RankList_insrtUICtrl& list() { return RankList_insrtUICtrl::Instance(); }
};

TEST_F(RankListTest, TheFirstNameChangeIsFreeAndEachLaterOneCostsItsCoins) {
  auto& hub = *LevelControl::I();
  const int price = list().changeNameCoin;
  ASSERT_GT(price, 0);
  // Exactly one price in hand tells the three calls apart: the free change leaves it whole, the
  // second takes it to 0, and the third has nothing to pay with.
  hub.SetCurCoinNum(price);
  const std::string first = ranks().PlayerName();
  const int changes = titles().ChangeNameCount();
  ASSERT_TRUE(list().RandomPlayerName());
  EXPECT_EQ(hub.CurCoinNum(), price) << "the first change is free";
  const std::string second = ranks().PlayerName();
  EXPECT_NE(second, first);
  EXPECT_TRUE(ranks().IsHaveChangeName());
  ASSERT_TRUE(list().RandomPlayerName());
  EXPECT_EQ(hub.CurCoinNum(), 0);
  // The counter takes in the free change as well as the paid one; the refused third call comes
  // later and isn't part of this sum.
  EXPECT_EQ(titles().ChangeNameCount(), changes + 2);
  const std::string third = ranks().PlayerName();
  EXPECT_FALSE(list().RandomPlayerName()) << "no coins left";
  EXPECT_EQ(ranks().PlayerName(), third);
  // The name given up must not linger among the names on show.
  EXPECT_EQ(std::count(list().shownNames.begin(), list().shownNames.end(), first), 0);
}

TEST_F(RankListTest, StaticNamesAreRedrawnForEveryCompetitorRowWithoutThePlayersName) {
  list().UpdateStaticRankAIName();
  const auto& names = ranks().staticRankInfoParser->dataList;
  // One stored name for each row above and below the player; the player's own row isn't counted
  // here.
  ASSERT_EQ(static_cast<int>(names.size()), list().upCount + list().downCount);
  for (const auto& n : names) {
    EXPECT_NE(n.name, LangConfigHelper::Instance().PlayerName());
    EXPECT_FALSE(n.headImgName.empty());
  }
  // A list still loading keeps its names.
  const auto before = names.front().name;
  // Set by hand to stand for a load under way, in which case the redraw returns without touching
  // the names.
  list().isInLoadItem = true;
  list().UpdateStaticRankAIName();
  EXPECT_EQ(ranks().staticRankInfoParser->dataList.front().name, before);
}

TEST_F(RankListTest, RowsBeyondTheStoredStaticNamesKeepTheirGeneratedNameAndPicture) {
  // A single stored name for two good rows. The first row filled takes it and its picture in place
  // of Gen1 and head_05; the second lies beyond the list and keeps Gen2 and head_06. The third
  // text has three fields instead of four and is refused.
  ranks().staticRankInfoParser->dataList = {{"Stored", "head_02", "head_frame_03"}};
  list().InitRankList(nullptr);
  struct Case {
    const char* text;
    bool ok;
    std::string name, picture;
  };
  const Case cases[] = {
      {"7;head_05;Gen1;12", true, "Stored", "head_02"},
      {"8;head_06;Gen2;11", true, "Gen2", "head_06"},
      {"9;head_07;11", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RankItem_Ins row;  // a row without its layout: the record alone
    ASSERT_EQ(list().FillRow(row, c.text, false), c.ok);
    // A refused row has no record to compare, so the case ends here.
    if (!c.ok) continue;
    EXPECT_EQ(row.Data->name, c.name);
    // The picture's name is held in the record's countryN.
    EXPECT_EQ(row.Data->countryN, c.picture);
  }
  // The owner is a shared instance, so the list begun above is closed before the next test meets
  // it.
  list().CloseUIBefore();
}

// The level list loads one pooled row per frame, best rank first; a list
// closed early gives every row back, and a pool with nothing to give still
// ends the loading (so the names are redrawn again).
TEST_F(RankListTest, RowsComeOnePerFrameBestFirstAndAClosedListGivesEveryRowBack) {
  GameFramework::RegisterUIFrameworkTypes();
  boardtest::LayoutPool pool;
  // Makes the pool answer with null. The hooks below capture this flag, the pool and the counters
  // by reference, so the lists are closed before the test returns.
  bool empty = false;
  int spawned = 0, returned = 0;
  hub().poolSpawn = [&](const std::string& path, std::function<void(engine::GameObject*)> done) {
    engine::GameObject* go = empty ? nullptr : pool.Spawn(path);
    // Null answers aren't counted, which lets spawned and returned be compared directly.
    spawned += go != nullptr;
    if (done) done(go);
  };
  hub().poolUnSpawn = [&](engine::GameObject* go) {
    ++returned;
    pool.UnSpawn(go);
  };
  auto* host = engine::GameObject::CreateWith<engine::RectTransform>("rankContent");
  auto* layout = static_cast<engine::RectTransform*>(&host->transform());
  // The rows above and below, and one for the player.
  const int total = list().upCount + list().downCount + 1;
  ASSERT_GE(total, 3);
  auto frames = [](int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(1.0 / 60.0);
  };

  list().InitRankList(layout);
  frames(1);
  ASSERT_GE(spawned, 1);
  EXPECT_LT(spawned, total) << "one row a frame";
  EXPECT_TRUE(list().isInLoadItem);
  // Closed in the middle of the load. The frames that follow would bring in the remaining rows if
  // the close had not ended the loading as well.
  list().CloseUIBefore();
  frames(total + 2);
  EXPECT_TRUE(list().levelRows.empty());
  EXPECT_EQ(returned, spawned) << "every row spawned went back to the pool";
  EXPECT_FALSE(list().isInLoadItem);

  spawned = returned = 0;
  list().InitRankList(layout);
  // One frame for each row and two to spare.
  frames(total + 2);
  ASSERT_EQ(static_cast<int>(list().levelRows.size()), total);
  EXPECT_FALSE(list().isInLoadItem);
  int players = 0;
  for (std::size_t i = 0; i < list().levelRows.size(); ++i) {
    players += list().levelRows[i]->isPlayer;
    if (i > 0) {
      // Ranks rise by exactly one from row to row, the player's included, so there is neither a
      // gap nor a shared rank.
      EXPECT_EQ(list().levelRows[i]->Data->rankIndex, list().levelRows[i - 1]->Data->rankIndex + 1) << i;
    }
  }
  EXPECT_EQ(players, 1);
  list().CloseUIBefore();
  EXPECT_EQ(returned, spawned);

  empty = true;
  list().InitRankList(layout);
  frames(total + 2);
  EXPECT_TRUE(list().levelRows.empty());
  EXPECT_FALSE(list().isInLoadItem) << "the last answer ends the loading, rows or not";
  list().CloseUIBefore();
  // The host goes last, because the lists were laid out under it until the close above.
  engine::Object::DestroyImmediate(host);
}

TEST_F(RankListTest, TheTitleRowsStackWithAGapBeforeTheSpacer) {
  // Three titles give four positions, the last being the spacer's. Rows are 120 high with 10
  // between them: -10, then -140, then -270. The third row ends at -390, the spacer starts 32
  // lower at -422, and 80 more make the height of 502.
  titles().titleList.resize(3);
  auto* content = engine::GameObject::CreateWith<engine::RectTransform>("titleContent");
  auto* rect = static_cast<engine::RectTransform*>(&content->transform());
  auto& ctrl = *PlayerTitleUIControl::I();
  ctrl.content = rect;
  ctrl.UpdateTitlePos(true);
  EXPECT_FLOAT_EQ(rect->rect().height, 502);
  EXPECT_EQ(ctrl.titlePos, (std::vector<float>{-10, -140, -270, -422}));
  // Laid out again while no row has spawned: the same places.
  ctrl.UpdateTitlePos(false);
  EXPECT_EQ(ctrl.titlePos, (std::vector<float>{-10, -140, -270, -422}));
  EXPECT_FLOAT_EQ(rect->rect().height, 502);
  engine::Object::DestroyImmediate(content);
}


// Every title row picture by name, whatever the atlas asked for.
class TitleRowPictures : public GameFramework::ResourcesUIAssetLoader {
 public:
  TitleRowPictures() : atlas_("Rows") {
    atlas_.SetTexture(std::make_unique<engine::Texture2D>(64, 64));
    // The sprites share one rectangle because the tests compare only their names.
    for (const char* n : {"qyx_grxx_nd2", "qyx_grxx_nd3", "qyx_grxx_nd4", "qyx_grxx_d1", "qyx_grxx_d2", "qyx_grxx_d3",
                          "qyx_cj_tz", "qyx_cj_tz3"})
      atlas_.AddSprite(n, {0, 0, 16, 16});
  }
  // Answers within the call, so a row has its pictures as soon as it asks and no frame has to
  // pass. The atlas belongs to this loader and lives only as long as it stays installed.
  void LoadAtlas(const std::string&, bool, std::function<void(engine::SpriteAtlas*)> done) override { done(&atlas_); }

 private:
  engine::SpriteAtlas atlas_;
};

// Real title rows on the shared PlayerTitleUIControl, with a pool for their layouts and a loader
// for their pictures. The pool hooks hold this fixture's address.
class TitleRowsTest : public RankListTest {
 protected:
  void SetUp() override {
    RankListTest::SetUp();
    GameFramework::RegisterUIFrameworkTypes();
    GameFramework::UIAssets::Install(std::make_unique<TitleRowPictures>());
    hub().poolSpawn = [this](const std::string& path, std::function<void(engine::GameObject*)> done) {
      if (done) done(pool.Spawn(path));
    };
    hub().poolUnSpawn = [this](engine::GameObject* go) { pool.UnSpawn(go); };
    content = engine::GameObject::CreateWith<engine::RectTransform>("titleContent");
    ctrl().content = static_cast<engine::RectTransform*>(&content->transform());
  }
  // CloseUI comes first, while the content, the pictures and the pool still stand. The control's
  // content is then cleared before the object behind it is destroyed.
  void TearDown() override {
    ctrl().CloseUI();
    ctrl().content = nullptr;
    engine::Object::DestroyImmediate(content);
    GameFramework::UIAssets::Reset();
    RankListTest::TearDown();
  }
  PlayerTitleUIControl& ctrl() { return *PlayerTitleUIControl::I(); }
  // A row of the shipped layout under the content, as the screen spawns it.
  TitleItem& Row(TitleBase* title) {
    // A null title makes the spacer row. The control keeps the row by pointer, so the reference
    // returned stays good while more rows are added, until the control drops its items.
    auto row = std::make_unique<TitleItem>();
    auto* go = pool.Spawn(TitleItem::kPath);
    EXPECT_NE(go, nullptr);
    row->InstantiateNoNewItem(go);
    go->transform().SetParent(ctrl().content.Get(), false);
    row->SetData(title);
    ctrl().items.push_back(std::move(row));
    return *ctrl().items.back();
  }
  // The first two titles earned, the third still open.
  std::tuple<TitleBase*, TitleBase*, TitleBase*> TwoEarnedAndOneOpen() {
    // Indexes the first three titles unchecked, which is why the tests assert the list's size
    // before calling this.
    auto& list = titles().titleList;
    list[0]->isComGet = list[1]->isComGet = true;
    list[2]->isComGet = false;
    return {list[0].get(), list[1].get(), list[2].get()};
  }
  // Moves the tweens on by 0.3 seconds in one step, enough for a fold or unfold to reach its final
  // height without running the engine's frames.
  static void Settle() { engine::TweenManager::Instance().Update(engine::UpdateType::Normal, 0.3f, 0.3f); }
  // A missing image or sprite reads as an empty name, so the comparison fails with a message
  // instead of crashing.
  static std::string Sprite(engine::Image* img) { return img && img->sprite() ? img->sprite()->Name() : std::string(); }
  static bool Shown(TitleItem& r, const char* outlet) { return r.Get(outlet)->activeSelf(); }
  // The worn mark is shown and hidden by its alpha, not by switching the object on and off.
  static float UseMarkAlpha(TitleItem& r) { return r.Get<engine::Image>("objUseFlg")->color().a; }

  boardtest::LayoutPool pool;
  engine::GameObject* content = nullptr;
};

TEST_F(TitleRowsTest, RowsUnfoldOneAtATimeWithTheLookOfAnEarnedOrUnearnedTitle) {
  ASSERT_GE(titles().titleList.size(), 3u);
  auto [earned, other, open] = TwoEarnedAndOneOpen();
  TitleItem& a = Row(earned);
  TitleItem& b = Row(other);
  TitleItem& c = Row(open);
  struct Look {
    TitleItem* row;
    bool unfolded;
    const char* background;
    const char* dot;
  };
  auto check = [&](std::initializer_list<Look> looks) {
    for (const Look& l : looks) {
      SCOPED_TRACE(l.row->title->TitleID);
      EXPECT_EQ(l.row->isShow, l.unfolded);
      EXPECT_EQ(Shown(*l.row, "objContent"), l.unfolded);
      EXPECT_EQ(Shown(*l.row, "btnHide"), l.unfolded);
      EXPECT_EQ(Shown(*l.row, "btnShow"), !l.unfolded);
      EXPECT_EQ(Sprite(l.row->gameObject()->GetComponent<engine::Image>()), l.background);
      EXPECT_EQ(Sprite(l.row->Get<engine::Image>("imgDot")), l.dot);
      EXPECT_FLOAT_EQ(l.row->Height(), l.unfolded ? 240 : 120);
    }
  };
  // An earned row changes pictures when it unfolds, from nd3 and d1 to nd2 and d2; an unearned one
  // keeps nd4 and d3 either way.
  check({{&a, false, "qyx_grxx_nd3", "qyx_grxx_d1"}, {&b, false, "qyx_grxx_nd3", "qyx_grxx_d1"},
         {&c, false, "qyx_grxx_nd4", "qyx_grxx_d3"}});
  EXPECT_TRUE(Shown(a, "texGetTime"));
  EXPECT_FALSE(Shown(a, "texGetPro"));
  EXPECT_TRUE(Shown(c, "texGetPro"));
  EXPECT_FALSE(Shown(c, "texGetTime"));

  // Unfolding takes the first row from 120 to 240, so the second moves from -140 to -260.
  a.OnClickItem();
  Settle();
  EXPECT_EQ(ctrl().curShowTitleID, earned->TitleID);
  check({{&a, true, "qyx_grxx_nd2", "qyx_grxx_d2"}, {&b, false, "qyx_grxx_nd3", "qyx_grxx_d1"},
         {&c, false, "qyx_grxx_nd4", "qyx_grxx_d3"}});
  // The rows below the unfolded one moved down by its growth.
  EXPECT_FLOAT_EQ(b.rectTransform()->anchoredPosition().y, -(10 + 240 + 10));

  c.OnClickItem();  // the one unfolded before folds
  Settle();
  check({{&a, false, "qyx_grxx_nd3", "qyx_grxx_d1"}, {&b, false, "qyx_grxx_nd3", "qyx_grxx_d1"},
         {&c, true, "qyx_grxx_nd4", "qyx_grxx_d3"}});
  c.OnClickItem();  // tapping an unfolded row folds it
  Settle();
  // Zero stands for no row unfolded.
  EXPECT_EQ(ctrl().curShowTitleID, 0);
  check({{&c, false, "qyx_grxx_nd4", "qyx_grxx_d3"}});
}

TEST_F(TitleRowsTest, WearingATitleMovesTheMarkAndUnfoldingAnEarnedRowClearsItsRedPointForGood) {
  ASSERT_GE(titles().titleList.size(), 3u);
  auto [earned, other, open] = TwoEarnedAndOneOpen();
  // One earned and one unearned title wait with a red point, since unfolding treats the two
  // differently.
  titles().needShowRedPointIDs = {earned->TitleID, open->TitleID};
  titles().SetCurUseTitleID(earned->TitleID);
  TitleItem& a = Row(earned);
  TitleItem& b = Row(other);
  TitleItem& c = Row(open);
  TitleItem& spacer = Row(nullptr);

  struct Wear {
    TitleItem* row;
    float mark;
    bool use, noGet;
  };
  // Reads each row's title for the trace, so the spacer, which has none, can't be passed in.
  auto check = [&](std::initializer_list<Wear> rows) {
    for (const Wear& w : rows) {
      SCOPED_TRACE(w.row->title->TitleID);
      EXPECT_FLOAT_EQ(UseMarkAlpha(*w.row), w.mark);
      EXPECT_EQ(Shown(*w.row, "btnUse"), w.use);
      EXPECT_EQ(Shown(*w.row, "btnNoGet"), w.noGet);
    }
  };
  // The worn title shows its mark and neither button, an earned one offers btnUse, and an unearned
  // one shows btnNoGet.
  check({{&a, 1, false, false}, {&b, 0, true, false}, {&c, 0, false, true}});
  b.OnClickUse();
  EXPECT_EQ(titles().CurUseTitleID(), other->TitleID);
  check({{&a, 0, true, false}, {&b, 1, false, false}, {&c, 0, false, true}});

  EXPECT_TRUE(Shown(a, "objRedPoint"));
  EXPECT_FALSE(Shown(b, "objRedPoint"));
  EXPECT_TRUE(Shown(c, "objRedPoint"));
  EXPECT_FALSE(spacer.RefreshRedPoint()) << "the spacer row has no red point";
  c.OnClickItem();  // an unearned row keeps its red point
  EXPECT_TRUE(Shown(c, "objRedPoint"));
  EXPECT_EQ(titles().needShowRedPointIDs, (std::vector<int>{earned->TitleID, open->TitleID}));
  // Unfolding an earned row takes its ID out of the stored list as well as hiding the point. The
  // refresh below rebuilds the points from that list, so this one stays hidden while the open
  // title still makes the answer true.
  a.OnClickItem();
  EXPECT_FALSE(Shown(a, "objRedPoint"));
  EXPECT_EQ(titles().needShowRedPointIDs, (std::vector<int>{open->TitleID}));
  EXPECT_TRUE(ctrl().RefreshRedPointShow()) << "a title still waits";
  EXPECT_FALSE(Shown(a, "objRedPoint")) << "cleared for good";
  // The first row was the last one unfolded and must stay so.
  spacer.OnClickItem();  // the spacer ignores taps
  EXPECT_EQ(ctrl().curShowTitleID, earned->TitleID);
}

}  // namespace
