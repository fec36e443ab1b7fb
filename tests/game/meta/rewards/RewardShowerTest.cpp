// The reward shower lays rewards out side by side: each kind's icon size, the
// gap before its count and the width it reports.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/services/Seam.h"
#include "game/foundation/config/ConfigAssetSource.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "game/foundation/services/SkinServices.h"
#include "game/meta/rewards/RewardShower.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using namespace Tolvane;

// Each test gets the seams reset, skins replaced by NoSkins and the real config tables loaded, so
// the expected sizes depend on the shipped content.
class RewardShowerTest : public foundation_test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The reset comes before the installs; run after them, it would throw away the skin service
    // just put in place.
    GameFramework::SeamRegistry::ResetAll();
    SkinServices().Install(std::make_unique<NoSkins>());
    InstallQuietCore();
    // The source has to be set before Initialize, which loads the tables through it.
    ConfigMgr::Instance().SetConfigABRes(
        std::make_unique<GameFramework::FolderConfigSource>(foundation_test::ContentConfigDir()));
    ConfigMgr::Instance().Initialize();
  }
  void TearDown() override {
    GameFramework::SeamRegistry::ResetAll();
    FoundationTest::TearDown();
  }
  // Creating the object with a RectTransform is what makes the cast below succeed; the result is
  // used without a null check.
  engine::RectTransform* Child(engine::GameObject* parent, const char* name, float w, float h) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent->transform());
    auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
    rt->SetSizeDelta({w, h});
    return rt;
  }
  // Builds the three children before adding RewardShower. The test reads imgIcon, texNum and
  // imgItemBg from the component though nothing here assigns them, so the object names must stay
  // as they are.
  RewardShower* Make() {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("reward");
    Child(root, "imgIcon", 50, 50)->gameObject().AddComponent<engine::Image>();
    Child(root, "texNum", 60, 40)->gameObject().AddComponent<engine::Text>();
    Child(root, "imgItemBg", 80, 80)->gameObject().AddComponent<engine::Image>();
    return root->AddComponent<RewardShower>();
  }
  static ComRewardData Reward(int type, int num, int id = 0) {
    ComRewardData r;
    r.RewardType = type;
    r.RewardNum = num;
    r.RewardId = id;
    return r;
  }
};

TEST_F(RewardShowerTest, EachKindTakesItsIconItsGapAndItsCountWidth) {
  struct Case {
    const char* name;
    ComRewardData reward;
    float width, icon, textX;
    bool count, itemBg;
  };
  // Widths are written as icon part plus count part. Coins report 76 + 90 = 166 with the text at
  // 76; a hint reports 64 + 46 = 110, but its text starts at 10 + 64 = 74. A skin hides its count,
  // so its width is the icon alone, and the id decides between 88 (101) and 78 (201).
  const Case cases[] = {
      {"coins", Reward(0, 120), 76 + 90, 76, 76, true, false},
      {"a hint", Reward(3, 2), 64 + 46, 64, 10 + 64, true, true},
      {"a tube skin", Reward(7, 1, 101), 88, 88, 88, false, false},
      {"a background skin", Reward(7, 1, 201), 78, 78, 78, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh shower per case keeps one kind's sizes and hidden children from leaking into the
    // next.
    RewardShower* shower = Make();
    EXPECT_FLOAT_EQ(shower->ShowReward(c.reward), c.width);
    EXPECT_FLOAT_EQ(shower->RectTrans()->sizeDelta().x, c.width);
    auto* icon = dynamic_cast<engine::RectTransform*>(&shower->imgIcon->transform());
    EXPECT_FLOAT_EQ(icon->sizeDelta().x, c.icon);
    auto* text = dynamic_cast<engine::RectTransform*>(&shower->texNum->transform());
    EXPECT_FLOAT_EQ(text->anchoredPosition().x, c.textX);
    EXPECT_EQ(shower->texNum->gameObject().activeSelf(), c.count);
    EXPECT_EQ(shower->imgItemBg->gameObject().activeSelf(), c.itemBg);
  }
  RewardShower* coins = Make();
  coins->ShowReward(Reward(0, 120));
  EXPECT_EQ(coins->texNum->text(), ExtesionMethod::GetMulSignCoinStr(120));
}

}  // namespace
