// The configuration manager's loading asks its neighbours above through their
// seams: the feature switches, the online level-list parameter, the home's
// picture-puzzle unlock level and the head skins' picture names; its lookups
// and texts ask level control for the blind level, the boosters and the mode.

#include <climits>
#include <functional>

#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"
#include "game/foundation/services/SkinServices.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace foundation_test {
namespace {

using GameFramework::SeamNotInstalled;
using GameFramework::SeamRegistry;
using Tolvane::ConfigMgr;

// Loads the configuration manager with single neighbours removed or replaced by fakes.
class ConfigSeamsTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The base set-up runs first, so this platform is the one in force when a test loads.
    GameFramework::AppSetting::SetEPlatformType(GameFramework::EReleasePlatform::RPGoogle);
  }
  // The source has to be in place before Initialize. Its map names no tables.
  static void Load() {
    ConfigMgr::Instance().SetConfigABRes(std::make_unique<MemoryConfigSource>(std::map<std::string, std::optional<std::string>>{}, true));
    ConfigMgr::Instance().Initialize();
  }
};

// The seam's name, how to take it out, and a call that must then run into the gap.
struct UnsetCase {
  const char* seam;
  std::function<void()> uninstall;
  std::function<void()> use;
};

TEST_F(ConfigSeamsTest, AStrictUseOfAnUnsetNeighbourFailsNamingIt) {
  // The first three seams have to fail during Load itself. The skin case loads and then asks for a
  // head name, and the last two go through their helpers without loading.
  const UnsetCase cases[] = {
      {"ConfigSwitchServices", [] { Tolvane::ConfigSwitchServices().Uninstall(); }, [] { Load(); }},
      {"OnlineParamServices", [] { Tolvane::OnlineParamServices().Uninstall(); }, [] { Load(); }},
      {"HomeServices", [] { Tolvane::HomeServices().Uninstall(); }, [] { Load(); }},
      {"SkinServices", [] { Tolvane::SkinServices().Uninstall(); },
       [] {
         Load();
         ConfigMgr::Instance().GetAIRandomHeadName();
       }},
      {"ConfigHelperServices", [] { Tolvane::ConfigHelperServices().Uninstall(); },
       [] { Tolvane::ConfigHelper::Instance().GetRandomRewardData({GameFramework::ListArrayInt{{1, 1, 1, 5}}}, 1); }},
      {"LangConfigHelperServices", [] { Tolvane::LangConfigHelperServices().Uninstall(); },
       [] { Tolvane::LangConfigHelper::Instance().NoWayTip(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seam);
    // Each case starts from a reset manager and reader, as a load left over from the case before
    // could hide the missing seam. The uninstall comes last, so nothing set up here follows the
    // removal.
    GameFramework::TestResets::Run("ConfigMgr");
    GameFramework::TestResets::Run("ConfigRead");
    InstallQuietCore();
    c.uninstall();
    try {
      c.use();
      // Reached only if nothing was thrown; an exception of another type is not caught here and
      // fails the test too.
      ADD_FAILURE() << "no SeamNotInstalled";
    } catch (const SeamNotInstalled& e) {
      EXPECT_EQ(std::string(e.what()), std::string("seam ") + c.seam + " is not installed");
    }
    auto missed = SeamRegistry::Missed();
    // The miss is also recorded in the registry, so it can be found even where a caller swallows
    // the exception.
    EXPECT_NE(std::find(missed.begin(), missed.end(), c.seam), missed.end());
  }
}

TEST_F(ConfigSeamsTest, TheLowestPuzzleUnlockLevelOfTheShippedTableGoesToTheHome) {
  // Installed before Load, because the level is handed over while loading.
  auto& home = testsupport::InstallFake<testsupport::UnlockLevelHome>(Tolvane::HomeServices());
  Load();
  int lowest = INT_MAX;
  ConfigMgr::Instance().dicSpuzzleLvActivity.ForEach(
      [&](const Tolvane::SpuzzleLvActivityConfig& r) { lowest = std::min(lowest, r.unlockConLv); });
  // An empty table would leave lowest at INT_MAX; stopping here keeps the comparison below from
  // being made without any row.
  ASSERT_LT(lowest, INT_MAX);
  EXPECT_EQ(home.spuzzleUnlockLv, lowest);
}

// The online level-list parameter picks the level table of the flow row;
// values outside 1..3 leave the row's own.
TEST_F(ConfigSeamsTest, TheLevelListParameterChoosesTheLevelTable) {
  struct Params final : Tolvane::IOnlineParamServices {
    std::optional<int> index;
    std::optional<int> LevelListTypeIndex() override { return index; }
  };
  // Loads everything anew for each index, since the parameter is applied while loading. Gives -1
  // if there is no current flow row.
  auto tableWith = [](std::optional<int> index) {
    GameFramework::TestResets::Run("ConfigMgr");
    GameFramework::TestResets::Run("ConfigRead");
    testsupport::InstallFake<Params>(Tolvane::OnlineParamServices()).index = index;
    Load();
    auto* row = ConfigMgr::Instance().Switches().CurProcessRow();
    return row ? row->useLevelConfig : -1;
  };
  const int own = tableWith(std::nullopt);
  // Without this, a missing row would give -1 on both sides and the cases expecting own would pass
  // for nothing.
  ASSERT_NE(own, -1);
  struct Case {
    std::optional<int> index;
    int table;
  };
  // 1, 2 and 3 lead to tables 13, 14 and 15; 0 and 4 test the values just outside the range, and
  // -2 a negative one.
  for (const Case& c : {Case{1, 13}, Case{2, 14}, Case{3, 15}, Case{4, own}, Case{0, own}, Case{-2, own}}) {
    SCOPED_TRACE(*c.index);
    EXPECT_EQ(tableWith(c.index), c.table);
  }
}

TEST_F(ConfigSeamsTest, OpponentHeadsAreNamedByTheHeadSkins) {
  // Only the two name lookups are replaced; the rest comes from NoSkins.
  struct Skins final : Tolvane::NoSkins {
    std::string GetHeadSkinName(int res) override { return "face" + std::to_string(res); }
    std::string GetHeadFrameSkinName(int res) override { return "rim" + std::to_string(res); }
  };
  testsupport::InstallFake<Skins>(Tolvane::SkinServices());
  Load();
  auto& m = ConfigMgr::Instance();
  ASSERT_FALSE(m.aiRandomHeadResIdList.empty());
  ASSERT_FALSE(m.aiRandomHeadFrameResIdList.empty());
  // rfind from position 0 is a "starts with" test. The picture is drawn at random, so only the
  // prefix is known, and it shows which lookup was asked.
  EXPECT_EQ(m.GetAIRandomHeadName().rfind("face", 0), 0u);
  EXPECT_EQ(m.GetAIRandomHeadFrameName().rfind("rim", 0), 0u);
}

}  // namespace
}  // namespace foundation_test
