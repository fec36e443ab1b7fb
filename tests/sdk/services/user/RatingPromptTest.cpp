// The rating prompt: its gate (once a day, three openings at most), the
// dialog's styles and star thresholds, and the rewarded review.

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/services/evaluate/EvaluateUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace ZanthSDK;
using platform::JavaValue;
using GameFramework::GlobalData;

// Checks when the rating prompt may open and what a star choice does. The set-up answers every
// platform question so that the gate lets the prompt through, and each test then changes the
// answers it is about. An opening passes the gate first and then leads to the dialog or, when one
// is installed and applies, to the rewarded review. The opening count and the end flag live in
// GlobalData and carry over from one call to the next; IsShowEvaluate is 0 while the prompt may
// still come and 1 once it has ended.
class Rating : public sdktest::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    GameFramework::UserDataPrefs::OnInit();
    Answer("getNetworkingStateStatic", JavaValue::Int(1));
    Answer("getOnlineConfigParams", JavaValue::String("2.5"));
    Day(1);
    auto& root = ZanthSDKManager::Instance();
    root.SetSDKFunctionState(SDKOpenFunction::ShowEvaluate, true);
    root.SetSDKFunctionState(SDKOpenFunction::DesignMode, true);
  }
  // Replaces the platform's answer for the days since the first launch, which is how a test moves
  // to another day without waiting.
  void Day(int d) { Answer("getDaysByFirstLaunch", JavaValue::Int(d)); }
};

struct Review final : IDriveEvaluateProcedure {
  int opened = 0, rewarded = 0, closed = 0;
  void OpenDirveEvaluateUI() override { ++opened; }
  void SendReward() override { ++rewarded; }
  void CloseDirveEvaluateUI() override { ++closed; }
};

// Day 1 opens once and refuses the second try, day 2 brings the count to 2 with the flag still 0,
// and the opening on day 3 makes it 3 and sets the flag.
TEST_F(Rating, OneOpeningADayAndTheThirdOpeningEndsThePrompt) {
  EXPECT_TRUE(Users().ShowEvaluate_M(nullptr));
  EXPECT_FALSE(Users().ShowEvaluate_M(nullptr));
  EXPECT_TRUE(Logged("显示评价失败----今天已经弹出了评价了"));
  EXPECT_EQ(GlobalData::ShowEvaluateUICount(), 1);
  Day(2);
  EXPECT_TRUE(Users().ShowEvaluate_M(nullptr));
  EXPECT_EQ(GlobalData::IsShowEvaluate(), 0);
  Day(3);
  EXPECT_TRUE(Users().ShowEvaluate_M(nullptr));
  EXPECT_EQ(GlobalData::ShowEvaluateUICount(), 3);
  EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
  // On a new day the daily rule cannot be what refuses, so this refusal comes from the end flag,
  // as its different log text confirms.
  Day(4);
  EXPECT_FALSE(Users().ShowEvaluate_M(nullptr));
  EXPECT_TRUE(Logged("显示评价失败----已经弹出了评价"));
  // the star style reports each opening under its key
  const auto old = OldEvents();
  EXPECT_NE(std::find(old.begin(), old.end(), "xingpinjia|open3"), old.end());
}

// A domain group of 2 is read as B and its layout is loaded. With group 0, or with a layout that
// cannot be found, the dialog falls back to the default instead of failing, and ShowEvaluate_M
// still returns true.
TEST_F(Rating, TheBuildsCollectionNamesTheRatingLayoutOfItsDomainGroup) {
  struct Case {
    const char* collection;  // nullptr: the build has none
    const char* layout;      // the dialog's root object; nullptr: the default (no UI module here: none)
    const char* logged;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr},
      {R"({"domainGroup":2,"Evaluate":"EvaluateB"})", "EvaluateB", "评价采取域名[B]的资源[EvaluateB]"},
      {R"({"domainGroup":0,"Evaluate":"EvaluateB"})", nullptr, "评价采取域名[None]的资源[EvaluateB]"},
      {R"({"domainGroup":2,"Evaluate":"Missing"})", nullptr, "线上评价异常："},
  };
  const std::string layout = R"({"name":"EvaluateB","rect":"stretch"})";
  int day = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.collection ? c.collection : "(none)");
    // A folder for each case keeps the collection file of one case from being found by the next.
    const auto root = dir / ("res" + std::to_string(day));
    std::filesystem::create_directories(root);
    if (c.collection) std::ofstream(root / "ResourceCollection.json") << c.collection;
    std::ofstream(root / "EvaluateB.prefab.json") << layout;
    engine::Resources::SetRoot(root.string());
    // Four openings in one test would break both limits, so the day moves on each time and the end
    // flag, which the third opening sets, is cleared before the fourth.
    Day(day++);
    GlobalData::SetIsShowEvaluate(0);
    // The old dialog is dropped so that the layout is chosen anew, and the log is emptied so that
    // the checks below see this case alone.
    EvaluateUI::instance.reset();
    lines.clear();
    ASSERT_TRUE(Users().ShowEvaluate_M(std::function<void()>{}));
    ASSERT_NE(EvaluateUI::instance, nullptr);
    auto* shown = EvaluateUI::instance->root.Get();
    EXPECT_EQ(shown ? shown->Name() : std::string("(default)"), c.layout ? c.layout : "(default)");
    if (c.logged) { EXPECT_TRUE(Logged(c.logged)); }
    EXPECT_EQ(Logged("评价采取域名"), c.collection != nullptr) << "the collection's choice is logged when there is one";
  }
}

TEST_F(Rating, TheGateRefusesInItsOrder) {
  Answer("getOnlineConfigParams", JavaValue::String("0"));
  EXPECT_FALSE(Users().IsCanShowEvaluate());
  EXPECT_TRUE(Logged("显示评价失败----pingjia2020在线参数为0"));
  // The parameter is still "0" here, so both conditions fail. That the network message appears
  // shows that the network is checked before the parameter.
  Answer("getNetworkingStateStatic", JavaValue::Int(0));
  EXPECT_FALSE(Users().IsCanShowEvaluate());
  EXPECT_TRUE(Logged("显示评价失败----网络未打开"));
}

// "2.51" must not be taken for "2.5": their thresholds are 4 and 5. Empty text and "3.5" get the
// 2.5 style, while "1" gives the old one.
TEST_F(Rating, StylesAndThresholdsFollowTheParameterText) {
  struct Case {
    const char* param;
    EvaluateVersion style;
    int threshold;
  };
  const std::vector<Case> cases = {{"2.51", EvaluateVersion::new2Point51, 4}, {"2.1", EvaluateVersion::new2Point1, 1},
                                   {"2.4", EvaluateVersion::new2Point4, 4},   {"2.5", EvaluateVersion::new2Point5, 5},
                                   {"3.5", EvaluateVersion::new2Point5, 5},   {"", EvaluateVersion::new2Point5, 5},
                                   {"1", EvaluateVersion::old, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(EvaluateVersionOf(c.param), c.style) << c.param;
    EXPECT_EQ(StarThreshold(EvaluateVersionOf(c.param)), c.threshold) << c.param;
  }
}

// In this style the threshold is 5, so "3" ends the prompt without opening the store page and "5"
// opens it. Text that is no number and negative numbers count as 0, and a click0 report goes out.
TEST_F(Rating, AStarChoiceEndsThePromptAndAGoodOneOpensTheStorePage) {
  EvaluateUI ui(EvaluateVersion::new2Point5);
  ui.StarChoice("3");
  EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
  EXPECT_TRUE(bridge->CallsTo("showEvaluate").empty());
  ui.StarChoice("not a number");
  ui.StarChoice("-4");  // clamped: no image index below zero
  ui.StarChoice("5");
  EXPECT_EQ(bridge->CallsTo("showEvaluate").size(), 1u);
  const auto old = OldEvents();
  EXPECT_NE(std::find(old.begin(), old.end(), "xingpinjia|click0"), old.end());
}

// The threshold is 5, so even "4" is a low choice and shows images 0 to 3 while image 4 is hidden.
// With "-4" or unreadable text the count is 0 and all five are hidden.
TEST_F(Rating, ALowStarChoiceShowsThatManyStarsAndANegativeCountIsClampedToNone) {
  // Five choice images; a choice below the threshold shows the first ones.
  std::vector<engine::GameObject*> stars;
  struct Case {
    const char* button;
    int shown;  // images shown from the left
  } cases[] = {{"2", 2}, {"0", 0}, {"-4", 0}, {"not a number", 0}, {"4", 4}};
  for (const auto& c : cases) {
    EvaluateUI ui(EvaluateVersion::new2Point5);
    stars.clear();
    for (int i = 0; i < 5; ++i) {
      auto* go = engine::GameObject::Create("star" + std::to_string(i), nullptr, std::make_unique<engine::RectTransform>());
      ui.choiceImages.emplace_back(go->AddComponent<engine::Image>());
      stars.push_back(go);
    }
    ui.StarChoice(c.button);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stars[i]->activeSelf(), i < c.shown) << c.button << " image " << i;
    // The test created these objects itself and removes them after the checks, which read them
    // through plain pointers; the next case builds five new ones.
    for (auto* go : stars) engine::Object::DestroyImmediate(go);
  }
}

// Parameter "3.4" and an install answer of 1 lead to the review. ShowEvaluate_M then returns false
// and the opening count stays 0, so false does not mean that nothing was shown. Of the choices 4
// and 5, one closes the review and opens the store page.
TEST_F(Rating, ARewardedReviewStartsInsteadOfTheDialogAndRewardsFiveSecondsAfterAGoodChoice) {
  auto review = std::make_shared<Review>();
  Users().SetDriveEvaluateProcedure(review);
  Answer("getOnlineConfigParams", JavaValue::String("3.4"));
  Answer("getOrganicInstallStatic", JavaValue::Int(1));
  EXPECT_FALSE(Users().ShowEvaluate_M(nullptr));
  EXPECT_EQ(review->opened, 1);
  EXPECT_EQ(GlobalData::ShowEvaluateUICount(), 0);
  Users().DriveEvaluateUserChoise(4);
  Users().DriveEvaluateUserChoise(5);
  EXPECT_EQ(review->closed, 1);
  EXPECT_EQ(bridge->CallsTo("showEvaluate").size(), 1u);
  // 110 steps of 0.05 make 5.5 seconds, just past the reward's delay of five.
  for (int i = 0; i < 110; ++i) engine::Engine::Step(0.05);
  EXPECT_EQ(review->rewarded, 1);
  EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
}

}  // namespace
