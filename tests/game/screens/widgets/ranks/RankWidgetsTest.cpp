// The settle screen's sliding list and its rank rows: layout, the slide's
// pace and end, recycling from the bottom to the top, and the player's row
// never showing a better rank than its final one.

#include <gtest/gtest.h>

#include "game/foundation/services/SkinServices.h"
#include "game/screens/widgets/ranks/CircleListCtrlMono.h"
#include "game/screens/widgets/ranks/RankItem.h"
#include "tests/ui/widgets/WidgetFixture.h"

namespace {

using namespace Tolvane;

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
  EXPECT_FLOAT_EQ(list->PerT(), 0.125f);
  Frames(300);
  EXPECT_EQ(newRows, 16) << "one new-row action per row taken while sliding";
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(list->IsStartSlider());
  // Stopped, the items sit on their slots in the list's current order, the newest on top.
  const float top = listRect->rect().height;
  for (size_t i = 0; i < list->Items().size(); ++i) EXPECT_FLOAT_EQ(list->Items()[i]->Y(), top - 66.0f * (i + 1));
  EXPECT_EQ(static_cast<RowItem*>(list->Items()[0].Get())->shown.back(), "19");
}

TEST_F(CircleListTest, TooFewRowsOrItemsChangeNothing) {
  Fill(3);
  list->InitItems(Items(), &rows, true);
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_TRUE(items[0]->shown.empty());
  std::queue<HeDataType> none;
  list->InitItems(Items(), &none, true);
  list->InitItems({items[0]}, &rows, true);
  EXPECT_TRUE(items[0]->shown.empty());
}

class RankRowTest : public uitest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Tolvane::SkinServices().Install(std::make_unique<NoSkins>());
    row = engine::GameObject::CreateWith<engine::RectTransform>("RankItem", &canvas->transform());
    view.InstantiateNoNewItem(row);
  }
  engine::GameObject* row = nullptr;
  RankItem_gs view;
};

TEST_F(RankRowTest, ThePlayersSettleRowNeverShowsABetterRankThanItsFinalOne) {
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

}  // namespace
