// The made-up competitors: names drawn in the weighted languages with
// exclusions and fall-backs that still give every row a name entry, chained
// scores, and the row runs around the player and for a settle climb.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/random/RandomHelper.h"
#include "framework/services/Seam.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/widgets/ranks/DymicRankInfo.h"
#include "tests/game/foundation/FoundationTestSupport.h"
#include "tests/support/ConfigNeighbours.h"

namespace {

using namespace Tolvane;
using Big = GameFramework::BigInteger;

// One rank row split from its text form rank;image;name;score. The score stays text until Points
// turns it into a number.
struct Row {
  int rank;
  std::string image, name, score;
};

// Starts with one empty field, so n separators give n + 1 fields and empty ones are kept: "a;"
// becomes {"a", ""}. The case with no names left relies on this when it reads field 1.
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == ';') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// Takes the queue by value, so emptying it leaves the caller's copy whole. Rows come out front
// first, which the checks on rank order depend on.
std::vector<Row> Rows(std::queue<HeDataType> q) {
  std::vector<Row> out;
  for (; !q.empty(); q.pop()) {
    auto f = Split(q.front().data_str);
    // ASSERT_EQ would not compile in a function that returns a value, so a row of the wrong size
    // is reported here and then dropped, which keeps f[1] to f[3] in bounds.
    EXPECT_EQ(f.size(), 4u) << q.front().data_str;
    if (f.size() == 4) out.push_back({std::stoi(f[0]), f[1], f[2], f[3]});
  }
  return out;
}

class RankGeneratorTest : public foundation_test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    GameFramework::SeamRegistry::ResetAll();
    GameFramework::SeamRegistry::SetStrict(true);
    SkinServices().Install(std::make_unique<NoSkins>());
    testsupport::InstallConfigNeighbours();
    GameFramework::RandomHelper::Seed(11);
    ConfigMgr::Instance().SetConfigABRes(
        std::make_unique<GameFramework::FolderConfigSource>(foundation_test::ContentConfigDir()));
    ConfigMgr::Instance().Initialize();
  }
  void TearDown() override {
    GameFramework::SeamRegistry::ResetAll();
    FoundationTest::TearDown();
  }
  // A name table of the given English names only, drawn in English.
  void OnlyEnglish(std::vector<std::string> names) {
    // Only the en column is filled, so a draw in another language finds no name in this table.
    // nameRandomList is replaced too: a test that wants other sources has to set them after this
    // call.
    auto& m = ConfigMgr::Instance();
    m.dicAIName = {};
    int id = 1;
    for (auto& n : names) {
      AINameConfig row;
      row.id = id++;
      row.en = n;
      m.dicAIName.Add(row);
    }
    m.nameRandomList = {RandomData(2, 1)};
  }
  static Big Points(const std::string& text) { return GameFramework::BigNumExtension::GetPowByString(text, true); }
};

TEST_F(RankGeneratorTest, ANameDrawGivesEveryKeyItsShareAndLeavesTheExcludedOut) {
  RankInfoData_Name picker;
  picker.useCountryFlg = true;
  const auto& countries = ConfigMgr::Instance().countryRandomList;
  ASSERT_FALSE(countries.empty());
  for (bool spread : {true, false}) {
    // The count of 3 per flag below is exact for both values of spread; independent random picks
    // could give 2 or 4. It also needs a different flag name for each country, as two sharing one
    // would count as 6.
    auto names = picker.RandAIInfo(3 * static_cast<int>(countries.size()), {"Oliver", "小明"}, spread);
    ASSERT_EQ(names.size(), 3 * countries.size());
    std::map<std::string, int> perFlag;
    for (const auto& n : names) {
      const auto f = Split(n);
      ASSERT_EQ(f.size(), 2u);
      ++perFlag[f[0]];
      EXPECT_NE(f[1], "Oliver");
      EXPECT_NE(f[1], "小明");
      EXPECT_NE(f[1], "Olivier") << "a row matching in any language is left out whole";
    }
    for (const auto& c : countries) {
      const auto* row = ConfigMgr::Instance().dicCountryConfig.Find(c.Value());
      EXPECT_EQ(perFlag[row->countryFlagName], 3) << row->countryFlagName;
    }
  }
}

TEST_F(RankGeneratorTest, NamesRepeatOnlyAfterEveryNameWasUsedOnce) {
  OnlyEnglish({"A", "B", "C"});
  RankInfoData_Name picker;
  picker.useCountryFlg = false;
  // Seven draws from three names are two full rounds and one more: 2 + 2 + 3. The map also pins
  // the extra draw to C, so a new order of random draws can fail here while the rounds stay even.
  auto names = picker.RandAIInfo(7, false);
  ASSERT_EQ(names.size(), 7u);
  std::map<std::string, int> seen;
  for (auto& n : names) ++seen[Split(n)[1]];
  EXPECT_EQ(seen, (std::map<std::string, int>{{"A", 2}, {"B", 2}, {"C", 3}}));
}

TEST_F(RankGeneratorTest, ADrawWithoutNamesStillGivesEveryEntry) {
  struct Case {
    const char* name;
    std::vector<std::string> table, exclusions;
    std::vector<RandomData> sources;
    std::set<std::string> expected;
  };
  // Key 2 draws English and key 3 a language that OnlyEnglish leaves blank, so the first case
  // falls back to A and B. In the last case the only name is excluded, which gives empty names,
  // not fewer entries.
  const Case cases[] = {
      {"a language emptied by exclusions draws from English", {"A", "B"}, {}, {RandomData(3, 1)}, {"A", "B"}},
      {"no source to weigh draws from English", {"A"}, {}, {}, {"A"}},
      {"no name left at all gives empty names", {"A"}, {"A"}, {RandomData(2, 1)}, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlyEnglish(c.table);
    ConfigMgr::Instance().nameRandomList = c.sources;
    RankInfoData_Name picker;
    picker.useCountryFlg = false;
    auto names = picker.RandAIInfo(5, c.exclusions, false);
    ASSERT_EQ(names.size(), 5u);
    for (auto& n : names) EXPECT_TRUE(c.expected.count(Split(n).at(1))) << n;
  }
}

TEST_F(RankGeneratorTest, ScoreChainsStepWithinTheirRangeBoundsAndFloor) {
  RankInfoData_Value v(5, 20);
  std::stack<std::string> up;
  // Four steps of up to 20 could climb from 100 to 180, so the limit of 130 has to hold them back.
  // lastValue keeps where the chain ended.
  v.GetRomdomRankAIScore(up, 4, Points("100"), true, true, Points("130"));
  ASSERT_EQ(up.size(), 4u);
  EXPECT_LE(v.lastValue, Points("130"));
  EXPECT_GE(v.lastValue, Points("100"));
  // A downward unbounded run that reaches 0 stays there.
  std::stack<std::string> down;
  // Six steps of at least 5 take off 30 or more, so a start of 12 must meet the floor. The
  // trailing 0 is not a limit, as the flag before it is false.
  v.GetRomdomRankAIScore(down, 6, Points("12"), false, false, 0);
  EXPECT_EQ(v.lastValue, 0);
  EXPECT_EQ(down.top(), GameFramework::BigNumExtension::BigToString(0));
  // A point step that the odds skip keeps the value.
  EXPECT_EQ(v.GetRomdomRankAIScore(Points("50"), true, 10, 0, 1000000), Points("50"));
  EXPECT_EQ(v.GetRomdomRankAIScore(Points("50"), true, 10, 1, 1), Points("60"));
}

TEST_F(RankGeneratorTest, TheListAroundThePlayerHoldsTotalRowsWorstFirst) {
  struct Case {
    int rank, up, down;
  };
  for (const Case c : {Case{1, 3, 2}, Case{2, 3, 2}, Case{500, 3, 2}}) {
    SCOPED_TRACE(c.rank);
    DymicRankInfo gen(5, 20, 100);
    const int total = c.up + c.down + 1;
    HeDataType me(std::to_string(c.rank) + ";country_com;Me;1");
    auto rows = Rows(gen.InitRandomRankInfo(total, c.rank, Points("1000"), me, c.up + 1, {"Me"}));
    ASSERT_EQ(static_cast<int>(rows.size()), total);
    // Ranks stop at 1, and rows missing above the player are added below. Rank 2 gives best =
    // max(1, -1) = 1 and ranks 6 to 1; rank 500 gives best = 497 and ranks 502 to 497.
    const int best = std::max(1, c.rank - c.up);
    for (int i = 0; i < total; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)].rank, best + total - 1 - i);
    for (const auto& r : rows)
      if (r.rank != c.rank) { EXPECT_NE(r.name, "Me"); }
  }
}

TEST_F(RankGeneratorTest, ASettleWindowClimbsPastTheRowsBetweenTheOldAndNewRank) {
  DymicRankInfo gen(1, 5, 10);
  // A climb from 120 to 112 in a window of five: two rows below the old rank and two above the new
  // one, so 122 down to 110.
  auto rows = Rows(gen.InitRandomRankInfo(5, 120, Points("300"), 112, Points("320")));
  std::vector<int> ranks;
  for (auto& r : rows) ranks.push_back(r.rank);
  EXPECT_EQ(ranks, (std::vector<int>{122, 121, 120, 119, 118, 117, 116, 115, 114, 113, 112, 111, 110}));
  for (auto& r : rows) {
    const Big s = Points(r.score);
    if (r.rank >= 120) { EXPECT_LT(s, Points("300")); }
    if (r.rank <= 111) { EXPECT_GT(s, Points("320")); }
    // The rows climbed past lie between the two scores, both ends included. Rank 112 is one of
    // them, so its row may not score above the player's new 320.
    if (r.rank >= 112 && r.rank <= 119) {
      EXPECT_LE(s, Points("320")) << r.rank;
      EXPECT_GE(s, Points("300")) << r.rank;
    }
  }
}

TEST_F(RankGeneratorTest, AShortClimbKeepsItsNearRowsAboveTheOldScore) {
  DymicRankInfo gen(1, 5, 10);
  // An earlier window leaves a high last value behind.
  gen.InitRandomRankInfo(5, 900, Points("5000"), 880, Points("5100"));
  // Ranks 49 and 48 must fit between 100 and 104, so a chain carried on from the 5000 window would
  // show up here.
  auto rows = Rows(gen.InitRandomRankInfo(5, 50, Points("100"), 48, Points("104")));
  std::vector<int> ranks;
  for (auto& r : rows) ranks.push_back(r.rank);
  EXPECT_EQ(ranks, (std::vector<int>{52, 51, 50, 49, 48, 47, 46}));
  for (auto& r : rows)
    if (r.rank == 48 || r.rank == 49) {
      EXPECT_GE(Points(r.score), Points("100"));
      EXPECT_LE(Points(r.score), Points("104"));
    }
}

TEST_F(RankGeneratorTest, WindowEdges) {
  DymicRankInfo gen(1, 5, 10);
  struct Case {
    const char* name;
    int oldRank, newRank;
    std::vector<int> ranks;
  };
  // From 40 to 40 the five rows are two below, the rank itself and two above. At rank 1 nothing
  // lies above, so the lower side grows to rank 5.
  const Case cases[] = {
      {"no move: the low rows and the top rows", 40, 40, {42, 41, 40, 39, 38}},
      {"from rank 1: five low rows", 1, 1, {5, 4, 3, 2, 1}},
      {"a zero rank gives nothing", 0, 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> ranks;
    for (auto& r : Rows(gen.InitRandomRankInfo(5, c.oldRank, Points("10"), c.newRank, Points("10"))))
      ranks.push_back(r.rank);
    EXPECT_EQ(ranks, c.ranks);
  }
}

}  // namespace
