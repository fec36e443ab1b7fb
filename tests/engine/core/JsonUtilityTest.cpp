#include <optional>

#include "engine/core/JsonUtility.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using enginetest::EngineTest;

class JsonUtilityTest : public EngineTest {};

struct Record {
  int level = 0;
  std::string name;
};
void to_json(nlohmann::json& j, const Record& r) { j = {{"level", r.level}, {"name", r.name}}; }
void from_json(const nlohmann::json& j, Record& r) {
  r.level = j.value("level", 0);
  r.name = j.value("name", std::string());
}

TEST_F(JsonUtilityTest, RoundTripsAndRefusesGarbage) {
  auto text = engine::JsonUtility::ToJson(Record{7, "七"});
  auto back = engine::JsonUtility::FromJson<Record>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->level, 7);
  EXPECT_EQ(back->name, "七");
  EXPECT_FALSE(engine::JsonUtility::FromJson<Record>("{not json"));
  EXPECT_TRUE(Logged("JsonUtility"));

  Record r{3, "keep"};
  EXPECT_TRUE(engine::JsonUtility::FromJsonOverwrite(R"({"level":9})", r));
  EXPECT_EQ(r.level, 9);
  EXPECT_EQ(r.name, "keep");
}

}  // namespace
