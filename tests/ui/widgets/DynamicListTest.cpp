// The recycling list: grid geometry, recycling of a long list, centring,
// selection and the misuse errors.

#include "engine/ui/ScrollRect.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/DynamicItemPool.h"
#include "ui/widgets/DynamicList.h"

namespace uitest {
namespace {

using namespace GameFramework;

struct Row : SelectDataBase {
  explicit Row(int v) : value(v) {}
  int value;
};

class RowItem : public BaseItem, public IDynamicRender, public IDynamicRenderSelect, public IDynamicHidden {
 public:
  void OnRenderer(const std::any& data) override {
    // any_cast needs the exact stored type, so the list has to pass each element as a
    // shared_ptr<Row>; anything else throws bad_any_cast.
    shown = std::any_cast<std::shared_ptr<Row>>(data)->value;
    ++renders;
  }
  void OnSelect() override { selected = true; }
  void OnDeSelect() override { selected = false; }
  void OnHidden() override { ++hides; }
  int shown = -1, renders = 0, hides = 0;
  bool selected = false;
};

class DynamicListTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    DynamicItemPool::I()->OnInit();
    auto* view = Box("View", &canvas->transform(), {400, 600});
    scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    content = Box("Content", view, {400, 0}, {0, 1});
    scroll->SetContent(content);
    scroll->SetViewport(view);
    // The prefab has no parent, so it never counts among the content's children in ActiveRows or
    // childCount.
    prefab = &Box("Row", nullptr, {400, 100})->gameObject();
  }
  // The fields are set before InitRendererList because the slots are sized from them: renderCount
  // is already 8 before any data is provided.
  DynamicList* MakeList(DynamicList::Direction dir = DynamicList::Direction::Vertical, int perLine = 1) {
    auto* list = content->gameObject().AddComponent<DynamicList>();
    list->mScrollRect = scroll;
    list->prefabItem = prefab;
    list->m_direction = dir;
    list->RowOrColumnCount = perLine;
    list->InitRendererList<RowItem>();
    return list;
  }
  static std::shared_ptr<DynamicDataList<Row>> Rows(int n) {
    auto d = std::make_shared<DynamicDataList<Row>>();
    for (int i = 0; i < n; ++i) d->items.push_back(std::make_shared<Row>(i));
    return d;
  }
  int ActiveRows() const {
    int n = 0;
    for (int i = 0; i < content->childCount(); ++i) n += content->GetChild(i)->gameObject().activeSelf();
    return n;
  }
  // Slots without an itemRect show nothing and are skipped. The result is sorted because recycled
  // slots need not be in index order.
  std::vector<int> ShownIndices(DynamicList* list) const {
    std::vector<int> out;
    for (auto& r : list->renderItems())
      if (r.itemRect()) out.push_back(r.itemRect()->Index);
    std::sort(out.begin(), out.end());
    return out;
  }
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  engine::GameObject* prefab = nullptr;
};

TEST_F(DynamicListTest, PlacesElementsOnItsGrid) {
  struct Case {
    DynamicList::Direction dir;
    int perLine;
    std::vector<float> spaces;
    int index;
    engine::Vector2 position;
    engine::Rect rect;
  };
  using D = DynamicList::Direction;
  // Items 100 x 50 with gaps 10 x 5.
  const Case cases[] = {
      {D::Vertical, 3, {}, 7, {110, -50 - 55 * 2}, {110, -160, 100, 50}},
      {D::Vertical, 1, {4, 6}, 0, {0, -50 - 4}, {0, -54, 100, 50}},
      {D::Vertical, 1, {4, 6}, 3, {0, -50 - 55 * 3 - 10}, {0, -225, 100, 50}},  // beyond the array: the full sum
      {D::Horizontal, 2, {}, 5, {100 + 110 * 2, -55}, {320, 55, 100, 50}},
      {D::Horizontal, 1, {20}, 1, {100 + 110 + 20, 0}, {230, 0, 100, 50}},
  };
  for (const auto& c : cases) {
    // The grid sums need only the fields set here, with no scroll rect, prefab or
    // InitRendererList.
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("grid");
    auto* list = go->AddComponent<DynamicList>();
    list->m_direction = c.dir;
    list->RowOrColumnCount = c.perLine;
    list->itemSize = {100, 50};
    list->SpacingSize = {10, 5};
    list->SetSpaceList(c.spaces);
    EXPECT_EQ(list->ItemPosition(c.index), c.position) << c.index;
    EXPECT_EQ(list->ItemRect(c.index), c.rect) << c.index;
  }
  EXPECT_EQ((DynamicItemRect{3, {1, 2, 3, 4}}.ToString()), "index:3,x:1,y:2,w:3,h:4");
}

TEST_F(DynamicListTest, ALongListKeepsOnlyTheVisibleRowsAliveAndRebindsThemAsItScrolls) {
  DynamicList* list = MakeList();
  ASSERT_EQ(list->renderCount(), 8);  // six rows fit, plus two spare
  list->SetDataProvider(Rows(10000));
  Frames(1);
  EXPECT_EQ(content->rect().height, 100 * 10000);
  EXPECT_EQ(ShownIndices(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(list->spawnedCount(), 8);

  // Row 50 covers 5000 to 5100 and is cut in half at the top; the view ends at 5650, inside row
  // 56. Seven rows are therefore visible, one more than when the offset falls on a row edge, and
  // the eighth object stays as an inactive child.
  content->SetAnchoredPosition({0, 5050});  // rows 50 .. 56 in view
  list->SetDirty();
  Frames(1);
  EXPECT_EQ(ShownIndices(list), (std::vector<int>{50, 51, 52, 53, 54, 55, 56}));
  EXPECT_EQ(ActiveRows(), 7);
  EXPECT_EQ(content->childCount(), 8);
  auto* row = list->GetItem(52);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(static_cast<RowItem*>(row->baseItem())->shown, 52);
  EXPECT_EQ(row->GetData<Row>()->value, 52);
  // GetData casts to the type asked for, so a wrong type throws instead of returning null.
  EXPECT_THROW(row->GetData<int>(), std::bad_any_cast);
  EXPECT_EQ(static_cast<engine::RectTransform&>(row->gameObject->transform()).anchoredPosition(),
            (engine::Vector2{0, -100 - 100 * 52}));
  // Row 10 exists in the data but has no slot now, so it gives null just like an index outside the
  // data.
  EXPECT_EQ(list->GetItem(10), nullptr);
  EXPECT_EQ(list->GetItem(-1), nullptr);
  EXPECT_EQ(list->GetItem(10000), nullptr);
}

TEST_F(DynamicListTest, ShortAndEmptyListsMakeOnlyWhatTheyShow) {
  DynamicList* list = MakeList();
  list->SetDataProvider(Rows(3));
  Frames(1);
  EXPECT_EQ(list->spawnedCount(), 3);
  EXPECT_FALSE(scroll->vertical);  // shorter than the viewport

  auto data = Rows(0);
  list->SetDataProvider(data);
  Frames(1);
  EXPECT_EQ(content->rect().height, 0);
  EXPECT_EQ(ActiveRows(), 0);
  EXPECT_EQ(list->spawnedCount(), 3);  // objects stay for the next rows

  // The list still holds this same provider object, so its items are swapped in place and
  // ForceRefreshDataProvider makes the list read them again.
  data->items = Rows(20)->items;
  list->ForceRefreshDataProvider();
  Frames(1);
  EXPECT_EQ(ShownIndices(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(scroll->vertical);
}

TEST_F(DynamicListTest, MisuseThrowsTheListsErrors) {
  DynamicList* list = MakeList();
  // A try block is used because the message is compared too; FAIL ends the test if nothing is
  // thrown.
  try {
    list->ForceRefreshDataProvider();
    FAIL();
  } catch (const DynamicListError& e) {
    EXPECT_STREQ(e.what(), "dataProviders 为空！请先使用SetDataProvider ");
  }
  EXPECT_THROW(list->UpdateItemData(0), DynamicListError);
  list->SetDataProvider(Rows(5));
  try {
    // Both indices lie outside the five rows, and the error names the first.
    list->CenteredWithTwoIndex(7, 9, 0);
    FAIL();
  } catch (const DynamicListError& e) {
    EXPECT_STREQ(e.what(), "Locate Index Error 7");
  }
}

TEST_F(DynamicListTest, CentringClampsToTheContent) {
  DynamicList* list = MakeList();
  list->SetDataProvider(Rows(100));
  struct Case {
    int index;
    float y;
  };
  // Row 50 has its centre at 5050, and half the viewport is 300, which gives 4750. Row 0 would
  // give -250 and is held at 0; row 99 would give 9650 and is held at 9400, the content height
  // less the viewport. Index 250 is logged and lands at the end, without throwing as
  // CenteredWithTwoIndex does.
  for (Case c : {Case{0, 0}, Case{50, 5050 - 300}, Case{99, 10000 - 600}, Case{250, 10000 - 600}}) {
    list->CenteredWithIndex(c.index, 0);
    EXPECT_EQ(content->anchoredPosition().y, c.y) << c.index;
  }
  EXPECT_TRUE(Logged("Locate Index Error 250"));
  // The offsets for rows 10 and 20 are 750 and 1750, and the list stops at their mean, 1250.
  list->CenteredWithTwoIndex(10, 20, 0);
  EXPECT_EQ(content->anchoredPosition().y, (1050 - 300 + 2050 - 300) / 2.0f);

  list->CenteredWithIndex(40, 0.5f);  // animated: there after half a second of game time
  Frames(10);
  EXPECT_GT(content->anchoredPosition().y, 1600);
  EXPECT_LT(content->anchoredPosition().y, 4050 - 300);
  Frames(30);
  EXPECT_EQ(content->anchoredPosition().y, 4050 - 300);
  // The final offset of 3750 falls inside row 37, which covers 3700 to 3800.
  EXPECT_EQ(ShownIndices(list).front(), 37);

  // Three rows are 300 high, less than the viewport of 600, so there is nothing to scroll and the
  // offset stays 0.
  list->SetDataProvider(Rows(3));
  list->CenteredWithIndex(2, 0);
  EXPECT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(DynamicListTest, SelectingAnUnseenElementMarksItAndShowsItWhenItScrollsIn) {
  DynamicList* list = MakeList();
  auto data = Rows(50);
  list->SetDataProvider(data);
  Frames(1);
  list->SetSelect(data->items[1].get(), false, 0);
  auto* first = static_cast<RowItem*>(list->GetItem(1)->baseItem());
  EXPECT_TRUE(first->selected);
  // Selection is kept in the data, so row 30 can be marked while no slot shows it. The visible
  // item of row 1 is deselected at once, whereas row 30's item learns of its state when it is
  // bound after scrolling.
  list->SetSelect(data->items[30].get(), false, 0);
  EXPECT_TRUE(data->items[30]->isSelected);
  EXPECT_FALSE(data->items[1]->isSelected);
  EXPECT_FALSE(first->selected);
  list->CenteredWithIndex(30, 0);
  Frames(1);
  EXPECT_TRUE(static_cast<RowItem*>(list->GetItem(30)->baseItem())->selected);
  list->KillSelect();
  EXPECT_FALSE(data->items[30]->isSelected);
}

TEST_F(DynamicListTest, AViewportThatGrowsGetsMoreSlots) {
  DynamicList* list = MakeList();
  list->SetDataProvider(Rows(100));
  Frames(1);
  static_cast<engine::RectTransform*>(content->parent())->SetSizeDelta({400, 1000});
  list->SetDirty();
  EXPECT_NO_THROW(Frames(1));
  // Ten rows of 100 fit into 1000, plus two spare slots; the count follows the viewport without
  // another InitRendererList.
  EXPECT_EQ(list->renderCount(), 12);
  EXPECT_EQ(ShownIndices(list).size(), 10u);
}

TEST_F(DynamicListTest, DisposingHandsTheRowsBackToThePool) {
  DynamicList* list = MakeList();
  list->SetDataProvider(Rows(20));
  Frames(1);
  list->Dispose();
  // Idle copies are counted per prefab. All eight spawned rows come back, including the two
  // spares, and they leave the content as well.
  EXPECT_EQ(DynamicItemPool::I()->IdleCount(prefab), 8);
  EXPECT_EQ(content->childCount(), 0);
  // A copy the pool never made is destroyed with a warning.
  auto* stray = engine::GameObject::Create("Stray");
  DynamicItemPool::I()->Recycle(stray);
  EXPECT_TRUE(Logged("没回收物体，请检查代码Stray"));
}

}  // namespace
}  // namespace uitest
