/*
 * Sends requests through HttpManager to a test server and checks which messages, log lines and
 * state changes the replies cause. A request leaves by protocol id with a record, or through a
 * named method; its outcome returns as a MsgDispatcher message, which a Heard object counts. Tests
 * that need an account call LogIn first, since later requests carry the token it obtains. Faults
 * replace the server's reply with a chosen body to exercise the reading side. The final test works
 * on the static address table alone and empties it again.
 */
#include <gtest/gtest.h>

#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "net/gamedata/GameDataVersionMgr.h"
#include "net/http/HttpManager.h"
#include "net/http/HttpNetAcion.h"
#include "net/http/HttpProtocolType.h"
#include "net/http/HttpRecords.h"
#include "net/http/HttpUrl.h"
#include "net/web/WebRequestManager.h"
#include "tests/net/AccountFixture.h"

namespace {

using namespace GameFramework;

// Counts the messages of one name and keeps the last arguments.
struct Heard {
  int count = 0;
  ArgList args;
  MsgDispatcher::EventHandler handler;
  // The handler captures this, so a Heard must stay where it was built and not be copied. Create
  // it before the request it watches, or the message may pass unheard.
  Heard(const char* name) : name_(name) {
    handler = MsgDispatcher::EventHandler([this](const ArgList& a) {
      ++count;
      // The arguments are copied so that a test can read them after the dispatch has ended.
      args = a;
    });
    MsgDispatcher::AddEventListener(name_, handler);
  }
  // Removal needs the same handler that was added, which is why it is kept as a member. Without
  // this step the dispatcher would call into a destroyed object.
  ~Heard() { MsgDispatcher::RemoveEventListener(name_, handler); }

 private:
  // Only the pointer is kept, so the name must outlive this object.
  const char* name_;
};

class HttpProtocolTest : public nettest::ServerAccountFixture {
 protected:
  void SetUp() override {
    ServerAccountFixture::SetUp();
    LoadRecords();
    Http().Init(Base(), nullptr);
  }
  HttpManager& Http() { return *HttpManager::Instance(); }
  // Logs in through the manager route; the token is then in every request.
  void LogIn(const std::string& userId) {
    Heard login(GlobalEventType::ReceiveLogin);
    RequestLogin r;
    r.userId = userId;
    r.deviceID = "device-one";
    Http().Send(static_cast<int>(HttpProtocolType::Login), &r);
    // A failed ASSERT leaves just this function, not the calling test.
    ASSERT_TRUE(RunUntil([&] { return login.count > 0; }));
  }
};

TEST_F(HttpProtocolTest, SavesOfOneKeyBeforeTheFourthUpdateLeaveAsOneBatch) {
  LogIn("batch-player");
  auto* t = Http().GetLoginTransmitter();
  const std::string send = "Send:[4] URL[" + Base() + "/data/private/update]";
  // The first save opens the batch and the updates are counted from here: later saves of the same
  // key replace the text but do not restart the count. With saves before updates 1, 2 and 4, the
  // batch leaves at update 4 carrying only t3.
  t->QueueUploadPlayerData("K", "t1");
  t->Update();
  t->QueueUploadPlayerData("K", "t2");
  t->Update();
  t->Update();
  t->QueueUploadPlayerData("K", "t3");
  EXPECT_EQ(CountLogged(send), 0);
  t->Update();
  EXPECT_EQ(CountLogged(send), 1);
  EXPECT_EQ(CountLogged(R"(AddWebRequest:{"Datas":{"K":"t3"}})"), 1);
  EXPECT_EQ(CountLogged("t1"), 0);
  // A save after the batch left starts a new one.
  t->QueueUploadPlayerData("K", "t4");
  for (int i = 0; i < 4; ++i) t->Update();
  // The count covers the whole log, so 2 means one further batch.
  EXPECT_EQ(CountLogged(send), 2);
}

TEST_F(HttpProtocolTest, AnErrorCodeRaisesItsMessageAndTheSyncHearsNothing) {
  LogIn("error-player");
  auto& sync = GameDataVersionMgr::Instance();
  sync.UserLogin(1, false, false);
  // The server's version 5 for B is above the local one, which leaves B waiting for download. The
  // reply below must not settle it.
  sync.OnReceiveServerVersions({{"B", 5}});
  ASSERT_EQ(sync.DownloadKeys(), std::vector<std::string>{"B"});
  // The body carries an error code together with a record for B, so the test can tell that the
  // data is ignored once the code is not 0.
  Server().SetFaults(R"({"faults": [{"path": "*/data/private/get", "kind": "body",
                         "body": "{\"code\":1006,\"msg\":\"token invalid\",\"data\":{\"data\":{\"B\":\"x\"}}}"}]})");
  Heard error(GlobalEventType::HttpServerErrorCode);
  Http().RequestPlayerData({"B"});
  ASSERT_TRUE(RunUntil([&] { return error.count > 0; }));
  // any_cast needs the exact type: the code comes first as an int, the text second as a
  // std::string.
  EXPECT_EQ(std::any_cast<int>(error.args.at(0)), 1006);
  EXPECT_EQ(std::any_cast<std::string>(error.args.at(1)), "token invalid");
  EXPECT_TRUE(Logged("GetPlayerDataNetAction错误"));
  EXPECT_EQ(sync.DownloadKeys(), std::vector<std::string>{"B"});
  EXPECT_NE(Record<1>()->text, "x");
}

TEST_F(HttpProtocolTest, AReplyThatCannotBeReadIsATransportFailure) {
  // In turn: no JSON at all, JSON that is not an object, an object without data, and a time of the
  // wrong type.
  const std::vector<std::string> bodies = {"<html>busy</html>", "[1,2,3]", R"({"code":0,"msg":"ok"})",
                                           R"({"code":0,"data":{"nowTime":"soon"}})"};
  for (const auto& body : bodies) {
    // Building the fault as JSON and dumping it escapes the quotes inside the body.
    nlohmann::json faults = {{"faults", {{{"path", "*/sys/nowTime"}, {"kind", "body"}, {"body", body}}}}};
    Server().SetFaults(faults.dump());
    // Both listeners are new in each round, so their counts start at 0 and a failure from the
    // previous body cannot satisfy the wait.
    Heard failed(GlobalEventType::HttpWebRequestError);
    Heard time(GlobalEventType::ReceiveServerTime);
    Http().RequestServerTime();
    ASSERT_TRUE(RunUntil([&] { return failed.count > 0; })) << body;
    EXPECT_EQ(time.count, 0) << body;
  }
}

// A login reply of the wrong types, or nested past any record, is a failed
// login, never a switch to another (empty) account.
TEST_F(HttpProtocolTest, ALoginReplyOfTheWrongTypesIsAFailedLogin) {
  // The brackets balance and uid is valid, so this body can be refused only for its depth.
  const std::string deep = R"({"code":0,"data":{"uid":7,"x":)" + std::string(100000, '[') +
                           std::string(100000, ']') + "}}";
  // A single bad field is enough: some of these have the valid uid 7 and fail on token or
  // isNewPlayer alone, while others have a uid that is text, zero, absent or fractional.
  const std::vector<std::string> bodies = {R"({"code":0,"data":{"uid":"7","token":"t"}})",
                                           R"({"code":0,"data":{"uid":0,"token":"t"}})",
                                           R"({"code":0,"data":{"token":"t"}})",
                                           R"({"code":0,"data":{"uid":7,"token":12}})",
                                           R"({"code":0,"data":{"uid":7,"isNewPlayer":"yes"}})",
                                           R"({"code":0,"data":{"uid":7.5}})", deep};
  for (const auto& body : bodies) {
    // The trace is cut to 60 characters because the deep body is over 200000 long.
    SCOPED_TRACE(body.substr(0, 60));
    nlohmann::json faults = {{"faults", {{{"path", "*/auth/login"}, {"kind", "body"}, {"body", body}}}}};
    Server().SetFaults(faults.dump());
    Heard failed(GlobalEventType::HttpWebRequestError);
    Heard login(GlobalEventType::ReceiveLogin);
    RequestLogin r;
    r.userId = "typed-player";
    r.deviceID = "device-one";
    Http().Send(static_cast<int>(HttpProtocolType::Login), &r);
    ASSERT_TRUE(RunUntil([&] { return failed.count > 0; }));
    EXPECT_EQ(login.count, 0);
  }
  EXPECT_TRUE(Logged("nested deeper than"));
}

TEST_F(HttpProtocolTest, TheTokenReachesLaterRequestsButNoLogLine) {
  LogIn("token-player");
  const auto& headers = WebRequestManager::Instance()->RequestHeaders();
  ASSERT_TRUE(headers && headers->count("token"));
  const std::string token = headers->at("token");
  // An empty token would be found at position 0 of every line and make the search below
  // meaningless.
  ASSERT_FALSE(token.empty());
  // A route that needs the token answers with code 0.
  Heard versions(GlobalEventType::HttpServerErrorCode);
  Http().RequestAllDataVersions();
  // Success raises no message this test listens for, so it waits for the log lines of the reply
  // instead.
  ASSERT_TRUE(RunUntil([&] { return Logged("收到服务器响应") && CountLogged("[Version]") > 0; }));
  EXPECT_EQ(versions.count, 0);
  for (const auto& l : lines) EXPECT_EQ(l.find(token), std::string::npos) << l;
}

TEST_F(HttpProtocolTest, TheManagerRouteChecksItsRecords) {
  RequestSendGameData wrong;
  Http().Send(static_cast<int>(HttpProtocolType::Version), &wrong);
  // Send reports a mismatch only in the log; 12 is the id of Version, the record's type being that
  // of another request.
  EXPECT_TRUE(Logged("请求数据不合法协议号[12]的规则"));
  Http().Send(99, nullptr);
  EXPECT_TRUE(Logged("NetHtpp:协议号[99]对应的URL为空"));
}

TEST(HttpUrlTable, EachIdOfTheManagerRouteIsItsPathBehindTheBaseAndTheFirstExtraEntryStays) {
  const std::pair<int, const char*> paths[] = {
      {2, "/sys/nowTime"},          {3, "/auth/login"},          {4, "/data/private/update"},
      {5, "/data/private/getall"},  {6, "/data/private/get"},    {7, "/data/private/delete"},
      {8, "/data/visit/get"},       {9, "/data/public/update"},  {10, "/data/public/get"},
      {11, "/data/public/delete"},  {12, "/data/private/version"}, {13, "/data/private/exists"},
      {14, "/data/bind"},           {15, "/data/unreg"},         {16, "/data/user/ext"},
      {17, "/auth/unsafe/bind"}};
  for (const std::string base : {"", "https://game.test/mini-data"}) {
    HttpUrl::BaseUrl() = base;
    // BuildUrls runs once per base, and the second run must replace the addresses of the first.
    // AddUrl below behaves differently: an id that already has an address keeps it.
    HttpUrl::BuildUrls();
    for (const auto& [id, path] : paths) EXPECT_EQ(HttpUrl::GetUrl(id), base + path) << id;
    EXPECT_EQ(HttpUrl::GetUrl(1), "") << "the heart beat has no address";
    EXPECT_EQ(HttpUrl::GetUrl(18), "") << "the manager route knows ids 2 to 17 only";
  }
  // The flag decides whether the base is put in front: with true the path is joined to it, with
  // false the address is stored as given.
  HttpUrl::AddUrl(18, "/data/user/uploaded", true);
  HttpUrl::AddUrl(18, "https://elsewhere.test/x", false);
  EXPECT_EQ(HttpUrl::GetUrl(18), "https://game.test/mini-data/data/user/uploaded");
  HttpUrl::AddUrl(19, "https://elsewhere.test/a", false);
  EXPECT_EQ(HttpUrl::GetUrl(19), "https://elsewhere.test/a");
  HttpUrl::ClearUrls();
  EXPECT_EQ(HttpUrl::GetUrl(18), "");
  // The base is shared static state, so it is emptied for whichever test runs next.
  HttpUrl::BaseUrl().clear();
}

}  // namespace
