// The forced guide's hole: what it lets through, where it sits, and a tap
// inside it reaching the target.
#include "tests/game/screens/home/HomeStage.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/screens/home/ForceGuideCtrl.h"
#include "game/screens/home/ForceGuideUI.h"

namespace hometest {
namespace {

// Walks the boundary of each shape with points just inside and just outside it. For the circle,
// (149,200) is 49 from the centre and passes while (151,200) is 51 away and fails. On the
// diagonal, (136,236) is about 50.9 away and fails, and (135,234) is about 48.8 away and passes,
// so a box test around the circle would not do.
TEST(GuideHole, APointIsInsideExactlyWhenTheShapeCoversIt) {
  engine::Material circle, rect, none;
  circle.SetFloat("GuideCircle", 1);
  circle.SetFloat("_R", 50);
  // The last two numbers differ from _R on purpose of the cases: a point 49 away still counts as
  // inside, so the circle's reach comes from _R and not from these 25s.
  circle.SetVector("_Center", {100, 200, 25, 25});
  rect.SetFloat("GuideRect", 1);
  // For a rectangle the last two numbers are half extents, so this one spans x 40 to 160 and y 170
  // to 230. With neither shape flag set, as in none, no point is inside.
  rect.SetVector("_Center", {100, 200, 60, 30});
  struct Case {
    const engine::Material* m;
    engine::Vector2 p;
    bool inside;
  } cases[] = {
      {&circle, {100, 200}, true},   {&circle, {149, 200}, true},  {&circle, {151, 200}, false},
      {&circle, {136, 236}, false},  {&circle, {135, 234}, true},  {&rect, {159, 229}, true},
      {&rect, {161, 200}, false},    {&rect, {100, 231}, false},   {&rect, {41, 171}, true},
      {&none, {100, 200}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HoleContains(*c.m, c.p), c.inside) << c.p.x << "," << c.p.y;
}

class ForceGuide : public HomeStage {
 protected:
  // A 160x100 button with its pivot in its top-left corner, away from the centre.
  engine::RectTransform* MakeTarget() {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("guideTarget", ui->_GetUINode("UIMain"));
    auto* rt = static_cast<engine::RectTransform*>(&go->transform());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With this pivot and a 160x100 size, the centre lies 80 right of and 50 below the anchored
    // position, at (180, 250) from the anchor. A hole placed on the pivot would miss it clearly.
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({160, 100});
    rt->SetAnchoredPosition({100, 300});
    // The button needs a graphic to be hit by a raycast; without the image no tap could land on
    // it.
    go->AddComponent<engine::Image>();
    auto* b = go->AddComponent<engine::Button>();
    b->onClick.AddListener([this] { ++targetClicks; });
    return rt;
  }
  // What the event system finds first at a screen point.
  engine::GameObject* TopAt(engine::Vector2 p) {
    // The front hit is the topmost object, the one a touch would go to first; null means nothing
    // lies under the point.
    std::vector<engine::RaycastResult> hits;
    engine::PointerEventData e;
    e.position = p;
    engine::EventSystem::current()->RaycastAll(e, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
  }
  int targetClicks = 0;
};

TEST_F(ForceGuide, TheHoleIsCentredOnTheTargetWhateverItsPivotAndOnlyItLetsTouchesThrough) {
  auto* target = MakeTarget();
  const engine::Vector2 centre = CenterOf(&target->gameObject());
  // The callback closes the guide, which is why the tap at the end of this test leaves no
  // ForceGuideUI behind.
  ForceGuideCtrl::I().ShowGuiRectView(target, [] { ForceGuideCtrl::I().CloseForceGuideUI(); },
                                      RectMask{160, 100, 0.8f});
  Frames(3);
  auto guide = ui->GetUI<UI::MainMenu::ForceGuideUI>();
  ASSERT_NE(guide, nullptr);
  auto* mask = guide->mask();
  ASSERT_NE(mask, nullptr);
  engine::Vector2 c, half;
  // Starts at the opposite of the expected answer, so the check below fails if LocalHole does not
  // write it.
  bool circle = true;
  ASSERT_TRUE(mask->LocalHole(c, half, circle));
  EXPECT_FALSE(circle);
  // LocalHole answers in the mask's own space, so the point is taken to world space before it is
  // compared with the target's centre.
  const engine::Vector3 world = mask->transform().TransformPoint({c.x, c.y, 0});
  EXPECT_NEAR(world.x, centre.x, 0.5f);
  EXPECT_NEAR(world.y, centre.y, 0.5f);
  // Outside the hole the mask takes the touch; inside it the finger over the target does.
  EXPECT_EQ(TopAt({centre.x + 90, centre.y}), &mask->gameObject());
  // The hole reaches 80 sideways and 50 up from the centre, so 90 and 60 both lie ten units past
  // an edge.
  EXPECT_EQ(TopAt({centre.x, centre.y + 60}), &mask->gameObject());
  EXPECT_EQ(TopAt(centre), guide->Get("Finger"));
  // A tap outside does nothing; inside, it reaches the target and ends the guide.
  TapAt({centre.x + 150, centre.y});
  EXPECT_EQ(targetClicks, 0);
  EXPECT_NE(ui->GetUI("ForceGuideUI"), nullptr);
  TapAt(centre);
  EXPECT_EQ(targetClicks, 1);
  Frames(3);
  EXPECT_EQ(ui->GetUI("ForceGuideUI"), nullptr);
}

// The home's entry column: an entry shown just before its guide starts moves
// the others only at the next layout pass; the hole must not sit where they were.
TEST_F(ForceGuide, AnEntryShownJustBeforeTheGuideMovesTheTargetAndTheHoleGoesWithIt) {
  auto* colGo = engine::GameObject::CreateWith<engine::RectTransform>("column", ui->_GetUINode("UIMain"));
  auto* col = static_cast<engine::RectTransform*>(&colGo->transform());
  col->SetSizeDelta({120, 400});
  auto* group = colGo->AddComponent<engine::VerticalLayoutGroup>();
  // Heights are neither stretched nor controlled, so both entries keep their 100 units and showing
  // the first displaces the second instead of resizing it.
  group->childForceExpandHeight = false;
  group->childControlHeight = false;
  std::vector<engine::RectTransform*> entries;
  // The late entry is created first and so comes ahead of the target in the column, which makes
  // its appearance move the target.
  for (const char* name : {"shownLate", "target"}) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, col);
    auto* rt = static_cast<engine::RectTransform*>(&go->transform());
    rt->SetSizeDelta({120, 100});
    go->AddComponent<engine::Image>();
    entries.push_back(rt);
  }
  // The column settles for two frames with the target alone. The entry then returns and the guide
  // starts with no frame between, so the target's place is still the old one when the guide is
  // asked for.
  entries[0]->gameObject().SetActive(false);
  Frames(2);
  entries[0]->gameObject().SetActive(true);
  ForceGuideCtrl::I().ShowGuiCircleView(entries[1], [] {}, CircleMask{50, 0.8f});
  Frames(3);
  auto guide = ui->GetUI<UI::MainMenu::ForceGuideUI>();
  ASSERT_NE(guide, nullptr);
  engine::Vector2 c, half;
  bool circle = false;
  ASSERT_TRUE(guide->mask()->LocalHole(c, half, circle));
  const engine::Vector3 world = guide->mask()->transform().TransformPoint({c.x, c.y, 0});
  // Read only after the frames have run; taken before the show, it would be the target's old place
  // and a misplaced hole could pass.
  const engine::Vector2 centre = CenterOf(&entries[1]->gameObject());
  EXPECT_NEAR(world.x, centre.x, 0.5f);
  EXPECT_NEAR(world.y, centre.y, 0.5f);
}

TEST_F(ForceGuide, ASecondShowReplacesTheHoleInPlaceAndTheClickAreaIsAdjustedOnce) {
  auto* target = MakeTarget();
  int adjusted = 0;
  // The hook counts its calls and then applies the real shrink, so the test can check both that it
  // ran once and what size the finger's area ended with.
  ForceGuideCtrl::I().SetClickAreaRect([&](engine::RectTransform* area) {
    ++adjusted;
    ForceGuideCtrl::ShrinkClickArea(area);
  });
  ForceGuideCtrl::I().ShowGuiCircleView(target, [] {}, CircleMask{80, 0.8f});
  Frames(3);
  auto guide = ui->GetUI<UI::MainMenu::ForceGuideUI>();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(adjusted, 1);
  auto* finger = dynamic_cast<engine::RectTransform*>(&guide->Get("Finger")->transform());
  EXPECT_FLOAT_EQ(finger->sizeDelta().x, 120);
  EXPECT_FLOAT_EQ(finger->sizeDelta().y, 60);
  // The hook refers to a local of this test, so it has to be cleared before the test returns. The
  // second show then runs without one and the count stays at 1.
  ForceGuideCtrl::I().SetClickAreaRect(nullptr);
  ForceGuideCtrl::I().ShowGuiRectView(target, [] {}, RectMask{40, 40, 0.5f});
  Frames(2);
  EXPECT_EQ(ui->GetUI<UI::MainMenu::ForceGuideUI>(), guide) << "one overlay";
  engine::Vector2 c, half;
  bool circle = true;
  ASSERT_TRUE(guide->mask()->LocalHole(c, half, circle));
  EXPECT_FALSE(circle);
  // LocalHole gives half sizes, so a mask 40 wide reads as 20. The mask's third value, 0.5, shows
  // up as the overlay's alpha.
  EXPECT_FLOAT_EQ(half.x, 20);
  EXPECT_FLOAT_EQ(guide->mask()->color().a, 0.5f);
  EXPECT_EQ(adjusted, 1);
}

}  // namespace
}  // namespace hometest
