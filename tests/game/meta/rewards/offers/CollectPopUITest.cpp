// The collect pop-ups over a paused level: a purchase pays once and only for
// coins spent, a video opens its reward screen, a decline resumes the level.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/LevelControl.h"
#include "game/meta/rewards/offers/CollectPopUI.h"
#include "tests/game/board/picture/PackedArt.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

// What the diamond puzzle and the festival pay, kept here.
struct Bank {
  // Read by the checks below as 3 items for 50 coins, or a video that pays between 2 and 8.
  CollectOffer offer{3, 50, 2, 8};
  // The video amount of 5 lies inside the offered 2 to 8 and differs from the 3 of a purchase, so
  // the total in got shows which way paid.
  int got = 0, videoAmount = 5, buys = 0;
  // The coins go first and the payout follows. When UseCoin refuses, the method returns 0 and got
  // stays as it was, so a failed purchase leaves no trace in the total.
  int Buy() {
    ++buys;
    if (!LevelControl::I()->UseCoin(offer.coinPrice)) return 0;
    got += offer.coinGet;
    return offer.coinGet;
  }
  int Video() {
    got += videoAmount;
    return videoAmount;
  }
};

// Holds the fixture's bank by reference, as BankActivities does, so both pop-ups pay into one
// total and the same checks serve both.
struct BankPuzzles final : StagePuzzles {
  explicit BankPuzzles(Bank& b) : b(b) {}
  CollectOffer DiamondCollect() override { return b.offer; }
  int GetDiamond_Coin() override { return b.Buy(); }
  int GetDiamond_AD() override { return b.Video(); }
  Bank& b;
};

struct BankActivities final : StageActivities {
  explicit BankActivities(Bank& b) : b(b) {}
  CollectOffer GoldCoinCollect() override { return b.offer; }
  // Takes no coins itself, unlike GetDiamond_Coin. The purchase test still expects 50 coins gone
  // on this screen, so they have to be spent before this call.
  void DragonAddGoldCoin(int n) override { b.got += n; }
  int DragonGoldByVideo() override { return b.Video(); }
  Bank& b;
};

class CollectPopUITest : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    UI::MainMenu::CollectDiamondUI::Register();
    UI::MainMenu::CollectGoldCoinUI::Register();
    PuzzleServices().Install(std::make_unique<BankPuzzles>(bank));
    ActivityServices().Install(std::make_unique<BankActivities>(bank));
    // The plain pointer is taken before the move, because Install receives the ownership and the
    // test still needs to read the video counter.
    auto s = std::make_unique<NoSkins>();
    skins = s.get();
    SkinServices().Install(std::move(s));
  }
  std::shared_ptr<UI::MainMenu::CollectPopUIBase> OpenPop(const char* screen, int coins) {
    // The balance is set before the screen opens, since the pop-up picks its normal or grey
    // purchase button by it.
    LevelControl::I()->SetCurCoinNum(coins);
    auto pop = std::dynamic_pointer_cast<UI::MainMenu::CollectPopUIBase>(ui->Open("Tolvane.UI.MainMenu", screen));
    Frames(30);  // the pop-in binds the buttons
    // An ASSERT needs a function returning void, so a failure here is only recorded. Callers
    // repeat the check with ASSERT_TRUE before they use the pointer.
    EXPECT_NE(pop, nullptr) << screen;
    EXPECT_NE(pop ? pop->gameObject() : nullptr, nullptr) << screen << ": no layout";
    return pop;
  }
  // An outlet that is not found counts as not shown, and so does an active one under an inactive
  // parent.
  static bool Shown(GameFramework::BaseUI& s, const char* outlet) {
    auto* go = s.Get(outlet);
    return go && go->activeInHierarchy();
  }
  Bank bank;
  NoSkins* skins = nullptr;
  boardtest::PackedArt art;
  static constexpr const char* kScreens[] = {"CollectDiamondUI", "CollectGoldCoinUI"};
};

TEST_F(CollectPopUITest, ShowsTheOfferAndPausesTheLevelUntilItCloses) {
  for (const char* screen : kScreens) {
    SCOPED_TRACE(screen);
    // The counters run on through the loop, so each screen is measured against the values just
    // before it opens.
    const int pauses = ads->pauses, continues = ads->continues;
    auto pop = OpenPop(screen, 200);
    ASSERT_TRUE(pop && pop->gameObject());
    EXPECT_EQ(ads->pauses, pauses + 1);
    EXPECT_EQ(TextOf(*pop, "texGetNum"), "3");
    EXPECT_EQ(TextOf(*pop, "texGetNumAD"), "2~8");
    EXPECT_EQ(TextOf(*pop, "texNeedCoinNum"), "50");
    EXPECT_EQ(TextOf(*pop, "texNeedCoinNumGray"), "50");
    TapOutlet(*pop, "texNoGet");
    Frames(5);
    EXPECT_EQ(ui->GetUI(screen), nullptr) << "a decline closes";
    EXPECT_EQ(ads->continues, continues + 1) << "and the level goes on";
    EXPECT_EQ(bank.got, 0);
  }
}

TEST_F(CollectPopUITest, APurchasePaysOnceAndOnlyForCoinsSpent) {
  // 50 is exactly the price and must still buy, 49 is one coin short, and 200 leaves enough for
  // further purchases.
  struct Case {
    int coins;
    bool canBuy;
  } cases[] = {{50, true}, {200, true}, {49, false}};
  for (const char* screen : kScreens)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(screen) + " coins " + std::to_string(c.coins));
      bank.got = 0;
      auto pop = OpenPop(screen, c.coins);
      ASSERT_TRUE(pop && pop->gameObject());
      EXPECT_EQ(Shown(*pop, "btnCoinGet"), c.canBuy);
      EXPECT_EQ(Shown(*pop, "btnNoCoinGet"), !c.canBuy);
      if (!c.canBuy) {
        TapOutlet(*pop, "btnNoCoinGet");
        Frames(5);
        EXPECT_EQ(bank.got, 0);
        EXPECT_EQ(LevelControl::I()->CurCoinNum(), c.coins) << "the grey button changes nothing";
        // A purchase reached anyway (a stale balance) grants nothing either.
        pop->OnCoinGet();
        EXPECT_EQ(bank.got, 0);
        EXPECT_EQ(LevelControl::I()->CurCoinNum(), c.coins);
        ASSERT_NE(ui->GetUI(screen), nullptr) << "the offer stays";
        TapOutlet(*pop, "texNoGet");
        Frames(5);
        continue;
      }
      // Taken after the pop-up has opened, so the difference at the end is the single resume
      // caused by its closing.
      const int continues = ads->continues;
      Click(*pop, "btnCoinGet");
      // A second tap while the icons fly buys nothing more.
      Click(*pop, "btnCoinGet");
      pop->OnCoinGet();
      // Three attempts pay 3, not 9. The 200 coin case is the telling one: 150 coins are left, so
      // the balance would allow another purchase and the pop-up itself has to refuse it.
      EXPECT_EQ(bank.got, 3);
      EXPECT_EQ(LevelControl::I()->CurCoinNum(), c.coins - 50);
      Frames(150);
      EXPECT_EQ(ui->GetUI(screen), nullptr) << "closes when the icons arrive";
      EXPECT_EQ(ads->continues, continues + 1);
    }
}

TEST_F(CollectPopUITest, AVideoOpensTheRewardScreenWhichResumesTheLevel) {
  struct Case {
    const char* screen;
    const char* reward;
  } cases[] = {{"CollectDiamondUI", "DiamomdRewardGetUI"}, {"CollectGoldCoinUI", "DragonActRewardGetUI"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    bank.got = 0;
    // With 0 coins the video must still work, as it costs none.
    auto pop = OpenPop(c.screen, 0);
    ASSERT_TRUE(pop && pop->gameObject());
    const int continues = ads->continues, videos = rewards->videos, titleVideos = skins->videos;
    Click(*pop, "btnGetAD");
    Frames(5);
    EXPECT_EQ(bank.got, 5);
    EXPECT_EQ(rewards->videos, videos + 1);
    EXPECT_EQ(skins->videos, titleVideos + 1);
    EXPECT_EQ(ui->GetUI(c.screen), nullptr);
    auto reward = ui->GetUI(c.reward);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(TextOf(*reward, "texDiamondNum"), "X5");
    EXPECT_EQ(ads->continues, continues) << "the level stays paused under the reward screen";
    // Closing the reward screen is what resumes the level. If the pop-up did so as well, the count
    // would rise by two and the level would run under the reward.
    reward->CloseSelf();
    Frames(5);
    EXPECT_EQ(ads->continues, continues + 1);
  }
}

TEST_F(CollectPopUITest, AFailedVideoLeavesThePopUpUsable) {
  // The stage keeps the result callback in heldVideo instead of answering at once, which lets the
  // test look at the buttons while the video is still running.
  ads->holdVideo = true;
  struct Case {
    const char* screen;
    // The gold coin pop-up disables its purchase button during the video, while the diamond one
    // leaves it enabled.
    bool locksWhileWatching;
  } cases[] = {{"CollectDiamondUI", false}, {"CollectGoldCoinUI", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    auto pop = OpenPop(c.screen, 200);
    ASSERT_TRUE(pop && pop->gameObject());
    Click(*pop, "btnGetAD");
    EXPECT_EQ(pop->Get<engine::Button>("btnCoinGet")->interactable(), !c.locksWhileWatching);
    ASSERT_TRUE(ads->heldVideo);
    // Reports the video as not completed. Both buttons must then be enabled again and nothing
    // paid.
    ads->heldVideo(false);
    Frames(5);
    ASSERT_NE(ui->GetUI(c.screen), nullptr);
    EXPECT_TRUE(pop->Get<engine::Button>("btnCoinGet")->interactable());
    EXPECT_TRUE(pop->Get<engine::Button>("btnGetAD")->interactable());
    EXPECT_EQ(bank.got, 0);
    TapOutlet(*pop, "texNoGet");
    Frames(5);
    EXPECT_EQ(ui->GetUI(c.screen), nullptr);
  }
}

// A picture drawn by the headless renderer at 720x1280, compared with
// tests/screens/reference/<name>.png (TOLVANE_UPDATE_REFERENCE=1 rewrites it).
#ifdef TOLVANE_WITH_SDL
TEST_F(CollectPopUITest, Picture) {
  // The layouts find their sprites in the loaded atlases.
  for (const char* atlas : {"PublickBK", "PublickBtn", "PublickIcon", "MainFunUI", "HomeMenuUI"}) art.AtlasSprite(atlas, "");
  // The base is named because plain ui in this fixture is the module that opens screens. The
  // lookup has to be in place before OpenPop builds the layout.
  boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
    return art.AtlasSprite(atlas, name);
  };
  auto pop = OpenPop("CollectDiamondUI", 200);
  ASSERT_TRUE(pop && pop->gameObject());
  Shoot("Level_CollectDiamondUI_zh");
}
#endif

}  // namespace
}  // namespace hometest
