/*
 * Loads the shipped tables and board layouts from the source tree and fails on data the board
 * can't play. Table rows come through one helper and are fed to the game's own classes: level
 * texts are parsed into a record whose copy goes to the solver, size rows drive a sizing system
 * over the level shapes in use, and guide boards replay their scripted pours on a record. Each
 * level and guide gets a fresh host and record, so no board carries over to the next. The layout
 * check works on raw text instead, because a parsed document no longer shows repeated keys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/board/core/CupItemData.h"
#include "game/board/core/CupSizeAdpatSystem.h"
#include "game/board/core/LevelDataRecoder.h"
#include "game/board/core/SortArithmetic.h"
#include "tests/game/board/core/BoardTestHost.h"

namespace {

constexpr int kMaxColour = 12;  // the water colour table must hold this many rows

// Reads a table the way the table reader does: from the first "{", the wrapper's Datas.
nlohmann::json ReadTable(const std::string& name) {
  const std::string path = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config/" + name + ".json";
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  const auto brace = all.find('{');
  EXPECT_NE(brace, std::string::npos) << path;
  // The expectation above doesn't end the function, and substr with npos would throw. The empty
  // array lets the caller's own size or content checks report the table.
  if (brace == std::string::npos) return nlohmann::json::array();
  auto json = nlohmann::json::parse(all.substr(brace));
  return json.value("Datas", nlohmann::json::array());
}

TEST(ShippedLevels, EveryLevelParsesAndHasAWay) {
  const auto rows = ReadTable("LevelConfig");
  ASSERT_GE(rows.size(), 1000u);
  // One capture spans all levels. The check after each board is loaded stops at the first level
  // that logged something, so a line can't be blamed on a later level.
  boardtest::LogCapture log;
  std::set<int> kinds;
  std::set<int> capacities;
  int expectedId = 1;
  for (const auto& row : rows) {
    const int id = row.at("id").get<int>();
    SCOPED_TRACE("level " + std::to_string(id));
    ASSERT_EQ(id, expectedId++) << "the normal line looks levels up by number";
    const auto cups = row.at("cups").get<std::vector<int>>();
    const auto waters = row.at("waters").get<std::vector<std::string>>();
    const int capacity = row.at("cupWaterNum").get<int>();
    // The row count is stored beside the list of rows and must agree with it: cups {5, 5} needs a
    // cpuLine of 2 and ten water texts.
    ASSERT_EQ(row.at("cpuLine").get<int>(), static_cast<int>(cups.size()));
    int tubes = 0;
    for (int perRow : cups) {
      ASSERT_GE(perRow, 2) << "a row holds at least two tubes";
      tubes += perRow;
    }
    ASSERT_EQ(tubes, static_cast<int>(waters.size()));
    ASSERT_TRUE(capacity == 4 || capacity == 5);
    // Collected over the whole table and judged after the loop, since no single level shows
    // whether every expected kind appears.
    kinds.insert(row.at("Difficult").get<int>());
    capacities.insert(capacity);

    boardtest::FakeHost host;
    host.capacity = capacity;
    Tolvane::LevelDataRecoder record(&host);
    // Once a "#" tube is seen, every later tube must parse to no layers. The texts "1/2", "#", "3"
    // would fail at the third tube.
    bool emptySeen = false;
    for (std::size_t i = 0; i < waters.size(); ++i) {
      Tolvane::CupItemData tube;
      tube.index = static_cast<int>(i);
      tube.waterNum = capacity;
      tube.waterDates = waters[i];
      tube.InitWaterInfo(record, {});
      // InitWaterInfo has just stored this tube in the record under its index, so the layers can
      // be read back at the same position.
      const auto& layers = record.curCupDatas()[i];
      ASSERT_LE(static_cast<int>(layers.size()), capacity);
      // The tail shuffle rotates the filled tubes and keeps "#" tubes last.
      if (waters[i] == "#") emptySeen = true;
      ASSERT_FALSE(emptySeen && !layers.empty()) << "empty tubes stand last";
    }
    ASSERT_TRUE(log.lines.empty()) << log.lines.front();
    std::map<int, int> counts;
    for (const auto& tube : record.curCupDatas())
      for (int c : tube) counts[c]++;
    for (auto [colour, n] : counts) {
      ASSERT_TRUE(colour >= 1 && colour <= kMaxColour) << colour;
      // Each colour must fill whole tubes: with a capacity of 5, 10 layers pass and 8 leave 3
      // over.
      ASSERT_EQ(n % capacity, 0) << "colour " << colour;
    }
    // The completion flag is worked out here from the loaded board, so it has to be refreshed
    // before it is read.
    record.RefreshLevelCom();
    ASSERT_FALSE(record.levelCom()) << "a level starts unsolved";

    Tolvane::CupDatas board;
    record.CopyLevelDatas(board);
    auto& solver = Tolvane::SortArithmetic::Instance();
    bool solved = false;
    // The level counts as solved when the last report says so and also carries a first step. A
    // success without a step leaves the flag false.
    solver.GetSolution(board, capacity, [&](Tolvane::IStep* step, bool s, int) { solved = s && step; }, false);
    // Drives the search to its end within this pass, because the callback refers to a local and
    // the next level uses the same solver instance.
    solver.ResumeUntilDone();
    ASSERT_TRUE(solved);
  }
  // Difficult is the level's DiffType, shown as the home's badge: most levels are ordinary.
  EXPECT_TRUE(kinds.count(0)) << "ordinary levels are 0";
  EXPECT_TRUE(kinds.count(1)) << "hard levels are marked";
  EXPECT_TRUE(kinds.count(3)) << "hidden-layer levels are marked";
  for (int k : kinds) EXPECT_TRUE(k >= 0 && k <= 8) << "not a difficulty type: " << k;
  EXPECT_TRUE(capacities.count(5)) << "taller tubes appear";
}

TEST(ShippedLevels, TubeSizesFitEveryLevelShape) {
  const auto sizes = ReadTable("CupSizeVConfig");
  ASSERT_FALSE(sizes.empty());
  const auto levels = ReadTable("LevelConfig");
  // Pairs of row count and widest row. Levels with the same pair collapse into one entry, so each
  // size row is measured once per distinct shape: cups {4, 5, 5} gives {3, 5}.
  std::set<std::pair<int, int>> shapes;
  for (const auto& row : levels) {
    const auto cups = row.at("cups").get<std::vector<int>>();
    shapes.insert({static_cast<int>(cups.size()), *std::max_element(cups.begin(), cups.end())});
  }
  std::set<int> effects;
  // Gathered before the size rows are walked, because each of them looks its completion effect up
  // in this set.
  for (const auto& row : ReadTable("EffectConfig")) effects.insert(row.at("id").get<int>());
  std::set<int> ids;
  for (const auto& row : sizes) {
    // A completed tube plays its skin's effect: an id the effect table lacks shows nothing.
    EXPECT_TRUE(effects.count(row.value("comEffID", 0))) << "size row " << row.at("id") << " completion effect";
    Tolvane::CupSizeSkin skin;
    skin.id = row.at("id").get<int>();
    // insert reports false in second when the id is already there, which is how a duplicate row
    // shows.
    ASSERT_TRUE(ids.insert(skin.id).second) << "duplicate size row " << skin.id;
    skin.topGap = row.at("topGap");
    skin.bottomGap = row.at("bottomGap");
    skin.horMinGap = row.at("horMinGap");
    skin.tapBotomGap = row.at("tapBotomGap");
    skin.leftTopGap = row.at("leftTopGap");
    skin.rightTopGap = row.at("rightTopGap");
    skin.capTopDisGap = row.at("capTopDisGap");
    skin.capTopEmpGap = row.at("capTopEmpGap");
    skin.capW = row.at("capW");
    skin.capH = row.at("capH");
    skin.pushLineW = row.at("pushLineW");
    skin.capInitPos = row.at("capInitPos");
    skin.sideSpace = row.at("sideSpace");
    for (const auto& pair : row.at("cupOffsetSp")) {
      const auto datas = pair.at("datas").get<std::vector<int>>();
      ASSERT_EQ(datas.size(), 2u);
      // The first number divides the second when the gap is worked out: {10, 5} means half a tube
      // width. It must therefore be above zero.
      ASSERT_GT(datas[0], 0);
      skin.cupOffsetSp.emplace_back(datas[0], datas[1]);
    }
    ASSERT_FALSE(skin.cupOffsetSp.empty());
    skin.fourWaterAngle = row.at("fourWaterAngle").get<std::vector<int>>();
    skin.fifWaterAngle = row.at("fifWaterAngle").get<std::vector<int>>();
    // The tilt is looked up by layer count, starting at 0. Four layers need entries 0 to 4 and
    // five layers need 0 to 5, hence the minimum sizes of 5 and 6.
    ASSERT_GE(skin.fourWaterAngle.size(), 5u) << "a tilt per poured layer of a four-layer tube";
    ASSERT_GE(skin.fifWaterAngle.size(), 6u);
    // These fields aren't copied into the skin built here, so only their presence in the row is
    // tested.
    for (const char* field : {"capLayoutLevel", "isHaveSoftCap", "waveEffABPath", "comEffID"}) {
      ASSERT_TRUE(row.contains(field)) << field;
    }
    Tolvane::CupSizeAdpatSystem sizing([&] { return std::optional<Tolvane::CupSizeSkin>(skin); }, 0.2f);
    for (auto [rowCount, widest] : shapes) {
      // The shape must be set before the size call below, which uses the row count and the widest
      // row to decide the tube's measures.
      sizing.SetLevelShape(rowCount, widest);
      for (int capacity : {4, 5}) {
        sizing.SetLevelCapacity(capacity);
        // A portrait window's cup area, one row of it per tube row.
        sizing.SetCurCupSizeV(1400.0f / static_cast<float>(rowCount), 1080.0f, 0);
        EXPECT_GT(sizing.CurPerWaterH(), 10.0f) << skin.id << " rows " << rowCount;
        // The space per tube includes the gap beside it. With 6 tubes in the widest row it may be
        // at most 180 units.
        EXPECT_LE(sizing.CupRankSpaceW() * static_cast<float>(widest), 1080.0f) << skin.id << " widest " << widest;
        EXPECT_TRUE(std::isfinite(sizing.CupH()));
      }
    }
  }
}

// The animated guide boards: each scripted pour must be one the board allows
// (the tap guide's under the tap rule, from the source's bottom).
TEST(ShippedLevels, GuideBoardsReplayTheirSteps) {
  const auto rows = ReadTable("AnimaGuideConfig");
  ASSERT_EQ(rows.size(), 4u) << "one board per guide kind: tap, triple speed, quick pass, completion preview";
  for (const auto& row : rows) {
    const int id = row.at("GuideID").get<int>();
    SCOPED_TRACE("guide " + std::to_string(id));
    const int capacity = row.at("waterNum").get<int>();
    const auto waters = row.at("cupDatas").get<std::vector<std::string>>();
    const auto lines = row.at("cupLines").get<std::vector<int>>();
    int tubes = 0;
    for (int n : lines) tubes += n;
    ASSERT_EQ(tubes, static_cast<int>(waters.size()));
    boardtest::FakeHost host;
    host.capacity = capacity;
    Tolvane::LevelDataRecoder record(&host);
    for (std::size_t i = 0; i < waters.size(); ++i) {
      Tolvane::CupItemData tube;
      tube.index = static_cast<int>(i);
      tube.waterDates = waters[i];
      tube.InitWaterInfo(record, {});
    }
    // Guide 1 pours from the bottom of the source. The flag has to reach both the lookup of the
    // run and the pour itself, or the check and the move would take different layers.
    const bool tapGuide = id == 1;
    for (const auto& text : row.at("stepDatas").get<std::vector<std::string>>()) {
      int from = 0, to = 0, colour = 0, num = 0;
      // A step reads source, target, colour and layer count: "0_2_4_1" pours one layer of colour 4
      // from tube 0 to tube 2. A text with fewer than four numbers fails.
      ASSERT_EQ(std::sscanf(text.c_str(), "%d_%d_%d_%d", &from, &to, &colour, &num), 4) << text;
      ASSERT_LT(std::max(from, to), static_cast<int>(waters.size()));
      std::vector<int> run;
      ASSERT_EQ(record.GetPareOperateColorID(from, !tapGuide, &run), colour) << text;
      // A step may take fewer layers than the run offers but not more: a run of two allows a num
      // of 1 or 2.
      ASSERT_GE(static_cast<int>(run.size()), num) << text;
      // Looked up again for each step and checked before the pour, while it still shows the target
      // as the step finds it.
      const auto& target = record.curCupDatas()[static_cast<std::size_t>(to)];
      ASSERT_LE(static_cast<int>(target.size()) + num, capacity) << text;
      ASSERT_TRUE(target.empty() || target.back() == colour) << text;
      // Carries the step out on the record, so the next step is judged against the board this one
      // leaves behind.
      record.PushWater(from, to, num, colour, tapGuide ? 1 : 0);
    }
    record.RefreshLevelCom();
    if (id == 2 || id == 4) {
      EXPECT_TRUE(record.levelCom()) << "the speed and completion demos end on a finished board";
    }
  }
}

}  // namespace

namespace {

// Counts the keys that an object of a JSON text names twice: the template
// reader keeps the last one and drops the rest without a word.
struct RepeatedKeys : nlohmann::json_sax<nlohmann::json> {
  // A stack with one key set per object still open. The last set belongs to the innermost object.
  std::vector<std::set<std::string>> open;
  std::vector<std::string> repeated;
  // A true result tells the parser to go on. Values don't matter here, so the value handlers do
  // nothing else.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    open.emplace_back();
    return true;
  }
  // Compares a key only with those of its own object. {"a":1,"a":2} repeats "a", while
  // {"a":1,"b":{"a":2}} doesn't, because the inner object has its own set.
  bool key(string_t& k) override {
    if (!open.back().insert(k).second) repeated.push_back(k);
    return true;
  }
  bool end_object() override {
    // Brings the parent's set back, so keys that follow a nested object are still compared with
    // those before it.
    open.pop_back();
    return true;
  }
  // Arrays need no set of their own, since objects inside them each open one.
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Ends the parse with a false result, so malformed text fails the test instead of passing as
  // free of repeats.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

}  // namespace

// The board's layouts name each key once per object, so no component or
// child of a tube, stick or piece is lost when they are read.
TEST(ShippedLayouts, BoardLayoutsNameEachKeyOnce) {
  for (const char* name : {"cupitem", "LipStickCupItem", "StickItem", "PickItem", "PickComItem", "MainFunPropItem"}) {
    const std::string path = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/UI/MainMenu/items/" + name + ".prefab.json";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();
    RepeatedKeys keys;
    // The handler gets each key as it is met in the text. Building a document first would already
    // have merged the repeats.
    ASSERT_TRUE(nlohmann::json::sax_parse(text.str(), &keys)) << path;
    EXPECT_TRUE(keys.repeated.empty()) << name << " repeats " << (keys.repeated.empty() ? "" : keys.repeated.front());
  }
}
