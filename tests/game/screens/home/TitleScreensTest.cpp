// The background skin the title, the hub and the play screen wear; the
// title's two other looks; the ball home switched on by its own flow.
#include "tests/game/screens/home/HomeStage.h"

#include "engine/assets/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/home/HomeUI.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "ui/core/UIScreenRegistry.h"

namespace hometest {
namespace {

// Puts a skin service with one known picture under the home screens, then compares the texture on
// each imgBg with that picture by address. The fixture installs the service before a test opens a
// screen and keeps a raw pointer to it, through which tests withhold the picture, count requests
// or fire a stored refresh action. The fixed title loads its textures by path, so there the
// request count must stay at zero.
struct WornBackground final : NoSkins {
  engine::Texture2D picture{4, 4, "bg_03"};
  bool hasPicture = true;
  int asked = 0;
  // The answer comes inside the call, so the callback has run before the caller goes on. A request
  // without a callback is counted too.
  void SetCurBgSprite(std::function<void(engine::Texture2D*)> done) override {
    ++asked;
    if (done) done(hasPicture ? &picture : nullptr);
  }
  std::map<std::string, std::function<void()>> following;
  // The number is ignored and the key alone identifies an action. Registering a key again replaces
  // the earlier action, so the count for one key is 0 or 1.
  void AddRefreshSkinAction(int, const std::string& key, std::function<void()> action) override {
    following[key] = std::move(action);
  }
  void RemoveRefreshSkinAction(int, const std::string& key) override { following.erase(key); }
};

class TitleScreens : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    auto s = std::make_unique<WornBackground>();
    // The pointer is taken before the move, because s is empty once Install has taken the
    // ownership.
    skins = s.get();
    SkinServices().Install(std::move(s));
  }
  void TearDown() override {
    GameFramework::AppSetting::SetProcessFlow(0);
    // The fixed title's test registers a factory that captures its local textures by reference, so
    // it must be replaced before a later test opens that title.
    HomeScreens::RegisterScreens();  // the shipped fixed title again
    HomeStage::TearDown();
  }
  std::shared_ptr<GameFramework::BaseUI> OpenTitle(const std::string& ns) {
    auto title = ui->Open(ns, "HomeUI", {true});
    Frames(3);
    return title;
  }
  static engine::RawImage* Bg(GameFramework::BaseUI& screen) { return screen.Get<engine::RawImage>("imgBg"); }
  WornBackground* skins = nullptr;
};

TEST_F(TitleScreens, TheTitleTheHubAndThePlayScreenWearTheBackgroundSkin) {
  auto title = OpenTitle("Tolvane.UI.MainMenu");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(Bg(*title), nullptr);
  EXPECT_EQ(Bg(*title)->texture(), &skins->picture);
  EXPECT_EQ(Bg(*title)->color(), (engine::Color{1, 1, 1, 1})) << "the picture is shown untinted";
  ui->CloseAllNow();
  auto hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(Bg(*hub), nullptr);
  EXPECT_EQ(Bg(*hub)->texture(), &skins->picture);
  ui->CloseAllNow();
  auto play = ui->Open("Tolvane.UI.MainMenu", "MainFunUI");
  Frames(3);
  ASSERT_NE(play, nullptr);
  ASSERT_NE(Bg(*play), nullptr);
  EXPECT_EQ(Bg(*play)->texture(), &skins->picture);
}

TEST_F(TitleScreens, TheTitleRepaintsWhenTheBackgroundSkinChangesUntilItCloses) {
  auto title = OpenTitle("Tolvane.UI.MainMenu");
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(skins->following.count("HomeUI.RefreshBgSkin"), 1u);
  // The service has only one picture, so without this clearing a refresh that did nothing would
  // still pass the texture check.
  Bg(*title)->SetTexture(nullptr);  // as if another background was bought
  const int asked = skins->asked;
  skins->following["HomeUI.RefreshBgSkin"]();
  EXPECT_EQ(skins->asked, asked + 1);
  EXPECT_EQ(Bg(*title)->texture(), &skins->picture);
  ui->CloseForName("HomeUI");
  Frames(3);
  EXPECT_EQ(skins->following.count("HomeUI.RefreshBgSkin"), 0u);
}

TEST_F(TitleScreens, WithoutAPictureTheBackgroundKeepsItsOwnColour) {
  // Set before the title opens, because the service reads it at the moment of the request.
  skins->hasPicture = false;
  auto title = OpenTitle("Tolvane.UI.MainMenu");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(Bg(*title)->texture(), nullptr);
  EXPECT_NE(Bg(*title)->color(), (engine::Color{1, 1, 1, 1})) << "a white screen in place of the missing picture";
}

// The fixed title's own pictures, by the path it asks for.
struct FixedTitleOnStage final : UI::MainMenu_01::HomeUI {
  FixedTitleOnStage(engine::Texture2D* logo, engine::Texture2D* bg) {
    // Set in the constructor, so the loader is in place before the screen opens. A path other than
    // these two gets null.
    pictures_.loadTexture = [logo, bg](const std::string& path, std::function<void(engine::Object*)> done) {
      done(path == "qyx_skxf_logo1.png" ? logo : path == "qyx_skxf_sybg2048.jpg" ? bg : nullptr);
    };
  }
};

TEST_F(TitleScreens, TheFixedPictureTitleIgnoresTheWornSkin) {
  engine::Texture2D logo(8, 2, "qyx_skxf_logo1"), own(4, 4, "qyx_skxf_sybg2048");
  GameFramework::UIScreenRegistry::Register("Tolvane.UI.MainMenu_01.HomeUI", [&] {
    return std::shared_ptr<GameFramework::BaseUI>(std::make_shared<FixedTitleOnStage>(&logo, &own));
  });
  auto title = OpenTitle("Tolvane.UI.MainMenu_01");
  ASSERT_NE(std::dynamic_pointer_cast<UI::MainMenu_01::HomeUI>(title), nullptr);
  EXPECT_EQ(skins->asked, 0);
  ASSERT_NE(Bg(*title), nullptr);
  EXPECT_EQ(Bg(*title)->texture(), &own);
  ASSERT_NE(title->Get<engine::RawImage>("imgLogo"), nullptr);
  EXPECT_EQ(title->Get<engine::RawImage>("imgLogo")->texture(), &logo);
  EXPECT_TRUE(title->Get("btnStart")->activeSelf()) << "the fixed title arms like the base one";
}

TEST_F(TitleScreens, TheIosTitleShowsItsOwnNoticeAndClosesItOnStart) {
  auto title = OpenTitle("Tolvane.UI.MainMenu_IOS");
  ASSERT_NE(std::dynamic_pointer_cast<UI::MainMenu_IOS::HomeUI>(title), nullptr);
  // Held by a handle: closing the notice may destroy it.
  engine::Ref<engine::GameObject> notice(title->Get("AntiAddiction"));
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(Bg(*title)->texture(), &skins->picture);
  EXPECT_EQ(title->Get("objSDK"), nullptr);
  TapOutlet(*title, "btnStart");
  // Both outcomes count as closed: the object is gone, or it is still there but inactive.
  EXPECT_TRUE(!notice || !notice->activeSelf());
  EXPECT_EQ(homeServices->opened.back(), "HomeMenuUI");
}

TEST(BallHome, OnlyItsOwnFlowSwitchesItOn) {
  struct Case {
    int flow;
    bool open;
  } cases[] = {{0, false}, {1001, false}, {3001, false}, {NHomeMenuUICtrl::kOwnFlow, true}};
  for (const auto& c : cases) {
    GameFramework::AppSetting::SetProcessFlow(c.flow);
    EXPECT_EQ(NHomeMenuUICtrl::isOpen(), c.open) << c.flow;
  }
  // The flow is process-wide and the loop ends on the ball home's own value, which later tests
  // must not inherit.
  GameFramework::AppSetting::SetProcessFlow(0);
}

}  // namespace
}  // namespace hometest
