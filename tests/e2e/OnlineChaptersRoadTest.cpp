// The online chapter activity's pictures against the loopback server: the
// calendar's activity names its chapters, their pictures come from the
// server's content folder, and a run without a server gets none. A player
// taps from the home through the activity's entry, its start pop-up and its
// chapter screen into the first level, wins it by taps to the settle and the
// chapter moves on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/LocalClock.h"
#include "game/level/LevelControl.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "tests/e2e/HostProcess.h"
#include "tests/e2e/PictureServer.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/support/ServerProcess.h"

namespace {

namespace fs = std::filesystem;

class OnlineChaptersRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::FreshDir(std::string("chapters-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "content");
    server = std::make_unique<testsupport::ServerProcess>(
        testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
        testsupport::ServerProcess::Options{(dir / "content").string(), (dir / "game.db").string(), {}});
    server->Start();
    const fs::path answers = dir / "java-answers.json";
    std::ofstream(answers) << R"({"answers": {"*.getGameCDNDomainStatic": ")" << server->Url("") << R"("}})";
    setenv("TOLVANE_JAVA_ANSWERS", answers.string().c_str(), 1);
  }
  void TearDown() override { unsetenv("TOLVANE_JAVA_ANSWERS"); }
  // Online, so a headless run gives transfers real time.
  std::string Online() { return "--online --server " + e2e::Quote(server->Url("/mini-data")); }
  // The pictures' base address the run logged, as a path on the server.
  static std::string BasePath(const std::string& log, const std::string& host) {
    const std::string mark = "云存储链接：";
    auto at = log.find(mark + host);
    if (at == std::string::npos) return {};
    at += mark.size() + host.size();
    return log.substr(at, log.find('\n', at) - at);
  }
  fs::path dir;
  std::unique_ptr<testsupport::ServerProcess> server;
};

TEST_F(OnlineChaptersRoadTest, ChapterPicturesComeFromTheServersContentFolder) {
  const std::string host = server->Url("");
  const std::string first = e2e::RunHeadless(dir, 300, "", Online());
  const std::string base = BasePath(first, host);
  ASSERT_FALSE(base.empty()) << first;
  EXPECT_EQ(first.find("OnChapterTexLoaded:"), std::string::npos) << "nothing is served yet";
  const fs::path served = dir / "content" / fs::path(base).relative_path();
  fs::create_directories(served);
  fs::copy(fs::path(TOLVANE_SOURCE_DIR) / "content/Cdn", served, fs::copy_options::recursive);
  const std::string second = e2e::RunHeadless(dir, 300, "", Online());
  for (const char* line : {"OnChapterTexLoaded:1:240x240", "OnChapterTexLoaded:2:240x240", "OnChapterTexLoaded:3:240x240"})
    EXPECT_NE(second.find(line), std::string::npos) << line << "\n" << second;
}

TEST_F(OnlineChaptersRoadTest, WithoutTheServerNoPictureArrivesAndTheGameRunsOn) {
  server->Stop();
  const std::string log = e2e::RunHeadless(dir, 900, "", Online());
  EXPECT_NE(log.find("Web请求失败："), std::string::npos) << log;
  EXPECT_EQ(log.find("OnChapterTexLoaded:"), std::string::npos);
  EXPECT_NE(log.find("HomeMenuUI page:2"), std::string::npos) << log;
}

TEST_F(OnlineChaptersRoadTest, AChapterLevelPlaysToItsSettleAndTheChapterAdvances) {
  // The server also answers the pictures from content/Cdn, as ./play.sh --online does.
  server->Stop();
  server = e2e::StartPictureServer(dir);
  const fs::path answers = dir / "java-answers.json";
  std::ofstream(answers) << R"({"answers": {"*.getGameCDNDomainStatic": ")" << server->Url("") << R"("}})";
  // A player past the activity's unlock, who was told of it; a day while the shipped activity runs.
  e2e::WritePlayerAtLevel(dir / "data", 25);
  e2e::WriteRecord(dir / "data", "OnlineALevelManager", R"({"isAlreadyUnlock":true,"haveFirstPopStartUI":true,"haveShowGuide":true})");
  GameFramework::LocalClock::SetSource([] { return GameFramework::LocalDateTime::FromCivil(2027, 1, 15, 12); });

  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 1;
  o.errorFile = (dir / "errors.txt").string();
  o.logFile = (dir / "log.txt").string();
  o.framesAfterDone = 60;
  const fs::path probe = dir / "probe.txt";
  // From the home: the activity's entry, its start pop-up's start, the chapter screen's start.
  o.visits = {{0, "btnOnlineLevelModel", "online"}};
  o.onFrame = [probe](int) {
    static bool entered = false;
    using Tolvane::OnlineALevelCtrl;
    if (entered || !OnlineALevelCtrl::HasInstance() || !Tolvane::LevelControl::HasInstance()) return;
    auto* activity = OnlineALevelCtrl::I();
    if (!activity->isInModelState || activity->levelIndexsInfo.empty()) return;
    entered = true;
    std::ofstream(probe) << activity->CurLevelIndex() << " " << activity->levelIndexsInfo.front().levelIndex << "\n";
  };
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  GameFramework::LocalClock::SetSource({});
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  int position = 0, drawn = 0;
  std::ifstream(probe) >> position >> drawn;
  ASSERT_EQ(position, 1) << "the activity was entered at its first position";
  const std::string log = e2e::Slurp(dir / "log.txt");
  EXPECT_NE(log.find("OnChapterTexLoaded:1:240x240"), std::string::npos) << "the first chapter's picture came";
  EXPECT_NE(log.find("GetCurLevelChapter:1"), std::string::npos) << "the chapter screen showed the first chapter";
  const std::string saved = e2e::ReadRecord(dir / "data", "OnlineALevelManager");
  EXPECT_NE(saved.find("\"curLevelIndex\":2"), std::string::npos) << "the chapter moved on: " << saved;
  EXPECT_NE(saved.find("\"curComLevelConfigIndexs\":[" + std::to_string(drawn) + "]"), std::string::npos) << saved;
  e2e::ExpectSavesSound(dir / "data", play.result);
}

TEST_F(OnlineChaptersRoadTest, WithoutAPictureHostTheEntryStaysClosedAndSaysSoOnce) {
  // A player past the unlock who was told of the activity, on a day while it runs.
  e2e::WritePlayerAtLevel(dir / "data", 25);
  const char* record = R"({"isAlreadyUnlock":true,"haveFirstPopStartUI":true,"haveShowGuide":true})";
  const std::string closed = "OnlineLevel: no picture host is set; the online chapter activity's entry stays closed";
  struct Case {
    bool host;
    const char* what;
  };
  for (const Case c : {Case{true, "the loopback server"}, Case{false, "the desktop's empty picture host"}}) {
    SCOPED_TRACE(c.what);
    if (!c.host) unsetenv("TOLVANE_JAVA_ANSWERS");
    e2e::WriteRecord(dir / "data", "OnlineALevelManager", record);
    const std::string log = e2e::RunHeadless(dir, 600, "", "--today 2027-01-15" + (c.host ? " " + Online() : ""));
    std::size_t told = 0;
    for (auto at = log.find(closed); at != std::string::npos; at = log.find(closed, at + 1)) ++told;
    EXPECT_EQ(told, c.host ? 0u : 1u) << log;
  }
}

}  // namespace
