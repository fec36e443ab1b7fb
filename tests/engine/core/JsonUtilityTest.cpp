/*
 * Checks that a small struct survives the trip to JSON text and back, and that broken or too
 * deeply nested text is turned away with a log line. The nlohmann library finds the to_json and
 * from_json pair of Record by argument lookup, which is what lets the struct be converted.
 */
#include <optional>

#include "engine/core/JsonDepth.h"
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
  // A missing key gives the default here, so an overwrite that calls this must first merge in the
  // current values, or "keep" would be lost below.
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

// Outside JSON nested past the limit is refused before it is parsed, so no
// copy or print of it can run out of stack; brackets inside texts do not count.
TEST_F(JsonUtilityTest, DeepOutsideJsonIsRefusedWithALine) {
  const int max = engine::JsonDepth::kMax;
  auto nested = [](int depth, char open, char close) { return std::string(depth, open) + std::string(depth, close); };
  struct Case {
    std::string text;
    bool tooDeep;
  };
  // The object around "a" adds one level, so max arrays inside it are already too deep. The
  // escaped quote leaves its string open, so the braces after it are still text.
  const Case cases[] = {
      {nested(max, '[', ']'), false},
      {nested(max + 1, '[', ']'), true},
      {nested(100000, '[', ']'), true},
      {"{\"a\":" + nested(max, '[', ']') + "}", true},
      {"[\"" + std::string(1000, '[') + "\"]", false},
      {"[\"\\\"" + std::string(1000, '{') + "\"]", false},
      {std::string(100000, '['), true},
      {"]]]]" + nested(3, '{', '}'), false},
  };
  for (const auto& c : cases) {
    // Some texts run to 200000 characters, so a failure shows just the start.
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(engine::JsonDepth::TooDeep(c.text), c.tooDeep);
  }
  lines.clear();
  EXPECT_TRUE(engine::JsonDepth::Parse(nested(100000, '[', ']'), "server reply").is_discarded());
  EXPECT_TRUE(Logged("server reply: refused, JSON nested deeper than"));
  EXPECT_EQ(engine::JsonDepth::Parse(R"({"a":[1,{"b":2}]})", "x")["a"][1]["b"], 2);
  EXPECT_TRUE(engine::JsonDepth::Parse("{", "x").is_discarded());
}

}  // namespace
