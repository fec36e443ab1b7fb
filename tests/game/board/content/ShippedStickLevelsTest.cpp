// The ball line's shipped levels: every row reads, has a way, and uses only
// colours that have a stick resource row and piece pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "game/board/core/CupItemData.h"
#include "game/board/core/LevelDataRecoder.h"
#include "game/board/core/SortArithmetic.h"
#include "tests/game/board/core/BoardTestHost.h"

namespace {

// Cuts off whatever stands before the first brace and parses the rest. A file that can't be opened
// is reported but doesn't stop here: its text is empty, so the caller gets an empty object. A
// lookup with a default then yields an empty list, while a lookup through at() throws.
nlohmann::json Read(const std::string& rel) {
  std::ifstream file(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/" + rel, std::ios::binary);
  EXPECT_TRUE(file) << rel;
  std::string all((std::istreambuf_iterator<char>(file)), {});
  const auto brace = all.find('{');
  if (brace == std::string::npos) return nlohmann::json::object();
  return nlohmann::json::parse(all.substr(brace));
}

TEST(ShippedStickLevels, EveryBallLevelHasAWayAndItsColoursHaveTheirLooks) {
  const auto rows = Read("LeveConfigData/Config/StickLevelConfig.bytes").value("Datas", nlohmann::json::array());
  ASSERT_GE(rows.size(), 100u);
  std::set<int> resources;
  const auto resTable = Read("data/config/StickResConfig.json");
  for (const auto& r : resTable.at("Datas")) {
    resources.insert(r.at("id").get<int>());
    // The list must have exactly two entries, and the second must not be 0.
    const auto live = r.at("isLiveChangeCom").get<std::vector<int>>();
    EXPECT_TRUE(live.size() == 2 && live[1] != 0) << "stick resource " << r.at("id") << ": a cap size or the live mark";
  }
  // The colour shift of the ball line turns colours over all resource rows: each needs its pictures.
  const auto required = Read("Art/Required.json").at("atlases").at("PickItem").get<std::vector<std::string>>();
  const std::set<std::string> pictures(required.begin(), required.end());
  for (int id : resources) {
    char plain[32], com[32];
    // The id is padded to two digits, so colour 3 looks for pickItem03 and pickItemCom03, and
    // colour 12 for pickItem12.
    std::snprintf(plain, sizeof plain, "pickItem%02d", id);
    std::snprintf(com, sizeof com, "pickItemCom%02d", id);
    EXPECT_TRUE(pictures.count(plain) && pictures.count(com)) << "colour " << id;
    EXPECT_TRUE(std::filesystem::exists(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/Art/Atlases/PickItem/" + plain + ".svg"));
  }
  boardtest::LogCapture log;
  int expectedId = 1;
  for (const auto& row : rows) {
    const int id = row.at("id").get<int>();
    SCOPED_TRACE("ball level " + std::to_string(id));
    // Ids must run 1, 2, 3 and so on in file order, so a gap, a duplicate or a swapped row stops
    // the test at that row.
    ASSERT_EQ(id, expectedId++);
    const auto waters = row.at("waters").get<std::vector<std::string>>();
    const int capacity = row.at("cupWaterNum").get<int>();
    int sticks = 0;
    for (int perRow : row.at("cups").get<std::vector<int>>()) sticks += perRow;
    ASSERT_EQ(sticks, static_cast<int>(waters.size()));
    boardtest::FakeHost host;
    host.capacity = capacity;
    Tolvane::LevelDataRecoder record(&host);
    for (std::size_t i = 0; i < waters.size(); ++i) {
      Tolvane::CupItemData stick;
      stick.index = static_cast<int>(i);
      stick.waterNum = capacity;
      stick.waterDates = waters[i];
      // Parses the text of this stick into the record under its index. The colour counts and the
      // solver's board below both come from there.
      stick.InitWaterInfo(record, {});
    }
    ASSERT_TRUE(log.lines.empty()) << log.lines.front();
    std::map<int, int> counts;
    for (const auto& s : record.curCupDatas())
      for (int c : s) counts[c]++;
    for (auto [colour, n] : counts) {
      ASSERT_TRUE(resources.count(colour)) << "colour " << colour << " has no stick resource row";
      // Pieces of a colour must fill whole sticks: with a capacity of 4, 8 pieces pass and 6 leave
      // 2 over.
      ASSERT_EQ(n % capacity, 0) << "colour " << colour;
    }
    Tolvane::CupDatas board;
    record.CopyLevelDatas(board);
    auto& solver = Tolvane::SortArithmetic::Instance();
    bool solved = false;
    solver.GetSolution(board, capacity, [&](Tolvane::IStep* step, bool s, int) { solved = s && step; }, false);
    // Runs the search to its end before the result is read. The callback writes to a local of this
    // loop pass, so the search must not be left pending when the pass ends.
    solver.ResumeUntilDone();
    ASSERT_TRUE(solved);
  }
}

}  // namespace
