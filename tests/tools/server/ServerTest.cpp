/*
 * Tests the game server at two levels: GameStore and ServerFaults called directly, then the server
 * program started as a process and asked over HTTP. Dir gives a test an empty folder for its
 * database and content. The program's fixture lays out a content folder with one picture, plus a
 * file beside it that must not be served, then starts the server and a client on its port. Tests
 * that restart the server or change its options stop it first and make a new client for the new
 * port.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/support/ServerProcess.h"
#include "tools/server/GameStore.h"
#include "tools/server/ServerFaults.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace tolvane_server;

fs::path Dir(const std::string& name) {
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  fs::path d = fs::path(tmp ? tmp : "/tmp/tolvane-server") / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(GameStoreTest, AccountsTokensAndRecordsSurviveReopening) {
  const fs::path db = Dir("store") / "game.db";
  std::int64_t uid = 0;
  std::string oldToken, newToken;
  {
    // The inner scope closes this store before the file is opened again, so the later checks can
    // only be met from what was written to it.
    GameStore s(db.string());
    LoginResult first = s.Login("player-1", "phone");
    EXPECT_TRUE(first.isNewPlayer);
    EXPECT_TRUE(first.isNewDevice);
    EXPECT_GT(first.account.uid, 10000000);
    uid = first.account.uid;
    LoginResult again = s.Login("player-1", "phone");
    EXPECT_FALSE(again.isNewPlayer);
    EXPECT_FALSE(again.isNewDevice);
    EXPECT_EQ(again.account.uid, uid);
    EXPECT_TRUE(s.Login("player-1", "tablet").isNewDevice);
    // Later logins have replaced the first token by now; after reopening it must be reported as
    // Replaced, and the token of the last login as Ok.
    oldToken = first.token;
    newToken = s.Login("player-1", "tablet").token;
    EXPECT_EQ(s.PutPrivate(uid, {{"LevelData", "{\"level\":3}"}, {"CoinData", "{}"}}),
              (std::map<std::string, int>{{"CoinData", 1}, {"LevelData", 1}}));
    EXPECT_EQ(s.PutPrivate(uid, {{"LevelData", "{\"level\":4}"}}).at("LevelData"), 2);
  }
  GameStore s(db.string());
  std::int64_t seen = 0;
  EXPECT_EQ(s.CheckToken(newToken, &seen), TokenCheck::Ok);
  EXPECT_EQ(seen, uid);
  EXPECT_EQ(s.CheckToken(oldToken, nullptr), TokenCheck::Replaced);
  EXPECT_EQ(s.CheckToken("forged", nullptr), TokenCheck::Invalid);
  EXPECT_EQ(s.CheckToken("", nullptr), TokenCheck::Missing);
  auto records = s.GetPrivate(uid, nullptr);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records["LevelData"].json, "{\"level\":4}");
  EXPECT_EQ(records["LevelData"].version, 2);
}

TEST(GameStoreTest, ALoggedOffAccountLeavesNothingBehind) {
  GameStore s((Dir("logoff") / "game.db").string());
  LoginResult first = s.Login("player-2", "phone");
  s.PutPrivate(first.account.uid, {{"LevelData", "{}"}});
  s.DeleteAccount(first.account.uid);
  EXPECT_EQ(s.CheckToken(first.token, nullptr), TokenCheck::Invalid);
  EXPECT_FALSE(s.FindAccount(first.account.uid));
  // The same player starts over as a new account on a new device.
  LoginResult again = s.Login("player-2", "phone");
  EXPECT_TRUE(again.isNewPlayer);
  EXPECT_TRUE(again.isNewDevice);
  EXPECT_TRUE(s.GetPrivate(again.account.uid, nullptr).empty());
}

TEST(GameStoreTest, TokensAreStoredOnlyAsDigests) {
  const fs::path db = Dir("digest") / "game.db";
  std::string token;
  {
    GameStore s(db.string());
    token = s.Login("p", "d").token;
  }
  std::ifstream in(db, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // SQLite may still hold recent rows in its write-ahead log beside the database, so that file is
  // searched too. If there is none, the stream adds nothing.
  std::ifstream wal(db.string() + "-wal", std::ios::binary);
  bytes.append((std::istreambuf_iterator<char>(wal)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find(token), std::string::npos);
  // Finding the digest shows that the search reached the stored row; without it, the check above
  // could pass on bytes that hold no login.
  EXPECT_NE(bytes.find(GameStore::Digest(token)), std::string::npos);
}

TEST(ServerFaultsTest, PatternsMatchTheWholePath) {
  struct Case {
    const char* pattern;
    const char* path;
    bool match;
  };
  for (Case c : {Case{"/a/*", "/a/b.png", true}, Case{"/a/*", "/b/a/x", false}, Case{"*.png", "/x/y.png", true},
                 Case{"/a", "/a/b", false}, Case{"/*/ABFiles.txt", "/core/3/ABFiles.txt", true}, Case{"*", "/", true},
                 Case{"/a*c", "/abbbc", true}, Case{"/a*c", "/abcd", false}})
    EXPECT_EQ(ServerFaults::Matches(c.pattern, c.path), c.match) << c.pattern << " " << c.path;
}

TEST(ServerFaultsTest, SettingsAreCheckedAndCountedTimes) {
  std::string error;
  auto faults = ServerFaults::Parse(
      R"({"faults": [{"path": "/x", "kind": "status", "status": 404, "times": 1}, {"path": "/x", "kind": "drop"}]})",
      &error);
  EXPECT_TRUE(error.empty());
  ServerFaults f;
  f.Set(faults);
  // Both faults fit /x, and the earlier one in the list is taken while it has times left.
  EXPECT_EQ(f.Take("GET", "/x")->kind, "status");
  EXPECT_EQ(f.Take("GET", "/x")->kind, "drop");  // the first one is used up
  EXPECT_FALSE(f.Take("GET", "/y"));
  for (const char* bad :
       {"[]", R"({"faults": {}})", R"({"faults": [{"kind": "drop"}]})",
        R"({"faults": [{"path": "/x", "kind": "melt"}]})",
        R"({"faults": [{"path": "/x", "kind": "status", "status": 42}]})",
        R"({"faults": [{"path": "/x", "kind": "trickle"}]})", R"({"faults": [{"path": 5, "kind": "drop"}]})"}) {
    EXPECT_TRUE(ServerFaults::Parse(bad, &error).empty()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// The server program itself, over HTTP.
class ServerProgramTest : public ::testing::Test {
 protected:
  // The folder takes the test's name, so tests don't share a database. secret.txt lies one step
  // above content, where a request with .. would arrive if the server followed it.
  void SetUp() override {
    dir_ = Dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "content" / "SPuzzleImgs");
    std::ofstream(dir_ / "content" / "SPuzzleImgs" / "1.png", std::ios::binary) << "PNGDATA";
    std::ofstream(dir_ / "secret.txt") << "outside";
    Start();
  }
  // Can be called again after Stop: the folder and game.db stay, so the new process carries on
  // with the same data. The client is rebuilt because the port is asked for only once the server
  // has started.
  void Start() {
    server_ = std::make_unique<testsupport::ServerProcess>(
        testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
        testsupport::ServerProcess::Options{(dir_ / "content").string(), (dir_ / "game.db").string(), {}});
    server_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
  }
  // No reply gives a null value, whose code equals none of the expected numbers, so the calling
  // check fails without a crash. The token header is left out when empty, which is how a request
  // without a token is made.
  json Post(const std::string& path, const json& body, const std::string& token = {}) {
    httplib::Headers h;
    if (!token.empty()) h.emplace("token", token);
    auto r = client_->Post(path.c_str(), h, body.dump(), "application/json;charset=UTF-8");
    if (!r) return json();
    return json::parse(r->body, nullptr, false);
  }

  fs::path dir_;
  std::unique_ptr<testsupport::ServerProcess> server_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(ServerProgramTest, ACloudSaveSurvivesARestart) {
  json login = Post("/auth/login", {{"userId", "cloud"}, {"deviceID", "d"}});
  ASSERT_EQ(login["code"], 0);
  const std::string token = login["data"]["token"];
  EXPECT_TRUE(login["data"]["isNewPlayer"]);
  json up = Post("/data/private/update", {{"Datas", {{"LevelData", "{\"lv\":7}"}}}}, token);
  EXPECT_EQ(up["data"]["version"]["LevelData"], 1);
  server_->Stop();
  Start();
  // The same token still holds, and the record is there with its version.
  json got = Post("/data/private/get", {{"keys", {"LevelData", "Nothing"}}}, token);
  ASSERT_EQ(got["code"], 0);
  EXPECT_EQ(got["data"]["data"], (json{{"LevelData", "{\"lv\":7}"}}));
  EXPECT_EQ(got["data"]["version"], (json{{"LevelData", 1}}));
  json versions = Post("/mini-data/data/private/version", {{"keys", {"LevelData"}}}, token);
  EXPECT_EQ(versions["data"]["version"]["LevelData"], 1);
  EXPECT_FALSE(Post("/auth/login", {{"userId", "cloud"}, {"deviceID", "d"}})["data"]["isNewPlayer"]);
}

TEST_F(ServerProgramTest, TokenErrorsAndBadBodiesGetTheirCodes) {
  // Over HTTP the outcomes of the token check become codes: 1004 for no token, 1006 for an unknown
  // one, 1019 for one replaced by a later login.
  EXPECT_EQ(Post("/data/private/get", {{"keys", json::array()}})["code"], 1004);
  EXPECT_EQ(Post("/data/private/get", {{"keys", json::array()}}, "nope")["code"], 1006);
  const std::string first = Post("/auth/login", {{"userId", "twice"}})["data"]["token"];
  Post("/auth/login", {{"userId", "twice"}});
  EXPECT_EQ(Post("/data/private/get", {{"keys", json::array()}}, first)["code"], 1019);
  auto raw = client_->Post("/auth/login", "{not json", "application/json");
  ASSERT_TRUE(raw);
  EXPECT_EQ(json::parse(raw->body)["code"], 1001);
  auto time = client_->Get("/sys/nowTime");
  ASSERT_TRUE(time);
  EXPECT_GT(json::parse(time->body)["data"]["nowTime"].get<std::int64_t>(), 1700000000000);
}

TEST_F(ServerProgramTest, ContentFilesAreServedAndNothingOutsideTheFolder) {
  auto png = client_->Get("/SPuzzleImgs/1.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->status, 200);
  EXPECT_EQ(png->body, "PNGDATA");
  EXPECT_EQ(png->get_header_value("Content-Type"), "image/png");
  // %2e is an encoded dot, so the third path is another spelling of the first. The two folder
  // paths must give 404 as well, not a listing.
  for (const char* path :
       {"/../secret.txt", "/SPuzzleImgs/../../secret.txt", "/%2e%2e/secret.txt", "/", "/SPuzzleImgs"}) {
    auto r = client_->Get(path);
    ASSERT_TRUE(r) << path;
    EXPECT_EQ(r->status, 404) << path;
    EXPECT_EQ(r->body.find("outside"), std::string::npos) << path;
  }
}

// Only the folders given are served: never the server's working folder, its
// database or its faults, wherever they lie.
TEST_F(ServerProgramTest, OnlyTheGivenFoldersAreServedNeverTheDatabase) {
  // The first run below opens the same game.db, so the server from SetUp has to let go of it
  // first.
  server_->Stop();
  std::ofstream(dir_ / "content" / "faults.json") << R"({"faults": []})";
  struct Run {
    std::string content;
    std::vector<std::pair<std::string, int>> gets;
  };
  const std::string content = (dir_ / "content").string();
  // The first run has no content folder and starts in the folder that holds the database, so an
  // empty setting must not fall back to the working folder. The second starts inside the content
  // folder, so the database and faults file lie among served files and must still be refused.
  const Run runs[] = {
      {"", {{"/game.db", 404}, {"/secret.txt", 404}, {"/content/SPuzzleImgs/1.png", 404}}},
      {content, {{"/game.db", 404}, {"/faults.json", 404}, {"/SPuzzleImgs/1.png", 200}}},
  };
  const fs::path was = fs::current_path();
  for (const auto& run : runs) {
    SCOPED_TRACE(run.content);
    // The database and faults file are given as bare names, to be found in the working folder set
    // for the start. It is set back before the first ASSERT, which could otherwise leave this
    // test, and those after it, in the wrong folder.
    fs::current_path(run.content.empty() ? dir_ : dir_ / "content");
    server_ = std::make_unique<testsupport::ServerProcess>(
        testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
        testsupport::ServerProcess::Options{run.content, "game.db", "faults.json"});
    server_->Start();
    fs::current_path(was);
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
    ASSERT_EQ(Post("/auth/login", {{"userId", "db"}})["code"], 0);  // the database is there
    for (const auto& [path, status] : run.gets) {
      auto r = client_->Get(path);
      ASSERT_TRUE(r) << path;
      EXPECT_EQ(r->status, status) << path;
    }
    server_->Stop();
  }
}

TEST_F(ServerProgramTest, ThePicturesFolderAnswersByTheLastTwoPartsWhateverThePrefix) {
  fs::create_directories(dir_ / "pictures" / "ActivityIcons");
  std::ofstream(dir_ / "pictures" / "ActivityIcons" / "1_icon.png", std::ios::binary) << "ICON";
  std::ofstream(dir_ / "pictures" / "h5GameIcon.png", std::ios::binary) << "H5ICON";
  server_->Stop();
  server_ = std::make_unique<testsupport::ServerProcess>(
      testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
      testsupport::ServerProcess::Options{(dir_ / "content").string(), (dir_ / "game.db").string(), {}, 0,
                                          (dir_ / "pictures").string()});
  server_->Start();
  client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  // The first path ends in ActivityIcons/1_icon.png, which exists under pictures. For
  // h5GameIcon.png the last two parts are 1.0/h5GameIcon.png, which doesn't, so the name alone
  // must be enough. The last two cases end in ../secret.txt: joined to the pictures folder, that
  // would lead straight to the file outside.
  for (const Case& c : {Case{"/app-3/Test/Tolvane/Android/com.x/1.0/ActivityIcons/1_icon.png", 200, "ICON"},
                        Case{"/ActivityIcons/1_icon.png", 200, "ICON"},
                        Case{"/SPuzzleImgs/1.png", 200, "PNGDATA"},  // the content folder comes first
                        Case{"/a/ActivityIcons/2_icon.png", 404, nullptr},
                        // The mini-game entry's pictures lie in the folder itself.
                        Case{"/app-3/Test/Tolvane/Android/com.x/1.0/h5GameIcon.png", 200, "H5ICON"},
                        Case{"/app-3/Test/Tolvane/Android/com.x/1.0/h5GameUnlockImg.png", 404, nullptr},
                        Case{"/a/../secret.txt", 404, nullptr},
                        Case{"/pictures/../secret.txt", 404, nullptr}}) {
    auto r = client_->Get(c.path);
    ASSERT_TRUE(r) << c.path;
    EXPECT_EQ(r->status, c.status) << c.path;
    if (c.body) {
      EXPECT_EQ(r->body, c.body) << c.path;
    }
    EXPECT_EQ(r->body.find("outside"), std::string::npos) << c.path;
  }
}

TEST_F(ServerProgramTest, FaultsShapeTheReplies) {
  struct Case {
    const char* fault;
    int status;
    std::string body;  // empty: no reply
  };
  // PNGDATA has 7 bytes: md5 changes the first one and keeps the length, size 3 cuts three and
  // leaves PNGD, oversize 2 appends two zero bytes for 9 in all. A body of * means that only the
  // status is checked.
  const Case cases[] = {
      {R"({"kind": "status", "status": 500})", 500, "*"},
      {R"({"kind": "md5"})", 200, std::string(1, 'P' ^ 0x5A) + "NGDATA"},
      {R"({"kind": "size", "bytes": 3})", 200, "PNGD"},
      {R"({"kind": "oversize", "bytes": 2})", 200, std::string("PNGDATA") + '\0' + '\0'},
      {R"({"kind": "body", "body": "garbage"})", 200, "garbage"},
      {R"({"kind": "drop"})", 0, ""},
      {R"({"kind": "truncate"})", 0, ""},
  };
  for (const Case& c : cases) {
    server_->SetFaults(std::string(R"({"faults": [{"path": "/SPuzzleImgs/*", )") + (c.fault + 1) + "]}");
    auto r = client_->Get("/SPuzzleImgs/1.png");
    // A broken reply may reach the client as an error or as a short body; both count, but not all
    // 7 bytes.
    if (c.body.empty()) {
      EXPECT_TRUE(!r || r->body.size() < 7) << c.fault;
      continue;
    }
    ASSERT_TRUE(r) << c.fault;
    EXPECT_EQ(r->status, c.status) << c.fault;
    if (c.body != "*") { EXPECT_EQ(r->body, c.body) << c.fault; }
  }
  server_->ClearFaults();
  auto fine = client_->Get("/SPuzzleImgs/1.png");
  ASSERT_TRUE(fine);
  EXPECT_EQ(fine->body, "PNGDATA");
}

// A held reply waits for the file its fault names, not for its whole cap.
TEST_F(ServerProgramTest, AHoldNamingAFileEndsWhenTheFileAppears) {
  const fs::path sign = dir_ / "board-up";
  server_->SetFaults(R"({"faults": [{"path": "/SPuzzleImgs/*", "kind": "delay", "ms": 60000, "until": ")" +
                     sign.string() + R"("}]})");
  std::atomic<bool> done{false};
  std::string body;
  std::thread get([&] {
    httplib::Client c("127.0.0.1", server_->Port());
    // The read timeout of 120 seconds is above the 60-second cap, so the client doesn't give up
    // while the reply is held.
    c.set_read_timeout(120, 0);
    if (auto r = c.Get("/SPuzzleImgs/1.png")) body = r->body;
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // EXPECT and not ASSERT: leaving the test here with the thread unjoined would end the whole
  // program in std::terminate.
  EXPECT_FALSE(done) << "answered before the file existed";
  std::ofstream(sign) << "";
  // The thread writes body, a plain string, so it may be read only after the join.
  get.join();
  EXPECT_EQ(body, "PNGDATA");
}

TEST_F(ServerProgramTest, ABindCopiesTheGuestsRecordsToTheAccount) {
  json guest = Post("/auth/login", {{"userId", "guest-1"}});
  Post("/data/private/update", {{"Datas", {{"LevelData", "guest progress"}}}}, guest["data"]["token"]);
  json account = Post("/auth/login", {{"userId", "real-1"}});
  const std::string token = account["data"]["token"];
  json bound = Post("/data/bind",
                    {{"userId", "real-1"},
                     {"guestUserId", "guest-1"},
                     {"guestUid", guest["data"]["uid"]},
                     {"keepGuestUserId", false},
                     {"attachment", "from guest"}},
                    token);
  ASSERT_EQ(bound["code"], 0);
  const std::string after = bound["data"]["token"];
  EXPECT_EQ(Post("/data/private/get", {{"keys", {"LevelData"}}}, after)["data"]["data"]["LevelData"], "guest progress");
  // The attachment is listed under the guest's userId, not the account's.
  EXPECT_EQ(Post("/data/attachment/get", json::object(), after)["data"]["list"],
            (json::array({{{"attachment", "from guest"}, {"userId", "guest-1"}}})));
  EXPECT_EQ(Post("/data/bind", {{"userId", "real-1"}, {"guestUserId", "nobody"}}, after)["code"], 1002);
}

}  // namespace
