// The framework's built-in and keyed texts, and the components that set text
// settings per language.

#include "engine/ui/Text.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/lang/LangComponents.h"

namespace uitest {
namespace {

// Checks which text the framework returns for a key and language, and how text components take
// their settings from the running language. The fixture replaces the keyed table with a small
// inline one, while the tests on plain UifwTest use the content tables, an absent table or none.
// Component tests build their object inactive, fill in the fields and then activate it, because
// the settings are applied on activation.
class FrameworkTextTest : public UifwTest {
 protected:
  void SetUp() override {
    UifwTest::SetUp();
    // The raw string leaves the JSON escape intact, so "br" holds a backslash and an n rather than
    // a line break. The key "k" appears twice on purpose.
    GameFrameWorkLang::tableSource = [] {
      return std::optional<std::string>(R"([
        {"id":"k","ZH_CN":"中","EN":"en","RU":"ru","Th":"th","Vi":"vi","Ni":"ni"},
        {"id":"br","EN":"a\\nb"},
        {"id":"k","EN":"dup"}])");
    };
  }
};

struct KeyedCase {
  ELangType lang;
  const char* expected;
};

// The first of two rows with one key wins, so "dup" is never returned and the clash is logged. Th
// gives English even though its column is filled, and JA gives an empty string.
TEST_F(FrameworkTextTest, KeyedTextsReadTheirColumnOrEnglish) {
  const KeyedCase cases[] = {{ELangType::ZH_CN, "中"}, {ELangType::RU, "ru"}, {ELangType::Vi, "vi"},
                             {ELangType::Th, "en"},    {ELangType::Nl, "en"}, {ELangType::JA, ""}};
  for (const auto& c : cases) EXPECT_EQ(GameFrameWorkLang::Get("k", c.lang), c.expected) << LangName(c.lang);
  EXPECT_TRUE(Logged("表[GFLanguageConfig]中有相同键(k)"));
  LangModule::LangTypeStatic = ELangType::EN;
  // The form without a language uses the current one and turns the written \n into a real line
  // break; the form with a language returns the text untouched.
  EXPECT_EQ(GameFrameWorkLang::Get(std::string("br")), "a\nb");
  EXPECT_EQ(GameFrameWorkLang::Get("br", ELangType::EN), "a\\nb");
  EXPECT_EQ(GameFrameWorkLang::Get(std::string("unknown")), "unknown");
}

TEST_F(FrameworkTextTest, BuiltInTextsUseTheFiveColumnsElseEnglish) {
  LangModule::LangTypeStatic = ELangType::RU;
  EXPECT_EQ(GameFrameWorkLang::Get(GameFrameWorkLangKey::True), "Yes");
  EXPECT_EQ(GameFrameWorkLang::Get(GameFrameWorkLangKey::AntiAddictionTips), "");
  LangModule::LangTypeStatic = ELangType::ZH_TW;
  EXPECT_EQ(GameFrameWorkLang::Get(GameFrameWorkLangKey::Login_Reconnect), "重新連接)");
  LangModule::LangTypeStatic = ELangType::ZH_CN;
  EXPECT_EQ(GameFrameWorkLang::Get(GameFrameWorkLangKey::Login_LoginTimeOut).substr(0, 10), "          ");
  // Numbers that have no text, negative ones included, give an empty string.
  EXPECT_EQ(GameFrameWorkLang::Get(3), "");
  EXPECT_EQ(GameFrameWorkLang::Get(18), "");
  EXPECT_EQ(GameFrameWorkLang::Get(-1), "");
}

TEST_F(UifwTest, ApplicationTextAndKeyHolderFollowTheModule) {
  UseContentTables();
  LangModule* m = StartLang();
  // The library is a bit set of languages and is filled before the language is chosen.
  LangModule::LangLibraryStatic = LangBit(ELangType::EN);
  m->SetLangType(ELangType::EN);
  EXPECT_EQ(Lang("UIDemo_Tap").Value(), m->Get("UIDemo_Tap"));
  // Guards the check above, which would also pass if both sides merely returned the key.
  EXPECT_NE(Lang("UIDemo_Tap").Value(), "UIDemo_Tap");
  EXPECT_EQ(Lang("UIDemo_Tap").GetValue(ELangType::ZH_CN), m->Get("UIDemo_Tap", ELangType::ZH_CN));
  for (bool app : {false, true}) {
    ApplicationLang::isUseApplicationGame = [app] { return app; };
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("a");
    go->SetActive(false);
    auto* text = go->AddComponent<engine::Text>();
    auto* al = go->AddComponent<ApplicationLang>();
    al->langKey = "UIDemo_Hold";
    al->applicationContent = "fixed";
    go->SetActive(true);
    EXPECT_EQ(text->text(), app ? "fixed" : m->Get("UIDemo_Hold"));
  }
  // The hook is static and would otherwise carry over into later tests.
  ApplicationLang::isUseApplicationGame = nullptr;
}

TEST_F(UifwTest, MissingKeyedTableGivesKeysAndAnError) {
  GameFrameWorkLang::tableSource = [] { return std::optional<std::string>(); };
  EXPECT_EQ(GameFrameWorkLang::Get("Sdk_And", ELangType::EN), "Sdk_And");
  EXPECT_TRUE(Logged("GFLanguageConfig配置文件不存在"));
}

// A key that is not found comes back as itself, so a result equal to the key means its row is
// missing.
TEST_F(UifwTest, ShippedKeyedTableHasTheFrameworkKeys) {
  UseContentTables();
  for (const char* key : {"EvaluateUI.xunwenTitle", "EvaluateUI.xunwenNo", "EvaluateUI.xunwenYes", "EvaluateUI.Title",
                          "EvaluateUI.Des", "EvaluateUI.False", "EvaluateUI.True", "EvaluateUI.Ignore", "Sdk_NoAdsTips",
                          "GF.SaveDataError", "Logout.uninstall", GFLangKey::Sdk_UserProtocol, GFLangKey::Sdk_Policy,
                          GFLangKey::Sdk_And})
    EXPECT_NE(GameFrameWorkLang::Get(key, ELangType::EN), key) << key;
}

struct FitCase {
  ELangType running;
  std::vector<LangeAtrib> atribs;
  bool bestFit;
  float lineSpacing;
};
class LangFontFitTest : public UifwTest, public testing::WithParamInterface<FitCase> {};

TEST_P(LangFontFitTest, AppliesTheEntryOfTheRunningLanguage) {
  const FitCase& c = GetParam();
  LangModule* m = StartLang();
  LangModule::LangLibraryStatic = LangBit(c.running);
  m->SetLangType(c.running);
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("t");
  go->SetActive(false);
  auto* text = go->AddComponent<engine::Text>();
  // A value no entry uses, so 3 afterwards proves that the component left the text alone.
  text->SetLineSpacing(3);
  go->AddComponent<LangFontFit>()->langeAtribs = c.atribs;
  go->SetActive(true);
  EXPECT_EQ(text->resizeTextForBestFit(), c.bestFit);
  EXPECT_FLOAT_EQ(text->lineSpacing(), c.lineSpacing);
}

// RU has no entry and keeps best fit off and spacing 3. An entry with spacing 0 results in 1,
// while 1.5 is taken as it stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, LangFontFitTest,
    testing::Values(FitCase{ELangType::RU, {{ELangType::EN, true, engine::FontStyle::Bold, 2}, {ELangType::JA, true}}, false, 3},
                    FitCase{ELangType::EN, {{ELangType::EN, true, engine::FontStyle::Normal, 0}}, true, 1},
                    FitCase{ELangType::JA, {{ELangType::JA, true, engine::FontStyle::Normal, 1.5f}}, true, 1.5f}));

TEST_F(UifwTest, FontBoldAndFitTextFollowLanguageAndContent) {
  for (ELangType lang : {ELangType::KO, ELangType::EN}) {
    LangModule::LangTypeStatic = lang;  // read without a module
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("b");
    go->SetActive(false);
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<FontBold>();
    go->SetActive(true);
    EXPECT_EQ(text->fontStyle(), lang == ELangType::KO ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  }
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("fit");
  auto* text = go->AddComponent<engine::Text>();
  text->SetFontSize(40);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text->SetText("a rather long line of text");
  auto* fit = go->AddComponent<FitTextTool>();
  fit->fitWdith = true;
  fit->maxW = 300;
  fit->CheckFitText();
  // Makes sure the text is wider than the limit; otherwise the width of 300 would not show that
  // maxW caps it.
  ASSERT_GT(text->preferredWidth(), 300);
  auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
  EXPECT_FLOAT_EQ(rt->rect().width, 300);
  fit->maxW = -1;
  text->SetText("short");
  Frames(1);  // a changed text is fitted in the next frame
  EXPECT_FLOAT_EQ(rt->rect().width, text->preferredWidth());
}

}  // namespace
}  // namespace uitest
