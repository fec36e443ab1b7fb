/*
 * Checks that a part is hidden through alpha while its game object stays active, and that a second
 * component can show it later. Adding the part also puts a canvas group on the same object, and
 * SetActive drives that group's alpha; with isSingleGraphics set, it drives the image's own alpha
 * instead. The last test hands a hidden part to a WaitFrameShow and lets frames pass until it is
 * shown.
 */
#include <gtest/gtest.h>

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/ActivieCtrlMono.h"

using namespace uitest;
using GameFramework::ActivieCtrlMono;
using GameFramework::WaitFrameShow;

namespace {

class ActivieCtrlMonoTest : public WidgetTest {};

TEST_F(ActivieCtrlMonoTest, GroupModeAddsAGroupAndHidesByAlphaOnly) {
  auto* rt = Box("Node", &canvas->transform(), {100, 100});
  auto* part = rt->gameObject().AddComponent<ActivieCtrlMono>();
  auto* group = rt->gameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(part->isActive);
  part->SetActive(false);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(part->isActive);
  EXPECT_TRUE(rt->gameObject().activeSelf());
  EXPECT_TRUE(group->interactable() && group->blocksRaycasts()) << "stays clickable";
}

TEST_F(ActivieCtrlMonoTest, SingleGraphicModeSetsTheGraphicsAlpha) {
  auto* rt = Box("Node", &canvas->transform(), {100, 100});
  auto* img = Touchable(rt);
  auto* part = rt->gameObject().AddComponent<ActivieCtrlMono>();
  part->isSingleGraphics = true;
  part->SetActive(false);
  EXPECT_EQ(img->color().a, 0.0f);
  part->SetActive(true);
  EXPECT_EQ(img->color().a, 1.0f);
}

TEST_F(ActivieCtrlMonoTest, WaitFrameShowShowsPartsAfterOneSecondOfGameTime) {
  auto* rt = Box("Part", &canvas->transform(), {100, 100});
  auto* part = rt->gameObject().AddComponent<ActivieCtrlMono>();
  part->SetActive(false);
  auto* wait = Box("Wait", &canvas->transform(), {10, 10})->gameObject().AddComponent<WaitFrameShow>();
  wait->activieCtrlMonos.emplace_back(part);
  wait->isAutoShow = true;
  // 55 frames must be too few and 63 enough, so the delay is checked within a window of eight
  // frames instead of being tied to one exact frame.
  Frames(55);
  EXPECT_FALSE(part->isActive);
  Frames(8);
  EXPECT_TRUE(part->isActive);
  EXPECT_FALSE(wait->isAutoShow);
}

}  // namespace
