/*
 * Checks the flight of a group of coins to a target, from start to arrival, reset and kill. The
 * fixture builds a hidden root with three coins and counts the start and finish callbacks in
 * starts and overs. StartFlyCoin shows the root and the coins move over the following frames; a
 * completed run calls back, resets the coins and hides the root, while a killed run leaves
 * everything where it is.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/FlyCoinAnima.h"

using namespace uitest;
using GameFramework::FlyCoinAnima;

namespace {

class FlyCoinAnimaTest : public WidgetTest {
 protected:
  engine::RectTransform* root = nullptr;
  std::vector<engine::RectTransform*> coins;
  int starts = 0, overs = 0;
  void SetUp() override {
    WidgetTest::SetUp();
    root = Box("Coins", &canvas->transform(), {200, 200});
    for (int i = 0; i < 3; ++i) coins.push_back(Box("Coin", root, {40, 40}, {0.5f, 0.5f}, {i * 30.0f, 0}));
    root->gameObject().SetActive(false);
  }
  std::unique_ptr<FlyCoinAnima> Make(engine::Vector3 target) {
    return std::make_unique<FlyCoinAnima>(&root->gameObject(), target, [this] { ++starts; }, [this] { ++overs; });
  }
};

TEST_F(FlyCoinAnimaTest, CoinsFlyWhilePausedThenResetAndHide) {
  engine::Vector3 target{3, 4, 0};
  auto fly = Make(target);
  engine::Time::SetTimeScale(0);
  fly->StartFlyCoin();
  fly->StartFlyCoin();
  EXPECT_EQ(starts, 1) << "a second start during a run is ignored";
  EXPECT_TRUE(root->gameObject().activeSelf());
  engine::Vector3 before = coins[0]->position();
  Frames(15);
  EXPECT_NE(coins[0]->position(), before) << "moves at time scale 0";
  EXPECT_EQ(overs, 0);
  Frames(40);  // past the slowest flight
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(overs, 1);
  EXPECT_FALSE(root->gameObject().activeSelf());
  // The coins were placed at x 0, 30 and 60, so the reset gathers them at the origin instead of
  // restoring their starting places.
  for (auto* c : coins) EXPECT_EQ(c->anchoredPosition(), engine::Vector2(0, 0));
  fly->StartFlyCoin();
  EXPECT_EQ(starts, 2) << "runs again after a finish";
}

TEST_F(FlyCoinAnimaTest, ArrivesAtTheTargetBeforeFinishing) {
  engine::Vector3 target{3, 4, 0};
  auto fly = Make(target);
  fly->minFlyTime = fly->maxFlyTime = 0.5f;
  // This replaces the finish callback given to the constructor, or overs would reach 2. It runs
  // before the coins are reset, which is why their positions can still be compared with the
  // target.
  fly->SetAfterCoinFlyCom([&] {
    ++overs;
    for (auto* c : coins) EXPECT_NEAR((c->position() - target).magnitude(), 0.0f, 1e-3f);
  });
  fly->StartFlyCoin();
  Frames(40);
  EXPECT_EQ(overs, 1);
}

TEST_F(FlyCoinAnimaTest, KillStopsWithoutCompletingAndIdleKillIsHarmless) {
  auto fly = Make({3, 4, 0});
  fly->KillAnimaSqe();
  fly->StartFlyCoin();
  Frames(5);
  fly->KillAnimaSqe();
  engine::Vector3 at = coins[0]->position();
  Frames(60);
  EXPECT_EQ(overs, 0);
  EXPECT_EQ(coins[0]->position(), at);
  EXPECT_TRUE(root->gameObject().activeSelf());
  fly.reset();
}

}  // namespace
