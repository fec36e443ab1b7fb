/*
 * Installs the game's services and drives them only through the framework's seam, checking that
 * the calls land in the stored settings, the data manager pool and the framework's globals. The
 * steps build on each other: the settings come up first, then the login id is stored, and the
 * pool's save path is built from that id.
 */
#include "framework/services/FoundationServices.h"
#include "game/foundation/data/FoundationServices.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace foundation_test {
namespace {

class FoundationServicesTest : public FoundationTest {
 protected:
  // Seams and pool types are static state that outlasts a test, so both go before the base
  // teardown.
  void TearDown() override {
    GameFramework::SeamRegistry::ResetAll();
    GameFramework::DataManagerPool::ClearTypes();
    FoundationTest::TearDown();
  }
};

TEST_F(FoundationServicesTest, FrameworkCallsReachTheStoredSettingsAndThePool) {
  Tolvane::InstallFoundationServices();
  auto& f = GameFramework::FoundationServices().Get();
  f.UserDataPrefsOnInit();
  GameFramework::GlobalData::SetLoginUserID("player9");
  f.UserDataPrefsOnSave();
  EXPECT_TRUE(Exists(LocalFile() + "UserData/UserData.txt"));
  // The framework's paths ask the stored settings for the login id.
  EXPECT_EQ(f.LoginUserID(), "player9");
  f.DataManagerPoolOnInit();
  EXPECT_NE(GameFramework::DataManagerPool::Instance().GetModel<Tolvane::HomeLevelDataManager>(), nullptr);
  f.DataManagerPoolSaveData();
  EXPECT_TRUE(Exists(LocalFile() + "Tolvane/player9/HomeLevelDataManager.txt"));
  // Set to true first, so the false below can only come from the reset.
  GameFramework::ConfigRead::IsUserJsonUtility = true;
  f.ResetConfigReadJsonUtility();
  EXPECT_FALSE(GameFramework::ConfigRead::IsUserJsonUtility);
  f.SetMineAppName("Tolvane");
  EXPECT_EQ(GameFramework::GlobalData::MineAppName, "Tolvane");
}

}  // namespace
}  // namespace foundation_test
