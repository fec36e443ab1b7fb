#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/config/BoardTables.h"
#include "game/foundation/config/ConfigTable.h"

namespace {

using GameFramework::ConfigTable;
using Tolvane::LevelConfig;

LevelConfig Level(int id, int coins) {
  LevelConfig row;
  row.id = id;
  row.passCoinNum = coins;
  row.waters = {"1/2", "#"};
  return row;
}

std::vector<int> Ids(const ConfigTable<LevelConfig>& t) {
  std::vector<int> out;
  t.ForEach([&](const LevelConfig& r) { out.push_back(r.id); });
  return out;
}

// A copy reads as the source did, and a change on either side after the copy
// is seen by that side only, as with rows copied one by one.
TEST(ConfigTableCopy, ACopyHoldsTheRowsAndChangesStayOnTheirSide) {
  ConfigTable<LevelConfig> source;
  for (int id : {3, 1, 2}) ASSERT_TRUE(source.Add(Level(id, id * 10)));
  ConfigTable<LevelConfig> copy;
  ASSERT_TRUE(copy.Add(Level(9, 0)));
  copy.CopyFrom(source);
  EXPECT_EQ(Ids(copy), (std::vector<int>{3, 1, 2})) << "load order kept, old rows gone";
  EXPECT_FALSE(copy.ContainsKey(9));
  ASSERT_NE(copy.Find(1), nullptr);
  EXPECT_EQ(copy.Find(1)->waters, (std::vector<std::string>{"1/2", "#"}));

  copy.FindMutable(1)->passCoinNum = 77;
  EXPECT_EQ(copy.Find(1)->passCoinNum, 77);
  EXPECT_EQ(source.Find(1)->passCoinNum, 10);
  source.ForEachMutable([](LevelConfig& r) { r.passCoinNum += 1; });
  EXPECT_EQ(source.Find(2)->passCoinNum, 21);
  EXPECT_EQ(copy.Find(2)->passCoinNum, 20);
  EXPECT_EQ(copy.Find(1)->passCoinNum, 77);

  // Keys added after the copy belong to their table alone.
  EXPECT_TRUE(copy.Add(Level(4, 40)));
  EXPECT_FALSE(copy.Add(Level(3, 0))) << "a key the copy holds";
  EXPECT_FALSE(source.ContainsKey(4));
  EXPECT_EQ(Ids(source), (std::vector<int>{3, 1, 2}));

  // A row the table owns alone keeps its address when changed.
  const LevelConfig* own = copy.Find(4);
  EXPECT_EQ(copy.FindMutable(4), own);
  copy.Clear();
  EXPECT_TRUE(copy.Empty());
  EXPECT_EQ(source.Count(), 3u);
}

}  // namespace
