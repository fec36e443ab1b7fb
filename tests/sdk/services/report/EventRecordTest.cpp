// The flat JSON of the event records: set properties in the class's order,
// then game_name; strings quoted and escaped, integers bare, unset and empty
// values left out; clearing keeps game_name.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sdk/services/report/NewReportRecords.h"
#include "sdk/services/report/ReportHelper.h"

namespace {

using namespace ZanthSDK::NewReport::JsonProperties;

// Fills event records with known values and compares the text they produce, character by
// character. ToJson and the report helper write the same properties in the same order, but the
// first keeps integers bare and the second quotes them. Properties can be set as members or by
// name from text, and an unset one is told apart from one set to zero. Each record is built fresh
// inside its case, so nothing carries over.
TEST(EventRecords, WriteTheirSetPropertiesInOrder) {
  struct Case {
    const char* name;
    // A function and not a finished text, so each record is built and written only when its case
    // runs.
    std::function<std::string()> json;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"nothing set", [] { return game_start().ToJson(); }, ""},
      {"only the game", [] { start s; s.game_name = "Tolvane"; return s.ToJson(); }, R"({"game_name":"Tolvane"})"},
      {"class order then the game",
       [] {
         game_start s;
         s.game_name = "Tolvane";
         s.mode_name = "LevelModel";
         s.mode_level = 7;
         return s.ToJson();
       },
       R"({"mode_level":7,"mode_name":"LevelModel","game_name":"Tolvane"})"},
      {"zero and negative are values, empty text is not",
       [] {
         level_gaming g;
         g._duration = 0;
         g.mode_level = -3;
         g.mode_name = "";
         return g.ToJson();
       },
       R"({"mode_level":-3,"_duration":0})"},
      {"escaped quote, reverse solidus and control, Chinese kept",
       [] {
         engine_error e;
         e.engine_errormsg = "a\"b\\c\n\x01关卡";
         return e.ToJson();
       },
       "{\"engine_errormsg\":\"a\\\"b\\\\c\\n\\u0001关卡\"}"},
      {"no own properties", [] { user_level_update u; u.game_name = "g"; return u.ToJson(); }, R"({"game_name":"g"})"},
      {"last members unset leave no comma",
       [] {
         login_request r;
         r.login_uid = "u";
         return r.ToJson();
       },
       R"({"login_uid":"u"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.json(), c.want) << c.name;
}

TEST(EventRecords, ClearingKeepsOnlyTheGameName) {
  game_complete c;
  c.game_name = "Tolvane";
  c.mode_level = 3;
  c.mode_name = "LevelModel";
  c.ClearProperties();
  EXPECT_EQ(c.ToJson(), R"({"game_name":"Tolvane"})");
}

TEST(EventRecords, EveryEventHasItsOwnClassNamedByItsKey) {
  std::set<std::string> keys(std::begin(kAllEventKeys), std::end(kAllEventKeys));
  // A set drops duplicates, so equal sizes prove that no key occurs twice.
  EXPECT_EQ(keys.size(), std::size(kAllEventKeys));
  // Adding or removing an event means changing this count as well.
  EXPECT_EQ(std::size(kAllEventKeys), 111u);
  EXPECT_EQ(game_start().GetEventKey(), "game_start");
  EXPECT_EQ(login_SynDatachangeuser().GetEventKey(), "login_SynDatachangeuser");
}

TEST(EventRecords, PropertiesAreSetByNameFromTextOnlyWhenTheTextFitsTheirKind) {
  struct Case {
    const char* name;
    const char* text;
    bool ok;
  } cases[] = {{"mode_level", "12", true},  {"mode_level", "-4", true},     {"mode_level", "1x", false},
               {"mode_level", " 1", false}, {"mode_level", "99999999999", false}, {"mode_name", "Lv \"1\"", true},
               {"no_such", "1", false},     {"game_name", "Other", true}};
  for (const auto& c : cases) {
    game_start r;
    // A known value to start from, so that a refused text such as "1x", " 1" or the overflowing
    // 99999999999 can be seen to leave it alone.
    r.mode_level = 7;
    EXPECT_EQ(r.SetProperty(c.name, c.text), c.ok) << c.name << "=" << c.text;
    if (!c.ok) { EXPECT_EQ(r.mode_level, 7) << "a refused text changes nothing"; }
  }
  game_start r;
  r.mode_level = 3;
  // Empty text is accepted for an integer and unsets it, rather than being refused like "1x" or
  // read as 0.
  EXPECT_TRUE(r.SetProperty("mode_level", ""));
  EXPECT_FALSE(r.mode_level);
}

TEST(EventRecords, TheFlatTextQuotesEveryValueAndAnEmptyRecordIsAnEmptyObject) {
  // No record at all gives empty text, while a record with nothing set gives "{}", unlike ToJson,
  // which gives empty text for it.
  EXPECT_EQ(ZanthSDK::ReportHelper::ToNewReportJsonProperties(nullptr), "");
  game_start none;
  EXPECT_EQ(ZanthSDK::ReportHelper::ToNewReportJsonProperties(&none), "{}");
  game_start s;
  s.mode_level = 7;
  s.mode_name = "a\"b";
  s.game_name = "Tolvane";
  EXPECT_EQ(ZanthSDK::ReportHelper::ToNewReportJsonProperties(&s),
            R"({"mode_level":"7","mode_name":"a\"b","game_name":"Tolvane"})");
  level_gaming last;  // the last properties unset: no comma before the brace
  // Zero counts as set, so it is written as "0".
  last.mode_level = 0;
  EXPECT_EQ(ZanthSDK::ReportHelper::ToNewReportJsonProperties(&last), R"({"mode_level":"0"})");
}

}  // namespace
