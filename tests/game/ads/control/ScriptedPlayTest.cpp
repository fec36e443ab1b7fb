// A scripted play of twelve normal levels, driving the ad control with the
// level start, pour, completed-tube and settle events in the order the level
// control and the screens raise them: which settles, pours and tube pop-ups
// ask for an ad under each set of parameters.

#include <gtest/gtest.h>

#include "game/ads/control/AdControl.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;

struct Played {
  std::vector<int> settles;         // levels whose settle asked for an interstitial
  std::vector<std::string> pours;   // "level:pour" of the pour-count interstitials
  std::vector<int> tubePopups;      // levels that opened the keyed tube-count pop-up
  std::vector<int> timed;           // levels whose in-level check asked by time
};

class ScriptedPlay : public AdsTest {
 protected:
  Played Play(int levels, int poursPerLevel) {
    AdControl& ad = *AdControl::I();
    ad.OnInit();
    game->showPro = false;  // no progress bar: only keyed pop-ups open
    Played out;
    for (int level = 1; level <= levels; ++level) {
      game->level = level;
      game->maxLevel = level;
      game->pours = 0;
      game->comCups = 0;
      game->needCups = 4;
      // The play screen has opened: a new tube-count decision, one more start.
      ad.haveShowQyxGamingInsertControlData = false;
      ad.SetCulLevelNumStart(ad.CulLevelNumStart() + 1);
      ad.ReportStartLeve(false);
      const std::size_t before = sdk->calls.size();
      const std::size_t popupsBefore = game->popups.size();
      for (int p = 1; p <= poursPerLevel; ++p) {
        ++game->pours;  // an accepted pour without the hint booster
        const bool tubeDone = p % (poursPerLevel / 4) == 0;
        if (tubeDone) {
          ++game->comCups;
          ad.CheckShowQyxGamingInsertControlInsertAD();
          ad.ShowQyxGamingInsertControlInsertAD();  // the cap animation ends
        }
        if (game->comCups == game->needCups) break;
        const std::size_t mark = sdk->calls.size();
        ad.ShowQyxTimingInsertControlInsertAD();  // the no-solution check
        ad.ShowCupComInsertADByTime();
        for (std::size_t i = mark; i < sdk->calls.size(); ++i) {
          if (sdk->calls[i].name == "QyxTimingInsertControl") out.pours.push_back(std::to_string(level) + ":" + std::to_string(p));
          if (sdk->calls[i].name == "InsertADOnlineConfig") out.timed.push_back(level);
        }
      }
      ad.ShowInsertAD(false, false);  // the level is complete
      ad.ReportLevelSucceed();       // the settle screen
      ad.ShowEvaluate();
      for (std::size_t i = before; i < sdk->calls.size(); ++i)
        if (sdk->calls[i].op == "ShowInterstNew") out.settles.push_back(level);
      for (std::size_t i = popupsBefore; i < game->popups.size(); ++i)
        if (game->popups[i].rfind("NComCupRewardUI:QyxGamingInsertControl:", 0) == 0) out.tubePopups.push_back(level);
    }
    return out;
  }
};

TEST_F(ScriptedPlay, TheParametersDecideWhichSettlesPoursAndTubesAsk) {
  struct Case {
    const char* name;
    std::map<int, std::string> values;  // default values by row id
    int settingInsertLevel;
    Played want;
  } cases[] = {
      {"shipped defaults", {}, 4,
       {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {"8:15", "9:15", "10:15", "11:15", "12:15"}, {5, 9}, {}}},
      {"settle thinning 3 then 2", {{1002, "1_1_6_3_8_12_5"}, {1004, "0_3_8_20_40_15_25_35"}, {1003, "0_3_5_20_30"}}, 4,
       {{3, 6, 8, 10, 12}, {}, {}, {}}},
      {"closed settle parameter uses the setting table", {{1002, "1_1_6_3"}, {1004, ""}, {1003, ""}}, 4,
       {{4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {}, {}}},
      {"pour counts by highest level",
       {{1002, "0_0_6_99_2_4_5"}, {1003, ""}, {1004, "1_3_2_5_10_6_8_12"}}, 99,
       {{},
        {"2:6", "2:13", "3:6", "3:13", "4:6", "4:13", "5:8", "5:17", "6:8", "6:17", "7:8", "7:17", "8:8", "8:17",
         "9:8", "9:17", "10:12", "11:12", "12:12"},
        {}, {}}},
      {"tube pop-ups after more than 3 starts, from level 8 after more than 2",
       {{1002, ""}, {1004, ""}, {1003, "1_3_5_8_30"}}, 99,
       {{}, {}, {5, 8, 11}, {}}},
  };
  for (auto& c : cases) {
    TearDown();
    SetUp();
    game->settings.InsertAdShowLevel = c.settingInsertLevel;
    game->SetDefault(1001, "-1");  // no interstitial by time here
    for (auto& [id, value] : c.values) game->SetDefault(id, value);
    const Played got = Play(12, 20);
    EXPECT_EQ(got.settles, c.want.settles) << c.name;
    EXPECT_EQ(got.pours, c.want.pours) << c.name;
    EXPECT_EQ(got.tubePopups, c.want.tubePopups) << c.name;
  }
}

TEST_F(ScriptedPlay, TheClockAsksAtOnceAndThenAfterItsInterval) {
  game->SetDefault(1001, "30000");
  game->SetDefault(1002, "1_0_6_3_2_4_5");
  AdControl& ad = *AdControl::I();
  ad.OnInit();
  game->maxLevel = 3;
  ad.ShowCupComInsertADByTime();  // the clock stands at -1: at once
  EXPECT_EQ(sdk->Count("ShowTimerInterst"), 1);
  ad.Updata(0, 29.0f);
  ad.ShowCupComInsertADByTime();
  EXPECT_EQ(sdk->Count("ShowTimerInterst"), 1);
  ad.Updata(0, 1.0f);
  ad.ShowCupComInsertADByTime();
  EXPECT_EQ(sdk->Count("ShowTimerInterst"), 2);
  EXPECT_FLOAT_EQ(ad.lastSpT, 0.0f);
}

TEST_F(ScriptedPlay, AClosedTimedParameterKeepsTheClockStill) {
  game->SetDefault(1001, "x");
  AdControl& ad = *AdControl::I();
  ad.OnInit();
  ad.lastSpT = 2.0f;
  ad.Updata(0, 10.0f);
  EXPECT_FLOAT_EQ(ad.lastSpT, 2.0f);
  game->maxLevel = 50;
  ad.ShowCupComInsertADByTime();
  EXPECT_EQ(sdk->Count("ShowTimerInterst"), 0);
}

}  // namespace
