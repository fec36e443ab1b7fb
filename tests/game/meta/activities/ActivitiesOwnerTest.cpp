// The activities owner's answers that the home's entries read.
#include <gtest/gtest.h>

#include <memory>

#include "framework/services/TestResets.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/meta/activities/ActivitiesOwner.h"
#include "game/screens/home/HomeEntryButtons.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {
namespace {

// Installs the real activities owner beside empty puzzle and stick-line services, so an entry's
// visibility depends on the daily mode alone. The resets run before and after each test, because
// the services and the unlock record are shared by the whole process.
class ActivitiesOwnerEntries : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFramework::TestResets::RunAll();
    ActivityServices().Install(std::make_unique<ActivitiesOwner>());
    PuzzleServices().Install(std::make_unique<NoPuzzles>());
    StickLineServices().Install(std::make_unique<NoStickLine>());
    d.isOpenDairlyModel = true;
    ProcessControl::I()->curProcessData = d;
  }
  void TearDown() override {
    ActivityServices().Uninstall();
    PuzzleServices().Uninstall();
    StickLineServices().Uninstall();
    GameFramework::TestResets::RunAll();
  }
  bool Shown(const std::string& outlet) {
    const HomeEntry* e = HomeEntryButtons::Find(outlet);
    EXPECT_NE(e, nullptr) << outlet;
    // A failed EXPECT does not stop the function, so the null check is still needed before the
    // entry is used.
    return e && HomeEntryButtons::Look(*e, d).shown;
  }
  CurProcessData d;
};

TEST_F(ActivitiesOwnerEntries, TheDailyEntryWaitsForItsOwnUnlockNotALevelCount) {
  // Unlocked once its unlock pop-up recorded it.
  EXPECT_FALSE(Shown("btnDairlyModel"));
  DailyUnlockRecord::SetIsAlreadyUnlock(true);
  EXPECT_TRUE(Shown("btnDairlyModel"));
  // Only the process's copy changes. The fixture's d, which Shown passes to Look, still says true,
  // so the entry must get its answer from ProcessControl.
  ProcessControl::I()->curProcessData.isOpenDairlyModel = false;  // the mode itself switched off
  EXPECT_FALSE(Shown("btnDairlyModel"));
}

}  // namespace
}  // namespace Tolvane
