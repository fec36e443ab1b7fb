// Rewarded-video buttons: the row table, cool-downs, the click, the result
// and its reports, the readiness states and the three-state button.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "game/ads/video/ModelVideoBtn.h"
#include "game/ads/video/UIVideoBtn.h"
#include "game/ads/video/VideoBtnManager.h"
#include "game/ads/video/ZanthVideoBtn.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;

// Tests the video buttons on a headless engine against a small row table and a fake SDK. A row
// fixes a button's flag, display type, sound and report label; the button looks its row up on
// waking, and a click then passes the cool-downs before it reaches the SDK, whose result the test
// supplies through Finish. The last tests leave this table and load configuration from a source,
// then check the shipped layouts against the shipped table.
VideoBtnData Row(int id, VideFlag flag, BtnShowType show, int audio, const std::string& label) {
  VideoBtnData r;
  r.id = id;
  r.VideFlag = flag;
  r.showType = show;
  r.AudioId = audio;
  r.Video_param1 = "p1";
  r.Video_param2 = "p2";
  r.ReportLable = label;
  return r;
}

// The three rows cover the three display types. Row 1 has a sound and the relive label, row 2 has
// neither, and row 3 is the type that stays hidden until asked for. Ids outside this table are
// used for the missing-row cases.
class VideoBtn : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    engine::EngineSettings settings;
    settings.headless = true;
    settings.application.persistentDataPath = (root_ / "persist").string();
    engine::Engine::Init(settings);
    std::map<int, VideoBtnData> rows;
    rows[1] = Row(1, VideFlag::Flag2, BtnShowType::SingleShow, 1101, "relive");
    rows[2] = Row(2, VideFlag::Flag1, BtnShowType::MultipleShow, -1, "");
    rows[3] = Row(3, VideFlag::Flag1, BtnShowType::Condition, -1, "gift");
    VideoBtnManager::SetVideoBtnData(rows);
  }
  template <class T>
  T* Make(int id) {
    auto* go = engine::GameObject::Create("Video" + std::to_string(id));
    // Adding the component to an active object would wake it at once, while its id is still unset.
    go->SetActive(false);
    auto* b = go->AddComponent<T>();
    b->core.videoID = id;
    go->SetActive(true);  // wakes with its id set, as a layout would
    return b;
  }
  // Hands the click straight to the button without a hit test, so a hidden button can be clicked
  // too.
  void Click(engine::Button* b) {
    engine::PointerEventData e;
    b->OnPointerClick(e);
  }
  void Wait(double seconds) {
    // Steps in slices of 0.05 so that timers advance as in play. Ten additions of 0.05 land just
    // under 0.5, and the small margin prevents an eleventh step.
    for (double t = 0; t < seconds - 1e-6; t += 0.05) engine::Engine::Step(0.05);
  }
};

// The cool-down runs from the click and does not wait for a result, as no video is finished here.
// Half a second later the log still shows more than 4 seconds left; after 5 more seconds the next
// click plays.
TEST_F(VideoBtn, TwoClicksWithinThePlayCoolDownPlayOnce) {
  auto* b = Make<UIVideoBtn>(1);
  engine::Engine::Step(0.05);
  b->SetButtonState(BtnState::Active);
  Click(b);
  Wait(0.5);
  Click(b);
  EXPECT_EQ(sdk->videosShown, 1);
  EXPECT_EQ(game->sounds, (std::vector<int>{1101, 1101}));  // the sound plays also when refused
  EXPECT_TRUE(Logged("目前正处于视频播放CD中:4."));
  Wait(5.0);
  Click(b);
  EXPECT_EQ(sdk->videosShown, 2);
}

// The callback still runs, once and with false, so the caller learns that there is no reward. One
// failure report goes out, and neither a success report nor an event.
TEST_F(VideoBtn, AFailedVideoGrantsNothing) {
  auto* b = Make<UIVideoBtn>(1);
  engine::Engine::Step(0.05);
  b->SetButtonState(BtnState::Active);
  std::vector<bool> results;
  b->AddVideoPlayCallBack([&](bool ok) { results.push_back(ok); });
  Click(b);
  sdk->Finish(false);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(sdk->Count("NewReportVideoFail"), 1);
  EXPECT_EQ(sdk->Count("NewReportVideoSuccess"), 0);
  EXPECT_EQ(sdk->Count("ReportEvent"), 0);
}

// Two events are expected in a fixed order: first the kind with the game's name as its value, then
// a key that includes the game's name, with the row's label, "relive", as its value.
TEST_F(VideoBtn, ASuccessReportsTheKindThenThePerGameKey) {
  auto* b = Make<UIVideoBtn>(1);
  engine::Engine::Step(0.05);
  b->SetButtonState(BtnState::Active);
  bool granted = false;
  b->AddVideoPlayCallBack([&](bool ok) { granted = ok; });
  Click(b);
  sdk->Finish(true);
  EXPECT_TRUE(granted);
  std::vector<std::string> events;
  for (auto& c : sdk->calls)
    if (c.op == "ReportEvent") events.push_back(c.name);
  EXPECT_EQ(events, (std::vector<std::string>{"videoalive|Tolvane|1", "videoalive_Tolvane|relive|1"}));
}

// Two clicks raise one event. The first starts the click cool-down although no video was shown,
// and the second is refused by it.
TEST_F(VideoBtn, ANotReadyClickRaisesFalseAndStartsTheClickCoolDown) {
  auto* b = Make<UIVideoBtn>(1);
  engine::Engine::Step(0.05);
  b->SetButtonState(BtnState::ActiveNotClick);
  std::vector<bool> clicks;
  b->AddVideoBtnEvent([&](bool active) { clicks.push_back(active); });
  Click(b);
  Click(b);
  EXPECT_EQ(clicks, std::vector<bool>{false});
  EXPECT_EQ(sdk->videosShown, 0);
  EXPECT_TRUE(Logged("目前正处于视频点击CD中"));
}

// The second UIVideoBtn is blocked by the first although it uses another row. The ModelVideoBtn
// plays with that same row 2, so the cool-down belongs to the button class and not to the row.
TEST_F(VideoBtn, ThePlayCoolDownIsSharedByTheClassOnly) {
  auto* a = Make<UIVideoBtn>(1);
  auto* other = Make<UIVideoBtn>(2);
  auto* world = Make<ModelVideoBtn>(2);
  engine::Engine::Step(0.05);
  a->SetButtonState(BtnState::Active);
  other->SetButtonState(BtnState::Active);
  world->SetButtonState(BtnState::Active);
  Click(a);
  Click(other);
  EXPECT_EQ(sdk->videosShown, 1);
  world->ClickVideoBtn();
  EXPECT_EQ(sdk->videosShown, 2);
  EXPECT_EQ(game->sounds, std::vector<int>{1101});  // the world button's row has no sound (-1)
}

TEST_F(VideoBtn, TheWorldButtonFollowsTheStatusMessage) {
  // Set before the button is made, because the button takes its first state from the SDK's
  // readiness.
  sdk->videoReady = false;
  auto* w = Make<ModelVideoBtn>(2);
  engine::Engine::Step(0.05);
  EXPECT_EQ(w->core.CurBtnState, BtnState::ActiveNotClick);
  // The status arrives as text: "2" makes the button active and "0" hides its object.
  GameFramework::MsgDispatcher::SendMessage("VideoButtonStatus", {std::string("2")});
  EXPECT_EQ(w->core.CurBtnState, BtnState::Active);
  GameFramework::MsgDispatcher::SendMessage("VideoButtonStatus", {std::string("0")});
  EXPECT_FALSE(w->gameObject().activeSelf());
}

// A button without a row hides itself, and a click on it does not even play a sound. Resetting to
// the id it already has is only logged, while resetting to an unknown id hides a button that had a
// valid row.
TEST_F(VideoBtn, AMissingRowHidesAndIgnoresClicks) {
  auto* b = Make<UIVideoBtn>(99);
  EXPECT_FALSE(b->gameObject().activeSelf());
  Click(b);
  EXPECT_TRUE(game->sounds.empty());
  EXPECT_TRUE(Logged("未找到视频按钮数据===[99]"));
  auto* c = Make<UIVideoBtn>(1);
  c->ResetVideoBtnData(1);
  EXPECT_TRUE(Logged("设置的ID与已有的ID是一样的=[1]"));
  c->ResetVideoBtnData(98);
  EXPECT_FALSE(c->gameObject().activeSelf());
}

// Waking does not show this type. CheckCanShowVideo both answers and changes the visibility: it
// leaves the object hidden while no video is ready, and shows it and marks it ready once one is.
TEST_F(VideoBtn, AConditionButtonShowsOnlyWhenAskedAndReady) {
  auto* b = Make<UIVideoBtn>(3);
  EXPECT_FALSE(b->gameObject().activeSelf());
  sdk->videoReady = false;
  EXPECT_FALSE(b->CheckCanShowVideo());
  EXPECT_FALSE(b->gameObject().activeSelf());
  sdk->videoReady = true;
  EXPECT_TRUE(b->CheckCanShowVideo());
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(b->core.btnReportState, BtnReportState::Ready);
  EXPECT_EQ(sdk->Count("BindVideoBtn"), 0);
}

// The result sets the report state back to None, and the same readiness check then has to reach
// Ready a second time. Each wait of 1.2 seconds gives it time to run.
TEST_F(VideoBtn, AMultipleShowButtonReportsReadinessAgainAfterItsVideo) {
  auto* b = Make<UIVideoBtn>(2);
  Wait(1.2);
  EXPECT_EQ(b->core.btnReportState, BtnReportState::Ready);
  b->SetButtonState(BtnState::Active);
  Click(b);
  sdk->Finish(true);
  EXPECT_EQ(b->core.btnReportState, BtnReportState::None);
  Wait(1.2);
  EXPECT_EQ(b->core.btnReportState, BtnReportState::Ready);
}

// Make has already activated the object once, and no engine step runs in between, so the second
// activation falls within the half second.
TEST_F(VideoBtn, EnablingTwiceWithinHalfASecondIsIgnored) {
  auto* b = Make<UIVideoBtn>(1);
  b->gameObject().SetActive(false);
  b->gameObject().SetActive(true);
  EXPECT_TRUE(Logged("激励视频多次激活，CD未好"));
}

// Row 1 exists, yet the button ends up hidden: report values set before waking count as its data,
// so the row is not looked up.
TEST_F(VideoBtn, CustomReportValuesBeforeTheRowLeaveTheButtonWithoutRow) {
  auto* go = engine::GameObject::Create("Custom");
  go->SetActive(false);
  auto* b = go->AddComponent<UIVideoBtn>();
  b->core.videoID = 1;
  b->SetVideoBtnData("custom", "a", "b");
  go->SetActive(true);
  EXPECT_FALSE(go->activeSelf());
}

// Each state is clicked once. Not ready raises the second event, active the normal one, and hidden
// neither, which leaves both counters at 1.
TEST_F(VideoBtn, TheThreeStateButtonRaisesItsSecondEventWhenNotReady) {
  auto* go = engine::GameObject::Create("Zanth");
  auto* z = go->AddComponent<ZanthVideoBtn>();
  int normal = 0, notReady = 0;
  z->onClick.AddListener([&] { ++normal; });
  z->TSonClick().AddListener([&] { ++notReady; });
  z->SetButtonState(BtnState::ActiveNotClick);
  Click(z);
  z->SetButtonState(BtnState::Active);
  Click(z);
  z->SetButtonState(BtnState::Hide);
  Click(z);
  EXPECT_EQ(normal, 1);
  EXPECT_EQ(notReady, 1);
}

TEST_F(VideoBtn, TheShippedTableLoadsAndADuplicateKeepsTheFirstRow) {
  // SetUp has already supplied a table, so the load state must be cleared for the next lookup to
  // read from the new source.
  VideoBtnManager::ResetLoadState();
  GameFramework::ConfigRead::SetConfigRes(
      std::make_unique<GameFramework::FolderConfigSource>(foundation_test::ContentConfigDir()));
  const VideoBtnData* relive = VideoBtnManager::GetVideoBtnData(1002);
  ASSERT_NE(relive, nullptr);
  EXPECT_EQ(relive->VideFlag, VideFlag::Flag2);

  // A flag may be written as its name or as a number. Id 5 appears twice; the first row stays with
  // Flag3 and the repeat is logged as one error.
  VideoBtnManager::ResetLoadState();
  GameFramework::ConfigRead::SetConfigRes(std::make_unique<foundation_test::MemoryConfigSource>(
      std::map<std::string, std::optional<std::string>>{
          {"VideoBtnConfig",
           R"({"Datas":[{"id":5,"VideFlag":"Flag3","showType":2},{"id":5,"VideFlag":0},{"id":6,"VideFlag":7}]})"}}));
  const VideoBtnData* five = VideoBtnManager::GetVideoBtnData(5);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->VideFlag, VideFlag::Flag3);
  EXPECT_EQ(ErrorsWith("表[视频表]中有相同键(5)"), 1);
  EXPECT_EQ(VideoBtnManager::GetVideoBtnData(6), nullptr);  // a flag out of range drops the row
}

// A layout's video button is the only button of its object, or one tap reaches
// a plain button too and plays a second video past the cool-downs and reports;
// and it names a row of the shipped table, or it hides itself.
TEST_F(VideoBtn, EveryShippedVideoButtonIsItsObjectsOnlyButtonWithARow) {
  VideoBtnManager::ResetLoadState();
  GameFramework::ConfigRead::SetConfigRes(
      std::make_unique<GameFramework::FolderConfigSource>(foundation_test::ContentConfigDir()));
  namespace fs = std::filesystem;
  int buttons = 0;
  for (const auto& e : fs::recursive_directory_iterator(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/UI")) {
    if (!e.path().string().ends_with(".prefab.json")) continue;
    std::ifstream in(e.path());
    // With exceptions turned off, a broken file gives a discarded value, so the assertion can name
    // the file.
    const auto layout = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(layout.is_discarded()) << e.path();
    // Held in a std::function because the lambda calls itself for the child nodes.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
      int video = 0, plain = 0, id = 0;
      for (const auto& c : node.value("components", nlohmann::json::array())) {
        const std::string type = c.value("type", "");
        if (type == "UIVideoBtn") {
          ++video;
          // A missing videoID reads as 0 and is then looked up like any other id.
          id = c.value("videoID", 0);
        } else if (type == "Button" || type == "ZanthVideoBtn") {
          ++plain;
        }
      }
      if (video) {
        ++buttons;
        const std::string where = e.path().filename().string() + " " + node.value("name", "");
        // Counts both kinds together, so two video buttons on one object fail just as a video
        // button beside a plain one does.
        EXPECT_EQ(video + plain, 1) << where << ": one tap, one button";
        EXPECT_NE(VideoBtnManager::GetVideoBtnData(id), nullptr) << where << ": video id " << id;
      }
      for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
    };
    walk(layout);
  }
  // Without this the test would pass if the walk found no layouts or no longer recognised the
  // component type.
  EXPECT_GT(buttons, 20) << "the layouts' video buttons were found";
}

}  // namespace
