// The lipstick mode's button delays: seconds in the settings table,
// milliseconds for the screens that time them.

#include "game/foundation/config/ConfigMgr.h"
#include "tests/game/level/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

class LipstickSettingsTest : public ModesTest {};

TEST_F(LipstickSettingsTest, ButtonDelaysAreReadAsSecondsAndKeptAsMilliseconds) {
  auto& s = *ConfigMgr::Instance().settingConfig;
  struct Case {
    int normalSeconds, videoSeconds, normalMs, videoMs;
  } cases[] = {
      {s.lipstickNormalBtnS, s.lipModelBtnDelyT, s.lipstickNormalBtnS * 1000, s.lipModelBtnDelyT * 1000},
      {0, 3, 0, 3000},
      // A delay that would keep the buttons away for good shows them at once.
      {-4, 100000, 0, 0},
  };
  for (const auto& c : cases) {
    s.lipstickNormalBtnS = c.normalSeconds;
    s.lipModelBtnDelyT = c.videoSeconds;
    StartModes();
    auto* lip = LipstickLevelControl::I();
    EXPECT_EQ(lip->normalBtnDelayShowT, c.normalMs) << c.normalSeconds;
    EXPECT_EQ(lip->btnDelayShowT, c.videoMs) << c.videoSeconds;
  }
}

TEST_F(LipstickSettingsTest, TheShippedDelaysShowTheButtonsAfterAWholeSecondOrMore) {
  auto* lip = LipstickLevelControl::I();
  EXPECT_GE(lip->btnDelayShowT, 1000);
  EXPECT_GE(lip->normalBtnDelayShowT, 1000);
}

}  // namespace
}  // namespace modes_test
