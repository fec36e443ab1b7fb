// The settle screen's sliding list and its rank rows: layout, the slide's
// pace and end, recycling from the bottom to the top, and the player's row
// never showing a better rank than its final one.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/ObjectTemplate.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/services/SkinServices.h"
#include "game/startup/process/ProcessControl.h"
#include "game/screens/widgets/ranks/CircleListCtrlMono.h"
#include "game/screens/widgets/ranks/RankItem.h"
#include "tests/ui/widgets/WidgetFixture.h"

namespace {

using namespace Tolvane;

// Keeps each row it was given: an empty list means the item was never filled, and back() is the
// row it took last.
struct RowItem final : CircleListItemMono {
  std::vector<std::string> shown;
  void RefreshItemData(const HeDataType& row) override { shown.push_back(row.data_str); }
};

class CircleListTest : public uitest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    listRect = Box("List", &canvas->transform(), {600, 10});
    list = listRect->gameObject().AddComponent<CircleListCtrlMono>();
    list->AddMoveStopEventListener([this] { ++stops; });
    list->AddShowNewDataEventListener([this] { ++newRows; });
    for (int i = 0; i < 5; ++i) {
      auto* rt = Box("Item", &canvas->transform(), {600, 56});
      items.push_back(rt->gameObject().AddComponent<RowItem>());
    }
  }
  // The text is the row's place in the queue, so a test can tell which row an item took.
  void Fill(int n) {
    for (int i = 0; i < n; ++i) rows.emplace(std::to_string(i));
  }
  std::vector<CircleListItemMono*> Items() { return {items.begin(), items.end()}; }

  engine::RectTransform* listRect = nullptr;
  CircleListCtrlMono* list = nullptr;
  std::vector<RowItem*> items;
  std::queue<HeDataType> rows;
  int stops = 0, newRows = 0;
};

TEST_F(CircleListTest, FiveItemsWithFourRowsLayOutButNeitherSlideNorStop) {
  Fill(4);
  list->SetInitData(2, 0.3f, 10);
  // Four rows fill the four visible slots and leave none to slide in. Item and gap make a step of
  // 56 + 10 = 66, so the list is 274 high, the slots stand at 208, 142, 76 and 10, and the spare
  // at -56, just under the bottom edge.
  list->InitItems(Items(), &rows, true);
  EXPECT_FLOAT_EQ(listRect->rect().height, 10 + 66 * 4);
  // The first row lands on the lowest visible item, later rows above it; the spare waits below.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(items[static_cast<size_t>(i)]->shown, std::vector<std::string>{std::to_string(3 - i)});
  EXPECT_TRUE(items[4]->shown.empty());
  EXPECT_FLOAT_EQ(items[4]->Y(), 274 - 66 * 5);
  EXPECT_FALSE(list->IsStartSlider());
  Frames(30);
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(newRows, 0);
}

TEST_F(CircleListTest, TheSlidePassesEveryQueuedRowWithinItsLongestTimeThenStops) {
  Fill(20);
  list->SetInitData(2, 0.3f, 10);
  list->InitItems(Items(), &rows, false);
  list->StartMove();
  // Twenty rows less the four laid out leave 16 to slide. At 0.3 each they would take 4.8, over
  // the longest time of 2, so the pace becomes 2 / 16 = 0.125.
  EXPECT_FLOAT_EQ(list->PerT(), 0.125f);
  Frames(300);
  EXPECT_EQ(newRows, 16) << "one new-row action per row taken while sliding";
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(list->IsStartSlider());
  // Stopped, the items sit on their slots in the list's current order, the newest on top.
  const float top = listRect->rect().height;
  // Recycling turns the list's own order, so slot i is read from list->Items() and not from the
  // fixture's items, which keep the order of creation.
  for (size_t i = 0; i < list->Items().size(); ++i) EXPECT_FLOAT_EQ(list->Items()[i]->Y(), top - 66.0f * (i + 1));
  EXPECT_EQ(static_cast<RowItem*>(list->Items()[0].Get())->shown.back(), "19");
}

TEST_F(CircleListTest, TooFewRowsOrItemsChangeNothing) {
  Fill(3);
  // Five items need four rows, so three are refused before any is taken from the queue.
  list->InitItems(Items(), &rows, true);
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_TRUE(items[0]->shown.empty());
  std::queue<HeDataType> none;
  // An empty queue and a single item are refused as well; the check after both calls covers them
  // together.
  list->InitItems(Items(), &none, true);
  list->InitItems({items[0]}, &rows, true);
  EXPECT_TRUE(items[0]->shown.empty());
}

class RankRowTest : public uitest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Tolvane::SkinServices().Install(std::make_unique<NoSkins>());
    // A bare object without the prefab's children is enough for tests that read rankIndex or count
    // skin calls.
    row = engine::GameObject::CreateWith<engine::RectTransform>("RankItem", &canvas->transform());
    view.InstantiateNoNewItem(row);
  }
  engine::GameObject* row = nullptr;
  RankItem_gs view;
};

TEST_F(RankRowTest, ThePlayersSettleRowNeverShowsABetterRankThanItsFinalOne) {
  // A smaller number is a better rank. The final rank is 5, so 7 shows as it is and 3 is held at
  // 5.
  view.SetData(0, true, 5, 2);
  view.RefreshDataShow("9;country_com;Me;12");
  const struct {
    int set, shown;
  } cases[] = {{7, 7}, {5, 5}, {3, 5}};
  for (const auto& c : cases) {
    view.SetRank(c.set);
    EXPECT_EQ(view.rankIndex, c.shown) << c.set;
  }
  RankItem_gs other;
  other.InstantiateNoNewItem(engine::GameObject::CreateWith<engine::RectTransform>("Other", &canvas->transform()));
  other.SetData(0, false, 0, 0);
  other.SetRank(3);
  EXPECT_EQ(other.rankIndex, 3) << "a competitor shows any rank";
}

// The settle row's badges: the rank gain and the score gain each show only
// when there is one, and the player's last move fades only what is fully shown,
// the score badge alone or both together.
TEST_F(RankRowTest, TheGainBadgesShowOnlyForAGainAndTheLastMoveFadesWhatIsShown) {
  // The badges are looked up by name, so this test builds its rows from the real prefab instead of
  // the fixture's bare object.
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/UI/MainMenu/items/RankItem.prefab.json");
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  auto tpl = engine::ObjectTemplate::FromJson("RankItem", text);
  ASSERT_NE(tpl, nullptr);
  // The score gain decides the fade: without one, a rank badge stays at 1; with one, each badge
  // shown goes to 0.
  const struct {
    int gain, rankUp;
    float rankAfter, scoreAfter;  // the badges' alpha once the move has played
  } cases[] = {{0, 0, 0, 0}, {0, 3, 1, 0}, {40, 0, 0, 0}, {40, 3, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.gain) + " " + std::to_string(c.rankUp));
    RankItem_gs me;
    me.InstantiateNoNewItem(tpl->Instantiate(&canvas->transform()));
    me.SetData(GameFramework::BigInteger(c.gain) * 100, true, 5, c.rankUp);
    auto* rank = me.GroupOf("imgRankUpShow");
    auto* score = me.GroupOf("imgScoreShow");
    ASSERT_TRUE(rank && score);
    EXPECT_FLOAT_EQ(rank->alpha(), c.rankUp != 0 ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(score->alpha(), c.gain != 0 ? 1.0f : 0.0f);
    bool done = false;
    me.PlaySpecialShowAnim(1.1f, 40, true, [&] { done = true; });
    // Twenty steps of 0.1 play 2 seconds of tween time, driven by hand so the end does not depend
    // on frame timing.
    for (int i = 0; i < 20; ++i) engine::TweenManager::Instance().Update(engine::UpdateType::Normal, 0.1f, 0.1f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(rank->alpha(), c.rankAfter);
    EXPECT_FLOAT_EQ(score->alpha(), c.scoreAfter);
    EXPECT_EQ(me.rankIndex, 5) << "the move ends on the final rank";
    me.Recycle();
  }
}

// The player's avatar row follows a head or frame put on while it shows, and
// leaves the skins once recycled or gone; competitor rows and flag lists
// follow nothing.
struct FollowedSkins final : NoSkins {
  // emplace keeps the first entry, so registering again under the same kind and key adds nothing,
  // while a second key for the same row would raise the count in Of.
  std::map<std::pair<int, std::string>, std::function<void()>> actions;
  int headReads = 0, frameReads = 0;
  void AddRefreshSkinAction(int kind, const std::string& key, std::function<void()> a) override {
    actions.emplace(std::pair{kind, key}, std::move(a));
  }
  void RemoveRefreshSkinAction(int kind, const std::string& key) override { actions.erase({kind, key}); }
  std::string RankPlayerImgName() override { return ++headReads, "head_02"; }
  std::string RankPlayerFrameName() override { return ++frameReads, "head_frame_02"; }
  size_t Of(int kind) const {
    size_t n = 0;
    for (const auto& [k, a] : actions) n += k.first == kind;
    return n;
  }
  // Loops over a copy because an action may add or remove registrations, and erasing the entry
  // being visited would break the loop.
  void Change(int kind) {
    auto copy = actions;
    for (auto& [k, a] : copy)
      if (k.first == kind) a();
  }
};

TEST_F(RankRowTest, ThePlayersAvatarRowFollowsItsHeadAndFrameUntilRecycled) {
  const struct {
    bool player;
    int rankFlag;  // 0: country flags, 1: avatar heads
    bool follows;
  } cases[] = {{true, 1, true}, {false, 1, false}, {true, 0, false}};
  for (const auto& c : cases) {
    // ProcessControl is handed the address of this local, so the pointer is set back to null
    // before the pass ends.
    ProcessDyConfig flow;
    flow.rankImgFlag = c.rankFlag;
    ProcessControl::I()->curDyProcessConfig = &flow;
    auto owned = std::make_unique<FollowedSkins>();
    // Install takes ownership, so the reference is taken first. A new object per pass starts with
    // no registrations and zero reads.
    FollowedSkins& skins = *owned;
    Tolvane::SkinServices().Install(std::move(owned));
    {
      // The inner block ends this row's life with no Recycle after its last SetData. A row that
      // follows the skins must then drop its registrations by itself, or Change below would call
      // into a row that is gone.
      RankItem_gs shown;
      shown.InstantiateNoNewItem(engine::GameObject::CreateWith<engine::RectTransform>("Row", &canvas->transform()));
      shown.SetData(0, c.player, 5, 0);
      EXPECT_EQ(skins.Of(2), c.follows ? 1u : 0u) << c.player << c.rankFlag;
      EXPECT_EQ(skins.Of(3), c.follows ? 1u : 0u) << c.player << c.rankFlag;
      // Showing the row may read the names too, so only reads after this point count. Kind 2
      // refreshes the head and kind 3 the frame, one read each.
      const int heads = skins.headReads, frames = skins.frameReads;
      skins.Change(2);
      skins.Change(3);
      EXPECT_EQ(skins.headReads - heads, c.follows ? 1 : 0);
      EXPECT_EQ(skins.frameReads - frames, c.follows ? 1 : 0);
      shown.SetData(0, c.player, 5, 0);  // shown again: still one registration per kind
      EXPECT_EQ(skins.Of(2), c.follows ? 1u : 0u);
      shown.Recycle();
      EXPECT_TRUE(skins.actions.empty());
      shown.SetData(0, c.player, 5, 0);
      EXPECT_EQ(skins.Of(2), c.follows ? 1u : 0u) << "a reused row follows again";
    }
    const int heads = skins.headReads;
    skins.Change(2);
    EXPECT_EQ(skins.headReads, heads) << "a row gone without its recycle is followed no more";
    ProcessControl::I()->curDyProcessConfig = nullptr;
  }
}

}  // namespace
