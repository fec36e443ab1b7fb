/*
 * Feeds JSON texts held in memory to the ConfigRead readers and checks both the rows they yield
 * and the error lines they log. Most tests install a map from table name to text with Use, read it
 * into a ConfigTable and compare its rows; others hand a text straight to RowsOf. The source, the
 * load counters, the wrapper switch and the tables read ahead are reached through ConfigRead
 * itself, so order within a test matters: ReadAhead comes before the read that may take its rows.
 * Loops that count log lines clear errors_ in each pass, because one fixture serves all their
 * cases.
 */
#include "tests/game/foundation/FoundationTestSupport.h"

#include "game/foundation/config/BoardTables.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/config/SettingConfig.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace foundation_test {
namespace {

using GameFramework::ConfigRead;
using GameFramework::ConfigTable;
using Tolvane::LargeNumConfig;
using Tolvane::NormalAwardConfig;
using Tolvane::SettingConfig;
using Tolvane::WaterColorConfig;

class ConfigReadTest : public FoundationTest {
 protected:
  // Hands ConfigRead a new source that owns the texts, replacing the one before. A name mapped to
  // nullopt stands for a table the source does not have, just like a name left out of the map.
  void Use(std::map<std::string, std::optional<std::string>> tables) {
    ConfigRead::SetConfigRes(std::make_unique<MemoryConfigSource>(std::move(tables)));
  }
};

// One text with the rows and log lines it must lead to.
struct FormCase {
  const char* what;
  const char* text;
  std::vector<int> ids;  // rows read, in order
  // Checked as "at least one such line or none", not as an exact number, unlike badRows.
  bool malformedError;
  // The default of 0 is asserted too, so a case that leaves it out claims that no row was dropped.
  int badRows = 0;  // rows dropped with a log line naming the row
};

TEST_F(ConfigReadTest, KeyedReadAcceptsTheWrapperFormAndRejectsMalformedTexts) {
  // An absent, null or empty Datas is a table without rows and no error, while a Datas of another
  // kind is malformed. Only direct elements of the outermost Datas are rows: in the nested case
  // the inner id 7 is passed over and only 1 is read. A bad row costs that row alone, but broken
  // JSON costs the whole table, including the good rows before the break.
  const FormCase cases[] = {
      {"plain wrapper", R"({"Datas":[{"id":1,"colorName":"#FF0000"},{"id":2}]})", {1, 2}, false},
      {"byte-order mark and a comment line first", "\xEF\xBB\xBF// colours\n{\"Datas\":[{\"id\":7}]}", {7}, false},
      {"wrapper without Datas", R"({"Other":1})", {}, false},
      {"empty Datas", R"({"Datas":[]})", {}, false},
      {"a row of the wrong kind is dropped, the rest read", R"({"Datas":[{"id":"x"},{"id":3}]})", {3}, false, 1},
      {"a whole-number real reads as an integer", R"({"Datas":[{"id":4.0}]})", {4}, false},
      {"no opening brace", "[1, 2, 3]", {}, true},
      {"not JSON after the brace", "{\"Datas\":[{\"id\":1}", {}, true},
      {"Datas is not a list", R"({"Datas":{"id":1}})", {}, true},
      {"Datas is null", R"({"Datas":null,"Other":[{"id":5}]})", {}, false},
      {"a later Datas replaces an earlier one", R"({"Datas":[{"id":1}],"Datas":[{"id":2},{"id":3}]})", {2, 3}, false},
      {"rows of other members are not rows", R"({"Other":[{"id":8}],"Datas":[{"id":9}],"More":{"Datas":[{"id":6}]}})",
       {9}, false},
      {"rows that are not objects are dropped", R"({"Datas":[1,{"id":2},[{"id":3}],null,"x",{"id":4}]})", {2, 4}, false,
       4},
      {"nested values in a row are read past", R"({"Datas":[{"x":{"Datas":[{"id":7}]},"id":1,"y":[[1],{}]}]})", {1},
       false},
      {"what follows the table is not read", R"({"Datas":[{"id":1}]} {"Datas":[{"id":2}]} not JSON)", {1}, false},
      {"a broken text logs no row", R"({"Datas":[{"id":"x"},{"id":2},)", {}, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    errors_.clear();
    Use({{"WaterColorConfig", c.text}});
    // A new table for each case, so no row of an earlier text can turn up in ids.
    ConfigTable<WaterColorConfig> table;
    ConfigRead::readConfigByEngineJson(table);
    std::vector<int> ids;
    table.ForEach([&](const WaterColorConfig& r) { ids.push_back(r.id); });
    EXPECT_EQ(ids, c.ids);
    // The text looked for means "format error"; the one on the next line means "row data not
    // valid".
    EXPECT_EQ(ErrorsWith("格式错误") > 0, c.malformedError) << AllErrors();
    EXPECT_EQ(ErrorsWith("行数据不合法"), c.badRows) << AllErrors();
    // The counters run on through the loop, so they are compared with each other and not with a
    // number. A malformed text must still close the load it opened.
    EXPECT_EQ(ConfigRead::loadStartCount, ConfigRead::loadEndCount);
  }
}

TEST_F(ConfigReadTest, DuplicateKeyKeepsTheFirstRowAndNamesTableAndKey) {
  Use({{"WaterColorConfig",
        R"({"Datas":[{"id":3,"colorName":"#111111"},{"id":3,"colorName":"#222222"},{"id":4}]})"}});
  // Three rows go in and two stay. The colours of the two rows with id 3 differ, so the surviving
  // colour tells which one was kept.
  ConfigTable<WaterColorConfig> table;
  ConfigRead::readConfigByEngineJson(table);
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table.Find(3)->colorName, "#111111");
  EXPECT_EQ(ErrorsWith("表[WaterColorConfig]中有相同键(3)"), 1) << AllErrors();
}

TEST_F(ConfigReadTest, MissingTableLogsAndLeavesTheDictionaryAsItWas) {
  Use({});
  ConfigTable<WaterColorConfig> table;
  // A row put in by hand before the read. If the read cleared the table before finding that the
  // text is missing, row 9 would be gone.
  WaterColorConfig kept;
  kept.id = 9;
  table.Add(kept);
  ConfigRead::readConfigByEngineJson(table);
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_EQ(ErrorsWith("配置文件不存在WaterColorConfig"), 1);
  // One keyed read has been made so far, hence exactly 1 for both counters: a missing table also
  // ends the load it started.
  EXPECT_EQ(ConfigRead::loadStartCount, 1);
  EXPECT_EQ(ConfigRead::loadEndCount, 1);
  // A missing single record gives a null pointer, not a record filled with defaults, so callers
  // can tell the two apart.
  EXPECT_EQ(ConfigRead::readConfigVByEngineJson<SettingConfig>(), nullptr);
  EXPECT_EQ(ErrorsWith("配置文件不存在SettingConfig"), 1);
  // The list read of the framework's own tables stays silent.
  errors_.clear();
  // nullopt means the table is not there; a table that is there without rows would give an empty
  // list. The lines logged above were cleared first, so the check for silence covers this call
  // alone.
  EXPECT_FALSE(ConfigRead::ReadConfigList<WaterColorConfig>("AudioConfig").has_value());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ConfigReadTest, WithoutABundleTheReadIsLoggedAndFindsNothing) {
  // Use is not called here, so ConfigRead has no source at all, which is logged differently from a
  // source that lacks the table.
  ConfigTable<WaterColorConfig> table;
  ConfigRead::readConfigByEngineJson(table);
  EXPECT_EQ(ErrorsWith("ResourcesInfo为NULL"), 1);
  EXPECT_TRUE(table.Empty());
}

TEST_F(ConfigReadTest, SingleRecordFormReadsABareObjectWhole) {
  // There is no Datas wrapper in this form: the outer object is itself the record. A leading
  // byte-order mark is skipped here as well.
  Use({{"SettingConfig", "\xEF\xBB\xBF{\"TopShowLevelNum\":3,\"cirStartLevel\":201,\"CardScaleIniV\":1,"
                          "\"treasureRewardRam\":[{\"datas\":[0,1,2,50]}],\"onlineRewards\":[\"0_50\"]}"}});
  auto s = ConfigRead::readConfigVByEngineJson<SettingConfig>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->TopShowLevelNum, 3);
  EXPECT_EQ(s->cirStartLevel, 201);
  EXPECT_DOUBLE_EQ(s->CardScaleIniV, 1.0);  // an integer reads into the one real field
  ASSERT_EQ(s->treasureRewardRam.size(), 1u);
  EXPECT_EQ(s->treasureRewardRam[0].datas, (std::vector<int>{0, 1, 2, 50}));
  EXPECT_EQ(s->onlineRewards, (std::vector<std::string>{"0_50"}));
  EXPECT_EQ(s->perFlowWaterT, 0);  // missing field keeps its default
  EXPECT_TRUE(s->bgColorAdjustV.empty());
}

TEST_F(ConfigReadTest, ListReadFollowsTheWrapperSwitch) {
  // One text serves both settings of the switch. With it off, reading starts at the '[' and the
  // object in front is passed over, giving two rows; with it on, reading starts at the '{' and
  // ends with that object.
  const char* text = R"({"note":"x"} [{"mag":3,"magName":"K"},{"mag":6,"magName":"M"}])";
  Use({{"LargeNumConfig", text}});
  ConfigRead::IsUserJsonUtility = false;
  auto list = ConfigRead::ReadConfigList<LargeNumConfig>("LargeNumConfig");
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].magName, "M");
  ConfigRead::IsUserJsonUtility = true;  // now the '{' object is the wrapper, and it has no Datas
  auto wrapped = ConfigRead::ReadConfigList<LargeNumConfig>("LargeNumConfig");
  // The table was found, so the result holds a value, only with no rows in it.
  ASSERT_TRUE(wrapped.has_value());
  EXPECT_TRUE(wrapped->empty());
}

TEST_F(ConfigReadTest, ListOfIntegerArraysReadsItsDatas) {
  Use({{"NormalAwardConfig",
        R"({"Datas":[{"AwardID":1,"FreeAwards":[{"datas":[0,10,20,40]},{"datas":[3,1,1]}],"BestAward":[0,300,300,0],"BestTime":1}]})"}});
  // FreeAwards is a list of objects that each wrap one integer list in datas, while BestAward is a
  // plain integer list. ADAwards is not in the text and so stays empty.
  ConfigTable<NormalAwardConfig> table;
  ConfigRead::readConfigByEngineJson(table);
  const NormalAwardConfig* row = table.Find(1);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->FreeAwards.size(), 2u);
  EXPECT_EQ(row->FreeAwards[1].datas, (std::vector<int>{3, 1, 1}));
  EXPECT_TRUE(row->ADAwards.empty());
}

// In {"id":"a1","v":1}^ the text between the first colon and the first comma after it is "a1";
// without its quotes it becomes the key, and everything before the caret is the value, unchanged.
TEST_F(ConfigReadTest, CaretRecordsAreKeyedByTheTextBetweenFirstColonAndComma) {
  struct Case {
    const char* what;
    const char* text;
    std::map<std::string, std::string> records;
    // Number of records logged as having no usable key. A last record without its caret is not
    // among them: it is dropped without a line.
    int invalid;
  };
  const Case cases[] = {
      {"two terminated records", R"({"id":"a1","v":1}^{"id":"b2","v":2}^)",
       {{"a1", R"({"id":"a1","v":1})"}, {"b2", R"({"id":"b2","v":2})"}}, 0},
      {"an empty key is rejected", R"({"id":,"v":1}^{"id":"c","v":3}^)", {{"c", R"({"id":"c","v":3})"}}, 1},
      {"the last record needs its caret", R"({"id":"a","v":1}^{"id":"lost","v":2})", {{"a", R"({"id":"a","v":1})"}}, 0},
      {"no comma after the colon", R"({"id":"a"}^)", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    errors_.clear();
    Use({{"Records", c.text}});
    auto records = ConfigRead::readConfigB("Records");
    // A text whose records were all rejected still gives a map, an empty one, because the table
    // itself was found.
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(*records, c.records);
    EXPECT_EQ(ErrorsWith("配置文件Records 中数据["), c.invalid) << AllErrors();
  }
  // Checked once after the loop, so the loads with rejected records have to balance as well.
  EXPECT_EQ(ConfigRead::loadStartCount, ConfigRead::loadEndCount);
}

TEST_F(ConfigReadTest, ReloadClearsThenReadsAWholeTextArray) {
  // The text is a bare array with no wrapper. Row 9, added by hand, must be gone afterwards, which
  // sets a reload apart from a plain read that fails and leaves the table alone.
  Use({{"LargeNumConfig", R"([{"mag":3,"magName":"K"}])"}});
  ConfigTable<LargeNumConfig> table;
  LargeNumConfig old;
  old.mag = 9;
  table.Add(old);
  ConfigRead::ReloadConfig(table);
  EXPECT_FALSE(table.ContainsKey(9));
  EXPECT_TRUE(table.ContainsKey(3));
}

// Big tables are remembered by their text: the level table shipped under two
// names is parsed once, but a changed text or a bad row is never taken from
// the last read.
TEST_F(ConfigReadTest, ABigTableReadAgainGivesItsRowsAndAChangedTextIsReadAfresh) {
  // Builds rows 1 to the given number, each ending in a comma, so last must be a row text or the
  // list would end in a stray comma.
  auto bigTable = [](int rows, const std::string& last) {
    std::string text = R"({"Datas":[)";
    for (int id = 1; id <= rows; ++id) text += R"({"id":)" + std::to_string(id) + R"(,"colorName":"#102030"},)";
    return text + last + "]}";
  };
  // A missing result and one without rows both become an empty list, so a test has to check
  // separately that a value is there.
  auto ids = [](const std::optional<std::vector<WaterColorConfig>>& rows) {
    std::vector<int> out;
    if (rows)
      for (const auto& r : *rows) out.push_back(r.id);
    return out;
  };
  const std::string text = bigTable(3000, R"({"id":9001,"colorName":"#FFFFFF"})");
  // The 3000 rows come to about 100,000 characters, well above the 65,536 this test needs for its
  // text to count as big.
  ASSERT_GE(text.size(), 64u * 1024u);
  const auto first = ConfigRead::RowsOf<WaterColorConfig>(text, '{', "LevelConfig");
  // Same text under a different table name, so a match has to be made on the text.
  const auto again = ConfigRead::RowsOf<WaterColorConfig>(text, '{', "LevelDConfig");
  ASSERT_TRUE(first && again);
  EXPECT_EQ(ids(first), ids(again));
  EXPECT_EQ(again->back().colorName, "#FFFFFF");

  // Only the last row differs from the first text. Comparing just the beginning of the two texts
  // would wrongly return the old rows, ending in 9001.
  const auto changed = ConfigRead::RowsOf<WaterColorConfig>(bigTable(3000, R"({"id":9002})"), '{', "LevelDConfig");
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->back().id, 9002);

  const std::string badRow = bigTable(3000, R"({"id":"x"})");
  // Both reads must drop the last row and log it. Rows remembered from the first read would come
  // back without the log line, and the second pass would find no error.
  for (int read = 1; read <= 2; ++read) {
    errors_.clear();
    EXPECT_EQ(ids(ConfigRead::RowsOf<WaterColorConfig>(badRow, '{', "LevelDConfig")).size(), 3000u);
    EXPECT_EQ(errors_.size(), 1u) << "read " << read << ": " << AllErrors();
  }
}

// A table whose text at the time of the read may differ from the text a worker parsed earlier. The
// three counts are exact, so a line logged by both the worker and the read would show as 2.
struct AheadCase {
  const char* what;
  std::optional<std::string> ahead;   // text the worker read (nullopt: it read nothing)
  std::optional<std::string> source;  // text the read finds in its turn (nullopt: missing)
  std::vector<int> ids;
  std::string colour;  // of the last row
  int malformed = 0, badRows = 0, missing = 0;
};

TEST_F(ConfigReadTest, TablesReadAheadCountOnlyForTheTextReadInTheirTurn) {
  const std::string shipped = R"({"Datas":[{"id":1,"colorName":"#FF0000"},{"id":2,"colorName":"#00FF00"}]})";
  const std::string patched = R"({"Datas":[{"id":1,"colorName":"#FF0000"},{"id":3,"colorName":"#0000FF"}]})";
  const std::string badRow = R"({"Datas":[{"id":"x"},{"id":4,"colorName":"#444444"}]})";
  // In the patch case the worker keeps rows 1 and 2 of the shipped text, but the source then holds
  // the patched text, so the read must yield 1 and 3. Rows read ahead count only if their text
  // equals the one found now.
  const AheadCase cases[] = {
      {"the same text", shipped, shipped, {1, 2}, "#00FF00"},
      {"the bundle changed since (a patch)", shipped, patched, {1, 3}, "#0000FF"},
      {"only the bundle has the table", std::nullopt, shipped, {1, 2}, "#00FF00"},
      {"a bad row is dropped and logged once, by the read", badRow, badRow, {4}, "#444444", 0, 1},
      {"a malformed text is logged once, by the read", "{\"Datas\":[", "{\"Datas\":[", {}, "", 1},
      {"the table is gone from the bundle", shipped, std::nullopt, {}, "", 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    errors_.clear();
    // The text is copied into the callable, so the worker does not depend on the loop variable.
    ConfigRead::ReadAhead([text = c.ahead](ConfigRead::Ahead& ahead) {
      if (text) ahead.Keep<WaterColorConfig>("WaterColorConfig", '{', *text);
    });
    // Installed after ReadAhead, so the source can differ from what the worker was given.
    Use({{"WaterColorConfig", c.source}});
    ConfigTable<WaterColorConfig> table;
    ConfigRead::readConfigByEngineJson(table);
    std::vector<int> ids;
    std::string colour;
    table.ForEach([&](const WaterColorConfig& r) {
      ids.push_back(r.id);
      colour = r.colorName;
    });
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(colour, c.colour);
    EXPECT_EQ(ErrorsWith("格式错误"), c.malformed) << AllErrors();
    EXPECT_EQ(ErrorsWith("行数据不合法"), c.badRows) << AllErrors();
    EXPECT_EQ(ErrorsWith("配置文件不存在"), c.missing) << AllErrors();
  }
}

TEST_F(ConfigReadTest, TablesReadAheadSurviveAFailingWorkerAndAnotherRowType) {
  const std::string text = R"({"Datas":[{"id":5,"colorName":"#555555"}]})";
  // Rows of another type kept under the table's name are not this table's rows.
  ConfigRead::ReadAhead([text](ConfigRead::Ahead& ahead) {
    ahead.Keep<LargeNumConfig>("WaterColorConfig", '{', R"({"Datas":[{"mag":3,"magName":"K"}]})");
    // Thrown after a table was kept. The exception must stay with the worker: the read below
    // neither fails nor logs anything, and parses the text itself.
    throw std::runtime_error("worker gave up");
  });
  Use({{"WaterColorConfig", text}});
  ConfigTable<WaterColorConfig> table;
  ConfigRead::readConfigByEngineJson(table);
  ASSERT_EQ(table.Count(), 1u);
  EXPECT_EQ(table.Find(5)->colorName, "#555555");
  // The same again without the exception, so that here the row type alone has to keep the wrong
  // rows out.
  ConfigRead::ReadAhead([text](ConfigRead::Ahead& ahead) {
    ahead.Keep<LargeNumConfig>("WaterColorConfig", '{', R"({"Datas":[{"mag":3,"magName":"K"}]})");
  });
  ConfigTable<WaterColorConfig> again;
  ConfigRead::readConfigByEngineJson(again);
  ASSERT_EQ(again.Count(), 1u);
  EXPECT_EQ(again.Find(5)->colorName, "#555555");
  EXPECT_TRUE(errors_.empty()) << AllErrors();
}

TEST_F(ConfigReadTest, TablesOfOneNameReadAheadFromSeveralTextsGoEachToItsOwnRead) {
  const std::string a = R"({"Datas":[{"id":1,"colorName":"#AAAAAA"}]})";
  const std::string b = R"({"Datas":[{"id":2,"colorName":"#BBBBBB"}]})";
  ConfigRead::ReadAhead([&](ConfigRead::Ahead& ahead) {
    ahead.Keep<WaterColorConfig>("WaterColorConfig", '{', a);
    ahead.Keep<WaterColorConfig>("WaterColorConfig", '{', b);
  });
  // Asks in another order than the tables were kept, so taking the first one of that name would
  // give row 1 for b. The last pass wants b again after an earlier pass has already had it.
  for (const auto& [text, id] : {std::pair{b, 2}, std::pair{a, 1}, std::pair{b, 2}}) {
    const auto rows = ConfigRead::RowsOf<WaterColorConfig>(text, '{', "WaterColorConfig");
    ASSERT_TRUE(rows && rows->size() == 1u);
    EXPECT_EQ(rows->front().id, id);
  }
}

// A big table parsed ahead in pieces gives the rows, in order, that a whole
// parse gives; a text of any other shape is parsed whole, as before.
TEST_F(ConfigReadTest, ATableReadAheadInPiecesGivesTheRowsOfAWholeRead) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t pieces;  // what the split makes (0: the text is read whole)
    std::vector<int> ids;
  };
  // The colour holds an escaped quote followed by ],{ and another escaped quote. A split that did
  // not follow strings and escapes would cut the row in the middle of its name.
  const std::string row3 = R"({"id":3,"colorName":"a \"],{\" b"})";
  // With at most 4 pieces, three rows give 3 and nine rows give 4. A single row is not split, nor
  // is a text with another key first, a second Datas, a stray comma or a missing end; those go
  // through the whole read, which decides whether they are valid. A bad row does not prevent
  // splitting: it is dropped later, when its piece is parsed.
  const Case cases[] = {
      {"rows", R"({"Datas":[{"id":1,"colorName":"#1"},{"id":2,"colorName":"#2"},)" + row3 + "]}", 3, {1, 2, 3}},
      {"spaces and a nested array", "\xEF\xBB\xBF { \"Datas\" :\n[ {\"id\":1,\"x\":[[1,2],{\"y\":\"]\"}]} ,\n"
                                    "{\"id\":2} ] }\n", 2, {1, 2}},
      {"more rows than pieces", [] {
         std::string t = R"({"Datas":[)";
         for (int id = 1; id <= 9; ++id) t += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + "}";
         return t + "]}";
       }(), 4, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"one row", R"({"Datas":[{"id":1}]})", 0, {1}},
      {"another key first", R"({"Name":"x","Datas":[{"id":1},{"id":2}]})", 0, {1, 2}},
      {"a later Datas replaces the first", R"({"Datas":[{"id":1},{"id":2}],"Datas":[{"id":7}]})", 0, {7}},
      {"a trailing comma", R"({"Datas":[{"id":1},{"id":2},]})", 0, {}},
      {"an empty row", R"({"Datas":[{"id":1},,{"id":2}]})", 0, {}},
      {"a cut text", R"({"Datas":[{"id":1},{"id":2})", 0, {}},
      {"a bad row", R"({"Datas":[{"id":1},{"id":"x"},{"id":3}]})", 3, {1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ConfigRead::Ahead::SplitRows(c.text, 4).size(), c.pieces);
    errors_.clear();
    ConfigRead::ReadAhead([&](ConfigRead::Ahead& ahead) { ahead.KeepInParts<WaterColorConfig>("WaterColorConfig", c.text, 4); });
    Use({{"WaterColorConfig", c.text}});
    ConfigTable<WaterColorConfig> table;
    ConfigRead::readConfigByEngineJson(table);
    // The lines without their clock stamps.
    auto lines = [&] {
      std::vector<std::string> out;
      // Cuts up to and including the first ']'. If a line has none, npos + 1 wraps to 0 and the
      // line stays whole.
      for (const auto& e : errors_) out.push_back(e.substr(e.find(']') + 1));
      return out;
    };
    // Taken before errors_ is cleared for the second read, as the two sets of lines are compared
    // at the end.
    const auto ahead = lines();
    std::vector<int> ids;
    table.ForEach([&](const WaterColorConfig& r) { ids.push_back(r.id); });
    EXPECT_EQ(ids, c.ids);
    // Picks out the case containing row3; the bad-row case also has 3 pieces but only 2 ids.
    if (c.pieces == 3 && c.ids.size() == 3) EXPECT_EQ(table.Find(3)->colorName, "a \"],{\" b");
    // The very lines a read with nothing ahead logs.
    errors_.clear();
    ConfigTable<WaterColorConfig> plain;
    ConfigRead::readConfigByEngineJson(plain);
    EXPECT_EQ(ahead, lines()) << AllErrors();
    EXPECT_EQ(plain.Count(), table.Count());
  }
}

TEST_F(ConfigReadTest, ATableReadAheadIsTakenWhileTheWorkerStillParsesTheRest) {
  const std::string a = R"({"Datas":[{"id":1,"colorName":"#AAAAAA"}]})";
  const std::string b = R"({"Datas":[{"id":2,"colorName":"#BBBBBB"}]})";
  std::promise<void> go;
  // Shared, because both the worker and the watchdog wait for the same signal.
  std::shared_future<void> goSeen = go.get_future().share();
  // Written by the watchdog thread and read by the test thread, hence atomic.
  std::atomic<bool> forced{false};
  ConfigRead::ReadAhead([&, goSeen](ConfigRead::Ahead& ahead) {
    ahead.Keep<WaterColorConfig>("WaterColorConfig", '{', a);
    // Holds the worker between the two tables: a is ready, b is not yet parsed, and the worker as
    // a whole is not finished.
    goSeen.wait();
    ahead.Keep<WaterColorConfig>("WaterColorConfig", '{', b);
  });
  // Should the read wait for the whole worker, this lets it go on, and the test fails.
  std::thread watchdog([&] {
    // In the good case the signal arrives within the five seconds and the watchdog leaves without
    // touching the promise.
    if (goSeen.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return;
    forced = true;
    go.set_value();
  });
  // The signal is given only after this read returns. A read that waited for the whole worker
  // would therefore wait for a worker that waits for it, until the watchdog steps in.
  const auto first = ConfigRead::RowsOf<WaterColorConfig>(a, '{', "WaterColorConfig");
  EXPECT_FALSE(forced) << "the read waited for tables it does not need";
  // A promise can be set only once and a second set_value throws, so it is skipped when the
  // watchdog has already done it.
  if (!forced) go.set_value();
  watchdog.join();
  const auto second = ConfigRead::RowsOf<WaterColorConfig>(b, '{', "WaterColorConfig");
  // Pairs of pointers, so the loop looks at the two results without copying their rows.
  for (const auto& [rows, id] : {std::pair{&first, 1}, std::pair{&second, 2}}) {
    ASSERT_TRUE(*rows && (*rows)->size() == 1u);
    EXPECT_EQ((*rows)->front().id, id);
  }
  EXPECT_TRUE(errors_.empty()) << AllErrors();
}

TEST_F(ConfigReadTest, ABigTableTakenAheadIsStillThereForItsSecondName) {
  std::string text = R"({"Datas":[)";
  for (int id = 1; id <= 3000; ++id) text += R"({"id":)" + std::to_string(id) + R"(,"colorName":"#102030"},)";
  // The closing row has no comma after it, which keeps the list valid and brings the count to
  // 3001.
  text += R"({"id":9001,"colorName":"#FFFFFF"}]})";
  ASSERT_GE(text.size(), 64u * 1024u);
  ConfigRead::ReadAhead([text](ConfigRead::Ahead& ahead) { ahead.Keep<WaterColorConfig>("WaterColorConfig", '{', text); });
  Use({{"WaterColorConfig", text}});
  ConfigTable<WaterColorConfig> table;
  ConfigRead::readConfigByEngineJson(table);
  EXPECT_EQ(table.Count(), 3001u);
  // The read above has already taken these rows for its table. Had it moved them out and left the
  // remembered entry empty, this second name would get fewer than 3001 rows.
  const auto again = ConfigRead::RowsOf<WaterColorConfig>(text, '{', "LevelDConfig");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->size(), 3001u);
  EXPECT_EQ(again->back().colorName, "#FFFFFF");
}

}  // namespace
}  // namespace foundation_test
