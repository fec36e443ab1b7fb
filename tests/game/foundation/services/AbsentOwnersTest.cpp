// The absent owners' answers: an answer that takes a callback calls it or says
// in the log why it does not, so that no caller waits for an owner that is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/DebugServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/PatchServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using namespace Tolvane;

// Collects the text of each engine log message during a test, so that a test can check the reason
// given for an answer that does nothing.
class AbsentOwners : public foundation_test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    GameFramework::CLog::SetIsShowLog(true);  // every tag, so the reasons reach the log
    GameFramework::CLog::ActiveLogTag(-1);
    logId_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines_.push_back(m); });
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to go before the fixture is destroyed.
    engine::Debug::RemoveListener(logId_);
    FoundationTest::TearDown();
  }
  // Looks for a part of a message, so a prefix or more text around the reason does not matter.
  bool Logged(const std::string& text) const {
    for (const auto& l : lines_)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines_;
  int logId_ = 0;
};

TEST_F(AbsentOwners, SkinsAnswerTheBackgroundAtOnceAndGrantOnlyNamedUnlocks) {
  NoSkins skins;
  int backgrounds = 0;
  // Starts as a non-null address that is never dereferenced, so the null check below proves that
  // the callback itself delivered null.
  engine::Texture2D* given = reinterpret_cast<engine::Texture2D*>(1);
  skins.SetCurBgSprite([&](engine::Texture2D* t) {
    ++backgrounds;
    given = t;
  });
  EXPECT_EQ(backgrounds, 1);
  EXPECT_EQ(given, nullptr);

  std::vector<int> granted;
  // A named unlock needs no table: the kind and id asked for, 2 and 7, come straight back through
  // the callback.
  skins.UnlockSkinBySkinID(2, 7, [&](int kind, int id) { granted = {kind, id}; });
  EXPECT_EQ(granted, (std::vector<int>{2, 7}));
  bool random = false;
  // A random unlock would have to choose an id, so its callback stays uncalled and the log line
  // names the kind instead.
  skins.RandomUnlockOneCoinSkin(3, [&](int, int) { random = true; });
  EXPECT_FALSE(random) << "no skin table to draw from: nothing is granted";
  EXPECT_TRUE(Logged("a random coin skin of kind 3 is not granted"));
}

TEST_F(AbsentOwners, TheDebugOverlayRunsNoTestFunctionAndSaysSo) {
  NoDebugOverlay overlay;
  bool ran = false;
  overlay.AddDebugFunction("cheat", [&](const std::string&) { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(Logged("test function not listed: cheat"));
  // Asking for the overlay changes neither answer: it does not exist before or after the call, and
  // so it is not shown.
  overlay.ShowOverlay(true);
  EXPECT_FALSE(overlay.OverlayExists());
  EXPECT_FALSE(overlay.OverlayShown()) << "there is nothing to show";
}

TEST_F(AbsentOwners, NoPatchingEndsAFlowAtOnceWithNothingAdopted) {
  NoPatching patching;
  EXPECT_FALSE(patching.RunsPatchFlow());
  std::vector<PatchEnd> ends;
  patching.StartPatch([&](PatchEnd e) { ends.push_back(e); });
  // The end has arrived by the time StartPatch returns, and comparing with a list of one also
  // catches a second call.
  EXPECT_EQ(ends, std::vector<PatchEnd>{PatchEnd::NothingAdopted});
  EXPECT_TRUE(Logged("the shipped bundles stay in force"));
  EXPECT_EQ(patching.PatchBundleServices(), nullptr) << "the resources module keeps its own bundle answers";
}

TEST_F(AbsentOwners, AdsWatchEveryVideoAndPauseByTheTimeScale) {
  NoAds ads;
  std::vector<bool> answers;
  ads.PlayVideo("relive", [&](bool ok) { answers.push_back(ok); });
  // A null name is answered like any other, so the caller still gets its callback.
  ads.PlayVideo(nullptr, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  // The pause is the engine's global time scale set to 0, which stops scaled time for everything
  // and not just for the level.
  ads.ReportLevelPause();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  ads.ReportLevelContinue(false);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "a continue that does not resume keeps the pause";
  // Quitting puts the scale back to 1 even though the pause was never resumed; otherwise whatever
  // runs next would start with time stopped.
  ads.ReportGameQuit();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(AbsentOwners, NoHomeOpensNothingHandsTheCellCallbackNothingAndKeepsThePuzzleUnlock) {
  NoHome home;
  home.OpenHomeScreen("Tolvane.UI.MainMenu", "HomeMenuUI", {});
  // The message joins the two names with a dot, so it tells exactly which screen was asked for.
  EXPECT_TRUE(Logged("Tolvane.UI.MainMenu.HomeMenuUI is not opened"));
  std::vector<std::pair<engine::GameObject*, int>> cells;
  home.LoadSettleStageItems([&](engine::GameObject* go, int stage) { cells.emplace_back(go, stage); });
  ASSERT_EQ(cells.size(), 1u) << "the settle screen hears that no cell comes";
  // The callback is called once with a null object, so a caller must check the cell before using
  // it.
  EXPECT_EQ(cells[0].first, nullptr);
  home.SetSpuzzleUnlockLv(37);
  EXPECT_EQ(home.spuzzleUnlockLv, 37);
  EXPECT_FALSE(home.NHomeMenuIsOpen());
}

TEST_F(AbsentOwners, RewardsKeepTheSmallerTopRank) {
  NoRewards rewards;
  // 20 replaces 50, and 30 is ignored because it is larger; with this order neither the first nor
  // the last value would pass by chance.
  for (int rank : {50, 20, 30}) rewards.SetMaxTopRank(rank);
  EXPECT_EQ(rewards.maxTopRank, 20);
  EXPECT_EQ(rewards.CheckHaveNeedPopTipTask(), 0);
}

}  // namespace
