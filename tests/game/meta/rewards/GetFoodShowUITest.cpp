// The collected-food pop-up's name and picture path: the index always in at
// least two digits.

#include <gtest/gtest.h>

#include "framework/services/Seam.h"
#include "game/foundation/config/ConfigAssetSource.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/rewards/GetFoodShowUI.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using namespace Tolvane;
using UI::MainMenu::GetFoodShowUI;

// Runs on the real configuration tables, since the name's first part comes from the language
// table.
class GetFoodShowUITest : public foundation_test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // Services left by an earlier test are dropped before the new ones are installed, and again in
    // TearDown so that these do not reach the next test.
    GameFramework::SeamRegistry::ResetAll();
    SkinServices().Install(std::make_unique<NoSkins>());
    InstallQuietCore();
    // The source must be set before Initialize, which reads the tables through it.
    ConfigMgr::Instance().SetConfigABRes(
        std::make_unique<GameFramework::FolderConfigSource>(foundation_test::ContentConfigDir()));
    ConfigMgr::Instance().Initialize();
  }
  void TearDown() override {
    GameFramework::SeamRegistry::ResetAll();
    FoundationTest::TearDown();
  }
};

TEST_F(GetFoodShowUITest, TheIndexShowsInAtLeastTwoDigits) {
  const std::string name = LangSource::Get("PickItemName");
  // With an empty name the comparisons below would check the digits alone.
  ASSERT_FALSE(name.empty());
  const struct {
    int index;
    const char* digits;
  } cases[] = {{7, "07"}, {12, "12"}, {105, "105"}};
  // 7 becomes 07 and Food/07.png, while 105 keeps its three digits: the width is a minimum and
  // cuts nothing off.
  for (const auto& c : cases) {
    EXPECT_EQ(GetFoodShowUI::NameText(c.index), name + c.digits);
    EXPECT_EQ(GetFoodShowUI::PicturePath(c.index), std::string("Food/") + c.digits + ".png");
  }
}

}  // namespace
