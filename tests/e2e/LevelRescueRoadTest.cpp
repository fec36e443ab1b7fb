// The level's rescue screens and booster buttons, reached in the running game
// by taps on a player's data folder written at a given level and coin count:
// a board poured into a dead end opens the dead-end pop-up (look again,
// restart), spending every move opens the revive offer (paid with coins,
// refused without them, given up into the failure screen), each booster's
// button appears at its unlock level, and a booster with none left plays a
// video that grants one. Each path writes its screenshot beside its log.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include "HostProcess.h"
#include "game/level/LevelData.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"

namespace {

namespace fs = std::filesystem;
using e2e::ExpectInOrder;
using e2e::Quote;
using e2e::Slurp;

enum class Lang { Chinese, English };

struct RescuePath {
  std::string name;
  int level = 1;
  std::vector<std::string> waters;                           // the level's tubes the taps were written for
  int coins = 0;
  Lang lang = Lang::Chinese;
  int width = 720;                                           // the screen is width x width*16/9
  std::string script;                                        // tests/e2e/input, 720x1280 taps
  int frames = 0;
  std::vector<std::pair<std::string, std::string>> records;  // saved record key, its text
  std::vector<std::string> lines;                            // log lines, in order
  std::vector<std::string> absent;                           // log lines that must not appear
  int coinsAfter = -1;                                       // the saved coin count after the run
  std::pair<std::string, std::string> savedAfter;            // a saved record holds this text
  std::pair<std::string, std::string> savedAlso;             // and another one (or the same) this
  bool quickPassGuideDone = true;                            // from level 4 on
  int flow = 0;                                              // --flow, 0: the desktop's own
  std::vector<std::string> reports;                          // report-log entries, in order
};

std::ostream& operator<<(std::ostream& os, const RescuePath& p) { return os << p.name; }

using e2e::ReadRecord;
using e2e::SavedRecordPath;
using e2e::WriteRecord;

// The input script with its taps moved to a screen of the given width.
fs::path ScaledScript(const std::string& script, int width, const fs::path& dir) {
  const fs::path out = dir / "input.txt";
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/tests/e2e/input/" + script);
  std::ofstream o(out);
  const double k = width / 720.0;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string frame, verb;
    int x = 0, y = 0;
    if (line.empty() || line[0] == '#' || !(words >> frame >> verb >> x >> y) || verb != "tap") {
      o << line << "\n";
      continue;
    }
    o << frame << " tap " << std::lround(x * k) << " " << std::lround(y * k) << "\n";
  }
  return out;
}

class LevelRescueRoad : public ::testing::TestWithParam<RescuePath> {
 protected:
  void SetUp() override { dir = e2e::FreshDir("level-rescue-road/" + GetParam().name); }

  // A player who has played up to the level and holds the coins.
  void WritePlayer(const RescuePath& p) {
    Tolvane::LevelData level = Tolvane::LevelData::Fresh(p.coins);
    level.curleveIndex = p.level;
    level.curMaxLevelIndex = p.level;
    level.isFirstEnterGame = false;
    // Past the quick-pass unlock level (4) its announcement and guide were seen.
    if (p.level >= 4) {
      level.isAlreadyUnlockPassLv = true;
      level.isFirstUnlockQucikPass = false;
      level.isComQucikPassGuide = p.quickPassGuideDone;
    }
    WriteRecord(dir / "data", "LevelManager", level.ToJson());
    // Past the triple-speed level the player has seen its announcement too.
    if (p.level >= 6)
      WriteRecord(dir / "data", "ThreeRatioUIManager",
                  R"({"curTimeCount":0,"lastTimeSpan":0,"isUnlock":true,"curRatio":1})");
    for (const auto& [key, text] : p.records) WriteRecord(dir / "data", key, text);
    if (p.lang == Lang::English) std::ofstream(dir / "data/PlayerPrefs.json") << R"({"ELangType": 2})";
  }

  std::string Run(const RescuePath& p) {
    const fs::path o = dir / "out.txt";
    const std::string flow = p.flow ? " --flow " + std::to_string(p.flow) : "";
    const std::string cmd = Quote(TOLVANE_EXE) + " --headless --seed 1" + flow + " --frames " + std::to_string(p.frames) +
                            " --window " + std::to_string(p.width) + "x" + std::to_string(p.width * 16 / 9) +
                            " --data-dir " + Quote((dir / "data").string()) + " --input " +
                            Quote(ScaledScript(p.script, p.width, dir).string()) + " --screenshot " +
                            Quote((dir / (p.name + ".png")).string()) + " >" + Quote(o.string()) +
                            " 2>&1 </dev/null";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(o);
    return Slurp(o);
  }

  fs::path dir;
};

// The tubes and the moves of a shipped level of the normal line.
std::pair<std::vector<std::string>, int> ShippedLevel(int id) {
  const std::string file = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config/LevelConfig.json";
  auto table = nlohmann::json::parse(Slurp(file), nullptr, false);
  if (table.is_discarded()) return {};
  for (const auto& row : table["Datas"])
    if (row["id"].get<int>() == id)
      return {row["waters"].get<std::vector<std::string>>(),
              row["greatStepNum"].get<int>() + row["comStepNum"].get<int>()};
  return {};
}

TEST_P(LevelRescueRoad, TapsReachTheScreen) {
  const RescuePath& p = GetParam();
  if (!p.waters.empty()) {
    const auto [waters, moves] = ShippedLevel(p.level);
    ASSERT_EQ(waters, p.waters) << "the taps of " << p.script << " were written for this level " << p.level;
    ASSERT_EQ(moves, 26) << "the out-of-moves scripts pour exactly 26 times";
  }
  WritePlayer(p);
  const std::string log = Run(p);
  ExpectInOrder(log, p.lines);
  for (const auto& line : p.absent) EXPECT_EQ(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(log.find("未找到UI类型"), std::string::npos) << log;
  EXPECT_EQ(log.find("is not installed"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(dir / (p.name + ".png")));
  if (p.coinsAfter >= 0) {
    auto saved = nlohmann::json::parse(ReadRecord(dir / "data", "LevelManager"), nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
    EXPECT_EQ(saved["coinNum"].get<int>(), p.coinsAfter);
  }
  if (!p.reports.empty()) ExpectInOrder(Slurp((dir / "data/desktop-reports.jsonl").string()), p.reports);
  for (const auto& [key, want] : {p.savedAfter, p.savedAlso}) {
    if (key.empty()) continue;
    const std::string text = ReadRecord(dir / "data", key);
    EXPECT_NE(text.find(want), std::string::npos) << text;
  }
}

const std::string kPop = "LoadPrefabMainMenu/";
const std::string kOpen = "UIModule.Open: Tolvane.UI.MainMenu.";
const std::string kNoWay = "显示无解提示";
const std::string kOutOfMoves = "GameRelive!!!";
const std::vector<std::string> kLevel7 = {"2/4/3/4", "3/1/1/2", "3/4/1/4", "3/1/2/2", "#", "#"};

std::vector<RescuePath> Paths() {
  const std::string unloadRelive = "准备卸载资源：[ui/mainmenu/gamereliveui.prefab.pak3d]";
  std::vector<RescuePath> paths;
  paths.reserve(32);  // the rows below are edited through pointers as they are added
  // A dead end on level 7: every tube filled and no pour left.
  const RescuePath dead{.level = 7, .waters = kLevel7, .coins = 500, .script = "reach-dead-end.txt", .frames = 900};
  auto deadEnd = [&](std::string name, Lang lang, int width, std::string script, int frames,
                     std::vector<std::string> lines) {
    RescuePath p = dead;
    p.name = std::move(name);
    p.lang = lang;
    p.width = width;
    p.script = std::move(script);
    p.frames = frames;
    p.lines = std::move(lines);
    paths.push_back(std::move(p));
  };
  deadEnd("DeadEndPopUp", Lang::Chinese, 720, "reach-dead-end.txt", 900,
          {"GetModelLevelConfig:7", "开始检查当前是否有解", kNoWay, kPop + "GameEndPopUI完成", "上报关卡暂停：7"});
  deadEnd("DeadEndPopUpEnglishLarge", Lang::English, 1080, "reach-dead-end.txt", 900,
          {kNoWay, kPop + "GameEndPopUI完成"});
  deadEnd("DeadEndLookAgain", Lang::English, 720, "reach-dead-end-back.txt", 1000,
          {kPop + "GameEndPopUI完成", kNoWay, "上报关卡继续：7", "准备卸载资源：[ui/mainmenu/gameendpopui.prefab.pak3d]"});
  deadEnd("DeadEndRestart", Lang::Chinese, 1080, "reach-dead-end-restart.txt", 1100,
          {kPop + "GameEndPopUI完成", kPop + "GameRestartUI完成", "开始重置:True", kPop + "GameContinueUI完成"});
  // Flow 1002 offers a booster or a replay at a dead end in place of the pop-up.
  for (auto [name, lang, width] : {std::tuple{"DeadReplayOffer", Lang::Chinese, 720},
                                   std::tuple{"DeadReplayOfferEnglishLarge", Lang::English, 1080}}) {
    deadEnd(name, lang, width, "reach-dead-end.txt", 900, {"流程由启动参数指定为：1002", kNoWay, kPop + "DeadReplayUI完成"});
    paths.back().flow = 1002;
    paths.back().absent = {"GameEndPopUI"};
  }
  // Out of moves on level 7: the revive offer.
  auto outOfMoves = [&](std::string name, int coins, Lang lang, int width, std::string script, int frames) {
    RescuePath p = dead;
    p.name = std::move(name);
    p.coins = coins;
    p.lang = lang;
    p.width = width;
    p.script = std::move(script);
    p.frames = frames;
    p.lines = {kOutOfMoves, kOpen + "GameReliveUI", kPop + "GameReliveUI完成"};
    paths.push_back(std::move(p));
    return &paths.back();
  };
  outOfMoves("ReliveOffer", 500, Lang::English, 1080, "reach-out-of-moves.txt", 1950);
  auto* paid = outOfMoves("ReliveForCoins", 500, Lang::Chinese, 720, "reach-relive-coins.txt", 2050);
  paid->lines.insert(paid->lines.end(), {"上报消耗道具：0_0_100_400", "上报关卡复活", unloadRelive});
  paid->coinsAfter = 400;
  // The same tap with too few coins lands on the no-coin button: the offer
  // stays open, nothing is spent (the player is sent where coins are earned).
  auto* refused = outOfMoves("ReliveRefusedWithoutCoins", 50, Lang::English, 720, "reach-relive-coins.txt", 2050);
  refused->lines.push_back("btn_click");
  refused->absent = {"上报关卡复活", "上报消耗道具", unloadRelive};
  refused->coinsAfter = 50;
  // The revive by video goes through the offer's video button: its click and
  // play reports, the video, its success reports, then the revive.
  auto* video = outOfMoves("ReliveByVideo", 50, Lang::Chinese, 720, "reach-relive-video.txt", 2200);
  video->lines.insert(video->lines.end(), {"showVideoStatic", "上报关卡复活", unloadRelive});
  video->absent = {"上报消耗道具", "目前正处于视频"};
  video->coinsAfter = 50;
  for (const char* event : {"video_show", "video_click", "video_play", "video_success"})
    video->reports.push_back("\"" + std::string(event) + R"(",{"mode_level":7,"mode_name":"LevelModel","video_name":"relive")");
  video->reports.insert(video->reports.end(), {R"(["videoalive","Tolvane",1])", R"(["videoalive_Tolvane","relive",1])"});
  auto* gaveUp = outOfMoves("GiveUpFails", 50, Lang::Chinese, 720, "reach-relive-give-up.txt", 2050);
  gaveUp->lines.insert(gaveUp->lines.end(), {kOpen + "GameFailUI", kPop + "GameFailUI完成"});
  // Boosters: one more button at each unlock level (undo 2, add tube 3, hint 4, tap 6, rearrange 8).
  const std::pair<int, int> unlocks[] = {{2, 1}, {3, 2}, {4, 3}, {6, 4}, {8, 5}};
  for (const auto& [level, buttons] : unlocks)
    paths.push_back({.name = "BoostersAtLevel" + std::to_string(level), .level = level, .coins = 0,
                     .lang = level % 2 ? Lang::Chinese : Lang::English, .width = level == 8 ? 1080 : 720,
                     .script = "home-start-level.txt", .frames = 420,
                     .lines = {"GetModelLevelConfig:" + std::to_string(level),
                               "StartLoadMainFunItems:" + std::to_string(buttons), "levelLoadCom"}});
  // None left: the button wears its video look and a watched video grants one.
  paths.push_back({.name = "EmptyBoosterPlaysAVideo", .level = 3, .coins = 0, .script = "reach-booster-video.txt",
                   .frames = 450, .records = {{"RevoItemManager", R"({"isUnlock":true,"curHaveNum":0})"}},
                   .lines = {"StartLoadMainFunItems:2", "showVideoStatic", "上报获得道具："},
                   .savedAfter = {"RevoItemManager", R"("curHaveNum":1)"}});
  // Within four levels of the quick-pass unlock a pointer leads to the
  // settings, where quick pass is switched; opening them completes its guide.
  paths.push_back({.name = "QuickPassPointer", .level = 5, .script = "home-start-level.txt", .frames = 420,
                   .lines = {"GetModelLevelConfig:5", "levelLoadCom"}, .quickPassGuideDone = false});
  paths.push_back({.name = "QuickPassPointerLeadsToTheSettings", .level = 5, .lang = Lang::English,
                   .script = "reach-settings-in-level.txt", .frames = 480,
                   .lines = {"GetModelLevelConfig:5", "levelLoadCom", "NewSettingUI"},
                   .savedAfter = {"LevelManager", R"("isComQucikPassGuide":true)"}, .quickPassGuideDone = false});
  // There the quick-pass switch is on the panel; a tap switches it on and saves it.
  paths.push_back({.name = "SettingsSwitchQuickPassOn", .level = 5, .script = "reach-settings-quick-pass.txt",
                   .frames = 540, .lines = {"GetModelLevelConfig:5", "levelLoadCom", "NewSettingUI"},
                   .savedAfter = {"LevelManager", R"("isOpenQuickPassLv":true)"}});
  // The shipped pour-hint range starts at level 2: its idle tubes show their
  // pour flags and the screen its pour-hint text.
  paths.push_back({.name = "PourHintsOnLevelTwo", .level = 2, .script = "home-start-level.txt", .frames = 420,
                   .lines = {"GetModelLevelConfig:2", "levelLoadCom"}});
  // Restarted twice: each restart is saved, and the level is no longer a first-try pass.
  paths.push_back({.name = "RestartedTwice", .level = 7, .waters = kLevel7, .coins = 500, .script = "restart-twice.txt",
                   .frames = 980, .lines = {"开始重置:True", "开始重置:True"},
                   .savedAfter = {"LevelManager", R"("isOncePassLv":false)"},
                   .savedAlso = {"LevelManager", R"("restartNumRecod":["7_2"])"}});
  return paths;
}

INSTANTIATE_TEST_SUITE_P(Paths, LevelRescueRoad, ::testing::ValuesIn(Paths()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
