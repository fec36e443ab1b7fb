// The start-up language reaches the global data and the game's own texts.
// This file sees the language type through both the global data and the UI
// framework's language headers, so it only builds while the type is one.

#include "game/foundation/data/FoundationServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/startup/boot/GameLanguage.h"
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
    Clear();
  }
  void TearDown() override {
    Clear();
    StartupFixture::TearDown();
  }
  static void Clear() {
    Tolvane::LangSource::ResetForTests();
    LangModule::ResetStatics();
  }
};

TEST_F(GameLanguage, TheStartSettingsAreKeptInTheGlobalData) {
  Tolvane::InstallFoundationServices();
  LangModule lang;
  const int library = LangBit(ELangType::ZH_CN) | LangBit(ELangType::EN);
  lang.SetLocalLangLibrary(library, ELangType::EN);
  EXPECT_EQ(GlobalData::appDefaultLangType, ELangType::EN);
  EXPECT_EQ(GlobalData::localELangLibrary, library);
}

TEST_F(GameLanguage, TimeTextsFollowTheChosenLanguage) {
  Tolvane::FollowChosenLanguage();
  LangModule::LangTypeStatic = ELangType::EN;
  EXPECT_EQ(Tolvane::ExtesionMethod::GetMinSecStr(75, true), "01m 15s");
  LangModule::LangTypeStatic = ELangType::ZH_CN;
  EXPECT_EQ(Tolvane::ExtesionMethod::GetMinSecStr(75, true), "01分 15秒");
}

}  // namespace
