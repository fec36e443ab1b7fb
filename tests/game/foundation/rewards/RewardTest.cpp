/*
 * Checks how reward records are read from short texts, granted by type and queued as pop-ups. The
 * fakes in the level, skin and reward services write into one shared log, so a test grants a
 * reward and then reads which coins, lines and screens came out of it. The pop-ups wait in a stack
 * reached through a static accessor, so the fixture empties it before each test.
 */
#include <string>
#include <vector>

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "tests/game/foundation/RoomFixture.h"

using namespace Tolvane;

namespace {

struct Log {
  int coins = 0;
  std::vector<std::string> lines, screens;
};

struct FakeLevel : NoLevelHub {
  explicit FakeLevel(Log& l) : log(l) {}
  void AddCoin(int n) override { log.coins += n; }
  void AddBoosterItems(int type, int n) override {
    log.lines.push_back("item " + std::to_string(type) + " " + std::to_string(n));
  }
  Log& log;
};
struct FakeSkins : NoSkins {
  explicit FakeSkins(Log& l) : log(l) {}
  void UnlockSkinBySkinID(int kind, int id, std::function<void(int, int)> cb) override {
    log.lines.push_back("skin " + std::to_string(kind) + " " + std::to_string(id));
    // The callback runs inside the call, so whatever the reward code does in it has happened by
    // the time GetReward returns.
    if (cb) cb(kind, id);
  }
  void RandomUnlockOneCoinSkin(int kind, std::function<void(int, int)> cb) override {
    log.lines.push_back("random " + std::to_string(kind));
    // The fixed id 77 stands for the draw, which keeps the outcome the same in each run.
    if (cb) cb(kind, 77);
  }
  Log& log;
};
struct FakeRewards : NoRewards {
  explicit FakeRewards(Log& l) : log(l) {}
  void OpenTaskRewardUI(int type, int p1, int p2, bool) override {
    // A screen is noted as type:p1:p2, so 50 coins read "0:50:0"; the last flag is not recorded.
    log.screens.push_back(std::to_string(type) + ":" + std::to_string(p1) + ":" + std::to_string(p2));
  }
  Log& log;
};

class Rewards : public roomtest::RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    while (!Pops().empty()) Pops().pop();
    LevelHubServices().Install(std::make_unique<FakeLevel>(log));
    SkinServices().Install(std::make_unique<FakeSkins>(log));
    RewardServices().Install(std::make_unique<FakeRewards>(log));
  }
  static std::stack<RewardGetPop>& Pops() { return RewardSystem<ComRewardData>::rewardGetPops(); }
  static ComRewardData Reward(int type, int id, int num) {
    ComRewardData r;
    r.RewardType = type;
    r.RewardId = id;
    r.RewardNum = num;
    return r;
  }

  // The installed fakes hold a reference to this member, so they may be called only while the
  // fixture lives.
  Log log;
};

TEST(RewardTexts, RecordsParseFromTheirShortTexts) {
  struct Case {
    // A slash separates records and an underscore separates the fields of one record, so
    // "7_1001_1/2_0_3" gives two records of three numbers.
    const char* text;
    std::vector<std::vector<int>> want;  // type, id, num per record
  } cases[] = {
      {"0_0_50", {{0, 0, 50}}},
      {"7_1001_1/2_0_3", {{7, 1001, 1}, {2, 0, 3}}},
      {"3_5", {{3, 5, 0}}},          // only type and id: count 0
      {"x_1_y", {{0, 1, 0}}},        // unparsable parts give 0
      {"", {}},
  };
  for (auto& c : cases) {
    auto got = ComRewardData::ParseList(c.text);
    ASSERT_EQ(got.size(), c.want.size()) << c.text;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ((std::vector<int>{got[i].RewardType, got[i].RewardId, got[i].RewardNum}), c.want[i]) << c.text;
  }
  ComRewardData tn;
  // This form takes fields that are already split, the type first and the count second, with no id
  // between them.
  tn.ParseRewardInfoTN({"0", "120"});
  EXPECT_EQ(tn.RewardType, 0);
  EXPECT_EQ(tn.RewardNum, 120);
}

TEST_F(Rewards, GrantingFollowsTheTypeAndAZeroCountGrantsNothing) {
  Reward(0, 0, 0).GetReward({true, true, true});
  EXPECT_EQ(log.coins, 0);
  EXPECT_TRUE(Pops().empty());
  EXPECT_TRUE(log.screens.empty());

  int refreshes = 0;
  GameFramework::MsgDispatcher::AddEventListener("RefreshCoinShow", [&](const GameFramework::ArgList&) { ++refreshes; });
  // The third flag queues the pop-up and the second one shows the queue, so here the pop-up of the
  // 50 coins stays waiting.
  Reward(0, 0, 50).GetReward({true, false, true});
  EXPECT_EQ(log.coins, 50);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(Pops().size(), 1u);
  Reward(4, 0, 2).GetReward({});
  Reward(6, 0, 1).GetReward({false, true});  // remove-ads grants nothing here, but the show flag still shows the queue
  EXPECT_EQ(log.lines, std::vector<std::string>{"item 4 2"});
  // The one screen is the coin pop-up queued two grants earlier; the item grant with default flags
  // queued none.
  EXPECT_EQ(log.screens, std::vector<std::string>{"0:50:0"});
}

TEST_F(Rewards, SkinRewardsUnlockTheRowOrARandomSkinOfTheKind) {
  NewSkinConfig skin;
  skin.id = 1001;
  skin.skinType = 2;
  ConfigMgr::Instance().dicNewSkin.Add(skin);
  // Id 1001 is a row of the skin table, so the kind comes from that row: skinType 2 gives "skin 2
  // 1001".
  Reward(7, 1001, 1).GetReward({false, false, true});
  Reward(7, 3, 1).GetReward({false, false, false});  // not a skin id: kind 3, no pop-up
  EXPECT_EQ(log.lines, (std::vector<std::string>{"skin 2 1001", "random 3"}));
  // Only the first grant had the queue flag set, and its pop-up carries the kind and the skin id
  // rather than the count.
  ASSERT_EQ(Pops().size(), 1u);
  EXPECT_EQ(Pops().top().param01, 2);
  EXPECT_EQ(Pops().top().param02, 1001);
}

TEST_F(Rewards, AListQueuesEveryPopUpAndShowsTheNewestFirstOneAtATime) {
  std::vector<ComRewardData> list = {Reward(0, 0, 10), Reward(0, 0, 20), Reward(0, 0, 30)};
  RewardSystem<ComRewardData>::GetRewards(list, {false, true});
  EXPECT_EQ(log.coins, 60);
  // All three grants are paid at once, 10 + 20 + 30 = 60, but only the last record's pop-up is on
  // screen because the queue is a stack.
  EXPECT_EQ(log.screens, std::vector<std::string>{"0:30:0"});
  RewardSystem<ComRewardData>::ShowRewardPopStatic();  // the screen closed
  RewardSystem<ComRewardData>::ShowRewardPopStatic();
  RewardSystem<ComRewardData>::ShowRewardPopStatic();  // nothing left
  EXPECT_EQ(log.screens, (std::vector<std::string>{"0:30:0", "0:20:0", "0:10:0"}));

  log.screens.clear();
  RewardSystem<ComRewardData>::GetRewards(list, {false, false});
  // Without the show flag the list leaves no pop-ups behind, so a later show call cannot bring up
  // old ones.
  EXPECT_TRUE(Pops().empty());
  EXPECT_TRUE(log.screens.empty());
}

}  // namespace
