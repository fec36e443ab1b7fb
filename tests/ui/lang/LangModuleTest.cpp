// The language chosen at start-up, lookups by key and the language change.

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/lang/LangComponents.h"

namespace uitest {
namespace {

constexpr int L(ELangType t) { return LangBit(t); }

// One row of the start-up choice. The rows fix the precedence: a stored value in range wins, then
// the phone's language if the library has it, then appDefault.
struct StartCase {
  const char* name;
  LocalELangLibrary library;
  ELangType appDefault;
  int stored;  // -1: no stored choice
  int phoneCode;
  ELangType expected;
};

class StartLangTest : public UifwTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartLangTest, ChoosesFromLibraryDefaultPhoneAndStoredChoice) {
  const StartCase& c = GetParam();
  // Written only when the row has a choice, since a missing key and a stored zero differ: zero
  // selects ZH_CN even on a phone whose code 7 would give SP.
  if (c.stored != -1) engine::PlayerPrefs::SetInt("ELangType", c.stored);
  langInfo->localeCode = c.phoneCode;
  LangModule* m = StartLang();
  m->SetLocalLangLibrary(c.library, c.appDefault);
  EXPECT_EQ(m->LangType(), c.expected) << c.name;
  EXPECT_EQ(LangModule::LangTypeStatic, c.expected) << c.name;
  EXPECT_EQ(LangModule::DefaultLangStatic, c.appDefault);
  EXPECT_EQ(LangModule::LangLibraryStatic, c.library);
}

// Holds neither Fr nor JA. A phone language outside these four bits has to end at the row's
// default.
const LocalELangLibrary kWide = L(ELangType::ZH_CN) | L(ELangType::EN) | L(ELangType::SP) | L(ELangType::Ro);

// In the first row the library is EN alone and the phone code is 6, yet the stored 7 yields Fr, so
// the library limits the phone's language but not a stored one. The "maps to none" rows use ZH_CN
// as default, so a code wrongly mapped to EN, SP or Ro would show up as a different result.
const StartCase kStartCases[] = {
    {"a stored choice wins, unchecked against the library", L(ELangType::EN), ELangType::EN, 7, 6, ELangType::Fr},
    {"phone code 7 is Spanish when shipped", kWide, ELangType::EN, -1, 7, ELangType::SP},
    {"phone code 18 maps to none", kWide, ELangType::ZH_CN, -1, 18, ELangType::ZH_CN},
    {"phone code 20 maps to none", kWide, ELangType::ZH_CN, -1, 20, ELangType::ZH_CN},
    {"phone code 21 maps to none", kWide, ELangType::ZH_CN, -1, 21, ELangType::ZH_CN},
    {"phone code 24 maps to none", kWide, ELangType::ZH_CN, -1, 24, ELangType::ZH_CN},
    {"phone code 30 maps to none", kWide, ELangType::ZH_CN, -1, 30, ELangType::ZH_CN},
    {"phone code 19 is Romanian when shipped", kWide, ELangType::EN, -1, 19, ELangType::Ro},
    {"unshipped phone language falls back to the default", kWide, ELangType::EN, -1, 3, ELangType::EN},
    {"simplified phone uses traditional texts when only those ship", L(ELangType::ZH_TW) | L(ELangType::EN),
     ELangType::EN, -1, 1, ELangType::ZH_TW},
    {"English phone without English texts gets the default", L(ELangType::ZH_CN), ELangType::ZH_CN, -1, 0,
     ELangType::ZH_CN},
    {"a stored value past the last language is ignored", kWide, ELangType::EN, 25, 7, ELangType::SP},
    {"a negative stored value is ignored", kWide, ELangType::EN, -7, 7, ELangType::SP},
    {"a stored zero is a choice", kWide, ELangType::EN, 0, 7, ELangType::ZH_CN},
};

INSTANTIATE_TEST_SUITE_P(Cases, StartLangTest, testing::ValuesIn(kStartCases));

// The arguments passed to SetLocalLangLibrary say EN and the phone is English, so EN would win if
// they counted. JA can only come from PSetting, which therefore has to be assigned before the
// call.
TEST_F(UifwTest, ProjectSettingsReplaceTheStartUpArguments) {
  ProjectSetting p;
  p.defaultLang = static_cast<int>(ELangType::JA);
  p.langLibrary = L(ELangType::JA);
  AppSetting::PSetting = p;
  langInfo->localeCode = 0;  // English, not shipped
  LangModule* m = StartLang();
  m->SetLocalLangLibrary(L(ELangType::EN), ELangType::EN);
  EXPECT_EQ(m->LangType(), ELangType::JA);
  EXPECT_EQ(LangModule::LangLibraryStatic, L(ELangType::JA));
}

struct ChinaCase {
  int stored;
  int systemLanguage;
  bool expected;
};
class ChinaPhoneTest : public UifwTest, public testing::WithParamInterface<ChinaCase> {};

// The flag needs both a simplified phone (system language 1) and ZH_CN as the chosen language: {0,
// 2} fails on the phone, {2, 1} on the stored language.
TEST_P(ChinaPhoneTest, OnlySimplifiedOnASimplifiedPhoneStaysTrue) {
  const ChinaCase& c = GetParam();
  engine::PlayerPrefs::SetInt("ELangType", c.stored);
  langInfo->systemLanguage = c.systemLanguage;
  StartLang()->SetLocalLangLibrary(L(ELangType::ZH_CN), ELangType::ZH_CN);
  EXPECT_EQ(LangModule::IsChinaPhone, c.expected);
  // Both conditions now hold, so a check that recomputed the flag from scratch would turn the two
  // false rows to true.
  langInfo->systemLanguage = 1;
  LangModule::LangTypeStatic = ELangType::ZH_CN;
  LangModule::CheckIsChinaPhone();
  EXPECT_EQ(LangModule::IsChinaPhone, c.expected);  // never set back to true
}

INSTANTIATE_TEST_SUITE_P(Cases, ChinaPhoneTest,
                         testing::Values(ChinaCase{0, 1, true}, ChinaCase{0, 2, false}, ChinaCase{2, 1, false}));

class LangLookupTest : public UifwTest {
 protected:
  void SetUp() override {
    UifwTest::SetUp();
    // Inside the raw string, \\n is JSON for a backslash followed by the letter n, so the parsed
    // text holds two characters and no line break yet. The id "hello" appears twice on purpose:
    // the first row must win and the repeat must be logged.
    tables["LanguageConfig"] = R"({"Datas":[
      {"id":"hello","zh_cn":"你好","en":"Hello\\nworld","fr":"Bonjour"},
      {"id":"fmt","en":"{0} of {1} {2} {x} {} {{0}} {0","zh_cn":""},
      {"id":"hello","en":"second"},
      {"id":"blank","en":""}]})";
    tables["MLanguageImageConfig"] = R"({"Datas":[{"id":"flag","en":["star","DemoIcons"],"fr":["x"]}]})";
    // Captures the fixture and searches its map on each call, so a test can remove and restore
    // this reader without rebuilding the tables. An unknown name gives nullopt, not an empty text.
    langTables->read = [this](const std::string& name) -> std::optional<std::string> {
      auto it = tables.find(name);
      if (it == tables.end()) return std::nullopt;
      return it->second;
    };
  }
  std::map<std::string, std::string> tables;
};

TEST_F(LangLookupTest, TextsByKeyWithLineBreaksAndNoFallback) {
  auto& sdkApp = testsupport::InstallFake<testsupport::QuietSdkApp>(SdkAppServices());
  LangModule before;  // not initialised: no tables
  EXPECT_EQ(before.Get("hello", ELangType::EN), "hello");
  EXPECT_EQ(sdkApp.clientErrors, (std::vector<std::pair<int, std::string>>{{1003, "多语言集合为空"}}));

  LangModule* m = StartLang();
  // Set directly because SetLangType replaces a language outside the library with the default.
  LangModule::LangLibraryStatic = L(ELangType::EN) | L(ELangType::ZH_CN);
  m->SetLangType(ELangType::EN);
  EXPECT_EQ(m->Get("hello"), "Hello\nworld");
  // Naming the language returns the table's text as it is, while the one-argument form above turns
  // the two characters into a real line break.
  EXPECT_EQ(m->Get("hello", ELangType::EN), "Hello\\nworld");
  EXPECT_EQ(m->Get("hello", ELangType::JA), "");  // an empty column is empty
  EXPECT_EQ(m->Get("missing"), "missing");
  // 40 is no language column, so the key comes back. JA is a known language with no text in this
  // row, which gives an empty string instead.
  EXPECT_EQ(m->Get("hello", static_cast<ELangType>(40)), "hello");
  EXPECT_EQ(m->Get(""), "");
  EXPECT_TRUE(Logged("表[语言表]中有相同键(hello)"));
  EXPECT_EQ(m->GetFormat("blank", {1}), "");
  EXPECT_EQ(m->GetFormat("hello", {1}), "Hello\nworld");
}

struct FormatCase {
  const char* text;
  ArgList args;
  const char* expected;
};
class LangFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(LangFormatTest, ReplacesOnlyNumberedPlaceholdersThatHaveArguments) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumbered(c.text, c.args), c.expected);
}

// Placeholders are replaced by index, repeats included: "{1}{0}{1}" with 1 and 2 gives "212".
// Doubled braces are no escape, so "{{0}}" with 7 keeps its outer pair and becomes "{7}". A number
// too large for a 64-bit integer must leave the text untouched instead of failing or wrapping
// round to a valid index.
INSTANTIATE_TEST_SUITE_P(
    Cases, LangFormatTest,
    testing::Values(FormatCase{"{0} of {1}", {3, std::string("ten")}, "3 of ten"},
                    FormatCase{"{1}{0}{1}", {1, 2}, "212"},
                    FormatCase{"{2} stays", {1}, "{2} stays"},
                    FormatCase{"{x} {} { 0} {-1}", {1}, "{x} {} { 0} {-1}"},
                    FormatCase{"{{0}}", {7}, "{7}"},
                    FormatCase{"{0", {7}, "{0"},
                    FormatCase{"}{0}{", {true}, "}True{"},
                    FormatCase{"{99999999999999999999}", {1}, "{99999999999999999999}"}));

// An unknown key or language gives two empty strings, but a found entry keeps its own length: the
// Fr one has a single element.
TEST_F(LangLookupTest, ImagesByKeyAndAnEmptyEntryForUnknownKeys) {
  LangModule* m = StartLang();
  EXPECT_EQ(m->GetImageData("flag", ELangType::EN), (std::vector<std::string>{"star", "DemoIcons"}));
  EXPECT_EQ(m->GetImageData("flag", ELangType::Fr), (std::vector<std::string>{"x"}));
  EXPECT_EQ(m->GetImageData("nope", ELangType::EN), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(m->GetImageData("flag", static_cast<ELangType>(-1)), (std::vector<std::string>{"", ""}));
}

TEST_F(LangLookupTest, WithoutTheConfigurationBundleLookupsRetry) {
  auto read = langTables->read;
  langTables->read = nullptr;
  LangModule* m = StartLang();
  // This failed lookup returns the key and must not be remembered as a loaded, empty table, or the
  // Fr lookup after the reader returns would still miss.
  EXPECT_EQ(m->Get("hello", ELangType::EN), "hello");
  EXPECT_TRUE(Logged("Lang:配置文件AB资源为null"));
  langTables->read = read;
  EXPECT_EQ(m->Get("hello", ELangType::Fr), "Bonjour");
}

// A reader installed before its bundle has loaded: lookups retry instead of
// settling on empty tables.
TEST_F(LangLookupTest, AReaderNotReadyYetCountsAsNoBundle) {
  // A reference, so the later assignment reaches the installed service itself. A copy would leave
  // the module seeing "not ready" for the whole test.
  bool& ready = langTables->ready;
  ready = false;
  LangModule* m = StartLang();
  EXPECT_EQ(m->Get("hello", ELangType::EN), "hello");
  EXPECT_EQ(m->GetImageData("flag", ELangType::EN), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(Logged("Lang:配置文件AB资源为null"));
  ready = true;
  EXPECT_EQ(m->Get("hello", ELangType::Fr), "Bonjour");
  EXPECT_EQ(m->GetImageData("flag", ELangType::EN), (std::vector<std::string>{"star", "DemoIcons"}));
}

TEST_F(LangLookupTest, ChangingTheLanguageStoresItAndRefreshesLanguageTexts) {
  MakeCanvas();
  UIModule* ui = StartUi();
  LangModule* m = StartLang();
  LangModule::LangLibraryStatic = L(ELangType::EN) | L(ELangType::Fr);
  LangModule::DefaultLangStatic = ELangType::EN;
  auto* label = engine::GameObject::CreateWith<engine::RectTransform>("label", &ui->canvas()->transform());
  label->AddComponent<engine::Text>();
  label->AddComponent<UILangText>()->key = "hello";
  label->SetActive(false);  // inactive ones are refreshed too

  // The fallback moves only the module's own language to EN. The static field and PlayerPrefs stay
  // as they were, so a refused request is not taken for a player's choice at the next start.
  m->SetLangType(ELangType::JA);  // not shipped: the default, nothing stored
  EXPECT_EQ(m->LangType(), ELangType::EN);
  EXPECT_EQ(LangModule::LangTypeStatic, ELangType::ZH_CN);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ELangType"));

  m->SetLangType(ELangType::Fr);
  EXPECT_EQ(LangModule::LangTypeStatic, ELangType::Fr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ELangType", -1), static_cast<int>(ELangType::Fr));
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "Bonjour");
}

TEST_F(UifwTest, TextRowsParsedAheadAreTakenOnceForTheirVeryText) {
  const std::string text = R"({"Datas":[{"id":"Hello","en":"Hello"}]})";
  // Rows no parse of the text gives show where the answer came from.
  std::vector<GameFramework::LangData> kept(1);
  kept[0].id = "kept";
  GameFramework::KeepLangRowsAhead(text, kept);
  // Parsing a different text must neither receive the kept rows nor use them up. The next call
  // with the exact text takes them, and the one after that parses afresh.
  EXPECT_EQ(GameFramework::ParseLangRows(R"({"Datas":[{"id":"Other"}]})").front().id, "Other");
  EXPECT_EQ(GameFramework::ParseLangRows(text).front().id, "kept");
  EXPECT_EQ(GameFramework::ParseLangRows(text).front().id, "Hello");

  // Drops earlier log lines so that the check after the quiet calls sees only what those calls
  // wrote.
  lines.clear();
  EXPECT_FALSE(GameFramework::ParseLangRowsQuietly("not a table"));
  EXPECT_FALSE(GameFramework::ParseLangRowsQuietly(R"({"Datas":{}})"));
  EXPECT_EQ(GameFramework::ParseLangRowsQuietly(text)->front().id, "Hello");
  EXPECT_FALSE(Logged("多语言表格式错误"));
  EXPECT_TRUE(GameFramework::ParseLangRows("not a table").empty());
  EXPECT_TRUE(Logged("多语言表格式错误"));
}

}  // namespace
}  // namespace uitest
