// The every-day reward screens on the real UI module with the shipped
// layouts and the owners' saved records: the wheel rests on the sector it
// pays, and the cards pay the picks and turn the rest over.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "framework/services/TestResets.h"
#include "framework/LocalClock.h"
#include "framework/files/GamePath.h"
#include "framework/settings/AppSetting.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/meta/rewards/offers/EvDayRewardCtrl.h"
#include "game/meta/rewards/offers/EvDayRewardUI.h"
#include "game/meta/rewards/offers/WheelEvDayRewardControl.h"
#include "game/meta/rewards/offers/WheelRewardUI.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/board/picture/PackedArt.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"
#include "tests/support/SaveFolders.h"

namespace hometest {
namespace {

using GameFramework::LocalClock;
using GameFramework::LocalDateTime;

// The level hub's pool, and the coins and boosters it is paid.
struct PayingHub final : ILevelHubServices {
  boardtest::LayoutPool* pool = nullptr;
  int coins = 0;
  std::vector<std::pair<int, int>> boosters;
  bool IsFirstEnterGame() override { return false; }
  void SetFirstEnterGame(bool) override {}
  void EnterNormalLevel() override {}
  void AddCoin(int n) override { coins += n; }
  void AddBoosterItems(int type, int n) override { boosters.push_back({type, n}); }
  bool HasPool() override { return true; }
  void PoolSpawn(const std::string& path, std::function<void(engine::GameObject*)> done) override {
    if (done) done(pool->Spawn(path));
  }
  void PoolUnSpawn(engine::GameObject* go) override { pool->UnSpawn(go); }
  void ClearExitGameAction() override {}
  int Paid() const {
    int n = coins;
    for (const auto& b : boosters) n += b.second;
    return n;
  }
};

// The reward pop-ups a grant opens, written down.
struct PopRewards final : NoRewards {
  std::vector<std::pair<int, int>> pops;  // item type, count
  void OpenTaskRewardUI(int type, int count, int, bool) override { pops.push_back({type, count}); }
};

class DailyRewardScreensTest : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    LocalClock::SetSource([this] { return LocalDateTime{nowMs}; });
    flow.evdayRewardModel = 2;
    ProcessControl::I()->curDyProcessConfig = &flow;
    auto h = std::make_unique<PayingHub>();
    hub = h.get();
    hub->pool = &pool;
    LevelHubServices().Install(std::move(h));
    auto r = std::make_unique<PopRewards>();
    pops = r.get();
    rewards = r.get();
    RewardServices().Install(std::move(r));
    SkinServices().Install(std::make_unique<NoSkins>());
    UI::MainMenu::WheelRewardUI::Register();
    UI::MainMenu::EvDayRewardUI::Register();
    boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
      return art.AtlasSprite(atlas, name);
    };
    // The owners' records live in a folder of their own.
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    const auto root = std::filesystem::path(tmp ? tmp : "/tmp/daily-reward-screens") / "records";
    testsupport::RemoveSaveFolder(root);
    std::filesystem::create_directories(root);
    GameFramework::AppSetting::SetEngineDataPath((root / "app").string());
    GameFramework::TestResets::Run("GamePath");
    GameFramework::AppSetting::SetMineGameName("Tolvane");
    GameFramework::DataManagerPool::ClearTypes();
    RegisterWheelEvDayRewardDataManager();
    RegisterEvDayRewardDataManager();
    GameFramework::DataManagerPool::Instance().OnInit();
    WheelEvDayRewardControl::I()->OnInit();
    EvDayRewardCtrl::I()->OnInit();
    // The records start with today used; the test plays the next day.
    nowMs += 24 * 3600 * 1000LL;
  }
  void TearDown() override {
    if (ui) ui->CloseAllNow();
    WheelEvDayRewardControl::I()->OnDispose();
    EvDayRewardCtrl::I()->OnDispose();
    GameFramework::DataManagerPool::ClearTypes();
    ProcessControl::I()->curDyProcessConfig = nullptr;
    LocalClock::SetSource(nullptr);
    HomeStage::TearDown();
  }
  static bool Shown(GameFramework::BaseUI& s, const char* outlet) {
    auto* go = s.Get(outlet);
    return go && go->activeInHierarchy();
  }
  // Frames until the wheel rests; false when it never does.
  bool SpinToRest() {
    for (int i = 0; i < 3000; ++i) {
      Frames(1);
      if (!WheelRewardUICtrl::Instance().isSpinning()) return true;
    }
    return false;
  }
  // The sector under the pointer: item i is drawn at -sectorAngle * i.
  int SectorAtTop(GameFramework::BaseUI& wheel) {
    const float sector = WheelRewardUICtrl::Instance().sectorAngle;
    const float angle = wheel.Get("imgWeelContent")->transform().localEulerAngles().z;
    const double a = std::fmod(std::fmod(static_cast<double>(angle), 360.0) + 360.0, 360.0);
    const int n = static_cast<int>(std::lround(360.0 / sector));
    return static_cast<int>(std::lround(a / sector)) % n;
  }

  std::int64_t nowMs = LocalDateTime::FromCivil(2026, 12, 30, 10, 0, 0).ms;
  ProcessDyConfig flow;
  PayingHub* hub = nullptr;
  PopRewards* pops = nullptr;
  boardtest::PackedArt art;
};

TEST_F(DailyRewardScreensTest, TheWheelRestsOnTheSectorItPaysThenOffersTheVideoSpins) {
  for (std::uint32_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    GameFramework::RandomHelper::Seed(seed);
    auto& wheel = *WheelEvDayRewardControl::I();
    wheel.isDayStarted = false;
    ASSERT_TRUE(wheel.CheckOpenWheelEvDayRewardUI());
    auto screen = ui->Open("Tolvane.UI.MainMenu", "WheelRewardUI");
    Frames(10);
    ASSERT_TRUE(screen && screen->gameObject());
    const auto& prizes = wheel.curRewardDatas();
    ASSERT_EQ(WheelRewardUICtrl::Instance().wheelItems().size(), prizes.size());
    EXPECT_TRUE(Shown(*screen, "btnStart"));
    EXPECT_FALSE(Shown(*screen, "btnClose")) << "the free spin comes first";

    for (bool free : {true, false}) {
      SCOPED_TRACE(free ? "free spin" : "video spin");
      const size_t before = pops->pops.size();
      Click(*screen, free ? "btnStart" : "btnStarAD");
      ASSERT_TRUE(SpinToRest());
      const int won = WheelRewardUICtrl::Instance().wonIndex();
      EXPECT_EQ(SectorAtTop(*screen), won);
      ASSERT_EQ(pops->pops.size(), before + 1);
      EXPECT_EQ(pops->pops.back().first, prizes[static_cast<size_t>(won)].RewardType);
      EXPECT_EQ(pops->pops.back().second, prizes[static_cast<size_t>(won)].RewardNum);
      // After the free spin: the video spins, the close button and the entry countdown.
      EXPECT_TRUE(Shown(*screen, "objBtnStartAD"));
      EXPECT_TRUE(Shown(*screen, "btnClose"));
      EXPECT_TRUE(Shown(*screen, "texCount"));
      EXPECT_GT(wheel.CurTimeCount(), 0);
    }
    // With no spins left only the grey button and its tip remain.
    wheel.Data()->canVideoGetCount = 0;
    static_cast<UI::MainMenu::WheelRewardUI&>(*screen).RefreshBtnShow();
    EXPECT_TRUE(Shown(*screen, "btnStarADGray"));
    EXPECT_TRUE(Shown(*screen, "imgPointGray"));
    EXPECT_FALSE(Shown(*screen, "objBtnStartAD"));
    Click(*screen, "btnClose");
    Frames(5);
    EXPECT_EQ(ui->GetUI("WheelRewardUI"), nullptr);
    // The next day starts a new wheel.
    nowMs += 24 * 3600 * 1000LL;
  }
}

TEST_F(DailyRewardScreensTest, TheCardsPayTheFreePickAndTheVideoPickThenTurnTheRestAndClose) {
  auto& cards = *EvDayRewardCtrl::I();
  ASSERT_TRUE(cards.CheckOpenEvDayRewardUI());
  auto screen = ui->Open("Tolvane.UI.MainMenu", "EvDayRewardUI");
  Frames(90);  // dealt a tenth of a second apart
  ASSERT_TRUE(screen && screen->gameObject());
  auto& ctrl = EvDayRewardUICtrl::Instance();
  ASSERT_EQ(ctrl.giftCardItems.size(), 9u);
  auto face = [](GiftCardItem& c) {
    auto* g = c.Get("objGift");
    return g && g->activeSelf();
  };
  auto tap = [&](int i) { TapAt(CenterOf(ctrl.giftCardItems[static_cast<size_t>(i)]->gameObject())); };

  tap(4);
  Frames(40);
  EXPECT_TRUE(ctrl.giftCardItems[4]->isSelect);
  EXPECT_TRUE(face(*ctrl.giftCardItems[4]));
  EXPECT_EQ(hub->Paid(), ctrl.giftCardItems[4]->cardReward.RewardNum);
  EXPECT_FALSE(cards.CheckOpenEvDayRewardUI()) << "the day is used";
  EXPECT_TRUE(Shown(*screen, "objAddGiftAD"));

  tap(0);  // no pick left without the video
  Frames(40);
  EXPECT_FALSE(ctrl.giftCardItems[0]->isSelect);
  Click(*screen, "btnAddGiftAD");
  EXPECT_EQ(pops->videos, 1);
  EXPECT_FALSE(Shown(*screen, "objAddGiftAD"));
  tap(0);
  Frames(60);
  EXPECT_TRUE(ctrl.giftCardItems[0]->isSelect);
  EXPECT_EQ(hub->Paid(),
            ctrl.giftCardItems[4]->cardReward.RewardNum + ctrl.giftCardItems[0]->cardReward.RewardNum);
  // After the video pick turns, the others show what else could have been won, unpaid.
  const int paid = hub->Paid();
  for (auto& c : ctrl.giftCardItems) EXPECT_TRUE(face(*c));
  EXPECT_TRUE(Shown(*screen, "btnGetGift"));
  EXPECT_EQ(hub->Paid(), paid);
  Frames(60 * 6);
  EXPECT_EQ(ui->GetUI("EvDayRewardUI"), nullptr) << "closes by itself";
}

TEST_F(DailyRewardScreensTest, DecliningTheVideoTurnsTheRestOverFromTheFreePool) {
  ASSERT_TRUE(EvDayRewardCtrl::I()->CheckOpenEvDayRewardUI());
  auto screen = ui->Open("Tolvane.UI.MainMenu", "EvDayRewardUI");
  Frames(90);
  ASSERT_TRUE(screen && screen->gameObject());
  auto& ctrl = EvDayRewardUICtrl::Instance();
  ASSERT_EQ(ctrl.giftCardItems.size(), 9u);
  ctrl.OnCardClick(*ctrl.giftCardItems[2]);
  Frames(40);
  const int paid = hub->Paid();
  TapOn(*screen, "texNoAdd");
  Frames(40);
  EXPECT_TRUE(ctrl.forceShowOtherCard);
  EXPECT_EQ(hub->Paid(), paid) << "shown cards are never paid";
  int turned = 0;
  for (auto& c : ctrl.giftCardItems) turned += c->Get("objGift")->activeSelf() ? 1 : 0;
  EXPECT_EQ(turned, 9);
  Click(*screen, "btnGetGift");
  Frames(120);
  EXPECT_EQ(ui->GetUI("EvDayRewardUI"), nullptr);
}

// Pictures drawn by the headless renderer at 720x1280, compared with
// tests/screens/reference/<name>.png (TOLVANE_UPDATE_REFERENCE=1 rewrites
// them: look at the pictures first).
#ifdef TOLVANE_WITH_SDL
TEST_F(DailyRewardScreensTest, Pictures) {
  // The layouts find their sprites in the loaded atlases.
  for (const char* atlas : {"PublickBK", "PublickBtn", "PublickIcon", "MainFunUI", "HomeMenuUI"}) art.AtlasSprite(atlas, "");
  GameFramework::RandomHelper::Seed(3);
  ASSERT_TRUE(WheelEvDayRewardControl::I()->CheckOpenWheelEvDayRewardUI());
  ui->Open("Tolvane.UI.MainMenu", "WheelRewardUI");
  Frames(20);
  Shoot("Home_WheelRewardUI_zh");
  ui->CloseAllNow();
  Frames(5);

  ASSERT_TRUE(EvDayRewardCtrl::I()->CheckOpenEvDayRewardUI());
  auto screen = ui->Open("Tolvane.UI.MainMenu", "EvDayRewardUI");
  Frames(90);
  auto& ctrl = EvDayRewardUICtrl::Instance();
  ASSERT_EQ(ctrl.giftCardItems.size(), 9u);
  ctrl.OnCardClick(*ctrl.giftCardItems[4]);
  Frames(60);
  Shoot("Home_EvDayRewardUI_zh");
}
#endif

}  // namespace
}  // namespace hometest
