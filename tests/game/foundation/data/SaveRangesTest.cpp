// Numbers of a saved record outside their field's range are brought in one
// field at a time; whatever else the text holds stays as it was.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/foundation/data/SaveRanges.h"

namespace {

using GameFramework::SaveRanges;

TEST(SaveRangesTest, EachFieldIsBroughtIntoItsRangeAndTheRestStays) {
  const auto& booster = SaveRanges::Table().at("AddCupManager");
  struct Case {
    const char* in;
    const char* out;  // nullptr: unchanged
    size_t fixed;
  };
  const Case cases[] = {
      {R"({"curHaveNum":3,"useAddCupLevels":[1,2]})", nullptr, 0},
      {R"({"curHaveNum":-5,"isUnlock":true})", R"({"curHaveNum":0,"isUnlock":true})", 1},
      {R"({"curHaveNum":1e40,"useAddCupLevels":[4,-1]})", R"({"curHaveNum":2147483647.0,"useAddCupLevels":[4,0]})", 2},
      {R"({"curHaveNum":"many"})", nullptr, 0},  // a wrong kind is its reader's to refuse
      {R"([1,2,3])", nullptr, 0},
      {"not json", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    std::vector<std::string> fixed;
    const std::string out = SaveRanges::Bring(booster, c.in, &fixed);
    EXPECT_EQ(fixed.size(), c.fixed);
    if (!c.out) {
      EXPECT_EQ(out, c.in);
    } else {
      EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json::parse(c.out));
    }
  }
}

}  // namespace
