// The start-up language reaches the global data and the game's own texts.
// This file sees the language type through both the global data and the UI
// framework's language headers, so it only builds while the type is one.

#include "game/foundation/data/FoundationServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "tests/game/startup/StartupFixture.h"
#include "ui/lang/LangModule.h"

namespace {

using GameFramework::ELangType;
using GameFramework::GlobalData;
using GameFramework::LangBit;
using GameFramework::LangModule;

class GameLanguage : public startuptest::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    Tolvane::InstallFoundationServices();
  }
  const int library = LangBit(ELangType::ZH_CN) | LangBit(ELangType::EN);
};

TEST_F(GameLanguage, TheStartSettingsAreKeptInTheGlobalData) {
  LangModule lang;
  lang.SetLocalLangLibrary(library, ELangType::EN);
  EXPECT_EQ(GlobalData::appDefaultLangType, ELangType::EN);
  EXPECT_EQ(GlobalData::localELangLibrary, library);
}

// The desktop answers an English phone: with English texts shipped the road
// chooses English over the Chinese default, without them the default; the
// game's time texts follow.
TEST_F(GameLanguage, TimeTextsFollowTheLanguageTheRoadChose) {
  LangModule english;
  english.SetLocalLangLibrary(library, ELangType::ZH_CN);
  EXPECT_EQ(GlobalData::curLangType, ELangType::EN);
  EXPECT_EQ(Tolvane::LangSource::CurrentLang(), ELangType::EN);
  EXPECT_EQ(Tolvane::ExtesionMethod::GetMinSecStr(75, true), "01m 15s");
  LangModule chinese;
  chinese.SetLocalLangLibrary(LangBit(ELangType::ZH_CN), ELangType::ZH_CN);
  EXPECT_EQ(GlobalData::curLangType, ELangType::ZH_CN);
  EXPECT_EQ(Tolvane::ExtesionMethod::GetMinSecStr(75, true), "01分 15秒");
}

}  // namespace
