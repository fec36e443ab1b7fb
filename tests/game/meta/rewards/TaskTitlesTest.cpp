// A task's title is its kind's name with the step number written straight
// after it: English words need the space before the number ("Level climber 1",
// not "Level climber1"); Chinese reads without one.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

nlohmann::json ReadTable(const std::string& name) {
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config/" + name + ".json");
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(TaskTitles, EnglishNamesKeepTheStepNumberApartAndChineseOnesJoinIt) {
  const auto kinds = ReadTable("TaskTypeConfig");
  const auto lang = ReadTable("LanguageConfig");
  ASSERT_FALSE(kinds.is_discarded() || lang.is_discarded());
  std::map<std::string, nlohmann::json> rows;
  for (const auto& r : lang["Datas"]) rows[r.value("id", "")] = r;
  ASSERT_TRUE(kinds.contains("Datas"));
  for (const auto& kind : kinds["Datas"]) {
    const auto key = kind.value("TaskTypeName", "");
    SCOPED_TRACE(key);
    ASSERT_TRUE(rows.count(key));
    const auto en = rows[key].value("en", "");
    const auto title = en + "1";
    ASSERT_GE(title.size(), 3u);
    EXPECT_EQ(title[title.size() - 2], ' ') << title;
    EXPECT_NE(title[title.size() - 3], ' ') << title;
    for (const char* chinese : {"zh_cn", "zh_tw"}) {
      const auto zh = rows[key].value(chinese, "");
      EXPECT_FALSE(zh.empty() || zh.back() == ' ') << chinese;
    }
  }
}

// English texts the game writes a time or a date straight after keep a space
// before it.
TEST(TaskTitles, TextsFollowedByATimeOrADateEndInASpace) {
  const auto lang = ReadTable("LanguageConfig");
  ASSERT_FALSE(lang.is_discarded());
  std::map<std::string, nlohmann::json> rows;
  for (const auto& r : lang["Datas"]) rows[r.value("id", "")] = r;
  for (const char* key : {"OnlineRewardUI_desc", "DragonMarket_Desc2", "EndlessTimeCount"}) {
    ASSERT_TRUE(rows.count(key)) << key;
    const auto text = rows[key].value("en", "");
    EXPECT_TRUE(!text.empty() && text.back() == ' ') << key << ": \"" << text << "\"";
  }
}

}  // namespace
