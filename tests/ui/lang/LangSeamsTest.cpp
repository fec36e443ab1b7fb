// The language module asks the SDK for the phone's language and the start-up
// road for its tables through their seams: unset, a strict use fails naming
// the seam.

#include <algorithm>
#include <functional>

#include "tests/ui/UiTestFixture.h"

namespace uitest {
namespace {

struct UnsetCase {
  const char* seam;
  std::function<void()> uninstall;
  std::function<void(LangModule&)> use;
};

class LangSeamsTest : public UifwTest {};

TEST_F(LangSeamsTest, AStrictUseOfAnUnsetSeamFailsNamingIt) {
  const UnsetCase cases[] = {
      {"LangAppInfoServices", [] { LangAppInfoServices().Uninstall(); },
       [](LangModule& m) { m.SetLocalLangLibrary(LangBit(ELangType::ZH_CN), ELangType::ZH_CN); }},
      {"LangTableServices", [] { LangTableServices().Uninstall(); },
       [](LangModule& m) { m.Get("hello", ELangType::EN); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seam);
    LangModule* m = StartLang();
    c.uninstall();
    try {
      c.use(*m);
      ADD_FAILURE() << "no SeamNotInstalled";
    } catch (const SeamNotInstalled& e) {
      EXPECT_EQ(std::string(e.what()), std::string("seam ") + c.seam + " is not installed");
    }
    auto missed = SeamRegistry::Missed();
    EXPECT_NE(std::find(missed.begin(), missed.end(), c.seam), missed.end());
  }
}

// The language chosen at start-up is the global data's language in use.
TEST_F(LangSeamsTest, TheChosenLanguageIsKeptInTheGlobalData) {
  langInfo->localeCode = 0;  // English
  StartLang()->SetLocalLangLibrary(LangBit(ELangType::ZH_CN) | LangBit(ELangType::EN), ELangType::ZH_CN);
  EXPECT_EQ(GlobalData::curLangType, ELangType::EN);
  LangModule::LangLibraryStatic |= LangBit(ELangType::Fr);
  GameFrameEntry::GetModule<LangModule>()->SetLangType(ELangType::Fr);
  EXPECT_EQ(GlobalData::curLangType, ELangType::Fr);
}

}  // namespace
}  // namespace uitest
