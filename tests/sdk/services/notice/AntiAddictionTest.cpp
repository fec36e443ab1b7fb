// The minors' notice: its text by age level, where it sits, and that it shows
// at most once per run; the build stamp.

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "engine/assets/AssetLookup.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/services/notice/AntiAddiction.h"
#include "sdk/services/notice/UnderAgeLimitLevel.h"
#include "ui/core/UIOutlet.h"
#include "ui/lang/LangModule.h"

namespace {

using namespace ZanthSDK;
using platform::JavaValue;

// Checks two notices about minors: the text notice that the user manager shows and closes, and the
// age button that picks its picture by level. For the first, SetUp attaches a hand-built view,
// InitAntiAddiction places it against a parent rectangle, and showing and closing follow; isShown
// and isClosed are static and so belong to the run, not to one notice. For the second, a scripted
// bridge answer gives the level and Start turns it into a picture or hides the button.
class Notice : public sdktest::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The user manager holds the notice under another type, so it is cast back and a null stops
    // the set-up before the first use.
    notice = dynamic_cast<AntiAddiction*>(Users().antiAddiction);
    ASSERT_NE(notice, nullptr);
    auto* view = engine::GameObject::Create("AntiAddictionView", nullptr, std::make_unique<engine::RectTransform>());
    auto* txt = engine::GameObject::Create("Txt", &view->transform(), std::make_unique<engine::RectTransform>());
    txt->AddComponent<engine::Text>();
    // The outlet name is the link between the view and its text; the view is attached only once
    // the outlet is filled.
    view->AddComponent<GameFramework::UIOutlet>()->Add("AntiAddictionTxt", txt);
    notice->Attach(view);
    uiRoot = engine::GameObject::Create("UIRoot", nullptr, std::make_unique<engine::RectTransform>());
    // The later positions and widths are worked out from this 720 x 1280 parent.
    Rect()->SetSizeDelta(engine::Vector2(720, 1280));
  }
  engine::RectTransform* Rect() { return static_cast<engine::RectTransform*>(&uiRoot->transform()); }
  engine::RectTransform* ViewRect() { return static_cast<engine::RectTransform*>(&notice->View()->transform()); }
  AntiAddiction* notice = nullptr;
  engine::GameObject* uiRoot = nullptr;
};

TEST_F(Notice, TheTextCarriesTheAgeLineOnlyForLevelZero) {
  EXPECT_NE(AntiAddiction::NoticeTextFor(0).find("本游戏适合8周岁(含)以上的用户使用"), std::string::npos);
  // These levels give exactly the short text, so the line about ages 8 and over cannot be in it.
  for (int level : {8, 12, 16}) EXPECT_EQ(AntiAddiction::NoticeTextFor(level), AntiAddiction::ShortText);
}

TEST_F(Notice, AtTheBottomItSitsFiftyPixelsAboveTheEdgePlusTheOffset) {
  notice->InitAntiAddiction(nullptr, Rect(), false, -5);
  // Measured down from the top: the parent's 1280 less 50 gives -1230, and the offset of -5 lifts
  // the view 5 further to -1225.
  EXPECT_FLOAT_EQ(ViewRect()->anchoredPosition().y, -1225.0f);
  EXPECT_FLOAT_EQ(ViewRect()->rect().width, 720.0f);
}

TEST_F(Notice, InLandscapeWithANotchItIsTwiceTheNotchWider) {
  GameFramework::AppSetting::IsBangs = true;
  // Landscape is taken from this setting and not from the parent's shape, which is still taller
  // than it is wide.
  GameFramework::AppSetting::IsPortrait = false;
  GameFramework::AppSetting::BangsPixel = 40;
  notice->InitAntiAddiction(nullptr, Rect(), true, 0);
  // 720 plus twice the notch of 40 gives 800.
  EXPECT_FLOAT_EQ(ViewRect()->rect().width, 800.0f);
}

TEST_F(Notice, ShowsOnceAndOnlyOnAChinesePhone) {
  GameFramework::LangModule::IsChinaPhone = false;
  notice->InitAntiAddiction(nullptr, Rect(), false, -5);
  notice->ShowAntiAddiction("#ffffff", "");
  // The second call is turned away with the already-shown line, although the view has stayed
  // hidden on a phone that is not Chinese.
  notice->ShowAntiAddiction("#ffffff", "");
  EXPECT_TRUE(Logged("已经显示过防沉迷提示了"));
  EXPECT_FALSE(notice->View()->activeSelf());
}

TEST_F(Notice, WithThePublicInformationPageNothingIsShown) {
  // With version 2 of the information page the manager stops before the notice, so isShown stays
  // false and the one showing is not used up.
  Answer("getAppInfoPageVersion", JavaValue::Int(2));
  Users().ShowAntiAddiction(false, -5, "#ffffff", "");
  EXPECT_TRUE(Logged("显示防沉迷失败----启用公共信息页"));
  EXPECT_FALSE(AntiAddiction::isShown);
}

// A notice whose layout or whose component is gone is not touched on close.
TEST_F(Notice, ClosingADestroyedNoticeOnlyWarns) {
  notice->InitAntiAddiction(nullptr, Rect(), false, -5);
  Users().ShowAntiAddiction(false, -5, "#ffffff", "");
  ASSERT_TRUE(AntiAddiction::isShown);
  // Destroyed at once rather than at the end of a frame, so that the close right after it already
  // finds the view gone.
  engine::Object::DestroyImmediate(notice->View());
  Users().CloseAntiAddiction();
  EXPECT_TRUE(Logged("CloseAntiAddiction, this.gameobject = null"));
  // A close that found no view does not count as closed.
  EXPECT_FALSE(AntiAddiction::isClosed);

  // Now the component goes too, and the manager is left with a notice that no longer exists.
  // Closing has to notice this before it looks for the view, and logs a different line. The notice
  // pointer must not be used from here on.
  engine::Object::DestroyImmediate(&notice->gameObject());
  Users().CloseAntiAddiction();
  EXPECT_TRUE(Logged("CloseAntiAddiction, this = null"));
  // Showing must also get past the missing notice without touching it; coming back from the call
  // is the whole check.
  Users().ShowAntiAddiction(false, -5, "#ffffff", "");
}

TEST_F(Notice, TheBuildStampGoesToTheAppSettings) {
  AppBuildVersion::ShowAppBuildVersion();
  // The stamp is kept as text, and the same digits go into the setting and the log line.
  EXPECT_EQ(GameFramework::AppSetting::appBuildTestApkVer, "2403281607");
  EXPECT_TRUE(Logged("App打包版本：2403281607"));
}

}  // namespace

namespace {

using namespace ZanthSDK;
using platform::JavaValue;

// Builds age buttons by hand or from a layout. The fixture owns the sprites, while the components
// hold plain pointers to them.
class AgeReminder : public sdktest::ServicesFixture {
 protected:
  ZanthSDK::UnderAgeLimitLevel* Make() {
    auto* go = engine::GameObject::Create("AgeTip", nullptr, std::make_unique<engine::RectTransform>());
    image = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    auto* tip = go->AddComponent<ZanthSDK::UnderAgeLimitLevel>();
    // Linked by hand, because no layout fills this reference in.
    tip->m_button = engine::Ref<engine::Button>(button);
    // Taken before the new sprites are added. The second button made in a test starts at 3, so its
    // middle picture is sprites[3 + 1].
    base = sprites.size();
    for (int i = 0; i < 3; ++i) {
      sprites.push_back(std::make_unique<engine::Sprite>("age" + std::to_string(i), engine::Ref<engine::Texture2D>(),
                                                         engine::Rect(0, 0, 1, 1)));
      // The pointer stays good when the vector grows, since only the owning pointers move and not
      // the sprites.
      tip->imgs.push_back(sprites.back().get());
    }
    return tip;
  }
  engine::Image* image = nullptr;
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  size_t base = 0;
};

TEST_F(AgeReminder, TheLevelPicksThePictureAndZeroHidesTheButton) {
  struct Case {
    int level;
    int picture;  // -1: hidden
  };
  // The pictures go up with the age: 8, 12 and 16 take indexes 0, 1 and 2. Level 0 has no picture
  // and hides the object.
  for (const Case c : {Case{16, 2}, Case{12, 1}, Case{8, 0}, Case{0, -1}}) {
    Answer("getUnderAgeLimitLevelStatic", JavaValue::Int(c.level));
    auto* tip = Make();
    tip->Start();
    if (c.picture < 0) {
      EXPECT_FALSE(tip->gameObject().activeSelf());
    } else {
      EXPECT_EQ(image->sprite(), sprites[base + c.picture].get()) << c.level;
    }
  }
}

// A screen layout carries the reminder by its type name, the button by path and
// the pictures by sprite name.
TEST_F(AgeReminder, ALayoutCarriesTheReminderWithItsPictures) {
  // The layout reader has to know the type name before it meets the component in the JSON.
  UnderAgeLimitLevel::RegisterType();
  for (int i = 0; i < 3; ++i)
    sprites.push_back(std::make_unique<engine::Sprite>("named" + std::to_string(i), engine::Ref<engine::Texture2D>(),
                                                       engine::Rect(0, 0, 1, 1)));
  // Answers the layout's picture names for as long as the scope lives, so it is opened before the
  // template is read. The sprites' own names differ on purpose of the check: the lookup name
  // decides, and an unknown name gives null.
  engine::AssetLookup::Scope scope([this](const std::string& name, std::string_view) -> engine::Object* {
    for (int i = 0; i < 3; ++i)
      if (name == "Icon/age_" + std::to_string(i)) return sprites[i].get();
    return nullptr;
  });
  // The path "." points the button reference at the object that carries the component.
  auto tpl = engine::ObjectTemplate::FromJson("UI/AgeTip", R"({"name": "btnAgeTip", "components": [
      {"type": "Image"}, {"type": "Button"},
      {"type": "UnderAgeLimitLevel", "m_button": {"path": "."}, "imgs": ["Icon/age_0", "Icon/age_1", "Icon/age_2"]}]})");
  ASSERT_NE(tpl, nullptr);
  Answer("getUnderAgeLimitLevelStatic", JavaValue::Int(12));
  auto* go = tpl->Instantiate();
  auto* tip = go->GetComponent<UnderAgeLimitLevel>();
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->m_button.Get(), nullptr);
  tip->Start();
  // Level 12 takes index 1, the second name in the layout's list.
  EXPECT_EQ(go->GetComponent<engine::Image>()->sprite(), sprites[1].get());
  EXPECT_TRUE(go->activeSelf());
}

}  // namespace
